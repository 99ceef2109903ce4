#include "TextFunctions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace hueloom {

namespace {

// Full-width katakana in the order of the half-width block U+FF66–U+FF9D.
constexpr char16_t katakanaOrder[] =
    u"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    u"ハヒフヘホマミムメモヤユヨラリルレロワン";
constexpr char16_t voicedSyllables[] = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボ";
constexpr char16_t voicedBases[] = u"カキクケコサシスセソタチツテトハヒフヘホ";
constexpr char16_t semiVoicedSyllables[] = u"パピプペポ";
constexpr char16_t semiVoicedBases[] = u"ハヒフヘホ";
constexpr char16_t voicedMark = 0xFF9E;
constexpr char16_t semiVoicedMark = 0xFF9F;

// Half-width form of a single full-width katakana character (or katakana punctuation),
// as one or two characters; empty when it has none.
QString HalfWidthKatakana(char16_t c) {
    switch (c) {
    case u'。':
        return QString(QChar(0xFF61));
    case u'「':
        return QString(QChar(0xFF62));
    case u'」':
        return QString(QChar(0xFF63));
    case u'、':
        return QString(QChar(0xFF64));
    case u'・':
        return QString(QChar(0xFF65));
    case u'゛':
        return QString(QChar(voicedMark));
    case u'゜':
        return QString(QChar(semiVoicedMark));
    case u'ヴ':
        return QString(QChar(0xFF73)) + QChar(voicedMark);
    case u'ヷ':
        return QString(QChar(0xFF9C)) + QChar(voicedMark);
    case u'ヺ':
        return QString(QChar(0xFF66)) + QChar(voicedMark);
    default:
        break;
    }
    for (int i = 0; katakanaOrder[i] != 0; ++i) {
        if (katakanaOrder[i] == c)
            return QString(QChar(char16_t(0xFF66 + i)));
    }
    for (int i = 0; voicedSyllables[i] != 0; ++i) {
        if (voicedSyllables[i] == c)
            return HalfWidthKatakana(voicedBases[i]) + QChar(voicedMark);
    }
    for (int i = 0; semiVoicedSyllables[i] != 0; ++i) {
        if (semiVoicedSyllables[i] == c)
            return HalfWidthKatakana(semiVoicedBases[i]) + QChar(semiVoicedMark);
    }
    return {};
}

} // namespace

namespace {
// The ideographic space, katakana and their punctuation, and the full-width ASCII forms.
bool Narrows(char16_t c) {
    return c >= 0x3000 && (c <= 0x30FC || (c >= 0xFF01 && c <= 0xFF5E));
}
} // namespace

bool NeedsNarrowing(const QString& text) {
    const char16_t* c = reinterpret_cast<const char16_t*>(text.constData());
    return std::any_of(c, c + text.size(), Narrows);
}

double ReadNarrowedNumber(const QString& text) {
    return NeedsNarrowing(text) ? ReadNumber(NarrowText(text)) : ReadNumber(text);
}

QString NarrowText(const QString& text) {
    // Most texts are plain: hand them back shared, without a copy.
    if (!NeedsNarrowing(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= 0xFF01 && c <= 0xFF5E) {
            out += QChar(char16_t(c - 0xFF01 + 0x21));
        } else if (c == 0x3000) {
            out += QLatin1Char(' ');
        } else if ((c >= 0x30A1 && c <= 0x30FC) || c == 0x3001 || c == 0x3002 || c == 0x300C ||
                   c == 0x300D || c == 0x309B || c == 0x309C) {
            const QString half = HalfWidthKatakana(c);
            if (half.isEmpty())
                out += ch;
            else
                out += half;
        } else {
            out += ch;
        }
    }
    return out;
}

