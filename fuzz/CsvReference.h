/*
 * Reads CSV bytes into rows of texts, then turns each row into one line of the batch's output, so
 * fuzz_entry can hold both steps against the real reader and converter. ReadCsv skips a UTF-8 byte
 * order mark and keeps commas and line breaks inside quotes. It drops blank lines and refuses an
 * unclosed quote or an overlong row. ConvertCsv calls it first and stops on a refusal. AppendField
 * quotes each output field where needed, so the output reads back as CSV.
 */
#pragma once

// The CSV batch written the plain way, for fuzz_entry to hold the fast one against: bytes
// taken one at a time, rows as lists of texts, every field through QString. Slow, and
// simple enough to read as the definition of what the batch does.
#include "ConvertCommand.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace reference {

// Holds the rows read, or a refusal once reading stops early; rows read before the refusal stay in
// rows.
struct Csv {
    std::vector<QStringList> rows;
    QString refused;
};

inline Csv ReadCsv(const QByteArray& input) {
    // A row over 1048576 bytes is refused, line endings not counted. The check runs only once the
    // whole row has been read.
    constexpr qsizetype maxRowBytes = 1 << 20;
    Csv csv;
    qsizetype pos = input.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qint64 line = 1;
    const auto peek = [&]() -> int {
        return pos < input.size() ? uchar(input[pos]) : -1;
    };
    const auto take = [&]() -> int {
        const int c = peek();
        if (c >= 0) {
            ++pos;
            if (c == '\n')
                ++line;
        }
        return c;
    };
    for (;;) {
        QStringList row;
        QByteArray field;
        qsizetype rowBytes = 0;
        bool fieldStarted = false, quoted = false, ended = false;
        // rowLine is where the row starts and quoteLine where its open quote was, both for refusal
        // texts. rowLine moves past skipped blank lines.
        qint64 rowLine = line, quoteLine = 0;
        for (;;) {
            const qint64 lineBefore = line;
            const int c = take();
            if (c < 0) {
                if (quoted) {
                    csv.refused = QStringLiteral("line %1: a quoted field opened on this line "
                                                 "has no closing quote")
                                      .arg(quoteLine);
                    return csv;
                }
                ended = true;
                break;
            }
            ++rowBytes;
            if (quoted) {
                if (c != '"') {
                    field += char(c);
                } else if (peek() == '"') {
                    take();
                    field += '"';
                } else {
                    quoted = false;
                }
            } else if (c == '"') {
                quoted = true;
                quoteLine = lineBefore;
                fieldStarted = true;
            } else if (c == ',') {
                row.append(QString::fromUtf8(field));
                field.clear();
                fieldStarted = true;
            } else if (c == '\n' || (c == '\r' && peek() == '\n')) {
                if (c == '\r')
                    take();
                --rowBytes;
                // A line with nothing on it, not even a quoted empty field, gives no row: a CRLF
                // CRLF c gives the rows [a] and [c].
                if (!fieldStarted) {
                    rowLine = line;
                    rowBytes = 0;
                    continue;
                }
                break;
            } else {
                field += char(c);
                fieldStarted = true;
            }
        }
        // Input that ends just after a line break adds no empty last row.
        if (ended && !fieldStarted)
            return csv;
        if (rowBytes > maxRowBytes) {
            csv.refused = QStringLiteral("line %1: the row is longer than %2 bytes")
                              .arg(rowLine)
                              .arg(maxRowBytes);
            return csv;
        }
        row.append(QString::fromUtf8(field));
        csv.rows.push_back(row);
        if (ended)
            return csv;
    }
}

// A field with a comma, quote, CR or LF is wrapped in quotes with inner quotes doubled, so a"b
// becomes "a""b".
inline void AppendField(QByteArray& out, const QString& field) {
    if (field.contains(u',') || field.contains(u'"') || field.contains(u'\r') ||
        field.contains(u'\n')) {
        QString escaped = field;
        escaped.replace(QLatin1String("\""), QLatin1String("\"\""));
        out += '"' + escaped.toUtf8() + '"';
    } else {
        out += field.toUtf8();
    }
}

// The output of the batch, or empty with refused set.
inline QByteArray ConvertCsv(const QByteArray& input, const hueloom::DisplayParams& parameters,
                             bool* hadErrors, QString* refused) {
    const Csv csv = ReadCsv(input);
    *refused = csv.refused;
    *hadErrors = false;
    if (!csv.refused.isEmpty())
        return {};
    const QStringList header = {"item", "type", "v1", "v2", "v3"};
    QByteArray out = "item,type,v1,v2,v3,hex,r,g,b,error,in_gamut\r\n";
    for (std::size_t i = 0; i < csv.rows.size(); ++i) {
        const QStringList& row = csv.rows[i];
        // Only a first row exactly equal to these five names is a header; any other first row is
        // converted.
        if (i == 0 && row == header)
            continue;
        // Missing cells of a short row read as empty texts.
        const auto cell = [&row](int c) {
            return c < row.size() ? row[c] : QString();
        };
        const hueloom::ValueTexts texts = {hueloom::PrepareValueText(cell(2)),
                                           hueloom::PrepareValueText(cell(3)),
                                           hueloom::PrepareValueText(cell(4))};
        QStringList fields = {cell(0), cell(1)};
        const auto system = hueloom::SystemFromTypeText(cell(1));
        // A type that names no system gives the prepared texts, empty colour fields and a fixed
        // error text, and marks the batch as having errors.
        if (!system) {
            fields << texts[0] << texts[1] << texts[2] << QString() << QString() << QString()
                   << QString() << QStringLiteral("表色系が不正です") << QString();
            *hadErrors = true;
        } else {
            const hueloom::EntryDisplay shown = hueloom::ConvertEntry(parameters, *system, texts);
            const hueloom::ValueTexts& after = shown.texts();
            fields << after[0] << after[1] << after[2];
            // Hex, channels and 1 or 0 for in gamut are written only when the entry is shown.
            // Otherwise its messages, joined with " / ", fill the error field.
            if (shown.shown()) {
                const hueloom::DisplayRgb& rgb = shown.result.rgb;
                fields << rgb.HexText << QString::number(rgb.R) << QString::number(rgb.G)
                       << QString::number(rgb.B) << QString()
                       << QString(shown.result.inGamut ? u'1' : u'0');
            } else {
                fields << QString() << QString() << QString() << QString()
                       << shown.messages.join(QStringLiteral(" / ")) << QString();
                *hadErrors = true;
            }
        }
        for (qsizetype f = 0; f < fields.size(); ++f) {
            if (f > 0)
                out += ',';
            AppendField(out, fields[f]);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace reference
