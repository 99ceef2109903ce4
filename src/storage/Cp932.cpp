#include "Cp932.h"

#include <iconv.h>

#include <array>
#include <memory>

namespace hueloom {

namespace {

// Lookup tables built once from iconv: every byte sequence of the code page decoded, and
// every character encoded the way iconv chooses (the code page maps some characters from
// two sequences, and some characters only one way).
struct Tables {
    std::array<char16_t, 256> single{};        // single bytes; 0 where not a character
    std::array<bool, 256> isLead{};            // first byte of a double-byte character
    std::array<char16_t, 256 * 256> dbcs{};    // (lead << 8 | trail) → character; 0 if none
    std::array<std::uint16_t, 65536> encode{}; // character → bytes (< 0x100: one byte)
    std::array<bool, 65536> encodable{};
};

const char16_t replacement = u'?';

std::u16string IconvDecode(iconv_t cd, const char* in, std::size_t size) {
    char16_t out[4] = {};
    char* inp = const_cast<char*>(in);
    char* outp = reinterpret_cast<char*>(out);
    std::size_t inLeft = size, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == std::size_t(-1) || inLeft != 0)
        return {};
    return std::u16string(out, (sizeof out - outLeft) / sizeof(char16_t));
}

std::unique_ptr<Tables> BuildTables() {
    auto t = std::make_unique<Tables>();
    iconv_t dec = iconv_open("UTF-16LE", "CP932");
    iconv_t enc = iconv_open("CP932", "UTF-16LE");
    if (dec == iconv_t(-1) || enc == iconv_t(-1)) {
        // Without iconv's table only ASCII is known.
        for (int b = 0; b < 0x80; ++b) {
            t->single[b] = char16_t(b);
            t->encode[b] = std::uint16_t(b);
            t->encodable[b] = true;
        }
        return t;
    }
    auto note = [&](char16_t c) {
        if (t->encodable[c])
            return;
        char* inp = reinterpret_cast<char*>(&c);
        unsigned char out[4];
        char* outp = reinterpret_cast<char*>(out);
        std::size_t inLeft = sizeof c, outLeft = sizeof out;
        iconv(enc, nullptr, nullptr, nullptr, nullptr);
        if (iconv(enc, &inp, &inLeft, &outp, &outLeft) == std::size_t(-1))
            return;
        const std::size_t n = sizeof out - outLeft;
        if (n == 1)
            t->encode[c] = out[0];
        else if (n == 2)
            t->encode[c] = std::uint16_t(out[0] << 8 | out[1]);
        else
            return;
        t->encodable[c] = true;
    };
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const std::u16string s = IconvDecode(dec, &byte, 1);
        if (s.size() == 1) {
            t->single[b] = s[0];
            note(s[0]);
        } else if (b >= 0x81 && b != 0xA0 && b < 0xFD) {
            t->isLead[b] = true;
        }
    }
    for (int lead = 0; lead < 256; ++lead) {
        if (!t->isLead[lead])
            continue;
        for (int trail = 0x40; trail < 0xFD; ++trail) {
            const char pair[2] = {char(lead), char(trail)};
            const std::u16string s = IconvDecode(dec, pair, 2);
            if (s.size() == 1) {
                t->dbcs[std::size_t(lead << 8 | trail)] = s[0];
                note(s[0]);
            }
        }
    }
    // Characters the code page maps one way only (U+301C and U+FF5E both to 81 60, U+2212 to
    // 81 7C …) are found by asking the encoder for the rest of the plane.
    for (int c = 0x80; c < 0x10000; ++c) {
        if (!QChar::isSurrogate(char32_t(c)))
            note(char16_t(c));
    }
    iconv_close(dec);
    iconv_close(enc);
    return t;
}

const Tables& GetTables() {
    static const std::unique_ptr<Tables> tables = BuildTables();
    return *tables;
}

// The code page bytes of one character: 1 or 2, or "?" when it has none.
int EncodeChar(const Tables& t, char16_t c, unsigned char out[2]) {
    if (c < 0x80) {
        out[0] = static_cast<unsigned char>(c);
        return 1;
    }
    if (!t.encodable[c]) {
        out[0] = '?';
        return 1;
    }
    const std::uint16_t code = t.encode[c];
    if (code < 0x100) {
        out[0] = static_cast<unsigned char>(code);
        return 1;
    }
    out[0] = static_cast<unsigned char>(code >> 8);
    out[1] = static_cast<unsigned char>(code & 0xFF);
    return 2;
}

// Decodes one character at bytes[i]; returns how many bytes it took.
int DecodeChar(const Tables& t, const unsigned char* bytes, qsizetype size, qsizetype i,
               char16_t& c) {
    const unsigned char b = bytes[i];
    if (b < 0x80) {
        c = b;
        return 1;
    }
    if (t.isLead[b]) {
        if (i + 1 < size) {
            const char16_t d = t.dbcs[std::size_t(b << 8 | bytes[i + 1])];
            if (d != 0) {
                c = d;
                return 2;
            }
        }
        c = replacement;
        return 1;
    }
    c = t.single[b] != 0 ? t.single[b] : replacement;
    return 1;
}

// A surrogate pair is one character outside the code page: one "?" for both halves.
bool IsSurrogatePair(const char16_t* chars, qsizetype count, qsizetype i) {
    return QChar::isHighSurrogate(chars[i]) && i + 1 < count && QChar::isLowSurrogate(chars[i + 1]);
}

} // namespace

QByteArray EncodeCp932(const QString& text) {
    const Tables& t = GetTables();
    const auto* chars = reinterpret_cast<const char16_t*>(text.utf16());
    QByteArray out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        unsigned char bytes[2];
        const int n = EncodeChar(t, chars[i], bytes);
        out.append(reinterpret_cast<const char*>(bytes), n);
        if (IsSurrogatePair(chars, text.size(), i))
            ++i;
    }
    return out;
}

QString DecodeCp932(const char* bytes, qsizetype size) {
    const Tables& t = GetTables();
    const auto* u = reinterpret_cast<const unsigned char*>(bytes);
    QString out;
    out.reserve(size);
    for (qsizetype i = 0; i < size;) {
        char16_t c;
        i += DecodeChar(t, u, size, i, c);
        out += QChar(c);
    }
    return out;
}

void EncodeCp932Field(const char16_t* chars, qsizetype count, char* field, int width) {
    int pos = 0;
    qsizetype i = 0;
    // Plain ASCII needs no table.
    for (; i < count && pos < width && chars[i] < 0x80; ++i)
        field[pos++] = char(chars[i]);
    if (i < count && pos < width) {
        const Tables& t = GetTables();
        for (; i < count && pos < width; ++i) {
            unsigned char bytes[2];
            const int n = EncodeChar(t, chars[i], bytes);
            if (pos + n > width)
                break;
            field[pos++] = char(bytes[0]);
            if (n == 2)
                field[pos++] = char(bytes[1]);
            if (IsSurrogatePair(chars, count, i))
                ++i;
        }
    }
    std::fill(field + pos, field + width, ' ');
}

void DecodeCp932Field(const char* field, int width, char16_t* chars) {
    const auto* u = reinterpret_cast<const unsigned char*>(field);
    int pos = 0, out = 0;
    for (; pos < width && u[pos] < 0x80; ++pos)
        chars[out++] = u[pos];
    if (pos < width) {
        const Tables& t = GetTables();
        while (pos < width) {
            char16_t c;
            pos += DecodeChar(t, u, width, pos, c);
            chars[out++] = c;
        }
    }
    std::fill(chars + out, chars + width, u' ');
}

} // namespace hueloom
