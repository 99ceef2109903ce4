/*
 * Connects the palette readers and writers to the import and export verbs; each function returns 0
 * on success or the exit code that Command::fail gives back.
 */
#include "PaletteCommands.h"

#include "DataFile.h"
#include "SwatchPalettes.h"

namespace hueloom {

int ImportPalette(const Command& command, const QString& in, const QString& out,
                  const DisplayParams& params) {
    const SwatchPalette palette = ReadPaletteFile(in);
    // Too many records exit 1, any other read failure exits 2 with the reader's error added.
    if (palette.outcome == PaletteReadOutcome::TooMany)
        return command.fail(in, MessageTooManyRecords, 1);
    if (!palette.ok())
        return command.fail(in, MessageUnreadablePalette + u' ' + palette.error, 2);
    const ImportResult result = ImportSwatches(palette, params, DisplayRgb{});
    // On any failing swatch the last result's display messages come first, one a line, then the
    // swatch failure text; OUT.hl is not written and the exit is 1.
    if (!result.ok()) {
        QString message;
        for (const QString& shown : result.last.display.messages)
            message += shown + u'\n';
        message += SwatchFailureMessage(palette, result, QStringLiteral("\n"));
        return command.fail(in, message, 1);
    }
    const WriteResult written = WriteDataFile(out, ListOfEntries(result.records));
    if (!written.ok)
        return command.fail(out, written.error, 2);
    return 0;
}

int ExportPalette(const Command& command, const QString& in, const QString& out,
                  const RecordList& list) {
    const WriteResult written =
        WritePalette(out, PaletteFormatOfPath(out), PaletteTitleOf(in), list);
    if (!written.ok)
        return command.fail(out, written.error, 2);
    return 0;
}

} // namespace hueloom
