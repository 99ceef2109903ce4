#pragma once

#include "CommandContext.h"
#include "ListLines.h"
#include "RecordList.h"

#include <optional>

namespace hueloom {

class EntryView;

inline const QString MessageLockedRelease =
    QStringLiteral("データはロックされています。解除してから操作してください。");
inline const QString MessageLocked = QStringLiteral("データはロックされています。");
inline const QString MessageNothingToSave = QStringLiteral("データがありません");
inline const QString QuestionDiscardForNew = QStringLiteral(
    "現在編集中のデータがあります。続行するとそのデータは失われます。構わず続行しますか。");
inline const QString QuestionDiscardForOpen = QStringLiteral(
    "現在編集中のデータがあります。開くとそのデータは失われます。構わず開きますか。");
inline const QString MessageAddAtCapacity =
    QStringLiteral("最大処理数を越えてしまいます。その操作はできません。");
// Open and Add of a file that would take the list past its capacity.
inline const QString MessageRecordsIgnored =
    QStringLiteral("最大処理数") + SpacedNumberText(RecordCapacity) +
    QStringLiteral("を越えています。\r\n") + SpacedNumberText(RecordCapacity) +
    QStringLiteral("以降のデータは無視されました。");
inline const QString MessageRecentMissing =
    QStringLiteral("このファイルは見つかりません。最近使ったファイルの一覧から外します。");
inline const QString MessageSaveFailed = QStringLiteral("ファイルを保存できませんでした。");
inline const QString MessageOpenUnreadable = QStringLiteral("このファイルを読み込めません。");
inline const QString MessageSettingsNotSaved =
    QStringLiteral("設定ファイルを保存できませんでした。");

// New, Open, Add, Save, Save As, the change check and the closing sequence.
class DocumentCommands {
public:
    DocumentCommands(const CommandContext& context, EntryView& entryView)
        : c_(context), entryView_(entryView) {}

    void New();
    void Open();
    // Open of a file named elsewhere (the command line, a drop): the same questions, checks
    // and states, without the file dialog.
    void OpenPath(const QString& path);
    // Open of the file named on the command line, in the window as it started: a name
    // without ".hl" or a file that cannot be opened is refused with Open's message before
    // anything changes, so the window stays as it started.
    void OpenAtStart(const QString& path);
    // A recent document: Open of that file; one that no longer exists leaves the list,
    // with a message.
    void OpenRecent(const QString& path);
    void Add();
    void Save();
    void SaveAs();
    // The change check: sets DiffersFromFile.
    void compare();
    // The save-changes question of a command about to give up the list (closing, New,
    // Open, the imports): true when it may go on, because nothing differs, the answer was
    // No, or Yes wrote the file. Cancel, or a Yes whose save was cancelled or failed, stops
    // the command, with the document's path as it was.
    bool MayDiscardChanges();
    // The closing sequence; false keeps the window open.
    bool MayClose();

private:
    // Runs compare and, when the list differs from its file, asks whether to save it
    // (Yes saves). Returns the answer, or NoChange when nothing differs.
    enum class SaveAnswer { NoChange, Yes, No, Cancel };
    SaveAnswer AskToSaveChanges();
    // New and Open: refused while locked; a list that is not empty is given up only on Yes
    // to the question.
    bool MayReplaceList(const QString& question);
    // The open dialog of Open and Add; a chosen path that is no data file is refused with
    // a message, like a cancel.
    std::optional<QString> ChooseDataFile();
    // A path given without the dialog, refused as the dialog's would be.
    std::optional<QString> CheckedDataFile(const QString& path);
    // Open with the file from the dialog, or the one given.
    void OpenFrom(const std::optional<QString>& given);
    enum class OpenFailure {
        Cancel,     // the dialog was cancelled or the path refused: the list stays
        NoData,     // no record, or a record without a system: the list is emptied
        Unreadable, // the file system refused: the list is emptied
    };
    // Open's message for a data file that cannot be read, naming it and the reason.
    void ShowUnreadable(const QString& path, const QString& reason);
    // Open did not complete: the path and system it began with come back, and on a cancel
    // whether the document was opened from its file (opened). listEmpty: the list is empty
    // at that moment (for NoData: the file held no record).
    void OpenFailed(int system, std::int16_t opened, OpenFailure failure, bool listEmpty);
    // Refuses a locked or empty list, asks for the file (".hl" added to a name without it)
    // and writes it; true when the file was written. SaveIncomplete stays 1 otherwise.
    bool WriteDocument();
    // The title names the file just written, as Save As names it.
    void ShowSaved();

    CommandContext c_;
    EntryView& entryView_;
};

} // namespace hueloom
