#include "PrintCommands.h"

#include "DocumentCommands.h"
#include "ListPrinter.h"

#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace hueloom {

void PrintCommands::PrintOptions() {
    if (c_.model.records().RecordCount() == 0) {
        c_.UntitledMessage(MessageNothingToSave);
        return;
    }
    const std::optional<FontChoice> chosen = c_.dialogs.chooseFont(
        c_.view.dialogParent(), {c_.view.fontFamily(), double(DefaultPrintFontSize)});
    if (!chosen)
        return;
    // Only the size is taken: the list prints in the window's font.
    const double size = std::nearbyint(chosen->pointSize);
    if (size >= 1 && size <= 32767)
        c_.model.state().PrintFontSize = std::int16_t(size);
}

void PrintCommands::Print() {
    const RecordList& records = c_.model.records();
    if (records.RecordCount() == 0) {
        c_.UntitledMessage(MessageNothingToSave);
        return;
    }
    const std::unique_ptr<QPrinter> printer = c_.dialogs.choosePrinter(c_.view.dialogParent());
    if (!printer)
        return;
    PrintJob job;
    job.documentPath = c_.model.session().DocumentPath;
    job.count = records.RecordCount();
    job.entry = [&records](int n) -> const ColorRecord& {
        return records[n];
    };
    // The program prints the copies itself, so the printer is asked for one of each page.
    job.copies = std::max(printer->copyCount(), 1);
    printer->setCopyCount(1);
    job.font = QFont(c_.view.fontFamily());
    job.font.setPointSize(c_.model.state().PrintFontSize);
    // A printer that fails ends the command without a message; its document is ended.
    PrintList(*printer, job);
}

} // namespace hueloom
