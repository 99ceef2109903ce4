#pragma once

#include "Sheet.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <memory>

namespace hueloom {

// Said, with the reason, of a workbook that cannot be read at all.
inline const QString MessageUnreadableWorkbook = QStringLiteral("このファイルを読み込めません。");

enum class SheetFormat { Unknown, Xlsx, Ods, Xls };

// What a workbook is, told by its first bytes (a zip holding an OpenDocument spreadsheet's
// mimetype, any other zip, or a compound document), never by its name.
SheetFormat DetectSheetFormat(const QByteArray& head);

struct OpenedSheet {
    std::unique_ptr<SheetReader> sheet; // null when the workbook cannot be read
    QString error;                      // why not
};

// The first argument of hueloom-cli that makes it the reader process of a workbook for
// another process (SheetProcess.h).
inline const QString SheetReaderArgument = QStringLiteral("--read-sheet");
// The reader process's exit code when it ran out of memory.
inline constexpr int SheetReaderOutOfMemory = 3;

// The reader as its process runs it, in the calling process: reads the workbook at path
// (.xlsx and .ods with liborcus, .xls with FreeXL, told by its first bytes) and writes the
// cells the import can use of its active sheet where it records one, else its first, through
// write in the protocol of SheetCellWriter. Returns the process's exit code: 0 when the cells
// are written, 1 when the workbook cannot be read (the reason is written) or the output
// failed, SheetReaderOutOfMemory.
int ServeSheetCells(const QString& path, const std::function<bool(QByteArrayView)>& write);

// hueloom-cli SheetReaderArgument FILE: ServeSheetCells on standard output, which carries
// nothing else; running out of memory ends the process at once with SheetReaderOutOfMemory.
int RunSheetReader(const QString& path);

// Reads the workbook at path in the reader process (DefaultSheetReaderProcess) and gives the
// cells of its sheet that the import can use, or why it cannot be read.
OpenedSheet OpenSheetFile(const QString& path);

} // namespace hueloom
