#include "Csv.h"

#include <QBuffer>

#include <algorithm>

namespace hueloom {

namespace {
constexpr qint64 ReadChunk = 1 << 16;
}

int CsvReader::peek() {
    if (pos_ == buffer_.size()) {
        if (ended_)
            return -1;
        buffer_.resize(ReadChunk);
        const qint64 got = input_.read(buffer_.data(), ReadChunk);
        buffer_.resize(std::max<qint64>(got, 0));
        pos_ = 0;
        if (got <= 0) {
            ended_ = true;
            if (got < 0)
                error_ = QStringLiteral("cannot read: ") + input_.errorString();
            return -1;
        }
        if (!started_) {
            started_ = true;
            if (buffer_.startsWith("\xEF\xBB\xBF"))
                pos_ = 3;
            return peek();
        }
    }
    return uchar(buffer_[pos_]);
}

int CsvReader::take() {
    const int c = peek();
    if (c >= 0) {
        ++pos_;
        if (c == '\n')
            ++line_;
    }
    return c;
}

bool CsvReader::next(QStringList& row) {
    row.clear();
    if (!error_.isEmpty())
        return false;
    QByteArray field;
    qsizetype rowBytes = 0;
    bool fieldStarted = false;
    bool quoted = false;
    qint64 rowLine = line_;
    qint64 quoteLine = 0;
    // Past the limit nothing more of the row is kept: it is only scanned to its end, so
    // that an unclosed quote is still found.
    auto endField = [&] {
        if (rowBytes <= MaxRowBytes)
            row.append(QString::fromUtf8(field));
        field.clear();
    };
    auto add = [&](int c) {
        if (rowBytes <= MaxRowBytes)
            field += char(c);
    };
    for (;;) {
        const qint64 lineBefore = line_;
        const int c = take();
        if (c < 0) {
            if (!error_.isEmpty())
                return false;
            if (quoted) {
                error_ = QStringLiteral("line %1: a quoted field opened on this line has no "
                                        "closing quote")
                             .arg(quoteLine);
                return false;
            }
            // The last line may lack its line end.
            if (!(fieldStarted || !field.isEmpty() || !row.isEmpty()))
                return false;
            break;
        }
        ++rowBytes;
        if (quoted) {
            if (c != '"') {
                add(c);
            } else if (peek() == '"') {
                take();
                add('"');
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
            quoteLine = lineBefore;
            fieldStarted = true;
        } else if (c == ',') {
            endField();
            fieldStarted = true;
        } else if (c == '\n' || (c == '\r' && peek() == '\n')) {
            if (c == '\r')
                take();
            --rowBytes; // the line end is no part of the row
            // A line with nothing on it is no row.
            if (!fieldStarted && field.isEmpty() && row.isEmpty()) {
                rowLine = line_;
                rowBytes = 0;
                continue;
            }
            break;
        } else {
            add(c);
            fieldStarted = true;
        }
    }
    if (rowBytes > MaxRowBytes) {
        error_ = QStringLiteral("line %1: the row is longer than %2 bytes")
                     .arg(rowLine)
                     .arg(MaxRowBytes);
        row.clear();
        return false;
    }
    endField();
    return true;
}

std::vector<QStringList> ParseCsv(const QByteArray& bytes, QString* error) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    std::vector<QStringList> rows;
    QStringList row;
    while (reader.next(row))
        rows.push_back(row);
    if (error)
        *error = reader.error();
    return rows;
}

void AppendCsvRow(QByteArray& out, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        const QString& f = fields[i];
        const bool needsQuotes =
            f.contains(u',') || f.contains(u'"') || f.contains(u'\r') || f.contains(u'\n');
        if (needsQuotes) {
            QString escaped = f;
            escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
            out += '"';
            out += escaped.toUtf8();
            out += '"';
        } else {
            out += f.toUtf8();
        }
    }
    out += "\r\n";
}

} // namespace hueloom
