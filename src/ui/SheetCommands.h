#pragma once

#include "CommandContext.h"

#include <QPoint>

namespace hueloom {

class DocumentCommands;
class EntryView;

inline const QString MessageImportLocked =
    QStringLiteral("現在メモリにあるデータがロックされています。解除してから操作してください。");
inline const QString QuestionDiscardForImport =
    QStringLiteral("現在編集中のデータがあります。Excelを開くとそのデータは失われます。構わず開き"
                   "ますか。");
inline const QString ImportFileFilter =
    QStringLiteral("Spreadsheet Files (*.xlsx;*.ods;*.xls)|*.xlsx;*.ods;*.xls|All Files (*.*)|*.*");
inline const QString ExportFileFilter =
    QStringLiteral("xlsx Files (*.xlsx)|*.xlsx|All Files (*.*)|*.*");

// The spreadsheet import and export of the file menu.
class SheetCommands {
public:
    SheetCommands(const CommandContext& context, EntryView& entryView, DocumentCommands& documents)
        : c_(context), entryView_(entryView), documents_(documents) {}

    // Menu_File_Get: a range of sheet rows becomes the document.
    void Import();
    // Menu_File_Write: entries (or the search results) into a new workbook.
    void Export();

private:
    // The range dialog in the given request until its answer passes accept; false when it
    // was cancelled.
    template <typename Accept>
    bool AskRange(const RangeRequest& first, const RangeRequest& again, Accept accept,
                  const QString& refusal);
    // What the export leaves behind from the last entry it wrote.
    void ShowLastExported(int number);

    CommandContext c_;
    EntryView& entryView_;
    DocumentCommands& documents_;
};

} // namespace hueloom
