#include "FileCommands.h"

#include "DataFile.h"
#include "EntryCheck.h"
#include "Json.h"
#include "ListLines.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFileInfo>

namespace hueloom {

namespace {

const QString MessageUnknownSystem = QStringLiteral("表色系が不正です");

// Text output shows a control character of a stored text as "?": a line break must not
// split an entry's line, nor an escape sequence reach the terminal.
QByteArray PrintableLine(QString line) {
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return line.toUtf8() + '\n';
}

CommandOutput UsageError(const char* usage) {
    CommandOutput out;
    out.err = usage;
    out.exitCode = 2;
    return out;
}

// Reads a data file as the open command does; on failure fills the output and returns false.
bool ReadAsOpen(const char* command, const QString& path, DataFileContents& contents,
                CommandOutput& failure) {
    contents = OpenDataFile(path);
    QString problem = DataFileMessage(contents);
    int exitCode = 2;
    switch (contents.outcome) {
    case DataFileOutcome::Ok:
        return true;
    case DataFileOutcome::NoData:
        exitCode = 1;
        break;
    case DataFileOutcome::TooMany:
        problem = QStringLiteral("%1 entries: ").arg(contents.fileCount) + problem;
        break;
    case DataFileOutcome::WrongType:
    case DataFileOutcome::CannotRead:
        break;
    }
    failure = CommandFailure(command, path + QStringLiteral(": ") + problem, exitCode);
    return false;
}

QByteArray RecordJson(const ColorRecord& r) {
    return JsonObject()
        .text("ItemText", r.ItemText)
        .integer("System", r.System)
        .text("Value1", r.Value1)
        .text("Value2", r.Value2)
        .text("Value3", r.Value3)
        .text("HexText", r.HexText)
        .integer("R", r.R)
        .integer("G", r.G)
        .integer("B", r.B)
        .number("Contrast", r.Contrast)
        .number("Brightness", r.Brightness)
        .number("HueCorrection", r.HueCorrection)
        .text("LineEnd", r.LineEnd)
        .bytes();
}

} // namespace

CommandOutput RunList(const QStringList& args) {
    QString path;
    bool items = false, json = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--items"))
            items = true;
        else if (a == QLatin1String("--json"))
            json = true;
        else if (a.startsWith(QLatin1String("--")) || !path.isEmpty())
            return UsageError(ListUsage);
        else
            path = a;
    }
    if (path.isEmpty() || (items && json))
        return UsageError(ListUsage);

    DataFileContents contents;
    CommandOutput out;
    if (!ReadAsOpen("list", path, contents, out))
        return out;
    if (json)
        out.out = "[";
    for (std::size_t i = 0; i < contents.records.size(); ++i) {
        const int n = int(i) + 1;
        const ColorRecord& r = contents.records[i];
        if (json)
            out.out += (i ? ",\n" : "\n") + RecordJson(r);
        else
            out.out += PrintableLine(items ? ItemListLine(n, r)
                                           : ValueSummaryLine(n, r, LeadMark::OneBlank));
    }
    if (json)
        out.out += "\n]\n";
    return out;
}

CommandOutput RunCheck(const QStringList& args) {
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--")))
        return UsageError(CheckUsage);
    DataFileContents contents;
    CommandOutput out;
    if (!ReadAsOpen("check", args[0], contents, out))
        return out;
    out.out = "entries: " + QByteArray::number(qint64(contents.records.size())) + '\n';
    for (std::size_t i = 0; i < contents.records.size(); ++i) {
        const ColorRecord& r = contents.records[i];
        QString problem;
        if (!IsKnownSystem(r.System)) {
            problem = MessageUnknownSystem;
        } else {
            const EntryCheck check = ValidateEntry(r.System, {r.Value1, r.Value2, r.Value3});
            if (!check.valid())
                problem = check.message.isEmpty() ? MessageEntryInvalid : check.message;
        }
        if (!problem.isEmpty()) {
            out.out += QByteArray::number(qint64(i) + 1) + ": " + problem.toUtf8() + '\n';
            out.exitCode = 1;
        }
    }
    return out;
}

CommandOutput RunSettings(const QStringList& args, const QString& programFolder) {
    if (args.size() > 1 || (!args.isEmpty() && args[0].startsWith(QLatin1String("--"))))
        return UsageError(SettingsUsage);
    const QString path = args.isEmpty() ? programFolder + u'/' + SettingsFileName : args.front();
    // The settings file lives in the program folder: its own folder stands for it.
    const QString folder =
        args.isEmpty() ? programFolder : QFileInfo(path).absoluteDir().absolutePath();
    const SettingsRead read = ReadSettingsFile(path);
    if (!read.error.isEmpty())
        return CommandFailure("settings", path + QStringLiteral(": ") + read.error, 2);
    const SettingsRecord& r = read.record;
    const double windowColour = 0; // no window here: 0 stands for the window's own colour
    const StartupSettings s = StartupDefaults(r, folder, windowColour);
    const ViewSettings& v = s.view;

    JsonObject json;
    json.text("file", QDir::toNativeSeparators(path))
        .boolean("exists", read.exists)
        .boolean("damaged", read.damaged)
        .number("DisplayGamma", v.DisplayGamma)
        .number("Contrast", v.Contrast)
        .number("Brightness", v.Brightness)
        .integer("ActiveSystem", v.ActiveSystem)
        .raw("BackgroundColor",
             v.BackgroundColor == 0 ? QByteArray("null") : JsonNumber(v.BackgroundColor))
        .text("WhitePoint", QString::fromLatin1(r.WhitePoint.toHex()))
        .number("SwatchWidthMm", v.SwatchWidthMm)
        .number("SwatchHeightMm", v.SwatchHeightMm)
        .integer("SpareInteger", s.SpareInteger)
        .text("Reserved35", QString::fromLatin1(r.Reserved35.toHex()))
        .text("Reserved37", QString::fromLatin1(r.Reserved37.toHex()))
        .text("Reserved47", QString::fromLatin1(r.Reserved47.toHex()))
        .text("DefaultFolder", s.DefaultFolder)
        .text("ReservedAfterFolder", QString::fromLatin1(r.ReservedAfterFolder.toHex()))
        .text("BrowserPath", s.BrowserPath)
        .text("HelpFilePath", s.HelpFilePath)
        .text("ReservedA", QString::fromLatin1(r.ReservedA.toHex()))
        .text("ReservedB", QString::fromLatin1(r.ReservedB.toHex()))
        .integer("CorrectionMode", v.CorrectionMode);
    CommandOutput out;
    out.out = json.bytes() + '\n';
    return out;
}

} // namespace hueloom
