#pragma once

#include "CommandContext.h"
#include "SearchView.h"

namespace hueloom {

class EntryView;

inline const QString ExportCaptionResults = QStringLiteral("検索結果をExcelに書き出し(&W)");
inline const QString ExportCaptionWhole = QStringLiteral("Excelデータの書き出し(&W)");

// The item search: start, find next, find all, and what closing the dialog undoes.
class SearchCommands {
public:
    // The context is kept by reference: the palette joins it after the commands are built.
    SearchCommands(const CommandContext& context, EntryView& entryView, SearchView& dialog)
        : c_(context), entryView_(entryView), dialog_(dialog) {}

    void StartSearch();
    void FindNext();
    void FindAll();
    // The dialog closed: the whole list again for the palette and the export.
    void Closed();

    // Shows the entry at the given position of the result list in the main window.
    void result(int position);

private:
    const CommandContext& c_;
    EntryView& entryView_;
    SearchView& dialog_;
};

} // namespace hueloom
