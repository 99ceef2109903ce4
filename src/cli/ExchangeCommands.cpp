/*
 * Turns the entries of data files (.hl) into spreadsheets, CGATS measurement files and palettes,
 * and the other way round. Import tells CGATS and palette inputs by their content; any other input
 * is opened as a spreadsheet and read over a column and row range taken as the range dialog takes
 * it. The rows become entries under the display parameters of the program folder's settings, and
 * writeImported writes them. Export chooses its writer by the output's name: palettes and CGATS go
 * through exportFile, and anything else becomes an xlsx sheet of chosen items over an entry range.
 * Refused content or ranges exit with 1, and files that cannot be read or written exit with 2.
 */
#include "ExchangeCommands.h"

#include "Cgats.h"
#include "DataFile.h"
#include "ExportRows.h"
#include "ImportRows.h"
#include "PathRules.h"
#include "ProgramFolder.h"
#include "SettingsFile.h"
#include "SheetFiles.h"
#include "SwatchPalettes.h"
#include "TextFunctions.h"
#include "XlsxSheetWriter.h"

#include <QFileInfo>

#include <cmath>
#include <initializer_list>

namespace hueloom {

namespace {

// An option that takes a value; the third text is the value's name in the help.
QCommandLineOption Numbered(const char* name, const char* description, const char* value) {
    return QCommandLineOption(QLatin1String(name), QLatin1String(description),
                              QLatin1String(value));
}

// A number box of the range dialog: its leading number, 0 when it has none.
double BoxValue(const QCommandLineParser& arguments, const char* name, double proposed) {
    // An absent option returns proposed untouched, so a default is never parsed or cut to its
    // leading number.
    const QString option = QLatin1String(name);
    return arguments.isSet(option) ? ReadNumber(arguments.value(option)) : proposed;
}

// A whole number of a box as the dialog takes it (halves to even), 0 past the int range.
int WholeBoxValue(double value) {
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A value such as
    // 3e9 gives 0, which the callers refuse for a column.
    const double whole = RoundHalfEven(value);
    return std::fabs(whole) <= 2147483647.0 ? int(whole) : 0;
}

// The display parameters the window starts with, from the settings file of the program
// folder.
DisplayParams ImportDisplayParams(const CliContext& context) {
    // The settings are read from the folder ChooseProgramFolder picks, and 0 is passed where the
    // settings command passes the window's colour.
    const QString folder = ChooseProgramFolder(context.executableFolder);
    const SettingsRead settings = ReadSettingsFile(folder + u'/' + SettingsFileName);
    return StartupDefaults(settings.record, folder, 0).view;
}

// The first of the options that apply to spreadsheets only, or an empty text.
QString SheetOnlyOption(const QCommandLineParser& arguments,
                        std::initializer_list<const char*> names) {
    // The names are tried in the order given, so with --first and --last both set only --first is
    // named, as in "--first applies to spreadsheets only".
    for (const char* name : names)
        if (arguments.isSet(QLatin1String(name)))
            return QStringLiteral("--") + QLatin1String(name) +
                   QStringLiteral(" applies to spreadsheets only");
    return {};
}

} // namespace

QList<QCommandLineOption> ImportCommand::options() const {
    return {Numbered("column", "the start column: item, type and three values (default 1)", "C"),
            Numbered("first", "the first row (default 2)", "R"),
            Numbered("last", "the last row (default: the last data row)", "R")};
}

int ImportCommand::run(const QCommandLineParser& arguments, CliContext& context) {
    const QStringList files = arguments.positionalArguments();
    if (files.size() != 2)
        return usageError({});
    const QString& in = files[0];
    const QString& out = files[1];
    // The output's name is checked first, so nothing is read for a target of the wrong kind.
    if (!IsDataFileName(out))
        return fail(out, MessageWrongFileType, 2);
    // The readers tell the kind by the file's first bytes, which a FIFO would never give.
    if (const QString refusal = InputFileRefusal(in); !refusal.isEmpty())
        return fail(in, MessageUnreadableWorkbook + u' ' + refusal, 2);
    // IsPaletteFile is asked again below to choose between the two content-detected readers;
    // spreadsheet options are refused for both.
    if (IsCgatsFile(in) || IsPaletteFile(in)) {
        const QString sheetOption = SheetOnlyOption(arguments, {"column", "first", "last"});
        if (!sheetOption.isEmpty())
            return usageProblem(sheetOption);
        if (IsPaletteFile(in))
            return importPalette(in, out, context);
        return importCgats(in, out, context);
    }

    const OpenedSheet opened = OpenSheetFile(in);
    if (!opened.sheet)
        return fail(in, MessageUnreadableWorkbook + u' ' + opened.error, 2);
    const SheetReader& sheet = *opened.sheet;

    // The column must be known before the range, because the default last row is the last data row
    // of that column. A column that rounds to 0 is refused at once.
    const int column = WholeBoxValue(BoxValue(arguments, "column", 1));
    if (column == 0)
        return fail(in, MessageImportColumnInvalid, 1);
    const int lastDataRow = LastDataRow(sheet, column);
    // The first row goes through ImportFirstRow rather than WholeBoxValue, and AcceptImportRange
    // then judges the whole range.
    const int first = ImportFirstRow(BoxValue(arguments, "first", 2));
    const int last = WholeBoxValue(BoxValue(arguments, "last", lastDataRow));
    if (!AcceptImportRange(column, first, last, lastDataRow))
        return fail(in, MessageImportRangeInvalid, 1);

    return writeImported(
        in, out,
        ImportRows(sheet, column, first, last, ImportDisplayParams(context), DisplayRgb{}));
}

int ImportCommand::importCgats(const QString& in, const QString& out, CliContext& context) {
    const CgatsRead read = ReadCgatsFile(in);
    if (!read.ok())
        return fail(in, MessageCgatsUnreadable + u' ' + read.error, 2);
    const QString refusal = CgatsRefusal(read.table);
    if (!refusal.isEmpty())
        return fail(in, refusal, 1);
    return writeImported(in, out,
                         ImportCgats(read.table, ImportDisplayParams(context), DisplayRgb{}));
}

int ImportCommand::importPalette(const QString& in, const QString& out, CliContext& context) {
    const SwatchPalette palette = ReadPaletteFile(in);
    // Too many swatches is checked before ok() so that it exits with 1 rather than the 2 of an
    // unreadable palette.
    if (palette.outcome == PaletteReadOutcome::TooMany)
        return fail(in, MessageTooManyRecords, 1);
    if (!palette.ok())
        return fail(in, MessageUnreadablePalette + u' ' + palette.error, 2);
    const ImportResult result = ImportSwatches(palette, ImportDisplayParams(context), DisplayRgb{});
    return writeImported(in, out, result,
                         result.ok() ? QString()
                                     : SwatchFailureMessage(palette, result, QStringLiteral("\n")));
}

int ImportCommand::writeImported(const QString& in, const QString& out, const ImportResult& result,
                                 const QString& failure) const {
    // Any messages of the last row's display come first, one per line, then either the given
    // failure or the spreadsheet import's message for the failed row.
    if (!result.ok()) {
        QString message;
        for (const QString& shown : result.last.display.messages)
            message += shown + u'\n';
        message += failure.isEmpty() ? ImportFailureMessage(result.failedRow, QStringLiteral("\n"))
                                     : failure;
        return fail(in, message, 1);
    }
    // The data file is written only when every row was imported.
    const WriteResult written = WriteDataFile(out, ListOfEntries(result.records));
    if (!written.ok)
        return fail(out, written.error, 2);
    return 0;
}

QList<QCommandLineOption> ExportCommand::options() const {
    return {Numbered("column", "the start column (default 1)", "C"),
            Numbered("from", "the first entry (default 1)", "F"),
            Numbered("to", "the last entry (default: the last one)", "T"),
            Numbered("items", "the items to write, kept in the sheet's order (default: all)",
                     "no,color,item,type,values,hex,rgb")};
}

int ExportCommand::run(const QCommandLineParser& arguments, CliContext&) {
    const QStringList files = arguments.positionalArguments();
    if (files.size() != 2)
        return usageError({});
    const QString& in = files[0];
    const QString& out = files[1];
    const PaletteFormat palette = PaletteFormatOfPath(out);
    // The output's name decides the kind: a known palette format or a CGATS name, else an xlsx
    // workbook.
    if (palette != PaletteFormat::Unknown || IsCgatsFileName(out)) {
        const QString sheetOption = SheetOnlyOption(arguments, {"column", "from", "to", "items"});
        if (!sheetOption.isEmpty())
            return usageProblem(sheetOption);
        return exportFile(in, out, palette);
    }

    ExportChoices choices = DefaultExportChoices;
    if (arguments.isSet(QStringLiteral("items"))) {
        // The words map in this order onto consecutive choices from ExportNumber, so "hex" sets
        // ExportNumber + 5. A repeated word is harmless. An empty word, as from a trailing comma,
        // matches nothing and is refused.
        static const char* const words[] = {"no", "color", "item", "type", "values", "hex", "rgb"};
        // With --items the choices start from this list instead of the defaults, and only the
        // named items are set to 1.
        choices = {0, 0, -1, 0, 0, 0, 0, 0, 0, 0};
        for (const QString& word : arguments.value(QStringLiteral("items")).split(u',')) {
            int index = 0;
            for (int k = 0; k < 7 && index == 0; ++k)
                if (word.trimmed() == QLatin1String(words[k]))
                    index = ExportNumber + k;
            if (index == 0)
                return usageProblem(QStringLiteral("unknown item \"") + word + u'"');
            choices[std::size_t(index)] = 1;
        }
    }

    DataFileContents contents;
    int exitCode = 0;
    if (!openDataFile(in, contents, &exitCode))
        return exitCode;
    const RecordList list = ListOfEntries(contents.records);

    const int count = list.RecordCount();
    const int column = WholeBoxValue(BoxValue(arguments, "column", 1));
    // The first entry stays unrounded and goes to both AcceptExportRange and ExportEntryNumbers;
    // only the column and the last entry are made whole.
    const double first = BoxValue(arguments, "from", 1);
    const int last = WholeBoxValue(BoxValue(arguments, "to", count));
    if (!AcceptExportRange(column, first, last, count))
        return fail(in, MessageExportRangeInvalid, 1);

    XlsxSheetWriter sheet(out);
    const std::vector<int> numbers = ExportEntryNumbers(SearchState{}, first, last);
    // Close runs only when WriteExport succeeded. Either failure gives the same message, followed
    // by the sheet's own error text.
    if (!WriteExport(sheet, list, numbers, column, choices).ok || !sheet.Close())
        return fail(out, ExportFailureMessage(QStringLiteral("\n")) + u'\n' + sheet.error(), 2);
    return 0;
}

int ExportCommand::exportFile(const QString& in, const QString& out, PaletteFormat palette) {
    DataFileContents contents;
    int exitCode = 0;
    if (!openDataFile(in, contents, &exitCode))
        return exitCode;
    // A CGATS file is stamped with the current time and named after the input's base name; a
    // palette takes its title from the input path.
    const WriteResult written =
        palette == PaletteFormat::Unknown
            ? WriteCgatsFile(out, contents.records, QDateTime::currentDateTime(),
                             QFileInfo(in).completeBaseName())
            : WritePalette(out, palette, PaletteTitleOf(in), ListOfEntries(contents.records));
    if (!written.ok)
        return fail(out, written.error, 2);
    return 0;
}

} // namespace hueloom
