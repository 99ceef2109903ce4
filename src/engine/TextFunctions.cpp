#include "TextFunctions.h"

#include <charconv>
#include <cstdio>
#include <string>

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

QString NarrowText(const QString& text) {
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

// Reads a whole number in the given radix from the characters after "&H" / "&O".
double ReadRadix(const std::u16string& s, std::size_t pos, int radix) {
    double value = 0;
    for (; pos < s.size(); ++pos) {
        const char16_t c = s[pos];
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (radix == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else if (radix == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
    }
    return value;
}

} // namespace

double ReadNumber(const QString& text) {
    std::u16string s;
    s.reserve(text.size());
    for (QChar ch : text) {
        if (!IsSkipped(ch.unicode()))
            s.push_back(ch.unicode());
    }

    if (s.size() >= 2 && s[0] == u'&') {
        if (s[1] == u'H' || s[1] == u'h')
            return ReadRadix(s, 2, 16);
        if (s[1] == u'O' || s[1] == u'o')
            return ReadRadix(s, 2, 8);
        return 0;
    }

    std::size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) {
        negative = s[pos] == u'-';
        ++pos;
    }

    // Mantissa digits, at most one point. Leading zeros are dropped and the position of
    // the first significant digit is tracked so that an out-of-range exponent can still be
    // told apart as overflow or underflow.
    std::string mantissa;
    long long pointShift = 0; // decimal exponent of the last mantissa digit
    bool seenPoint = false;
    bool anyDigit = false;
    for (; pos < s.size(); ++pos) {
        const char16_t c = s[pos];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            if (mantissa.empty() && c == u'0') {
                if (seenPoint)
                    --pointShift;
                continue;
            }
            mantissa.push_back(char(c));
            if (seenPoint)
                --pointShift;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit || mantissa.empty())
        return 0;

    long long exponent = 0;
    if (pos < s.size() && (s[pos] == u'E' || s[pos] == u'e' || s[pos] == u'D' || s[pos] == u'd')) {
        std::size_t ep = pos + 1;
        bool expNegative = false;
        if (ep < s.size() && (s[ep] == u'+' || s[ep] == u'-')) {
            expNegative = s[ep] == u'-';
            ++ep;
        }
        for (; ep < s.size() && s[ep] >= u'0' && s[ep] <= u'9'; ++ep) {
            if (exponent < 100000000)
                exponent = exponent * 10 + (s[ep] - u'0');
        }
        if (expNegative)
            exponent = -exponent;
    }

    const long long scale = exponent + pointShift;
    // Decimal exponent of the leading digit decides overflow or underflow outright.
    const long long leading = scale + static_cast<long long>(mantissa.size()) - 1;
    double magnitude;
    if (leading > 400) {
        magnitude = std::numeric_limits<double>::infinity();
    } else if (leading < -400) {
        magnitude = 0;
    } else {
        std::string number = mantissa + "e" + std::to_string(scale);
        magnitude = 0;
        const auto result =
            std::from_chars(number.data(), number.data() + number.size(), magnitude);
        if (result.ec == std::errc::result_out_of_range)
            magnitude = leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

namespace {

QString GeneralFormat(double value, int digits, bool keepLeadingZero) {
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    QString text = QString::fromLatin1(buffer);
    if (!keepLeadingZero) {
        if (text.startsWith(QLatin1String("0.")))
            text.remove(0, 1);
        else if (text.startsWith(QLatin1String("-0.")))
            text.remove(1, 1);
    }
    return text;
}

} // namespace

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

int SingleByteCode(QChar ch) {
    const char16_t c = ch.unicode();
    if (c < 0x80)
        return c;
    if (c >= 0xFF61 && c <= 0xFF9F)
        return c - 0xFF61 + 0xA1;
    if (c == 0x00A5) // yen sign takes the backslash's byte
        return 0x5C;
    if (c == 0x203E) // overline takes the tilde's byte
        return 0x7E;
    return -1;
}

} // namespace hueloom
