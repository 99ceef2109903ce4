/*
 * Moves colour records between the model and spreadsheet, measurement and palette files. Every
 * import passes ChooseImportFile's checks (lock, discarding, file choice, readability), then
 * RunImport. RunImport runs the caller's row reader with a progress callback, takes the records on
 * success, and on failure clears the entries and restores the active system. The range dialog goes
 * through AskRange, which asks again until the caller's test accepts the answer or the user
 * cancels, the answer staying in the model's TransferRange. Exports choose a file through
 * ChooseExportFile or the save dialog and report the outcome; the spreadsheet export also leaves
 * its last entry on screen and on the clipboard.
 */
#include "SheetCommands.h"

#include "Cgats.h"
#include "DataFile.h"
#include "DocumentCommands.h"
#include "EditCommands.h"
#include "EntryView.h"
#include "ExportRows.h"
#include "ImportRows.h"
#include "PathRules.h"
#include "SheetFiles.h"
#include "SwatchPalettes.h"
#include "TextFunctions.h"
#include "Translate.h"
#include "Widgets.h"
#include "XlsxSheetWriter.h"

#include <QDateTime>
#include <QFileInfo>
#include <QWidget>

#include <algorithm>

namespace hueloom {

QString WorkbookNotOpenedMessage(const QString& path, const QString& lineBreak) {
    // The path is put between the two translated halves of the message, with the session's line
    // break after the first sentence.
    return Tr("書き出したファイルを開けません。") + lineBreak + Tr("お手数ですが、手動で") + path +
           Tr("を開いてください。");
}

template <typename Accept>
bool SheetCommands::AskRange(const RangeRequest& first, const RangeRequest& again, Accept accept,
                             const QString& refusal) {
    TransferRange& range = c_.model.state().transfer;
    // The first request is shown once; after every refusal the message is shown and the question
    // is asked again with the second request.
    const RangeRequest* request = &first;
    for (;;) {
        // Cleared before the dialog, so one that closes without setting it counts as cancelled,
        // and cleared after, so no later question sees a stale 1.
        range.result = 0;
        c_.dialogs.askRange(c_.view.dialogParent(), *request, range);
        // Only 1 counts as accepted.
        const bool cancelled = range.result != 1;
        range.result = 0;
        if (cancelled)
            return false;
        if (accept(range))
            return true;
        c_.TitledMessage(refusal);
        request = &again;
    }
}

std::optional<QString> SheetCommands::ChooseImportFile(const QString& question,
                                                       const QString& filter,
                                                       const QString& unreadable) {
    SessionState& s = c_.model.session();
    // A locked document refuses every import before anything is asked.
    if (c_.model.Locked()) {
        c_.TitledMessage(MessageImportLocked);
        return std::nullopt;
    }
    const bool hadEntries = c_.model.RecordCount() != 0;
    // With entries, the user must first say Yes and then the unsaved-changes check must pass, in
    // that order; an empty list asks neither and only marks the document open.
    if (hadEntries) {
        if (c_.UntitledMessage(question, MessageButtons::YesNo) != MessageAnswer::Yes)
            return std::nullopt;
    } else {
        s.DocumentOpen = 1;
    }
    if (hadEntries && !documents_.MayDiscardChanges())
        return std::nullopt;
    c_.view.ShowFileAskedState();

    FileRequest request;
    request.filter = filter;
    request.filterIndex = 1;
    const std::optional<QString> chosen = c_.dialogs.openFile(c_.view.dialogParent(), request);
    // An empty path is treated like cancelling.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    if (c_.TitledMessage(*chosen + Tr("が選択されました。よろしいですか？"),
                         MessageButtons::OkCancel) != MessageAnswer::Ok)
        return std::nullopt;
    // InputFileRefusal gives an empty string for a file that may be read; otherwise its reason
    // follows the caller's message.
    if (const QString refusal = InputFileRefusal(*chosen); !refusal.isEmpty()) {
        c_.TitledMessage(unreadable + s.LineBreak + refusal);
        return std::nullopt;
    }
    return chosen;
}

