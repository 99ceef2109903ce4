#include "Csv.h"

namespace hueloom {

std::vector<QStringList> ParseCsv(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    qsizetype i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    const qsizetype n = text.size();

    auto endRow = [&] {
        row.append(field);
        field.clear();
        // A line with nothing on it is no row.
        if (!(row.size() == 1 && row.front().isEmpty() && !fieldStarted))
            rows.push_back(row);
        row.clear();
        fieldStarted = false;
    };

    for (; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
            fieldStarted = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
            fieldStarted = true;
        } else if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            ++i;
            endRow();
        } else if (c == u'\n') {
            endRow();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (fieldStarted || !field.isEmpty() || !row.isEmpty())
        endRow();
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
