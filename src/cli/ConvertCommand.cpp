/*
 * Converts colour values into display RGB for the convert verb, either one entry given on the
 * command line or every row of a CSV stream. Both paths go through ConvertEntry, which copies the
 * display parameters and sets the colour system before calling DisplayEntry. CsvRowConverter
 * writes each output row: the item, the type and the value texts, then either the hex, the
 * channels and in_gamut, or an error column. ConvertCsvStream records whether any row failed,
 * whether writing stopped, and whether the reader refused the input. One parameter table drives
 * both the declared options and the range checks in run.
 */
#include "ConvertCommand.h"

#include "Csv.h"
#include "Json.h"

#include "AtomicWrite.h"
#include "PathRules.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>

#include <cmath>
#include <optional>

namespace hueloom {

EntryDisplay ConvertEntry(const DisplayParams& parameters, ColorSystem system,
                          const ValueTexts& texts) {
    DisplayParams params = parameters;
    params.ActiveSystem = system;
    return DisplayEntry(params, texts);
}

// Type texts are tried first, then the words "Lab" and "Munsell". Anything else gives 0, which run
// reports as an unknown colour system.
int ParseSystemArgument(const QString& word) {
    if (const auto code = SystemFromTypeText(word))
        return *code;
    if (word == QLatin1String("Lab"))
        return SystemLab;
    if (word == QLatin1String("Munsell"))
        return SystemMunsell;
    return 0;
}

namespace {

// Turns the rows of one batch into output rows. The value texts keep their buffers and the
// colour system of the last type text is kept from row to row, so that a row in plain ASCII
// allocates nothing here.
class CsvRowConverter {
public:
    explicit CsvRowConverter(const DisplayParams& parameters) : parameters_(parameters) {}

    // Writes the output row of the reader's row; false when it cannot be shown.
    bool convert(const CsvReader& row, Utf8Writer& out) {
        // The value cells are prepared before the type is looked at, so that a row with an unknown
        // system still echoes its values.
        for (int i = 0; i < 3; ++i)
            PrepareValueCell(row.field(2 + i), texts_[std::size_t(i)]);
        PutCsvField(out, row.field(0));
        out.put(',');
        PutCsvField(out, row.field(1));
        out.put(',');
        const std::optional<ColorSystem> system = systemOf(row.field(1));
        if (!system) {
            PutTexts(out, texts_);
            PutError(out, MessageUnknownSystem);
            return false;
        }
        const EntryDisplay shown = ConvertEntry(parameters_, *system, texts_);
        // These are the texts held by the entry's display, not the raw cells, and they are written
        // whether or not the colour could be shown.
        PutTexts(out, shown.texts());
        if (!shown.shown()) {
            PutError(out, shown.messages.join(QStringLiteral(" / ")));
            return false;
        }
        const DisplayRgb& rgb = shown.result.rgb;
        out.put(',');
        PutCsvField(out, rgb.HexText);
        for (const int channel : {rgb.R, rgb.G, rgb.B}) {
            out.put(',');
            out.putInt(channel);
        }
        // The empty field between b and in_gamut is the error column; in_gamut is 1 inside the
        // gamut and 0 outside it.
        out.put(shown.result.inGamut ? ",,1\r\n" : ",,0\r\n");
        return true;
    }

private:
    // A value cell as the spreadsheet import takes it (PrepareValueText), into text.
    static void PrepareValueCell(QByteArrayView cell, QString& text) {
        if (!IsAscii(cell)) {
            text = PrepareValueText(QString::fromUtf8(cell));
            return;
        }
        // ASCII needs no narrowing: only the trailing blanks and controls go.
        while (!cell.isEmpty() && uchar(cell.back()) <= 0x20)
            cell.chop(1);
        // Each ASCII byte equals its UTF-16 unit, so the bytes are copied straight into the
        // string's existing buffer, reusing its capacity.
        text.resize(cell.size());
        char16_t* units = reinterpret_cast<char16_t*>(text.data());
        for (const char c : cell)
            *units++ = uchar(c);
    }

