#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace hueloom {

// A colour-system code as stored with every entry (16 bits on disk). Files may carry
// any value, so this stays a plain integer rather than a closed enum.
using ColorSystem = std::int16_t;

inline constexpr ColorSystem SystemXYZ = 1;
inline constexpr ColorSystem SystemXyY = 2;
inline constexpr ColorSystem SystemLab = 3;
inline constexpr ColorSystem SystemMunsell = 4;
inline constexpr ColorSystem SystemRGB = 5;

inline constexpr bool IsKnownSystem(int code) {
    return code >= SystemXYZ && code <= SystemRGB;
}

// "1.XYZ" … "5.RGB"; empty for a code outside 1–5.
QString SystemOptionCaption(int code);

// "XYZ", "xyY", "L*a*b*", "HVC", "RGB"; empty for a code outside 1–5.
QString SystemDataLabel(int code);

// The spreadsheet import's type recognition: the narrowed text compared exactly with the
// data label or the digit of the code.
std::optional<ColorSystem> SystemFromTypeText(const QString& text);

} // namespace hueloom