namespace {

bool IsSkipped(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

constexpr double exactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Digits kept for the conversion; past this, only whether a dropped digit was non-zero
// can still matter for the rounding, and one sticky digit stands for them.
constexpr int keptDigits = 780;

// Reads the text character by character, passing over blanks, tabs and line feeds
// wherever they stand.
class NumberScanner {
public:
    explicit NumberScanner(QStringView text) : text_(text) {}

    char16_t peek() {
        while (pos_ < text_.size() && IsSkipped(text_[pos_].unicode()))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_].unicode() : char16_t(0);
    }
    void next() { ++pos_; }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

// A whole number in the given radix after "&H" / "&O".
double ReadRadix(NumberScanner& scan, int radix) {
    double value = 0;
    for (;;) {
        const char16_t c = scan.peek();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (radix == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else if (radix == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        if (digit < 0 || digit >= radix)
            return value;
        value = value * radix + digit;
        scan.next();
    }
}

} // namespace

namespace {

// Plain decimals such as "41.24" or "-5": short enough for one exact division.
bool ReadPlainDecimal(QStringView text, double& value) {
    const qsizetype n = text.size();
    if (n == 0 || n > 16)
        return false;
    qsizetype i = 0;
    const bool negative = text[0] == u'-';
    if (negative || text[0] == u'+')
        ++i;
    std::int64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digits = digits * 10 + (c - u'0');
            ++count;
            decimals += point;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0)
        return false;
    const double magnitude = double(digits) / exactPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

double ReadNumber(QStringView text) {
    if (double value; ReadPlainDecimal(text, value))
        return value;
    NumberScanner scan(text);
    char16_t c = scan.peek();
    if (c == u'&') {
        scan.next();
        c = scan.peek();
        scan.next();
        if (c == u'H' || c == u'h')
            return ReadRadix(scan, 16);
        if (c == u'O' || c == u'o')
            return ReadRadix(scan, 8);
        return 0;
    }

    bool negative = false;
    if (c == u'+' || c == u'-') {
        negative = c == u'-';
        scan.next();
    }

    // Significant digits (leading zeros dropped), and the decimal exponent of the last one
    // kept, so that an out-of-range exponent can be told apart as overflow or underflow.
    char buffer[keptDigits + 32];
    int length = 0;
    long long scale = 0;
    bool seenPoint = false, anyDigit = false, sticky = false;
    for (;; scan.next()) {
        c = scan.peek();
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            if (length == 0 && c == u'0') {
                scale -= seenPoint;
            } else if (length < keptDigits) {
                buffer[length++] = char(c);
                scale -= seenPoint;
            } else {
                scale += !seenPoint;
                sticky = sticky || c != u'0';
            }
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit || length == 0)
        return 0;
    if (sticky) {
        buffer[length++] = '1';
        --scale;
    }

    if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
        scan.next();
        c = scan.peek();
        bool expNegative = false;
        if (c == u'+' || c == u'-') {
            expNegative = c == u'-';
            scan.next();
        }
        long long exponent = 0;
        for (c = scan.peek(); c >= u'0' && c <= u'9'; scan.next(), c = scan.peek()) {
            if (exponent < 100000000)
                exponent = exponent * 10 + (c - u'0');
        }
        scale += expNegative ? -exponent : exponent;
    }

    const long long leading = scale + length - 1;
    double magnitude;
    if (leading > 400) {
        magnitude = std::numeric_limits<double>::infinity();
    } else if (leading < -400) {
        magnitude = 0;
    } else if (length <= 15 && scale >= -22 && scale <= 22) {
        // Both the digits and the power of ten are exact doubles, so one multiplication or
        // division rounds correctly.
        std::int64_t digits = 0;
        for (int k = 0; k < length; ++k)
            digits = digits * 10 + (buffer[k] - '0');
        magnitude = scale >= 0 ? double(digits) * exactPowersOfTen[scale]
                               : double(digits) / exactPowersOfTen[-scale];
    } else {
        int total = length;
        buffer[total++] = 'e';
        const auto written = std::to_chars(buffer + total, buffer + sizeof buffer, scale);
        total = int(written.ptr - buffer);
        magnitude = 0;
        const auto result = std::from_chars(buffer, buffer + total, magnitude);
        if (result.ec == std::errc::result_out_of_range)
            magnitude = leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

namespace {

// Texts of the tenths 0.1 … 100 that value texts mostly hold (Munsell hues in steps of
// 2.5, values, chromas), with and without the zero before the point. They live in static
// storage, so that handing one out copies no data and counts no references.
const QString& TenthsText(int tenths, bool keepLeadingZero) {
    struct Tables {
        char16_t chars[1001][5] = {};
        std::array<std::array<QString, 1001>, 2> texts;
    };
    static const Tables* const tables = [] {
        auto* t = new Tables;
        for (int k = 1; k <= 1000; ++k) {
            QString text = QString::number(k / 10);
            if (k % 10 != 0)
                text += u'.' + QString::number(k % 10);
            char16_t* chars = t->chars[k];
            std::copy_n(reinterpret_cast<const char16_t*>(text.constData()), text.size(), chars);
            t->texts[1][std::size_t(k)] = StaticText(chars, text.size());
            const bool zero = text.startsWith(QLatin1String("0."));
            t->texts[0][std::size_t(k)] = StaticText(chars + zero, text.size() - zero);
        }
        return t;
    }();
    return tables->texts[keepLeadingZero][std::size_t(tenths)];
}

} // namespace

const QString* SharedNumberText(double value, bool keepLeadingZero) {
    static const QString zero = QStringLiteral("0");
    if (value == 0)
        return &zero;
    // A value that is the double nearest to k/10 prints as k/10 in 15 digits, and a single
    // that equals it is k/10 exactly.
    if (value > 0 && value <= 100) {
        const int tenths = int(value * 10 + 0.5);
        if (tenths / 10.0 == value)
            return &TenthsText(tenths, keepLeadingZero);
    }
    return nullptr;
}

namespace {

// printf's %G layout of a number given by its significant digits (no trailing zeros) and
// the decimal exponent of the first of them.
QString LayOutGeneral(bool negative, std::string_view significant, int exponent, int precision,
                      bool keepLeadingZero) {
    std::string text;
    if (negative)
        text += '-';
    if (exponent < -4 || exponent >= precision) {
        text += significant[0];
        if (significant.size() > 1) {
            text += '.';
            text += significant.substr(1);
        }
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += tail;
    } else if (exponent >= 0) {
        const std::size_t whole = std::size_t(exponent) + 1;
        if (significant.size() <= whole) {
            text += significant;
            text.append(whole - significant.size(), '0');
        } else {
            text += significant.substr(0, whole);
            text += '.';
            text += significant.substr(whole);
        }
    } else {
        if (keepLeadingZero)
            text += '0';
        text += '.';
        text.append(std::size_t(-exponent - 1), '0');
        text += significant;
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Doubles: when the shortest text that reads back as the value has at most 15 significant
// digits, rounding the value to 15 digits gives those same digits (a double's half-ulp is
// below half a step of the 15th digit).
bool ShortestGeneral(double value, bool keepLeadingZero, QString& out) {
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, std::size_t(result.ptr - buffer));
    const bool negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string significant;
    for (std::size_t i = negative; i < e; ++i) {
        if (text[i] != '.')
            significant += text[i];
    }
    while (significant.size() > 1 && significant.back() == '0')
        significant.pop_back();
    if (significant.size() > 15)
        return false;
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);
    out = LayOutGeneral(negative, significant, exponent, 15, keepLeadingZero);
    return true;
}

QString GeneralFormat(double value, int digits, bool keepLeadingZero) {
    if (const QString* shared = SharedNumberText(value, keepLeadingZero))
        return *shared;
    // (Subnormal doubles hold fewer digits, so the argument does not carry over to them.)
    if (QString text; digits == 15 && std::isfinite(value) &&
                      std::fabs(value) >= std::numeric_limits<double>::min() &&
                      ShortestGeneral(value, keepLeadingZero, text))
        return text;
    // A value that is exactly a short decimal (5, 2.5, 0.25) prints as its digits.
    const double limit = digits == 7 ? 1e7 : 1e15;
    for (int decimals = 0; decimals <= 6; ++decimals) {
        const double scaled = value * exactPowersOfTen[decimals];
        if (!(std::fabs(scaled) < limit))
            break;
        if (scaled != std::trunc(scaled) ||
            std::fma(value, exactPowersOfTen[decimals], -scaled) != 0)
            continue;
        QString text = QString::number(static_cast<qint64>(std::fabs(scaled)));
        if (decimals > 0) {
            if (text.size() <= decimals)
                text.prepend(QString(decimals - text.size() + 1, u'0'));
            text.insert(text.size() - decimals, u'.');
            if (!keepLeadingZero && text.startsWith(QLatin1String("0.")))
                text.remove(0, 1);
        }
        return value < 0 ? u'-' + text : text;
    }
    // The same text as printf's %.*G, without its locale.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    char* begin = buffer;
    char* end = result.ptr;
    for (char* p = begin; p != end; ++p) {
        if (*p >= 'a' && *p <= 'z')
            *p = char(*p - 'a' + 'A');
    }
    if (!keepLeadingZero) {
        const bool negative = *begin == '-';
        char* zero = begin + negative;
        if (end - zero >= 2 && zero[0] == '0' && zero[1] == '.') {
            // "0.5" → ".5", "-0.5" → "-.5"
            std::memmove(zero, zero + 1, std::size_t(end - zero - 1));
            --end;
        }
    }
    return QString::fromLatin1(begin, end - begin);
}

} // namespace

bool IsNumberTextForm(QStringView text) {
    const auto digit = [&text](qsizetype k) {
        return text[k] >= u'0' && text[k] <= u'9';
    };
    const bool negative = text.startsWith(u'-');
    const qsizetype n = text.size();
    qsizetype i = negative ? 1 : 0;
    // The whole part: "0", or digits without a leading zero, at most 7 of them (from 10^7 on
    // the general format writes an exponent).
    const qsizetype start = i;
    while (i < n && digit(i))
        ++i;
    const qsizetype whole = i - start;
    if (whole == 0 || whole > 7 || (whole > 1 && text[start] == u'0'))
        return false;
    const bool zeroWhole = text[start] == u'0';
    if (i == n) {
        if (zeroWhole)
            return !negative; // "-0" reads as 0, written "0"
        qsizetype last = n;   // trailing zeros of a whole number are not significant
        while (text[last - 1] == u'0')
            --last;
        return last - start <= 6;
    }
    // The fraction: digits not ending in 0, and after "0." at most two zeros. Between 10^-4
    // and 10^-3 a single-precision value can be further from its decimal than half the
    // seventh digit, and below 10^-4 the general format writes an exponent.
    if (text[i] != u'.' || i + 1 == n || text[n - 1] == u'0')
        return false;
    qsizetype first = zeroWhole ? i + 1 : start; // first significant digit
    if (zeroWhole) {
        while (first < n && text[first] == u'0')
            ++first;
        if (first - (i + 1) > 2)
            return false;
    }
    for (qsizetype k = i + 1; k < n; ++k) {
        if (!digit(k))
            return false;
    }
    // Six significant digits survive single precision and come back as they were.
    const qsizetype significant = (n - first) - (first < i ? 1 : 0);
    return significant <= 6;
}

QString PlainNumberText(float value) {
    return GeneralFormat(value, 7, false);
}
QString PlainNumberText(double value) {
    return GeneralFormat(value, 15, false);
}
QString NumberText(float value) {
    return GeneralFormat(value, 7, true);
}
QString NumberText(double value) {
    return GeneralFormat(value, 15, true);
}

QString PrintableText(QString text, LineBreaks breaks) {
    const QStringView view(text);
    const qsizetype n = view.size();
    qsizetype k = 0;
    // Most texts hold nothing to replace: look before detaching.
    while (k < n && view[k].category() != QChar::Other_Control)
        ++k;
    if (k == n)
        return text;
    const auto isLineFeed = [&view, n](qsizetype at) {
        return at >= 0 && at < n && view[at] == u'\n';
    };
    QString out = text;
    QChar* chars = out.data();
    for (; k < n; ++k) {
        if (view[k].category() != QChar::Other_Control)
            continue;
        const bool kept =
            breaks == LineBreaks::Kept &&
            (view[k] == u'\n' || (view[k] == u'\r' && (isLineFeed(k - 1) || isLineFeed(k + 1))));
        if (!kept)
            chars[k] = u'?';
    }
    return out;
}

} // namespace hueloom