    static void PutTexts(Utf8Writer& out, const ValueTexts& texts) {
        PutCsvField(out, texts[0]);
        out.put(',');
        PutCsvField(out, texts[1]);
        out.put(',');
        PutCsvField(out, texts[2]);
    }

    // Empty colour columns, the error and an empty in_gamut.
    static void PutError(Utf8Writer& out, const QString& error) {
        // Five commas leave hex, r, g and b empty and reach the error column.
        out.put(",,,,,");
        PutCsvField(out, error);
        out.put(",\r\n");
    }

    std::optional<ColorSystem> systemOf(QByteArrayView type) {
        // The type is copied because the view points into the reader's current row. known_ makes
        // sure an empty first type is still looked up, since an empty view equals the empty
        // lastType_.
        if (!known_ || type != lastType_) {
            lastType_ = type.toByteArray();
            lastSystem_ = SystemFromTypeText(QString::fromUtf8(type));
            known_ = true;
        }
        return lastSystem_;
    }

    DisplayParams parameters_;
    ValueTexts texts_;
    bool known_ = false;
    QByteArray lastType_;
    std::optional<ColorSystem> lastSystem_;
};

// The first row is a header when its texts read exactly so.
bool IsInputHeader(const CsvReader& row) {
    static const QStringList header = {QStringLiteral("item"), QStringLiteral("type"),
                                       QStringLiteral("v1"), QStringLiteral("v2"),
                                       QStringLiteral("v3")};
    // Only the first row is tested, so a later row reading "item,type,v1,v2,v3" is converted like
    // any other row.
    return row.fieldCount() == header.size() && row.fields() == header;
}

} // namespace

CsvBatch ConvertCsvStream(QIODevice& input, const DisplayParams& parameters, Utf8Writer& out) {
    CsvBatch batch;
    CsvReader reader(input);
    CsvRowConverter converter(parameters);
    // The output header is written even when the input has no rows.
    out.put("item,type,v1,v2,v3,hex,r,g,b,error,in_gamut\r\n");
    for (bool first = true; reader.next(); first = false) {
        if (first && IsInputHeader(reader))
            continue;
        if (!converter.convert(reader, out))
            batch.hadErrors = true;
        // Once the writer has failed, the rest of the input is left unread and refused stays
        // empty.
        if (out.failed()) {
            batch.stopped = true;
            return batch;
        }
    }
    // A reader error is checked only after the loop, so rows converted before the error are
    // already in out.
    batch.refused = reader.error();
    return batch;
}

QByteArray ConvertCsv(const QByteArray& input, const DisplayParams& parameters, bool* hadErrors,
                      QString* refused) {
    // This in-memory form runs the same stream conversion. hadErrors and refused may each be null.
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    Utf8Buffer out;
    const CsvBatch batch = ConvertCsvStream(buffer, parameters, out.writer());
    if (hadErrors)
        *hadErrors = batch.hadErrors;
    if (refused)
        *refused = batch.refused;
    return out.take();
}

namespace {

// field is a pointer to a member of DisplayParams, so run stores the parsed value through
// values.*p.field without a case for each option.
struct Parameter {
    const char* name;
    const char* valueName;
    const char* description;
    double low;
    double high;
    bool rangeTold; // the usage error names the range
    float DisplayParams::*field;
};

// The bounds are so wide that any finite gamma passes here.
const Parameter parameters[] = {
    // A gamma of 0 or below is the display request's to refuse, as in the window.
    {"gamma", "G", "display gamma, greater than 0 (default 2.2)", -1e30, 1e30, false,
     &DisplayParams::DisplayGamma},
    {"contrast", "K", "contrast correction, -99 to 99 (default 0)", -99, 99, true,
     &DisplayParams::Contrast},
    {"brightness", "B", "brightness correction, -50 to 50 (default 0)", -50, 50, true,
     &DisplayParams::Brightness},
    {"hue", "H", "hue correction, -10 to 10 (default 0)", -10, 10, true,
     &DisplayParams::HueCorrection},
};

// Reads a correction or gamma; empty on a text that is no number or out of range.
std::optional<float> ParseParameter(const QString& text, const Parameter& p) {
    bool ok = false;
    // The C locale makes "2.2" valid and "2,2" invalid whatever the system locale. Blanks around
    // the number are allowed; infinity and NaN are refused.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // Both bounds are inclusive: 99 is accepted, 99.5 is refused.
    if (!(v >= p.low && v <= p.high))
        return std::nullopt;
    return static_cast<float>(v);
}

// The object always carries the same keys: when the colour is not shown, values, hex, rgb, inGamut
// and clipped are written as null.
void PutEntryJson(Utf8Writer& out, const EntryDisplay& shown) {
    JsonObject json(out);
    json.boolean("valid", shown.valid());
    PutJsonStringArray(json.key("messages"), shown.messages);
    const ValueTexts& texts = shown.texts();
    PutJsonStringArray(json.key("texts"), {texts[0], texts[1], texts[2]});
    if (shown.shown()) {
        const EntryValues& v = shown.result.values;
        Utf8Writer& values = json.key("values");
        values.put('[');
        PutJsonNumber(values, v.V1);
        values.put(',');
        PutJsonNumber(values, v.V2);
        values.put(',');
        PutJsonNumber(values, v.V3);
        values.put(']');
        const DisplayRgb& rgb = shown.result.rgb;
        json.text("hex", rgb.HexText);
        Utf8Writer& channels = json.key("rgb");
        channels.put('[');
        channels.putInt(rgb.R);
        channels.put(',');
        channels.putInt(rgb.G);
        channels.put(',');
        channels.putInt(rgb.B);
        channels.put(']');
        json.boolean("inGamut", shown.result.inGamut);
        // Blue is held in single precision by the pipeline, and written so.
        const std::array<double, 3>& linear = shown.result.linear;
        Utf8Writer& clipped = json.key("clipped");
        clipped.put('[');
        PutJsonNumber(clipped, linear[0]);
        clipped.put(',');
        PutJsonNumber(clipped, linear[1]);
        clipped.put(',');
        PutJsonNumber(clipped, float(linear[2]));
        clipped.put(']');
    } else {
        json.null("values").null("hex").null("rgb").null("inGamut").null("clipped");
    }
    json.end();
    out.put('\n');
}

} // namespace

const char* ConvertCommand::usage() const {
    return "usage: hueloom-cli convert [--gamma G] [--contrast K] [--brightness B] [--hue H] "
           "[--json] SYSTEM V1 V2 V3\n"
           "       hueloom-cli convert --csv IN.csv [-o OUT.csv] [--gamma G] [--contrast K] "
           "[--brightness B] [--hue H]\n";
}

// Each parameter becomes an option with its value name, so help shows "--gamma G".
QList<QCommandLineOption> ConvertCommand::options() const {
    QList<QCommandLineOption> options;
    for (const Parameter& p : parameters) {
        options.append(QCommandLineOption(QLatin1String(p.name), QLatin1String(p.description),
                                          QLatin1String(p.valueName)));
    }
    options.append(QCommandLineOption(QStringLiteral("json"),
                                      QStringLiteral("print the entry, its messages and its "
                                                     "colour as JSON")));
    options.append(QCommandLineOption(QStringLiteral("csv"),
                                      QStringLiteral("convert the rows item,type,v1,v2,v3 of a "
                                                     "CSV file"),
                                      QStringLiteral("IN.csv")));
    options.append(QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                                      QStringLiteral("write the converted rows to this file "
                                                     "instead of standard output"),
                                      QStringLiteral("OUT.csv")));
    return options;
}

