#include "Csv.h"

#include <QBuffer>

#include <algorithm>
#include <cstring>

namespace hueloom {

namespace {

constexpr qint64 ReadChunk = 1 << 16;

bool IsCsvSpecial(char c) {
    return c == ',' || c == '"' || c == '\n' || c == '\r';
}

char16_t Code(QChar c) {
    return c.unicode();
}
char16_t Code(char c) {
    return uchar(c);
}

// A field as it is, or quoted with its quotes doubled when it holds a comma, a quote or a
// line end. View is QStringView or QByteArrayView (ASCII).
template <typename View> void PutQuotedWhereNeeded(Utf8Writer& out, View field) {
    const bool needsQuotes = std::any_of(field.begin(), field.end(), [](auto c) {
        return Code(c) < 0x80 && IsCsvSpecial(char(Code(c)));
    });
    if (!needsQuotes) {
        out.put(field);
        return;
    }
    out.put('"');
    qsizetype from = 0;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (Code(field[i]) == '"') {
            out.put(field.sliced(from, i + 1 - from));
            out.put('"');
            from = i + 1;
        }
    }
    out.put(field.sliced(from));
    out.put('"');
}

} // namespace

bool IsAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

CsvReader::CsvReader(QIODevice& input) : input_(input), chunk_(new char[ReadChunk]) {}

bool CsvReader::fill() {
    if (ended_)
        return false;
    const qint64 got = input_.read(chunk_.get(), ReadChunk);
    if (got <= 0) {
        ended_ = true;
        if (got < 0)
            error_ = QStringLiteral("cannot read: ") + input_.errorString();
        return false;
    }
    pos_ = chunk_.get();
    end_ = pos_ + got;
    if (!started_) {
        started_ = true;
        if (got >= 3 && std::memcmp(pos_, "\xEF\xBB\xBF", 3) == 0)
            pos_ += 3;
        if (pos_ == end_)
            return fill();
    }
    return true;
}

bool CsvReader::next() {
    row_.clear();
    ends_.clear();
    if (!error_.isEmpty())
        return false;
    // Bytes of the row so far: everything but its line end, a doubled quote counting once.
    qsizetype rowBytes = 0;
    bool fieldStarted = false;
    bool quoted = false;
    qint64 rowLine = line_;
    qint64 quoteLine = 0;
    // Past the limit nothing more of the row is kept: it is only scanned to its end, so
    // that an unclosed quote is still found.
    const auto keep = [&](const char* from, const char* to) {
        rowBytes += to - from;
        if (rowBytes <= MaxRowBytes)
            row_.append(from, to);
    };
    const auto peek = [this]() -> int {
        return pos_ != end_ || fill() ? uchar(*pos_) : -1;
    };
    for (;;) {
        if (pos_ == end_ && !fill()) {
            if (!error_.isEmpty())
                return false;
            if (quoted) {
                error_ = QStringLiteral("line %1: a quoted field opened on this line has no "
                                        "closing quote")
                             .arg(quoteLine);
                return false;
            }
            // The last line may lack its line end.
            if (!fieldStarted)
                return false;
            break;
        }
        if (quoted) {
            const char* run = pos_;
            for (; pos_ != end_ && *pos_ != '"'; ++pos_) {
                if (*pos_ == '\n')
                    ++line_;
            }
            keep(run, pos_);
            if (pos_ == end_)
                continue;
            ++pos_;
            ++rowBytes;
            // A doubled quote is a quote of the text; a single one closes the quotes.
            if (peek() == '"') {
                ++pos_;
                if (rowBytes <= MaxRowBytes)
                    row_ += '"';
            } else {
                quoted = false;
            }
            continue;
        }
        const char* run = pos_;
        while (pos_ != end_ && !IsCsvSpecial(*pos_))
            ++pos_;
        if (pos_ != run) {
            keep(run, pos_);
            fieldStarted = true;
        }
        if (pos_ == end_)
            continue;
        const char c = *pos_++;
        if (c == '"') {
            ++rowBytes;
            quoted = true;
            quoteLine = line_;
            fieldStarted = true;
            continue;
        }
        if (c == ',') {
            ++rowBytes;
            if (rowBytes <= MaxRowBytes)
                ends_.push_back(row_.size());
            fieldStarted = true;
            continue;
        }
        if (c == '\r') {
            if (peek() != '\n') {
                // A carriage return alone is part of the text.
                if (++rowBytes <= MaxRowBytes)
                    row_ += '\r';
                fieldStarted = true;
                continue;
            }
            ++pos_;
        }
        ++line_;
        // A line with nothing on it is no row.
        if (!fieldStarted) {
            rowLine = line_;
            continue;
        }
        break;
    }
    if (rowBytes > MaxRowBytes) {
        error_ = QStringLiteral("line %1: the row is longer than %2 bytes")
                     .arg(rowLine)
                     .arg(MaxRowBytes);
        row_.clear();
        ends_.clear();
        return false;
    }
    ends_.push_back(row_.size());
    return true;
}

QStringList CsvReader::fields() const {
    QStringList out;
    out.reserve(fieldCount());
    for (qsizetype i = 0; i < fieldCount(); ++i)
        out.append(QString::fromUtf8(field(i)));
    return out;
}

std::vector<QStringList> ParseCsv(const QByteArray& bytes, QString* error) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(buffer);
    std::vector<QStringList> rows;
    while (reader.next())
        rows.push_back(reader.fields());
    if (error)
        *error = reader.error();
    return rows;
}

void PutCsvField(Utf8Writer& out, QStringView field) {
    PutQuotedWhereNeeded(out, field);
}

void PutCsvField(Utf8Writer& out, QByteArrayView utf8) {
    // Other bytes go the way of the input's texts: undecodable ones become U+FFFD and a
    // byte-order mark at the start of a field is dropped.
    if (IsAscii(utf8))
        PutQuotedWhereNeeded(out, utf8);
    else
        PutQuotedWhereNeeded(out, QStringView(QString::fromUtf8(utf8)));
}

} // namespace hueloom
