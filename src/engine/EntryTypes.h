#pragma once

#include <QString>

#include <array>

namespace hueloom {

// The three value texts of an entry, as typed in data1, data2, data3.
using ValueTexts = std::array<QString, 3>;

// The values of an entry as last read for conversion (single precision).
struct EntryValues {
    float V1 = 0;
    float V2 = 0;
    float V3 = 0;
    friend bool operator==(const EntryValues&, const EntryValues&) = default;
};

// The parts of a Munsell notation as last read.
struct MunsellParts {
    QString MunsellHueText;
    QString MunsellFamily;
    float MunsellValue = 0;
    float MunsellChroma = 0;
};

inline constexpr double Pi = 3.1415926; // this value, not a more precise one

} // namespace hueloom