// Instead of the usage lines, convert names the problem and points to --help.
int ConvertCommand::usageError(const QString& problem) const {
    return usageProblem(problem);
}

int ConvertCommand::run(const QCommandLineParser& arguments, CliContext& context) {
    DisplayParams values;
    // Only options that were given replace the DisplayParams defaults. For example, "--contrast
    // 120" fails with "--contrast takes a number from -99 to 99, not "120"".
    for (const Parameter& p : parameters) {
        const QString name = QLatin1String(p.name);
        if (!arguments.isSet(name))
            continue;
        const QString text = arguments.value(name);
        const std::optional<float> parsed = ParseParameter(text, p);
        if (!parsed) {
            const QString range =
                !p.rangeTold ? QStringLiteral("a number")
                             : QStringLiteral("a number from %1 to %2").arg(p.low).arg(p.high);
            return usageError(QStringLiteral("--") + name + QStringLiteral(" takes ") + range +
                              QStringLiteral(", not \"") + text + u'"');
        }
        values.*p.field = *parsed;
    }
    const QStringList positional = arguments.positionalArguments();
    const bool json = arguments.isSet(QStringLiteral("json"));
    if (arguments.isSet(QStringLiteral("csv"))) {
        // CSV mode takes its input only from the file, and its output is CSV, so positional words
        // and --json are refused.
        if (!positional.isEmpty() || json)
            return usageError(QStringLiteral("--csv takes no SYSTEM, values or --json"));
        return convertCsv(arguments, values, context);
    }
    if (arguments.isSet(QStringLiteral("output")))
        return usageError(QStringLiteral("-o goes with --csv"));
    if (positional.size() != 4)
        return usageError(QStringLiteral("expected SYSTEM V1 V2 V3"));
    const int system = ParseSystemArgument(positional[0]);
    if (system == 0)
        return usageError(QStringLiteral("unknown colour system \"") + positional[0] + u'"');

    const EntryDisplay shown =
        ConvertEntry(values, ColorSystem(system), {positional[1], positional[2], positional[3]});
    // JSON is printed even for an entry that cannot be shown, and its messages are not repeated on
    // standard error because the JSON carries them; the exit code is still 1.
    if (json) {
        PutEntryJson(context.out, shown);
    } else if (shown.shown()) {
        const DisplayRgb& rgb = shown.result.rgb;
        context.out.put(rgb.HexText);
        for (const int channel : {rgb.R, rgb.G, rgb.B}) {
            context.out.put(' ');
            context.out.putInt(channel);
        }
        context.out.put('\n');
    }
    if (shown.shown())
        return 0;
    if (!json)
        PrintError(shown.messages.join(u'\n') + u'\n');
    return 1;
}

