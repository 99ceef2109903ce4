#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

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

    explicit CsvReader(QIODevice& input) : input_(input) {}

    // The next row; false at the end of the input or when it is refused (error() says why).
    bool next(QStringList& row);
    // Empty unless the input was refused or could not be read.
    const QString& error() const { return error_; }

private:
    int peek(); // the next byte, or -1 at the end
    int take();

    QIODevice& input_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool started_ = false;
    bool ended_ = false;
    qint64 line_ = 1;
    QString error_;
};

// Every row of the bytes; error, when given, receives why the input was refused.
std::vector<QStringList> ParseCsv(const QByteArray& bytes, QString* error = nullptr);

// One CSV line (with CR LF), quoting the fields that need it.
void AppendCsvRow(QByteArray& out, const QStringList& fields);

} // namespace hueloom
