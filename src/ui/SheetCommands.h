#pragma once

#include "CommandContext.h"
#include "ImportRows.h"

#include <functional>
#include <optional>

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

inline const QString CgatsFileFilter =
    QStringLiteral("CGATS Files (*.cgats;*.txt;*.ti3)|*.cgats;*.txt;*.ti3|All Files (*.*)|*.*");

struct WriteResult;

// The message of a finished workbook that the desktop could not open, naming it.
QString WorkbookNotOpenedMessage(const QString& path, const QString& lineBreak);

// The imports and exports of the file menu: spreadsheets, measurement files and palettes.
class SheetCommands {
public:
    SheetCommands(const CommandContext& context, EntryView& entryView, DocumentCommands& documents)
        : c_(context), entryView_(entryView), documents_(documents) {}

    // Menu_File_Get: a range of sheet rows becomes the document.
    void Import();
    // Menu_File_Write: entries (or the search results) into a new workbook.
    void Export();
    // A CGATS measurement file becomes the document, with the spreadsheet import's
    // questions, checks and failure report.
    void ImportMeasurements();
    // The document as a CGATS measurement file.
    void ExportMeasurements();
    // An .ase or .gpl palette becomes the document of RGB (or L*a*b*) entries, likewise.
    void ImportPalette();
    // The display colours as .ase, .gpl or .css, the kind chosen by the dialog's filter.
    void ExportPalette();

private:
    // Refused while locked; asks before a list that is not empty is replaced and offers to
    // save it; then the file dialog and the confirmation of the chosen file. A file that is
    // no regular file is refused with unreadable and the reason before any reader sees it.
    std::optional<QString> ChooseImportFile(const QString& question, const QString& filter,
                                            const QString& unreadable);
    enum class ImportSource { Sheet, File };
    using FailureText = std::function<QString(const ImportResult&)>;
    // rows(progress) makes the entries under the progress window; they replace the list, or
    // the first that fails is reported (by failureText when given) and the list is cleared.
    template <typename Rows>
    void RunImport(const QString& path, ColorSystem system, ImportSource source, Rows rows,
                   const FailureText& failureText = {});
    // The save dialog of an export (path and filter chosen), refused for an empty document.
    std::optional<FileChoice> ChooseExportFile(const FileRequest& asked);
    void FinishExport(const WriteResult& written);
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
