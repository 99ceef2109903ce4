/*
 * Carries out the document commands of the main window: new, open in its several ways, adding
 * another file's entries, save, save as, and the check before closing. They share the session's
 * paths and flags. Open and add keep the document path in PreviousPath before asking for a file
 * and put it back when they fail, and SaveIncomplete tells whether a save begun through
 * WriteDocument was finished. Before a list is replaced, MayReplaceList and then MayDiscardChanges
 * ask the user, and either can stop the command.
 */
#include "DocumentCommands.h"

#include "DataFile.h"
#include "EntryView.h"
#include "PathRules.h"
#include "Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hueloom {

namespace {

// True only when both paths are non-empty and give the same absolute, cleaned path. The comparison
// is on text, so "x/../b.hl" matches "b.hl" in the same folder, but links are not followed.
bool SameFile(const QString& a, const QString& b) {
    auto cleaned = [](const QString& path) {
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    };
    return !a.isEmpty() && !b.isEmpty() && cleaned(a) == cleaned(b);
}

} // namespace

// Refuses with a message while the data is locked. An empty list is replaced without a question;
// any other only after Yes.
bool DocumentCommands::MayReplaceList(const QString& question) {
    if (c_.model.Locked()) {
        c_.TitledMessage(MessageLockedRelease);
        return false;
    }
    return c_.model.RecordCount() == 0 ||
           c_.UntitledMessage(question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

void DocumentCommands::New() {
    SessionState& s = c_.model.session();
    if (!MayReplaceList(QuestionDiscardForNew))
        return;
    if (c_.model.RecordCount() != 0) {
        // A list never saved is asked about under the name the new document would take.
        const QString path = s.DocumentPath;
        if (s.OpenedFromFile != 1)
            s.DocumentPath = c_.model.NewDocumentPath();
        if (!MayDiscardChanges()) {
            // The list stays the document it was, and the window as it was.
            s.DocumentPath = path;
            return;
        }
    }
    c_.view.ShowNewBegunState();
    s.OpenedFromFile = 0;

    c_.model.ClearEntries();
    // Chosen again: a file saved just now under the new name takes its number.
    s.DocumentPath = s.TitledPath = c_.model.NewDocumentPath();
    entryView_.Clear_All();
    s.DocumentOpen = 1;
    c_.view.ShowNewDocumentState(QStringLiteral("Hueloom ") + QFileInfo(s.DocumentPath).fileName());
}

// The dialog opens in the default folder with "*.hl" as its proposed name. A cancel passes through
// as nothing, and a chosen name is checked by CheckedDataFile.
std::optional<QString> DocumentCommands::ChooseDataFile() {
    const QString folder = c_.model.session().DefaultFolder;
    FileRequest request;
    request.filter = DataFileFilter;
    request.filterIndex = 1;
    request.initialFolder = folder;
    request.fileName = folder + QDir::separator() + QStringLiteral("*.hl");
    const std::optional<QString> chosen = c_.dialogs.openFile(c_.view.dialogParent(), request);
    return chosen ? CheckedDataFile(*chosen) : chosen;
}

// Only the file name is judged here, not the contents; a wrong name gives a message and nothing.
std::optional<QString> DocumentCommands::CheckedDataFile(const QString& path) {
    if (!IsDataFileName(path)) {
        c_.UntitledMessage(MessageWrongFileType);
        return std::nullopt;
    }
    return path;
}

void DocumentCommands::Open() {
    OpenFrom(std::nullopt);
}

void DocumentCommands::OpenPath(const QString& path) {
    OpenFrom(path);
}

// The file is opened and closed once as a test, so an unreadable file is reported before OpenFrom
// asks any question or changes the session.
void DocumentCommands::OpenAtStart(const QString& path) {
    if (!CheckedDataFile(path))
        return;
    QFile file;
    if (const QString reason = OpenInputFile(file, path); !reason.isEmpty()) {
        ShowUnreadable(path, reason);
        return;
    }
    file.close();
    OpenFrom(path);
}

void DocumentCommands::ShowUnreadable(const QString& path, const QString& reason) {
    const QString& lineBreak = c_.model.session().LineBreak;
    c_.TitledMessage(MessageOpenUnreadable + lineBreak + path + lineBreak + reason);
}

// A recent path that is no longer a file is reported and dropped from the recent list; nothing
// else changes.
void DocumentCommands::OpenRecent(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        c_.TitledMessage(path + c_.model.session().LineBreak + MessageRecentMissing);
        c_.model.ForgetDocument(path);
        return;
    }
    OpenFrom(path);
}

void DocumentCommands::OpenFrom(const std::optional<QString>& given) {
    SessionState& s = c_.model.session();
    if (!MayReplaceList(QuestionDiscardForOpen))
        return;
    // The active system is kept so that every failure path through OpenFailed can put it back.
    const int system = c_.model.view().ActiveSystem;
    // Stopped here, the list stays the document it was, and the window as it was.
    if (!s.DocumentPath.isEmpty() && c_.model.RecordCount() != 0 && !MayDiscardChanges())
        return;
    c_.view.ShowOpenBegunState();
    const std::int16_t opened = s.OpenedFromFile;
    s.OpenedFromFile = 1;
    if (c_.model.view().CorrectionMode == CorrectionSame)
        c_.model.ReloadSettingsCorrections();

    s.PreviousPath = s.DocumentPath;
    c_.view.ShowFileAskedState();
    const std::optional<QString> chosen = given ? CheckedDataFile(*given) : ChooseDataFile();
    if (!chosen) {
        OpenFailed(system, opened, OpenFailure::Cancel, c_.model.RecordCount() == 0);
        return;
    }
    // The session takes the chosen path before reading, so OpenFailed restores the earlier one
    // from PreviousPath.
    s.DocumentPath = *chosen;
    // The rest of the program holds at most RecordCapacity entries: the records after
    // them are left unread.
    const DataFileContents file = ReadDataFile(*chosen, RecordCapacity);
    if (file.outcome == DataFileOutcome::CannotRead) {
        ShowUnreadable(*chosen, file.error);
        OpenFailed(system, opened, OpenFailure::Unreadable, false);
        return;
    }
    // More records than RecordCapacity only bring this notice; the first RecordCapacity records
    // are still opened.
    if (file.fileCount > RecordCapacity)
        c_.UntitledMessage(MessageRecordsIgnored);
    if (file.outcome == DataFileOutcome::NoData) {
        // Records without a system are found after the count was taken: the document
        // was under way by then.
        if (file.fileCount != 0)
            s.DocumentOpen = 1;
        c_.TitledMessage(MessageNoData);
        OpenFailed(system, opened, OpenFailure::NoData, file.fileCount == 0);
        return;
    }

    c_.model.TakeOpenedEntries(file.records);
    s.DocumentOpen = 1;
    const int count = c_.model.RecordCount();
    c_.view.setEntryCount(SpacedNumberText(count));
    entryView_.RebuildEntryLists(LeadMark::OneBlank, true);
    s.RefreshOnSelect = 1;
    c_.view.selectListLines(1);
    c_.view.setNumberText(QString::number(count));
    c_.view.ShowOpenedState(QStringLiteral("Hueloom ") + QFileInfo(*chosen).fileName());
    s.TitledPath = *chosen;
    c_.model.RememberDocument(*chosen);
}

// Undoes what OpenFrom changed: the active system and document path come back, and OpenedFromFile
// is reset. A cancel keeps the list and restores the earlier flag. No data and an unreadable file
// both clear the entries through Clear_All; the unreadable case always passes false for both view
// flags.
void DocumentCommands::OpenFailed(int system, std::int16_t opened, OpenFailure failure,
                                  bool listEmpty) {
    SessionState& s = c_.model.session();
    c_.model.view().ActiveSystem = system;
    s.DocumentPath = s.PreviousPath;
    s.OpenedFromFile = 0;
    switch (failure) {
    case OpenFailure::Cancel:
        // The list stays, and with it the document it is.
        s.OpenedFromFile = opened;
        c_.view.ShowOpenFailedState(listEmpty, false);
        return;
    case OpenFailure::NoData:
        c_.view.ShowOpenFailedState(listEmpty, true);
        break;
    case OpenFailure::Unreadable:
        c_.view.ShowOpenFailedState(false, false);
        break;
    }
    entryView_.Clear_All();
}

void DocumentCommands::Add() {
    SessionState& s = c_.model.session();
    if (c_.model.Locked()) {
        c_.TitledMessage(MessageLockedRelease);
        return;
    }
    const int before = c_.model.RecordCount();
    if (before >= RecordCapacity) {
        c_.UntitledMessage(MessageAddAtCapacity);
        return;
    }
    const int system = c_.model.view().ActiveSystem;
    s.PreviousPath = s.DocumentPath;
    c_.view.ShowFileAskedState();
    auto failed = [&] {
        c_.model.view().ActiveSystem = system;
        s.DocumentPath = s.PreviousPath;
    };
    const std::optional<QString> chosen = ChooseDataFile();
    if (!chosen)
        return failed();
    // Example: with room for 3 more entries and a file of 5 records, the notice is shown and only
    // 3 are appended.
    const int room = RecordCapacity - before;
    const DataFileContents file = ReadDataFile(*chosen, room);
    if (file.outcome == DataFileOutcome::CannotRead)
        return failed();
    if (file.fileCount > room)
        c_.UntitledMessage(MessageRecordsIgnored);
    if (file.outcome == DataFileOutcome::NoData) {
        c_.TitledMessage(MessageNoData);
        return failed();
    }

    // AppendEntries returns where the new entries start, so only their lines are built and
    // appended to the lists.
    const int first = c_.model.AppendEntries(file.records);
    const int count = c_.model.RecordCount();
    c_.view.setEntryCount(SpacedNumberText(count));
    const EntryLines lines = c_.model.BuildEntryLines(LeadMark::OneBlank, false, first);
    c_.view.appendEntryLines(lines.values, lines.items);
    s.RefreshOnSelect = 1;
    c_.view.selectListLines(1);
    c_.view.setNumberText(QString::number(count));
    // The document stays the file it was; the added file's path is used only for reading.
    s.DocumentPath = s.PreviousPath;
    c_.view.ShowAddedState();
}

void DocumentCommands::compare() {
    c_.model.compare();
}

// A false compare gives NoChange without any question. Yes saves and reports Yes whatever the
// save's outcome, which the caller learns from SaveIncomplete; closing the box counts as Cancel.
DocumentCommands::SaveAnswer DocumentCommands::AskToSaveChanges() {
    if (!c_.model.compare())
        return SaveAnswer::NoChange;
    const QString question = Tr("ファイル内容") + c_.model.session().DocumentPath +
                             Tr("は変更されています。\n\r変更を保存しますか?");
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

bool DocumentCommands::MayDiscardChanges() {
    SessionState& s = c_.model.session();
    const QString path = s.DocumentPath;
    switch (AskToSaveChanges()) {
    case SaveAnswer::NoChange:
    case SaveAnswer::No:
        return true;
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Yes:
        break;
    }
    // A SaveIncomplete still at 1 is taken as an unfinished save: the flag is cleared, the path
    // from before the save is put back, and the caller stops. A save cancelled in its dialog is
    // one such case, because WriteDocument sets the flag before asking.
    if (s.SaveIncomplete != 1)
        return true;
    // A failed save has taken the name it could not write.
    s.SaveIncomplete = 0;
    s.DocumentPath = path;
    return false;
}

// Checks the lock and an empty list, marks the save as begun, then asks for a name. writtenAs
// makes the dialog return the file DataFileSavePath derives from the typed name. A failed write is
// reported with the path and reason; a good one enters the recent documents.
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
    request.writtenAs = DataFileSavePath;
    const std::optional<QString> chosen = c_.dialogs.saveFile(c_.view.dialogParent(), request);
    if (!chosen)
        return false;
    const WriteResult written = c_.model.WriteDocument(*chosen);
    if (!written.ok)
        c_.TitledMessage(MessageSaveFailed + s.LineBreak + *chosen + s.LineBreak + written.error);
    else
        c_.model.RememberDocument(*chosen);
    return written.ok;
}

// When the document path after the write and the titled path name the same file, the title is left
// as it is.
void DocumentCommands::Save() {
    // The title follows the list into the file it is now in, as after Save As.
    if (WriteDocument() &&
        !SameFile(c_.model.session().DocumentPath, c_.model.session().TitledPath))
        ShowSaved();
}

void DocumentCommands::SaveAs() {
    if (WriteDocument())
        ShowSaved();
}

// Unlike New and Open, which show only the file name, the title here carries the whole path.
void DocumentCommands::ShowSaved() {
    SessionState& s = c_.model.session();
    s.TitledPath = s.DocumentPath;
    c_.view.ShowSavedAsState(Tr("Hueloom　") + s.DocumentPath);
}

// Refuses while locked, and, for a non-empty list, whenever MayDiscardChanges says no. Otherwise
// the settings are written and closing goes ahead even if that write fails.
bool DocumentCommands::MayClose() {
    SessionState& s = c_.model.session();
    if (c_.model.Locked()) {
        c_.UntitledMessage(MessageLockedRelease);
        return false;
    }
    if (c_.model.RecordCount() != 0 && !MayDiscardChanges())
        return false;
    // The program ends either way; the user learns that the settings were not kept.
    const WriteResult written = c_.model.WriteSettings();
    if (!written.ok)
        c_.TitledMessage(MessageSettingsNotSaved + s.LineBreak + written.error);
    return true;
}

} // namespace hueloom
