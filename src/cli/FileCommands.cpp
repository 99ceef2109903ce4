/*
 * Reads one data file or the settings file and prints what is in it, for the list, check, settings
 * and search commands. Each data-file command opens the file through openDataFile and returns that
 * call's exit code when it fails. Entries are numbered from 1 in every output. Text output
 * replaces control characters in stored texts, while JSON output takes the texts as they are.
 * Check exits with 1 when it finds a problem, and search exits with 1 when nothing matches.
 */
#include "FileCommands.h"

#include "DataFile.h"
#include "EntryCheck.h"
#include "ItemSearch.h"
#include "Json.h"
#include "ListLines.h"
#include "ProgramFolder.h"
#include "SettingsFile.h"
#include "TextFunctions.h"

#include <QDir>
#include <QFileInfo>

namespace hueloom {

namespace {

// The view spans all N characters of the fixed text, so JSON shows each text field at its full
// stored width.
template <int N> QStringView View(const FixedText<N>& text) {
    return QStringView(text.data(), N);
}

// Text output shows a control character of a stored text as "?": a line break must not
// split an entry's line, nor an escape sequence reach the terminal.
void PutPrintableLine(Utf8Writer& out, const QString& line) {
    // LineBreaks::Replaced puts the "?" in place of a line break as well, so each entry stays on
    // one output line.
    out.put(QStringView(PrintableText(line, LineBreaks::Replaced)));
    out.put('\n');
}

void PutRecordJson(Utf8Writer& out, const ColorRecord& r) {
    JsonObject(out)
        .text("ItemText", View(r.ItemText))
        .integer("System", r.System)
        .text("Value1", View(r.Value1))
        .text("Value2", View(r.Value2))
        .text("Value3", View(r.Value3))
        .text("HexText", View(r.HexText))
        .integer("R", r.R)
        .integer("G", r.G)
        .integer("B", r.B)
        .number("Contrast", r.Contrast)
        .number("Brightness", r.Brightness)
        .number("HueCorrection", r.HueCorrection)
        .text("LineEnd", View(r.LineEnd))
        .end();
}

// Lowercase hex of the raw bytes; the bytes 0x0A 0xFF give "0aff".
QString Hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

QList<QCommandLineOption> ListCommand::options() const {
    return {QCommandLineOption(QStringLiteral("items"),
                               QStringLiteral("list the item texts instead of the values")),
            QCommandLineOption(QStringLiteral("json"),
                               QStringLiteral("print every entry with all its fields as stored, "
                                              "as JSON"))};
}

int ListCommand::run(const QCommandLineParser& arguments, CliContext& context) {
    const QStringList files = arguments.positionalArguments();
    const bool items = arguments.isSet(QStringLiteral("items"));
    const bool json = arguments.isSet(QStringLiteral("json"));
    // --items and --json cannot be combined, and an empty path counts as a usage error.
    if (files.size() != 1 || files[0].isEmpty() || (items && json))
        return usageError({});
    DataFileContents contents;
    int exitCode = 0;
    if (!openDataFile(files[0], contents, &exitCode))
        return exitCode;
    Utf8Writer& out = context.out;
    if (json)
        out.put('[');
    for (std::size_t i = 0; i < contents.records.size(); ++i) {
        const int n = int(i) + 1;
        const ColorRecord& r = contents.records[i];
        if (json) {
            // The first object is preceded by a line end and each later one by ",\n", so a file
            // with no entries prints "[\n]\n".
            out.put(i ? ",\n" : "\n");
            PutRecordJson(out, r);
        } else {
            PutPrintableLine(out, items ? ItemListLine(n, r)
                                        : ValueSummaryLine(n, r, LeadMark::OneBlank));
        }
    }
    if (json)
        out.put("\n]\n");
    return 0;
}

int CheckCommand::run(const QCommandLineParser& arguments, CliContext& context) {
    const QStringList files = arguments.positionalArguments();
    if (files.size() != 1)
        return usageError({});
    DataFileContents contents;
    int exitCode = 0;
    if (!openDataFile(files[0], contents, &exitCode))
        return exitCode;
    Utf8Writer& out = context.out;
    out.put("entries: ");
    out.putInt(qint64(contents.records.size()));
    out.put('\n');
    for (std::size_t i = 0; i < contents.records.size(); ++i) {
        const ColorRecord& r = contents.records[i];
        QString problem;
        // An unknown system is reported before ValidateEntry is reached. A failed check with an
        // empty message falls back to MessageEntryInvalid.
        if (!IsKnownSystem(r.System)) {
            problem = MessageUnknownSystem;
        } else {
            const EntryCheck check = ValidateEntry(r.System, {r.Value1, r.Value2, r.Value3});
            if (!check.valid())
                problem = check.message.isEmpty() ? MessageEntryInvalid : check.message;
        }
        if (!problem.isEmpty()) {
            out.putInt(qint64(i) + 1);
            out.put(": ");
            out.put(QStringView(problem));
            out.put('\n');
            // Checking goes on after a problem, so every bad entry is listed, one per line.
            exitCode = 1;
        }
    }
    return exitCode;
}

int SettingsCommand::run(const QCommandLineParser& arguments, CliContext& context) {
    const QStringList files = arguments.positionalArguments();
    if (files.size() > 1)
        return usageError({});
    // The settings file lives in the program folder: a file given stands for its own folder.
    const QString folder = files.isEmpty() ? ChooseProgramFolder(context.executableFolder)
                                           : QFileInfo(files.front()).absoluteDir().absolutePath();
    const QString path = files.isEmpty() ? folder + u'/' + SettingsFileName : files.front();
    const SettingsRead read = ReadSettingsFile(path);
    if (!read.error.isEmpty())
        return fail(path, read.error, 2);
    const SettingsRecord& r = read.record;
    const double windowColour = 0; // no window here: 0 stands for the window's own colour
    const StartupSettings s = StartupDefaults(r, folder, windowColour);
    const ViewSettings& v = s.view;

    JsonObject json(context.out);
    json.text("file", QDir::toNativeSeparators(path))
        .boolean("exists", read.exists)
        .boolean("damaged", read.damaged)
        .number("DisplayGamma", v.DisplayGamma)
        .number("Contrast", v.Contrast)
        .number("Brightness", v.Brightness)
        .integer("ActiveSystem", v.ActiveSystem);
    // A background colour of 0 is written as JSON null.
    if (v.BackgroundColor == 0)
        json.null("BackgroundColor");
    else
        json.number("BackgroundColor", v.BackgroundColor);
    // Raw byte fields are printed as hex. The folder and the two paths come from the resolved
    // startup settings, not from the record.
    json.text("WhitePoint", Hex(r.WhitePoint))
        .number("SwatchWidthMm", v.SwatchWidthMm)
        .number("SwatchHeightMm", v.SwatchHeightMm)
        .integer("SpareInteger", s.SpareInteger)
        .text("Reserved35", Hex(r.Reserved35))
        .text("Reserved37", Hex(r.Reserved37))
        .text("Reserved47", Hex(r.Reserved47))
        .text("DefaultFolder", s.DefaultFolder)
        .text("ReservedAfterFolder", Hex(r.ReservedAfterFolder))
        .text("BrowserPath", s.BrowserPath)
        .text("HelpFilePath", s.HelpFilePath)
        .text("ReservedA", Hex(r.ReservedA))
        .text("ReservedB", Hex(r.ReservedB))
        .integer("CorrectionMode", v.CorrectionMode)
        .end();
    context.out.put('\n');
    return 0;
}

QList<QCommandLineOption> SearchCommand::options() const {
    return {QCommandLineOption(QStringLiteral("and"),
                               QStringLiteral("every word is required (otherwise any word)")),
            QCommandLineOption(QStringLiteral("json"),
                               QStringLiteral("print the matches as JSON: [{\"no\", \"item\"}]"))};
}

int SearchCommand::run(const QCommandLineParser& arguments, CliContext& context) {
    const QStringList words = arguments.positionalArguments();
    // The first argument is the data file and the second the search text; an empty file name is a
    // usage error.
    if (words.size() != 2 || words[0].isEmpty())
        return usageError({});
    // The dialog does nothing with an empty text.
    if (words[1].isEmpty())
        return usageError(QStringLiteral("the search text is empty"));
    DataFileContents contents;
    int exitCode = 0;
    if (!openDataFile(words[0], contents, &exitCode))
        return exitCode;
    const SearchWords split = SplitSearchWords(words[1]);
    // Too many words draws a warning on the error output, and the search still runs with
    // split.words.
    if (split.cut)
        PrintError(QStringLiteral("hueloom-cli search: %1\n").arg(MessageTooManyWords));
    const ItemMatcher matcher(split.words, arguments.isSet(QStringLiteral("and")) ? SearchMode::And
                                                                                  : SearchMode::Or);
    const bool json = arguments.isSet(QStringLiteral("json"));
    Utf8Writer& out = context.out;
    if (json)
        out.put('[');
    int found = 0;
    for (std::size_t i = 0; i < contents.records.size(); ++i) {
        const ColorRecord& r = contents.records[i];
        if (!matcher.Matches(r))
            continue;
        const qint64 n = qint64(i) + 1;
        if (json) {
            out.put(found ? ",\n" : "\n");
            // JSON gets the item text as shown, without the "?" replacement of the text output.
            JsonObject(out).integer("no", n).text("item", ShownItemView(r)).end();
        } else {
            out.putInt(n);
            out.put('\t');
            PutPrintableLine(out, ShownItemView(r).toString());
        }
        ++found;
    }
    if (json)
        out.put("\n]\n");
    // Exit code 1 means no entry matched.
    return found ? 0 : 1;
}

} // namespace hueloom
