/*
 * Converts between UTF-16 text and code page 932 bytes through generated lookup tables. ASCII
 * passes through unchanged. Otherwise, encoding looks up a one- or two-byte code in Encoded, and
 * decoding uses LeadByte to choose a DoubleByte or SingleByte lookup; a zero entry means no
 * mapping and yields "?". The field functions apply the same per-character steps to fixed-width
 * record fields padded with blanks, and Cp932FieldEquals compares a field without building a
 * string.
 */
#include "Cp932.h"

#include "Cp932Tables.h"

#include <algorithm>

namespace hueloom {

namespace {

const char16_t replacement = u'?';

// The code page bytes of one character: 1 or 2, or "?" when it has none.
int EncodeChar(char16_t c, unsigned char out[2]) {
    if (c < 0x80) {
        out[0] = static_cast<unsigned char>(c);
        return 1;
    }
    // The table is indexed directly by the UTF-16 code unit.
    const std::uint16_t code = cp932::Encoded[c];
    if (code == 0) {
        out[0] = '?';
        return 1;
    }
    if (code < 0x100) {
        out[0] = static_cast<unsigned char>(code);
        return 1;
    }
    // A two-byte code keeps its lead byte in the high 8 bits, and that byte is written first.
    out[0] = static_cast<unsigned char>(code >> 8);
    out[1] = static_cast<unsigned char>(code & 0xFF);
    return 2;
}

// Decodes one character at bytes[i]; returns how many bytes it took.
int DecodeChar(const unsigned char* bytes, qsizetype size, qsizetype i, char16_t& c) {
    const unsigned char b = bytes[i];
    if (b < 0x80) {
        c = b;
        return 1;
    }
    if (cp932::LeadByte[b]) {
        if (i + 1 < size) {
            const char16_t d = cp932::DoubleByte[std::size_t(b << 8 | bytes[i + 1])];
            if (d != 0) {
                c = d;
                return 2;
            }
        }
        // A lead byte at the last position, or one whose pair has no entry, consumes only itself,
        // so the next byte is read again as a character of its own.
        c = replacement;
        return 1;
    }
    c = cp932::SingleByte[b] != 0 ? cp932::SingleByte[b] : replacement;
    return 1;
}

// A surrogate pair is one character outside the code page: one "?" for both halves.
bool IsSurrogatePair(const char16_t* chars, qsizetype count, qsizetype i) {
    return QChar::isHighSurrogate(chars[i]) && i + 1 < count && QChar::isLowSurrogate(chars[i + 1]);
}

} // namespace

QByteArray EncodeCp932(const QString& text) {
    const auto* chars = reinterpret_cast<const char16_t*>(text.constData());
    QByteArray out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        unsigned char bytes[2];
        const int n = EncodeChar(chars[i], bytes);
        out.append(reinterpret_cast<const char*>(bytes), n);
        // The high half has already produced its bytes; skipping the low half keeps the pair to
        // that single output.
        if (IsSurrogatePair(chars, text.size(), i))
            ++i;
    }
    return out;
}

QString DecodeCp932(const char* bytes, qsizetype size) {
    const auto* u = reinterpret_cast<const unsigned char*>(bytes);
    QString out;
    out.reserve(size);
    for (qsizetype i = 0; i < size;) {
        char16_t c;
        i += DecodeChar(u, size, i, c);
        out += QChar(c);
    }
    return out;
}

qsizetype Cp932PrefixLength(QStringView text, int limit) {
    const auto* chars = reinterpret_cast<const char16_t*>(text.data());
    int bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        unsigned char encoded[2];
        bytes += EncodeChar(chars[i], encoded);
        // Bytes are counted before the test, so the character that crosses the limit is excluded.
        // Example: limit 3 with "a" followed by two double-byte characters counts 1, 3, then 5 >
        // 3, giving 2 UTF-16 units.
        if (bytes > limit)
            break;
        i += IsSurrogatePair(chars, text.size(), i) ? 2 : 1;
    }
    return i;
}

void EncodeCp932Field(const char16_t* chars, qsizetype count, char* field, int width) {
    int pos = 0;
    for (qsizetype i = 0; i < count && pos < width; ++i) {
        unsigned char bytes[2];
        const int n = EncodeChar(chars[i], bytes);
        // A double-byte character with only the last byte left is dropped, and that byte becomes a
        // blank, keeping the field exactly width bytes.
        if (pos + n > width)
            break;
        field[pos++] = char(bytes[0]);
        if (n == 2)
            field[pos++] = char(bytes[1]);
        if (IsSurrogatePair(chars, count, i))
            ++i;
    }
    std::fill(field + pos, field + width, ' ');
}

void DecodeCp932Field(const char* field, int width, char16_t* chars) {
    const auto* u = reinterpret_cast<const unsigned char*>(field);
    int pos = 0, out = 0;
    while (pos < width) {
        char16_t c;
        // width is passed as the size, so a lead byte in the last place decodes to "?". Each
        // character takes at least one byte, so out never exceeds width.
        pos += DecodeChar(u, width, pos, c);
        chars[out++] = c;
    }
    std::fill(chars + out, chars + width, u' ');
}

bool Cp932FieldEquals(const char* field, int width, const char16_t* chars) {
    const auto* u = reinterpret_cast<const unsigned char*>(field);
    int pos = 0, out = 0;
    while (pos < width) {
        // ASCII bytes skip the table lookup; every other byte takes DecodeChar's path, so the
        // result matches DecodeCp932Field character for character.
        char16_t c = u[pos];
        if (c < 0x80)
            ++pos;
        else
            pos += DecodeChar(u, width, pos, c);
        if (chars[out++] != c)
            return false;
    }
    // Characters past the decoded ones must be blanks, just as DecodeCp932Field fills them.
    return std::all_of(chars + out, chars + width, [](char16_t c) { return c == u' '; });
}

} // namespace hueloom
