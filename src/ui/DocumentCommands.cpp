#include "DocumentCommands.h"

#include "DataFile.h"
#include "EntryView.h"

#include <QFileInfo>

namespace hueloom {

void DocumentCommands::New() {
    SessionState& s = c_.model.session();
    if (c_.model.Locked()) {
        c_.TitledMessage(MessageLockedRelease);
        return;
    }
    if (c_.model.RecordCount() != 0 &&
        c_.UntitledMessage(QuestionDiscardForNew, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    c_.view.ShowNewBegunState();

    const std::int16_t opened = s.OpenedFromFile;
    s.OpenedFromFile = 0;
    if (c_.model.RecordCount() != 0) {
        // A list never saved is asked about under the name the new document would take.
        if (opened != 1)
            s.DocumentPath = c_.model.NewDocumentPath();
        if (AskToSaveChanges() == SaveAnswer::Cancel)
            return;
    }

    c_.model.ClearEntries();
    // Chosen again: a file saved just now under the new name takes its number.
    s.DocumentPath = c_.model.NewDocumentPath();
    entryView_.Clear_All();
    s.DocumentOpen = 1;
    c_.view.ShowNewDocumentState(QStringLiteral("Hueloom ") + QFileInfo(s.DocumentPath).fileName());
}

void DocumentCommands::compare() {
    c_.model.compare();
}

DocumentCommands::SaveAnswer DocumentCommands::AskToSaveChanges() {
    if (!c_.model.compare())
        return SaveAnswer::NoChange;
    const QString question = QStringLiteral("ファイル内容") + c_.model.session().DocumentPath +
                             QStringLiteral("は変更されています。\n\r変更を保存しますか?");
    switch (c_.TitledMessage(question, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        Save();
        return SaveAnswer::Yes;
    case MessageAnswer::No:
        return SaveAnswer::No;
    default:
        return SaveAnswer::Cancel;
    }
}

bool DocumentCommands::WriteDocument() {
    SessionState& s = c_.model.session();
    if (c_.model.Locked()) {
        c_.TitledMessage(MessageLocked);
        return false;
    }
    if (c_.model.RecordCount() == 0) {
        c_.UntitledMessage(MessageNothingToSave);
        return false;
    }
    s.SaveIncomplete = 1;
    FileRequest request;
    request.filter = DataFileFilter;
    request.filterIndex = 1;
    request.fileName = s.DocumentPath;
    request.overwritePrompt = true;
    const std::optional<QString> chosen = c_.dialogs.saveFile(c_.view.dialogParent(), request);
    if (!chosen)
        return false;
    return c_.model.WriteDocument(*chosen);
}

void DocumentCommands::Save() {
    WriteDocument();
}

void DocumentCommands::SaveAs() {
    if (!WriteDocument())
        return;
    c_.view.ShowSavedAsState(QStringLiteral("Hueloom　") + c_.model.session().DocumentPath);
}

bool DocumentCommands::MayClose() {
    SessionState& s = c_.model.session();
    if (c_.model.Locked()) {
        c_.UntitledMessage(MessageLockedRelease);
        return false;
    }
    if (c_.model.RecordCount() != 0) {
        switch (AskToSaveChanges()) {
        case SaveAnswer::Yes:
            if (s.SaveIncomplete == 1) {
                s.SaveIncomplete = 0;
                return false;
            }
            break;
        case SaveAnswer::Cancel:
            return false;
        case SaveAnswer::No:
        case SaveAnswer::NoChange:
            break;
        }
    }
    c_.model.WriteSettings();
    return true;
}

} // namespace hueloom