void SheetCommands::Import() {
    // Taken before anything changes, so a failed import can restore it.
    const ColorSystem system = c_.model.view().ActiveSystem;
    const std::optional<QString> chosen =
        ChooseImportFile(QuestionDiscardForImport, ImportFileFilter, MessageUnreadableWorkbook);
    if (!chosen)
        return;
    const QString path = *chosen;
    SessionState& s = c_.model.session();
    // A workbook that cannot be read is said so now, before any range is asked for.
    const OpenedSheet opened = OpenSheetFile(path);
    if (!opened.sheet) {
        c_.TitledMessage(MessageUnreadableWorkbook + s.LineBreak + opened.error);
        return;
    }
    const SheetReader& sheet = *opened.sheet;

    TransferRange& range = c_.model.state().transfer;
    RangeRequest columnAsked;
    columnAsked.mode = TransferMode::ImportColumn;
    columnAsked.topLeft = CentredLikeMainWindow(c_.view.dialogParent());
    // Only the first question carries the caption and the file's path; a question repeated after a
    // refusal comes without them.
    RangeRequest columnFirst = columnAsked;
    columnFirst.caption = Tr("取り込み");
    columnFirst.rangeLabel = path;
    // Column 0 is refused, and the user is asked again.
    if (!AskRange(
            columnFirst, columnAsked, [](const TransferRange& r) { return r.column != 0; },
            MessageImportColumnInvalid))
        return;
    const int scanned = range.column;

    ProgressView* progress = c_.progress;
    if (progress)
        progress->ShowProgress(TransferMode::ImportColumn,
                               BesideMainWindow(c_.view.dialogParent()));
    // The rows of the chosen column are scanned for the last one with data, which the row question
    // then offers as its limit.
    range.lastDataRow = LastDataRow(sheet, scanned);
    if (progress)
        progress->CloseProgress();

    RangeRequest rowsAsked;
    rowsAsked.mode = TransferMode::ImportRows;
    rowsAsked.topLeft = columnAsked.topLeft;
    rowsAsked.column = scanned;
    rowsAsked.lastNumber = range.lastDataRow;
    if (!AskRange(
            rowsAsked, rowsAsked,
            [](const TransferRange& r) {
                // The same test as before the import: from becomes the first row through
                // ImportFirstRow, and the range must fit within the last data row.
                return AcceptImportRange(r.column, ImportFirstRow(r.from), r.to, r.lastDataRow);
            },
            MessageImportRangeInvalid))
        return;
    const int column = range.column;
    const int first = ImportFirstRow(range.from);
    const int last = range.to;

    // The reader captures the sheet by reference; opened lives until Import returns, so the sheet
    // outlives RunImport.
    RunImport(path, system, ImportSource::Sheet, [&](const ImportProgress& progress) {
        return ImportRows(sheet, column, first, last, DisplayParams(c_.model.view()),
                          c_.model.state().rgb, progress);
    });
}

template <typename Rows>
void SheetCommands::RunImport(const QString& path, ColorSystem system, ImportSource source,
                              Rows rows, const FailureText& failureText) {
    SessionState& s = c_.model.session();
    ProgressView* progress = c_.progress;
    // A spreadsheet gets its row-import progress window; measurement and palette files get the
    // file progress window.
    if (progress && source == ImportSource::Sheet)
        progress->ShowProgress(TransferMode::ImportRows, BesideMainWindow(c_.view.dialogParent()));
    else if (progress)
        progress->ShowFileProgress(BesideMainWindow(c_.view.dialogParent()));
    const ImportResult result =
        rows([this, progress](int handled, int total, const ImportedRow& row) {
            entryView_.ShowDisplayMessages(row.display.messages);
            if (progress)
                progress->AdvanceProgress(handled, total);
        });
    if (progress)
        progress->CloseProgress();

    if (!result.ok()) {
        // A caller's own failure text wins; otherwise the message names the row that failed.
        c_.TitledMessage(failureText ? failureText(result)
                                     : ImportFailureMessage(result.failedRow, s.LineBreak));
        entryView_.Clear_All();
        c_.model.view().ActiveSystem = system;
        return;
    }
    // The records are replaced only after a successful read, so a failed import never leaves part
    // of a file in the list.
    c_.model.TakeImportedEntries(result.records);
    const int n = c_.model.RecordCount();
    c_.view.setNumberText(QString::number(n));
    c_.view.setEntryCount(SpacedNumberText(n));
    entryView_.RebuildEntryLists(LeadMark::OneBlank, false);
    // The document is named after the file, up to the first "." of its file name, as a data
    // file beside it, so that saving proposes a name that 開く takes.
    const QFileInfo file(path);
    const QString name = file.fileName();
    const qsizetype dot = name.indexOf(u'.');
    // E.g. "/data/colors.v2.xlsx": the name "colors.v2.xlsx" has its first dot at 6, so the base
    // is path.left(20 − 14 + 6) = "/data/colors"; a name without a dot keeps the whole path.
    s.DocumentPath =
        DataFileSavePath(path.left(path.size() - name.size() + (dot < 0 ? name.size() : dot)));
    s.RefreshOnSelect = 1;
    c_.view.ShowImportedState(QStringLiteral("Hueloom") + path);
    s.TitledPath = path;
    c_.view.selectListLines(1);
    c_.view.setNumberText(QString::number(n));
}

