#pragma once

#include "Sheet.h"

#include <QByteArray>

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

// The first argument of hueloom-cli that makes it the reader of a legacy (.xls) workbook
// for another process: it writes the first sheet's cells, one "row TAB column TAB text"
// line each (text with \\, \t, \n, \r escaped), and exits 0, or 1 with the reason.
inline const QString LegacySheetReaderArgument = QStringLiteral("--read-legacy-sheet");
int WriteLegacySheetCells(const QString& path);

// Reads the workbook at path whole and gives its active sheet where it records one, else
// its first. The workbook is closed and freed with the reader.
OpenedSheet OpenSheetFile(const QString& path);

} // namespace hueloom
