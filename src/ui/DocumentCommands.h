#pragma once

#include "CommandContext.h"

namespace hueloom {

class EntryView;

inline const QString MessageLockedRelease =
    QStringLiteral("データはロックされています。解除してから操作してください。");
inline const QString MessageLocked = QStringLiteral("データはロックされています。");
inline const QString MessageNothingToSave = QStringLiteral("データがありません");
inline const QString QuestionDiscardForNew = QStringLiteral(
    "現在編集中のデータがあります。続行するとそのデータは失われます。構わず続行しますか。");

// New, Save, Save As, the change check and the closing sequence.
class DocumentCommands {
public:
    DocumentCommands(const CommandContext& context, EntryView& entryView)
        : c_(context), entryView_(entryView) {}

    void New();
    void Save();
    void SaveAs();
    // The change check: sets DiffersFromFile.
    void compare();
    // Runs compare and, when the list differs from its file, asks whether to save it
    // (Yes saves). Returns the answer, or NoChange when nothing differs.
    enum class SaveAnswer { NoChange, Yes, No, Cancel };
    SaveAnswer AskToSaveChanges();
    // The closing sequence; false keeps the window open.
    bool MayClose();

private:
    // Refuses a locked or empty list, asks for the file and writes it; true when the file
    // was written. SaveIncomplete stays 1 otherwise.
    bool WriteDocument();

    CommandContext c_;
    EntryView& entryView_;
};

} // namespace hueloom