void SheetCommands::ImportMeasurements() {
    const ColorSystem system = c_.model.view().ActiveSystem;
    const std::optional<QString> path =
        ChooseImportFile(QuestionDiscardForOpen, CgatsFileFilter, MessageCgatsUnreadable);
    if (!path)
        return;
    const QString& lineBreak = c_.model.session().LineBreak;
    const CgatsRead read = ReadCgatsFile(*path);
    // A file that cannot be read is reported with its reason before any record changes.
    if (!read.ok()) {
        c_.TitledMessage(MessageCgatsUnreadable + lineBreak + read.error);
        return;
    }
    // An empty refusal means the table may be imported.
    const QString refusal = CgatsRefusal(read.table);
    if (!refusal.isEmpty()) {
        c_.TitledMessage(refusal);
        return;
    }
    RunImport(*path, system, ImportSource::File, [&](const ImportProgress& progress) {
        return ImportCgats(read.table, DisplayParams(c_.model.view()), c_.model.state().rgb,
                           progress);
    });
}

void SheetCommands::ImportPalette() {
    const ColorSystem system = c_.model.view().ActiveSystem;
    const std::optional<QString> path =
        ChooseImportFile(QuestionDiscardForOpen, PaletteImportFilter, MessageUnreadablePalette);
    if (!path)
        return;
    const QString& lineBreak = c_.model.session().LineBreak;
    const SwatchPalette palette = ReadPaletteFile(*path);
    // Checked before ok(), so too many swatches gets its own message instead of the reading error.
    if (palette.outcome == PaletteReadOutcome::TooMany) {
        c_.TitledMessage(MessageTooManyRecords);
        return;
    }
    if (!palette.ok()) {
        c_.TitledMessage(MessageUnreadablePalette + lineBreak + palette.error);
        return;
    }
    RunImport(
        *path, system, ImportSource::File,
        [&](const ImportProgress& progress) {
            return ImportSwatches(palette, DisplayParams(c_.model.view()), c_.model.state().rgb,
                                  progress);
        },
        [&](const ImportResult& result) {
            // The failure message is built from the palette and the result rather than from the
            // failed row alone.
            return SwatchFailureMessage(palette, result, lineBreak);
        });
}

std::optional<FileChoice> SheetCommands::ChooseExportFile(const FileRequest& asked) {
    // An empty list has nothing to write, so no file is asked for.
    if (c_.model.RecordCount() == 0) {
        c_.TitledMessage(MessageNothingToSave);
        return std::nullopt;
    }
    const std::optional<FileChoice> chosen =
        c_.dialogs.saveFileOfKind(c_.view.dialogParent(), asked);
    if (!chosen || chosen->path.isEmpty())
        return std::nullopt;
    return chosen;
}

void SheetCommands::FinishExport(const WriteResult& written) {
    if (!written.ok) {
        c_.TitledMessage(MessageSaveFailed + c_.model.session().LineBreak + written.error);
        return;
    }
    c_.TitledMessage(MessageExportDone);
}

void SheetCommands::ExportMeasurements() {
    FileRequest request;
    request.filter = CgatsFileFilter;
    // The proposed name is the document's path with this extension.
    request.fileName = c_.model.DocumentPathAs(QStringLiteral(".cgats"));
    request.overwritePrompt = true;
    const std::optional<FileChoice> chosen = ChooseExportFile(request);
    if (!chosen)
        return;
    const std::vector<ColorRecord> entries = c_.model.records().Entries();
    FinishExport(WriteCgatsFile(chosen->path, entries, QDateTime::currentDateTime(),
                                PaletteTitleOf(c_.model.session().DocumentPath)));
}

void SheetCommands::ExportPalette() {
    FileRequest request;
    request.filter = PaletteFileFilter;
    request.fileName = c_.model.DocumentPathAs(QStringLiteral(".ase"));
    request.overwritePrompt = true;
    const std::optional<FileChoice> chosen = ChooseExportFile(request);
    if (!chosen)
        return;
    // A name that ends in a palette's extension says the kind; any other name takes the
    // kind of the filter and its extension.
    QString path = chosen->path;
    PaletteFormat format = PaletteFormatOfPath(path);
    if (format == PaletteFormat::Unknown) {
        // The filter index is clamped to the three kinds: "colors" saved with filter 2 becomes
        // kind 2 plus its extension, and an index of 0 (no matching filter) gives kind 1.
        format = PaletteFormat(std::clamp(chosen->filterIndex, 1, 3));
        path += PaletteExtension(format);
    }
    FinishExport(WritePalette(path, format, PaletteTitleOf(c_.model.session().DocumentPath),
                              c_.model.records()));
}