int ConvertCommand::convertCsv(const QCommandLineParser& arguments, const DisplayParams& parameters,
                               CliContext& context) const {
    const QString inPath = arguments.value(QStringLiteral("csv"));
    QFile in;
    if (const QString error = OpenInputFile(in, inPath); !error.isEmpty())
        return fail(inPath, error, 2);
    if (!arguments.isSet(QStringLiteral("output"))) {
        // Standard output is flushed, and a failure to write it reported, by the caller.
        const CsvBatch batch = ConvertCsvStream(in, parameters, context.out);
        // The writer's pending output is discarded before the refusal is reported.
        if (!batch.refused.isEmpty()) {
            context.out.discard();
            return fail(inPath, batch.refused, 2);
        }
        return batch.hadErrors ? 1 : 0;
    }
    const QString outPath = arguments.value(QStringLiteral("output"));
    AtomicFile file(outPath);
    WriteResult written = file.open();
    if (!written.ok)
        return fail(outPath, written.error, 2);
    // The lambda keeps the last write result, so a failed write skips the commit and its error is
    // what gets reported.
    Utf8Writer out([&](QByteArrayView piece) {
        written = file.write(piece);
        return written.ok;
    });
    const CsvBatch batch = ConvertCsvStream(in, parameters, out);
    // A refused input leaves no output: the old file stays as it was.
    if (!batch.refused.isEmpty())
        return fail(inPath, batch.refused, 2);
    if (out.flush())
        written = file.commit();
    if (!written.ok)
        return fail(outPath, written.error, 2);
    // Rows that could not be shown still leave a committed file; only the exit code, 1, tells of
    // them.
    return batch.hadErrors ? 1 : 0;
}

} // namespace hueloom
