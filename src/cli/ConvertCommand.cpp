#include "ConvertCommand.h"

#include "ColorSystem.h"
#include "Csv.h"
#include "EntryDisplay.h"
#include "Json.h"

#include "AtomicWrite.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>

#include <cerrno>

namespace hueloom {

namespace {

CommandOutput UsageError(const QString& problem) {
    CommandOutput result;
    result.err = "hueloom-cli convert: " + problem.toUtf8() + " (see hueloom-cli convert --help)\n";
    result.exitCode = 2;
    return result;
}

QByteArray EntryJson(const EntryDisplay& shown) {
    const ValueTexts& texts = shown.texts();
    JsonObject json;
    json.boolean("valid", shown.valid())
        .raw("messages", JsonStringArray(shown.messages))
        .raw("texts", JsonStringArray({texts[0], texts[1], texts[2]}));
    if (shown.shown()) {
        const EntryValues& v = shown.result.values;
        const DisplayRgb& rgb = shown.result.rgb;
        json.raw("values",
                 '[' + JsonNumber(v.V1) + ',' + JsonNumber(v.V2) + ',' + JsonNumber(v.V3) + ']')
            .text("hex", rgb.HexText)
            .raw("rgb", '[' + QByteArray::number(rgb.R) + ',' + QByteArray::number(rgb.G) + ',' +
                            QByteArray::number(rgb.B) + ']');
    } else {
        json.raw("values", "null").raw("hex", "null").raw("rgb", "null");
    }
    return json.bytes() + '\n';
}

struct Parameter {
    const char* name;
    double low;
    double high;
};

// Reads a correction or gamma; empty optional on a text that is no number or out of range.
std::optional<float> ParseParameter(const QString& text, const Parameter& p) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    if (!(v >= p.low && v <= p.high))
        return std::nullopt;
    return static_cast<float>(v);
}

} // namespace

int ParseSystemArgument(const QString& word) {
    if (const auto code = SystemFromTypeText(word))
        return *code;
    for (const ColorSystemInfo& info : ColorSystems()) {
        if (info.otherName && word == QLatin1String(info.otherName))
            return info.code;
    }
    return 0;
}

namespace {

const QStringList CsvInputHeader = {QStringLiteral("item"), QStringLiteral("type"),
                                    QStringLiteral("v1"), QStringLiteral("v2"),
                                    QStringLiteral("v3")};

// One output row for an input row; failed tells whether it could not be shown.
QStringList ConvertCsvRow(const QStringList& row, const ViewSettings& view, bool* failed) {
    auto cell = [&row](int c) {
        return c < row.size() ? row[c] : QString();
    };
    const ValueTexts texts = {PrepareValueText(cell(2)), PrepareValueText(cell(3)),
                              PrepareValueText(cell(4))};
    QStringList fields = {cell(0), cell(1)};
    const auto system = SystemFromTypeText(cell(1));
    if (!system) {
        *failed = true;
        fields << texts[0] << texts[1] << texts[2] << QString() << QString() << QString()
               << QString() << QStringLiteral("表色系が不正です");
        return fields;
    }
    ViewSettings rowView = view;
    rowView.ActiveSystem = *system;
    const EntryDisplay shown = DisplayEntry(rowView, texts);
    const ValueTexts& after = shown.texts();
    fields << after[0] << after[1] << after[2];
    if (shown.shown()) {
        const DisplayRgb& rgb = shown.result.rgb;
        fields << rgb.HexText << QString::number(rgb.R) << QString::number(rgb.G)
               << QString::number(rgb.B) << QString();
        *failed = false;
    } else {
        fields << QString() << QString() << QString() << QString()
               << shown.messages.join(QStringLiteral(" / "));
        *failed = true;
    }
    return fields;
}

CommandOutput FileFailure(const QString& file, const QString& problem) {
    return CommandFailure("convert", file + QStringLiteral(": ") + problem, 2);
}

} // namespace

CsvBatch ConvertCsvStream(QIODevice& input, const ViewSettings& view, const CsvSink& sink) {
    // Rows are handed on in pieces of about this size, so memory does not grow with them.
    constexpr qsizetype piece = 1 << 16;
    CsvBatch batch;
    CsvReader reader(input);
    QByteArray out;
    out.reserve(piece + 4096);
    AppendCsvRow(out, CsvInputHeader + QStringList{QStringLiteral("hex"), QStringLiteral("r"),
                                                   QStringLiteral("g"), QStringLiteral("b"),
                                                   QStringLiteral("error")});
    QStringList row;
    for (bool first = true; reader.next(row); first = false) {
        if (first && row == CsvInputHeader)
            continue;
        bool failed = false;
        AppendCsvRow(out, ConvertCsvRow(row, view, &failed));
        batch.hadErrors = batch.hadErrors || failed;
        if (out.size() >= piece) {
            if (!sink(out)) {
                batch.stopped = true;
                return batch;
            }
            out.clear();
        }
    }
    batch.refused = reader.error();
    if (batch.refused.isEmpty() && !sink(out))
        batch.stopped = true;
    return batch;
}

QByteArray ConvertCsv(const QByteArray& input, const ViewSettings& view, bool* hadErrors,
                      QString* refused) {
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    QByteArray out;
    const CsvBatch batch = ConvertCsvStream(buffer, view, [&out](QByteArrayView piece) {
        out += piece;
        return true;
    });
    if (hadErrors)
        *hadErrors = batch.hadErrors;
    if (refused)
        *refused = batch.refused;
    return out;
}

