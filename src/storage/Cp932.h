#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace hueloom {

// Code page 932 (the Japanese ANSI code page) as the Windows code page has it, from tables
// generated at build time out of iconv's CP932.

// Encodes a text; a character the code page lacks becomes "?".
QByteArray EncodeCp932(const QString& text);

// Decodes bytes; a byte sequence that is not code page 932 reads as "?".
QString DecodeCp932(const char* bytes, qsizetype size);
inline QString DecodeCp932(const QByteArray& bytes) {
    return DecodeCp932(bytes.constData(), bytes.size());
}

// The length of the longest start of a text whose code page 932 form takes at most limit
// bytes (a surrogate pair, one "?", is never cut in half).
qsizetype Cp932PrefixLength(QStringView text, int limit);

// Writes the characters into a field of exactly width bytes, filling the rest with blanks
// (0x20). A double-byte character that would cross the end of the field is left out,
// never cut in half.
void EncodeCp932Field(const char16_t* chars, qsizetype count, char* field, int width);

// Reads a field of width bytes into exactly width characters, filled with blanks.
void DecodeCp932Field(const char* field, int width, char16_t* chars);

// Whether DecodeCp932Field would read the field as exactly these width characters, found
// without decoding into a buffer.
bool Cp932FieldEquals(const char* field, int width, const char16_t* chars);

} // namespace hueloom