void SheetCommands::Export() {
    AppState& state = c_.model.state();
    const ColorSystem system = state.view.ActiveSystem;
    // The count covers the search results or the whole list, as the search state says, and is the
    // range's upper limit.
    const int count = ExportCount(state.search, c_.model.RecordCount());
    if (c_.TitledMessage(QuestionExport, MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    RangeRequest asked;
    asked.mode = TransferMode::Export;
    asked.topLeft = BesideMainWindow(c_.view.dialogParent());
    asked.lastNumber = count;
    if (!AskRange(
            asked, asked,
            [count](const TransferRange& r) {
                return AcceptExportRange(r.column, r.from, r.to, count);
            },
            MessageExportRangeInvalid))
        return;
    // A copy, so later changes to the model's transfer range cannot move the rows being written.
    const TransferRange range = state.transfer;

    // The workbook is a file here: the user says where it goes before it is filled.
    FileRequest request;
    request.filter = ExportFileFilter;
    request.filterIndex = 1;
    request.fileName = c_.model.DocumentPathAs(QStringLiteral(".xlsx"));
    request.overwritePrompt = true;
    const std::optional<QString> chosen = c_.dialogs.saveFile(c_.view.dialogParent(), request);
    if (!chosen || chosen->isEmpty())
        return;

    XlsxSheetWriter sheet(*chosen);
    // The entry numbers from the range's first to last position, taken from the results or the
    // whole list.
    const std::vector<int> numbers = ExportEntryNumbers(state.search, range.from, range.to);
    const QSize dpi = c_.view.dotsPerInch();
    const int total = int(numbers.size());
    int done = 0;
    // The workbook is not on screen while it is filled: the progress window shows how far
    // the rows have got.
    ProgressView* progress = c_.progress;
    if (progress)
        progress->ShowProgress(TransferMode::Export, BesideMainWindow(c_.view.dialogParent()));
    // Every entry goes through the colour copy, whether its picture is written or not, but
    // only the last bitmap reaches the system clipboard: one a row would keep a clipboard
    // manager busy long after the export.
    const ExportResult result =
        WriteExport(sheet, c_.model.records(), numbers, range.column, state.ExportOptions,
                    [&](int, const ExportPicture& picture) {
                        // Each picture's swatch size goes into the view, so the clipboard bitmap
                        // below is sized from the last one.
                        state.view.SwatchHeightMm = picture.SwatchHeightMm;
                        state.view.SwatchWidthMm = picture.SwatchWidthMm;
                        if (progress)
                            progress->AdvanceProgress(++done, total);
                    });
    // A last number of 0 means no entry was exported, so there is nothing to copy or show.
    if (result.lastNumber != 0)
        PutColorOnClipboard(CopyBitmapSize(state.view, dpi), result.lastPicture.color);
    // Writing the file is the last long step.
    const bool written = result.ok && sheet.Close();
    if (progress)
        progress->CloseProgress();
    if (result.lastNumber != 0)
        ShowLastExported(result.lastNumber);
    if (!written) {
        c_.TitledMessage(ExportFailureMessage(c_.model.session().LineBreak));
        // The active system goes back to its value before the export, since ShowLastExported may
        // have changed it.
        state.view.ActiveSystem = system;
        return;
    }
    c_.TitledMessage(MessageExportDone);
    // The workbook is opened on the desktop; if starting that fails, the message telling the user
    // to open it by hand appears later.
    c_.dialogs.openInDesktop(
        c_.view.dialogParent(), *chosen,
        c_.LaterMessage(WorkbookNotOpenedMessage(*chosen, c_.model.session().LineBreak)));
}

void SheetCommands::ShowLastExported(int number) {
    AppState& state = c_.model.state();
    const ColorRecord& entry = c_.model.records()[number];
    // The entry's three stored values, its system and its display RGB become the main window's
    // working state before its copy bitmap is drawn from the model's display colour.
    c_.view.setValueTexts({entry.Value1.str(), entry.Value2.str(), entry.Value3.str()});
    state.view.ActiveSystem = entry.System;
    state.rgb = ExportDisplayRgb(entry);
    c_.view.showCopyBitmap(CopyBitmapSize(state.view, c_.view.dotsPerInch()),
                           c_.model.DisplayColor());
}

} // namespace hueloom
