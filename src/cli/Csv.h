#pragma once

#include "Utf8Writer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace hueloom {

// Reads RFC 4180 rows one at a time from UTF-8 bytes: quoted fields with doubled quotes,
// CR LF or LF line ends, a byte-order mark at the start skipped, blank lines ignored.
// Memory stays bounded by one row, however long the input is. A quoted field that is
// never closed is refused, naming the line where its quote opened, as is a row longer
// than MaxRowBytes.
class CsvReader {
public:
    static constexpr qsizetype MaxRowBytes = 1 << 20;

    explicit CsvReader(QIODevice& input);

    // Reads the next row; false at the end of the input or when it is refused (error()
    // says why). The fields stay valid until the next call.
    bool next();
    qsizetype fieldCount() const { return qsizetype(ends_.size()); }
    // The bytes of field i of the row, unquoted; empty past the last field.
    QByteArrayView field(qsizetype i) const {
        if (i >= fieldCount())
            return {};
        const std::size_t start = i == 0 ? 0 : ends_[std::size_t(i) - 1];
        return QByteArrayView(row_.data() + start, qsizetype(ends_[std::size_t(i)] - start));
    }
    // The fields of the row as texts.
    QStringList fields() const;
    // Empty unless the input was refused or could not be read.
    const QString& error() const { return error_; }

private:
    bool fill(); // reads the next chunk; false at the end of the input or on an error

    QIODevice& input_;
    std::unique_ptr<char[]> chunk_;
    const char* pos_ = nullptr;
    const char* end_ = nullptr;
    bool started_ = false;
    bool ended_ = false;
    qint64 line_ = 1;
    std::string row_;               // the row's field bytes, one field after the other
    std::vector<std::size_t> ends_; // where each field ends in row_
    QString error_;
};

// Every row of the bytes; error, when given, receives why the input was refused.
std::vector<QStringList> ParseCsv(const QByteArray& bytes, QString* error = nullptr);

// Whether every byte is below 0x80.
bool IsAscii(QByteArrayView bytes);

// One field of an output row, quoted when it holds a comma, a quote or a line end.
void PutCsvField(Utf8Writer& out, QStringView field);
// The same for a field given in UTF-8.
void PutCsvField(Utf8Writer& out, QByteArrayView utf8);

} // namespace hueloom
