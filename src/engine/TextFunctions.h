#pragma once

#include <QString>
#include <QStringView>

#include <cmath>
#include <limits>

namespace hueloom {

// A text over characters in static storage that outlive it: copies share them without
// counting references, so texts handed out often cost nothing to pass around.
inline QString StaticText(const char16_t* chars, qsizetype size) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(chars), size);
}

// Full-width ASCII forms, the ideographic space and full-width katakana to their
// half-width forms; everything else stays.
QString NarrowText(const QString& text);

// Whether NarrowText would change the text.
bool NeedsNarrowing(const QString& text);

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

// Whether the text is already what NumberText (single or double) makes of the number it
// reads: a plain decimal of at most six significant digits without superfluous zeros
// ("5", "2.5", "-0.25"). Such texts need no rewriting.
bool IsNumberTextForm(QStringView text);

// The shared text that PlainNumberText (or NumberText, keepLeadingZero) writes for 0 and the
// tenths 0.1 … 100, which value texts mostly hold; null for other values.
const QString* SharedNumberText(double value, bool keepLeadingZero);

// NumberText of the value read from a text. A common value gets its shared text, which
// costs nothing to hand on; a text already in that form is kept rather than made again.
inline QString NormalNumberText(const QString& text, float value) {
    if (const QString* shared = SharedNumberText(value, true))
        return *shared;
    return IsNumberTextForm(text) ? text : NumberText(value);
}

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
inline int SingleByteCode(QChar ch) {
    const char16_t c = ch.unicode();
    if (c < 0x80)
        return c;
    if (c >= 0xFF61 && c <= 0xFF9F) // half-width katakana
        return c - 0xFF61 + 0xA1;
    if (c == 0x00A5) // yen sign takes the backslash's byte
        return 0x5C;
    if (c == 0x203E) // overline takes the tilde's byte
        return 0x7E;
    return -1;
}

// A text as a terminal or a message box should show it: every control character (C0, DEL
// and C1, tabs included) becomes "?", so that no escape sequence reaches a terminal. With
// LineBreaks::Kept a line feed stays, and so does a carriage return beside one (the
// messages' CR LF and LF CR); a lone carriage return, which would let a text overwrite its
// own line, does not.
enum class LineBreaks { Replaced, Kept };
QString PrintableText(QString text, LineBreaks breaks);

} // namespace hueloom
