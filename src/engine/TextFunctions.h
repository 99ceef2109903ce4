#pragma once

#include <QString>
#include <QStringView>

#include <cmath>
#include <limits>

namespace hueloom {

// Full-width ASCII forms, the ideographic space and full-width katakana to their
// half-width forms; everything else stays.
QString NarrowText(const QString& text);

// ReadNumber of the narrowed text.
double ReadNarrowedNumber(const QString& text);

// The leading number of a text, 0 when there is none. Never fails; a magnitude past the
// range of a double reads as an infinity, which callers treat as an overflow.
double ReadNumber(QStringView text);

// General number format without a leading zero (".5", "1E+07"): at most 7 significant
// digits for single precision, 15 for double.
QString PlainNumberText(float value);
QString PlainNumberText(double value);

// As PlainNumberText, but keeping the zero before the point ("0.5").
QString NumberText(float value);
QString NumberText(double value);

// Whole number nearest to value, halves to the even neighbour.
inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

// Rounds a double to single precision; a value beyond the single range becomes an
// infinity (where a single assignment would have overflowed).
inline float ToSingle(double value) {
    constexpr double limit = 0x1.ffffffp127; // FLT_MAX plus half an ulp: rounds up to inf
    if (std::fabs(value) >= limit)
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(value));
    return static_cast<float>(value);
}

// True when the double can be held in single precision without overflowing.
inline bool FitsSingle(double value) {
    return std::isfinite(ToSingle(value));
}

// The code a character has in code page 932 when it is a single byte there, -1 for a
// double-byte or unrepresentable character.
int SingleByteCode(QChar ch);

} // namespace hueloom