CommandOutput CommandFailure(const char* command, const QString& problem, int exitCode) {
    CommandOutput out;
    out.err = QByteArray("hueloom-cli ") + command + ": " + problem.toUtf8() + '\n';
    out.exitCode = exitCode;
    return out;
}

CommandOutput RunConvert(const QStringList& args, std::FILE* standardOutput) {
    ViewSettings view;
    bool json = false;
    QString csvIn, csvOut;
    bool haveCsv = false, haveOut = false;
    QStringList positional;

    // A gamma of 0 or below is the display request's to refuse, as in the window.
    const Parameter gamma{"--gamma", -1e30, 1e30};
    const Parameter contrast{"--contrast", -99, 99};
    const Parameter brightness{"--brightness", -50, 50};
    const Parameter hue{"--hue", -10, 10};

    bool onlyPositional = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString word = args[i];
        if (onlyPositional ||
            !(word.startsWith(QLatin1String("--")) || word == QLatin1String("-o")) ||
            (word.size() > 2 && !word[2].isLetter())) {
            if (word == QLatin1String("--") && !onlyPositional) {
                onlyPositional = true;
                continue;
            }
            positional.append(word);
            continue;
        }
        QString value;
        bool inlineValue = false;
        if (const qsizetype eq = word.indexOf(u'='); eq > 0) {
            value = word.mid(eq + 1);
            word = word.left(eq);
            inlineValue = true;
        }
        if (word == QLatin1String("--json")) {
            json = true;
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size())
                return UsageError(word + QStringLiteral(" needs a value"));
            value = args[++i];
        }
        if (word == QLatin1String("--csv")) {
            csvIn = value;
            haveCsv = true;
        } else if (word == QLatin1String("-o") || word == QLatin1String("--output")) {
            csvOut = value;
            haveOut = true;
        } else {
            const Parameter* p = nullptr;
            float* target = nullptr;
            if (word == QLatin1String(gamma.name)) {
                p = &gamma;
                target = &view.DisplayGamma;
            } else if (word == QLatin1String(contrast.name)) {
                p = &contrast;
                target = &view.Contrast;
            } else if (word == QLatin1String(brightness.name)) {
                p = &brightness;
                target = &view.Brightness;
            } else if (word == QLatin1String(hue.name)) {
                p = &hue;
                target = &view.HueCorrection;
            } else {
                return UsageError(QStringLiteral("unknown option ") + word);
            }
            const auto parsed = ParseParameter(value, *p);
            if (!parsed) {
                const QString range =
                    p == &gamma ? QStringLiteral("a number")
                                : QStringLiteral("a number from %1 to %2").arg(p->low).arg(p->high);
                return UsageError(word + QStringLiteral(" takes ") + range +
                                  QStringLiteral(", not \"") + value + u'"');
            }
            *target = *parsed;
        }
    }

    CommandOutput result;
    if (haveCsv) {
        if (!positional.isEmpty() || json)
            return UsageError(QStringLiteral("--csv takes no SYSTEM, values or --json"));
        QFile in(csvIn);
        if (!in.open(QIODevice::ReadOnly))
            return FileFailure(csvIn, in.errorString());
        CsvBatch batch;
        if (haveOut) {
            AtomicFile out(csvOut);
            WriteResult written = out.open();
            if (!written.ok)
                return FileFailure(csvOut, written.error);
            batch = ConvertCsvStream(in, view, [&](QByteArrayView piece) {
                written = out.write(piece);
                return written.ok;
            });
            // A refused input leaves no output: the old file stays as it was.
            if (!batch.refused.isEmpty())
                return FileFailure(csvIn, batch.refused);
            if (written.ok)
                written = out.commit();
            if (!written.ok)
                return FileFailure(csvOut, written.error);
        } else {
            batch = ConvertCsvStream(in, view, [standardOutput](QByteArrayView piece) {
                return std::fwrite(piece.data(), 1, std::size_t(piece.size()), standardOutput) ==
                       std::size_t(piece.size());
            });
            if (!batch.refused.isEmpty())
                return FileFailure(csvIn, batch.refused);
            if (batch.stopped || std::fflush(standardOutput) != 0)
                return FileFailure(QStringLiteral("standard output"), WriteErrorReason(errno));
        }
        result.exitCode = batch.hadErrors ? 1 : 0;
        return result;
    }
    if (haveOut)
        return UsageError(QStringLiteral("-o goes with --csv"));
    if (positional.size() != 4)
        return UsageError(QStringLiteral("expected SYSTEM V1 V2 V3"));
    const int system = ParseSystemArgument(positional[0]);
    if (system == 0)
        return UsageError(QStringLiteral("unknown colour system \"") + positional[0] + u'"');
    view.ActiveSystem = static_cast<ColorSystem>(system);

    const EntryDisplay shown = DisplayEntry(view, {positional[1], positional[2], positional[3]});
    if (json) {
        result.out = EntryJson(shown);
    } else if (shown.shown()) {
        const DisplayRgb& rgb = shown.result.rgb;
        result.out = rgb.HexText.toLatin1() + ' ' + QByteArray::number(rgb.R) + ' ' +
                     QByteArray::number(rgb.G) + ' ' + QByteArray::number(rgb.B) + '\n';
    }
    if (!shown.shown()) {
        if (!json)
            result.err = shown.messages.join(u'\n').toUtf8() + '\n';
        result.exitCode = 1;
    }
    return result;
}

} // namespace hueloom
