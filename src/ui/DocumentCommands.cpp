#include "DocumentCommands.h"

#include "ChangeDetection.h"
#include "DataFile.h"
#include "EntryView.h"
#include "Form_RGB.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hueloom {

DocumentCommands::DocumentCommands(Form_RGB& form) : form_(form), state_(form.state()) {
    connect(form_.Menu_File_New, &QAction::triggered, this, &DocumentCommands::New);
    connect(form_.Menu_File_Save, &QAction::triggered, this, &DocumentCommands::Save);
    connect(form_.Menu_File_As, &QAction::triggered, this, &DocumentCommands::SaveAs);
    connect(form_.Menu_File_Quit, &QAction::triggered, &form_, &QWidget::close);
}

QString DocumentCommands::NewDocumentPath() const {
    const QString folder = state_.session.DefaultFolder;
    for (int k = 1;; ++k) {
        const QString path = QDir::toNativeSeparators(folder + QLatin1Char('/') +
                                                      QStringLiteral("新規(%1).hl").arg(k));
        if (!QFileInfo::exists(path))
            return path;
    }
}

void DocumentCommands::New() {
    SessionState& s = state_.session;
    if (s.DataLocked == 1) {
        form_.TitledMessage(MessageLockedRelease);
        return;
    }
    if (state_.records.RecordCount() != 0 &&
        form_.UntitledMessage(QuestionDiscardForNew, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    form_.Menu_File_Save->setEnabled(false);
    for (QWidget* w :
         {static_cast<QWidget*>(form_.data1), static_cast<QWidget*>(form_.data2),
          static_cast<QWidget*>(form_.data3), static_cast<QWidget*>(form_.Text_Topics)})
        w->setEnabled(true);
    form_.Menu_Edit_Lock->setChecked(false);
    form_.Menu_Edit_Release->setChecked(true);
    form_.Command_D->setFocusPolicy(Qt::ClickFocus);

    const std::int16_t opened = s.OpenedFromFile;
    s.OpenedFromFile = 0;
    if (state_.records.RecordCount() != 0) {
        if (opened != 1)
            s.DocumentPath = NewDocumentPath();
        if (AskToSaveChanges() == SaveAnswer::Cancel)
            return;
    }

    state_.records.SetRecordCount(0);
    s.DocumentPath = NewDocumentPath();
    form_.Command3->setText(QStringLiteral("値を保存　(&S)"));
    form_.Command3->setEnabled(true);
    form_.entryView().Clear_All();
    s.DocumentOpen = 1;
    form_.setWindowTitle(QStringLiteral("Hueloom ") + QFileInfo(s.DocumentPath).fileName());

    for (QAction* a : {form_.Menu_Edit_Insert, form_.Menu_Edit_Correct, form_.Menu_Edit_Delete,
                       form_.Menu_Edit_Palette, form_.Menu_Edit_Lock, form_.Menu_Edit_Release,
                       form_.Menu_File_Add})
        a->setEnabled(true);
    form_.Menu_Res->setEnabled(true);
    form_.Menu_Res->menuAction()->setEnabled(true);
    form_.Label1->show();
    form_.Text1->show();
    form_.Text_Topics->setEnabled(true);
    form_.Label4->setEnabled(true);
    form_.SetFullHeight();
}

void DocumentCommands::compare() {
    CleanCorrections(state_.records);
    state_.session.DiffersFromFile =
        ListDiffersFromFile(state_.session.DocumentPath, state_.records) ? 1 : 0;
}

DocumentCommands::SaveAnswer DocumentCommands::AskToSaveChanges() {
    compare();
    if (state_.session.DiffersFromFile != 1)
        return SaveAnswer::NoChange;
    const QString question = QStringLiteral("ファイル内容") + state_.session.DocumentPath +
                             QStringLiteral("は変更されています。\n\r変更を保存しますか?");
    switch (form_.TitledMessage(question, MessageButtons::YesNoCancel)) {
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
    SessionState& s = state_.session;
    if (s.DataLocked == 1) {
        form_.TitledMessage(MessageLocked);
        return false;
    }
    if (state_.records.RecordCount() == 0) {
        form_.UntitledMessage(MessageNothingToSave);
        return false;
    }
    s.SaveIncomplete = 1;
    FileRequest request;
    request.filter = DataFileFilter;
    request.filterIndex = 1;
    request.fileName = s.DocumentPath;
    request.overwritePrompt = true;
    const std::optional<QString> chosen = form_.dialogs().saveFile(&form_, request);
    if (!chosen)
        return false;
    s.DocumentPath = *chosen;
    // Written whole through a temporary file: a failed save leaves the old file as it was.
    if (!WriteDataFile(s.DocumentPath, state_.records).ok)
        return false;
    s.SaveIncomplete = 0;
    return true;
}

void DocumentCommands::Save() {
    WriteDocument();
}

void DocumentCommands::SaveAs() {
    if (!WriteDocument())
        return;
    form_.setWindowTitle(QStringLiteral("Hueloom　") + state_.session.DocumentPath);
    form_.Menu_File_Save->setEnabled(true);
}

bool DocumentCommands::MayClose() {
    SessionState& s = state_.session;
    if (s.DataLocked == 1) {
        form_.UntitledMessage(MessageLockedRelease);
        return false;
    }
    if (state_.records.RecordCount() != 0) {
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
    // The closing writes the settings; a record that cannot be written leaves the old
    // file as it was.
    ViewSettings& v = state_.view;
    if (v.CorrectionMode == CorrectionSame) {
        v.SettingsContrast = v.Contrast;
        v.SettingsBrightness = v.Brightness;
    }
    state_.settings = SettingsToStore(state_.settings, v, s.SpareInteger, s.DefaultFolder,
                                      s.BrowserPath, s.HelpFilePath);
    WriteSettingsFile(state_.SettingsPath(), state_.settings);
    return true;
}

} // namespace hueloom
