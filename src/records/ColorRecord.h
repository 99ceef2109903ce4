#pragma once

#include "ColorSystem.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>

namespace hueloom {

// A text field of exactly N characters, held inline: writing keeps the first N characters
// and fills the rest with blanks; reading gives all N.
template <int N> class FixedText {
public:
    static constexpr int Width = N;

    FixedText() { chars_.fill(u' '); }
    FixedText(const QString& text) { assign(text); }
    FixedText& operator=(const QString& text) {
        assign(text);
        return *this;
    }

    QString str() const { return QString(reinterpret_cast<const QChar*>(chars_.data()), N); }
    operator QString() const { return str(); }

    const char16_t* data() const { return chars_.data(); }
    char16_t* data() { return chars_.data(); }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    void assign(const QString& text) {
        const int n = std::min<int>(N, int(text.size()));
        std::copy_n(reinterpret_cast<const char16_t*>(text.constData()), n, chars_.begin());
        std::fill(chars_.begin() + n, chars_.end(), u' ');
    }
    std::array<char16_t, N> chars_;
};

inline constexpr int ItemTextWidth = 81;
// Bytes of an item text in its stored form (code page 932, two for a full-width character),
// typed or imported: the text fits its 81-byte field whole, and the two blanks left over end
// it where the lists and the search look for its end.
inline constexpr int ItemTextLimit = 79;
inline constexpr int ValueTextWidth = 10;
inline constexpr int HexTextWidth = 6;
inline constexpr int LineEndWidth = 2;

// One colour entry of a document.
struct ColorRecord {
    FixedText<ItemTextWidth> ItemText;
    std::int16_t System = 0;
    FixedText<ValueTextWidth> Value1;
    FixedText<ValueTextWidth> Value2;
    FixedText<ValueTextWidth> Value3;
    FixedText<HexTextWidth> HexText;
    std::int16_t R = 0;
    std::int16_t G = 0;
    std::int16_t B = 0;
    float Contrast = 0;
    float Brightness = 0;
    float HueCorrection = 0;
    FixedText<LineEndWidth> LineEnd;

    friend bool operator==(const ColorRecord&, const ColorRecord&) = default;
};

} // namespace hueloom
