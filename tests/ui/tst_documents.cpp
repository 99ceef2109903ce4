// New, Save, Save As, the change check and the closing sequence, played on a real window.
#include "UiFixture.h"

#include "ChangeDetection.h"
#include "DataFile.h"
#include "DocumentCommands.h"
#include "Fixtures.h"
#include "NonRegularFiles.h"
#include "QtDialogs.h"
#include "SettingsFile.h"
#include "SheetCommands.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

#include <optional>

using namespace hueloom;

namespace {

QString SaveQuestion(const QString& path) {
    return QStringLiteral("ファイル内容") + path +
           QStringLiteral("は変更されています。\n\r変更を保存しますか?");
}

// A new document with two stored entries, saved as a.hl in the program folder.
QString StartWithSavedDocument(UiFixture& f) {
    f.start();
    f.newDocument();
    f.append(SystemXYZ, QStringLiteral("41.24"), QStringLiteral("21.26"), QStringLiteral("1.93"),
             QStringLiteral("夕焼け"));
    f.append(SystemRGB, QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0"),
             QStringLiteral("橙"));
    const QString path = f.folder.filePath(QStringLiteral("a.hl"));
    f.dialogs.expectSaveFile(path);
    f.main.Menu_File_As->trigger();
    return path;
}

// A command that gives up the list after the save-changes question: how it is started, the
// question before it, what it asks for when it goes on and the entries it then leaves.
struct ListReplacer {
    QString discard;
    std::function<void(UiFixture&, const QString& other)> run;
    std::function<void(UiFixture&, const QString& other)> goOn;
    int countAfter;
};

const QMap<QString, ListReplacer>& ListReplacers() {
    auto menu = [](const char* name) {
        return [name](UiFixture& f, const QString&) {
            FindControl<QAction>(f.form, name)->trigger();
        };
    };
    auto nothing = [](UiFixture&, const QString&) {
    };
    // An import that goes on asks for its file; cancelled there, the list stays.
    auto cancelImport = [](UiFixture& f, const QString&) {
        f.dialogs.expectOpenFile(QString());
    };
    static const QMap<QString, ListReplacer> replacers = {
        {"New", {QuestionDiscardForNew, menu("Menu_File_New"), nothing, 0}},
        {"Open",
         {QuestionDiscardForOpen, menu("Menu_File_Open"),
          [](UiFixture& f, const QString& other) { f.dialogs.expectOpenFile(other); }, 2}},
        {"recent document",
         {QuestionDiscardForOpen,
          [](UiFixture& f, const QString& other) { f.app->documentCommands().OpenRecent(other); },
          nothing, 2}},
        {"command line or drop",
         {QuestionDiscardForOpen,
          [](UiFixture& f, const QString& other) { f.app->documentCommands().OpenPath(other); },
          nothing, 2}},
        {"spreadsheet import", {QuestionDiscardForImport, menu("Menu_File_Get"), cancelImport, 3}},
        {"measurement import",
         {QuestionDiscardForOpen, menu("Menu_File_MeasureIn"), cancelImport, 3}},
        {"palette import", {QuestionDiscardForOpen, menu("Menu_File_PaletteIn"), cancelImport, 3}},
    };
    return replacers;
}

// Plays the user at the real modal dialogs that come up: each file dialog gets the next
// name typed into its name box and is accepted (or cancelled when none is left); each
// question is recorded and answered in turn (No when none is left).
class DialogPlayer : public QObject {
public:
    DialogPlayer(QStringList typed, QList<QMessageBox::StandardButton> answers)
        : typed_(std::move(typed)), answers_(std::move(answers)) {
        connect(&timer_, &QTimer::timeout, this, &DialogPlayer::step);
        timer_.start(10);
    }
    QStringList questions;

private:
    void step() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled_)
            return;
        handled_ = modal;
        // Accepting may ask a question in a loop of its own: it runs after this step, so
        // that the timer can play that question too.
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (typed_.isEmpty())
                return dialog->reject();
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(typed_.takeFirst());
            // As the Save button does.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions.append(box->text());
            box->button(answers_.isEmpty() ? QMessageBox::No : answers_.takeFirst())->click();
            // A file dialog that stays open after the question is played again.
            handled_ = nullptr;
        }
    }
    QStringList typed_;
    QList<QMessageBox::StandardButton> answers_;
    QPointer<QWidget> handled_;
    QTimer timer_;
};

} // namespace

class DocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void newNamesTheDocument();
    void saveWritesTheList();
    void closingAsksOnlyWhenChanged();
    void typedItemIsStoredWhole();
    void closingWritesSettings();
    void compareRules();
    void lockedDocument();
    void newOnAFilledList();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void unreadableDocumentFileAsks_data();
    void unreadableDocumentFileAsks();
    void unsavedChangesStopEveryCaller_data();
    void unsavedChangesStopEveryCaller();
    void refusedOpenKeepsTheDocument_data();
    void refusedOpenKeepsTheDocument();
    void savedFileOpensAgain_data();
    void savedFileOpensAgain();
    void saveDialogAsksAboutTheFileWritten_data();
    void saveDialogAsksAboutTheFileWritten();
    void settingsThatCannotBeWritten_data();
    void settingsThatCannotBeWritten();
};

void DocumentsTest::newNamesTheDocument() {
    UiFixture f;
    for (const char* name : {"新規(1).hl", "新規(3).hl"}) {
        QFile file(f.folder.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    f.start();
    const int shortHeight = f.form->height();
    f.newDocument();
    const QString expected = f.folder.filePath(QStringLiteral("新規(2).hl"));
    QCOMPARE(f.state->session.DocumentPath, expected);
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom 新規(2).hl"));
    QVERIFY(!QFile::exists(expected));
    QCOMPARE(f.state->session.DocumentOpen, std::int16_t(1));
    QVERIFY(f.form->height() > shortHeight);
    QVERIFY(f.main.Command3->isEnabled());
    QCOMPARE(f.main.Command3->text(), QStringLiteral("値を保存　(&S)"));
    QVERIFY(!f.main.Menu_File_Save->isEnabled());
    for (QAction* a : {f.main.Menu_Edit_Insert, f.main.Menu_Edit_Correct, f.main.Menu_Edit_Delete,
                       f.main.Menu_Edit_Palette, f.main.Menu_Edit_Lock, f.main.Menu_Edit_Release,
                       f.main.Menu_File_Add})
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(f.main.Menu_Edit_Release->isChecked());
    QVERIFY(f.main.Label1->isVisible());
    QVERIFY(f.main.Text1->isVisible());
    QVERIFY(!f.main.Text1->isEnabled());
    QCOMPARE(f.main.Command_D->focusPolicy(), Qt::ClickFocus);

    // Nothing was saved, so New again picks the same name.
    f.newDocument();
    QCOMPARE(f.state->session.DocumentPath, expected);
    VERIFY_DIALOGS(f);
}

void DocumentsTest::saveWritesTheList() {
    UiFixture f;
    const QString path = StartWithSavedDocument(f);
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom　") + path);
    QVERIFY(f.main.Menu_File_Save->isEnabled());
    QCOMPARE(f.state->session.DocumentPath, path);
    QCOMPARE(f.state->session.SaveIncomplete, std::int16_t(0));
    const FileRequest request = f.dialogs.fileRequests().last();
    QCOMPARE(request.filter, QStringLiteral("hl Files (*.hl)|*.hl|All Files (*.*)|*.*"));
    QVERIFY(request.overwritePrompt);
    QCOMPARE(request.fileName, f.folder.filePath(QStringLiteral("新規(1).hl")));

    const DataFileContents saved = ReadDataFile(path);
    QCOMPARE(saved.records.size(), std::size_t(2));
    QCOMPARE(QFileInfo(path).size(), qint64(280));
    QCOMPARE(saved.records[0].ItemText.str().trimmed(), QStringLiteral("夕焼け"));
    QCOMPARE(saved.records[1].HexText.str(), QStringLiteral("FF8000"));

    // Save presets the document's path and keeps the title.
    f.dialogs.expectSaveFile(path);
    f.main.Menu_File_Save->trigger();
    QCOMPARE(f.dialogs.fileRequests().last().fileName, path);
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom　") + path);

    VERIFY_DIALOGS(f);

    // Nothing to save in an empty document.
    UiFixture empty;
    empty.start();
    empty.newDocument();
    empty.dialogs.expectMessage(QStringLiteral("データがありません"), DefaultMessageTitle);
    empty.app->documentCommands().Save(); // as the save-changes question runs it
    VERIFY_DIALOGS(empty);
}

void DocumentsTest::closingAsksOnlyWhenChanged() {
    UiFixture f;
    const QString path = StartWithSavedDocument(f);

    // Changing only the system does not count.
    f.state->records[1].System = SystemLab;
    QVERIFY(f.form->close());
    f.form->show();

    f.state->records[1].ItemText = QStringLiteral("朝焼け");
    f.dialogs.expectMessage(SaveQuestion(path), WindowTitleText, MessageAnswer::Cancel);
    QVERIFY(!f.form->close());

    // Yes, then the save dialog cancelled: the window stays and the next close asks again.
    f.dialogs.expectMessage(SaveQuestion(path), WindowTitleText, MessageAnswer::Yes);
    f.dialogs.expectSaveFile(QString());
    QVERIFY(!f.form->close());
    QCOMPARE(f.state->session.SaveIncomplete, std::int16_t(0));

    f.dialogs.expectMessage(SaveQuestion(path), WindowTitleText, MessageAnswer::Yes);
    f.dialogs.expectSaveFile(path);
    QVERIFY(f.form->close());
    QCOMPARE(ReadDataFile(path).records[0].ItemText.str().trimmed(), QStringLiteral("朝焼け"));
    VERIFY_DIALOGS(f);
}

void DocumentsTest::typedItemIsStoredWhole() {
    UiFixture f;
    f.start();
    f.newDocument();
    // 45 full-width characters are cut to the 39 that fit the field; what is saved then
    // reads back the same, so closing has nothing to ask.
    f.dialogs.expectMessage(QStringLiteral("コメントが長すぎます。\r\n79字以内にしてください。"),
                            WindowTitleText);
    f.main.Text_Topics->insert(QString(45, u'色'));
    f.append(SystemRGB, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString());
    const QString path = f.folder.filePath(QStringLiteral("long.hl"));
    f.dialogs.expectSaveFile(path);
    f.main.Menu_File_As->trigger();
    QCOMPARE(ReadDataFile(path).records.at(0).ItemText.str().trimmed(), QString(39, u'色'));
    QVERIFY(f.form->close());
    VERIFY_DIALOGS(f);
}

void DocumentsTest::closingWritesSettings() {
    UiFixture f;
    f.start();
    f.app->optionForm().Fill();
    f.options.Text1->setText(QStringLiteral("20"));
    f.options.Label5->clicked();
    QVERIFY(f.form->close());
    const QByteArray bytes = [&] {
        QFile file(f.folder.filePath(QStringLiteral("Hueloom.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QCOMPARE(bytes.size(), 600);
    const SettingsRecord stored = ParseSettings(bytes).record;
    QCOMPARE(stored.DisplayGamma, 2.2f);
    QCOMPARE(stored.Contrast, 20.0f);
    QCOMPARE(stored.BackgroundColor, ColorBlack);
    QCOMPARE(stored.ActiveSystem, std::int16_t(SystemXYZ));
    QCOMPARE(stored.SpareInteger, std::int16_t(6));
    QCOMPARE(stored.CorrectionMode, std::int16_t(1));
    QCOMPARE(stored.DefaultFolder, QDir::toNativeSeparators(f.folder.path()));
    VERIFY_DIALOGS(f);
}

void DocumentsTest::compareRules() {
    UiFixture f;
    const QString path = StartWithSavedDocument(f);
    DocumentCommands& documents = f.app->documentCommands();

    // A correction out of range counts as 0 and is cleaned in the list.
    f.state->records[2].HueCorrection = 12;
    documents.compare();
    QCOMPARE(f.state->session.DiffersFromFile, std::int16_t(0));
    QCOMPARE(f.state->records[2].HueCorrection, 0.0f);

    f.state->records[2].Brightness = 30;
    documents.compare();
    QCOMPARE(f.state->session.DiffersFromFile, std::int16_t(1));
    f.state->records[2].Brightness = 0;

    // A file deleted meanwhile differs, and the check leaves no file behind.
    QVERIFY(QFile::remove(path));
    documents.compare();
    QCOMPARE(f.state->session.DiffersFromFile, std::int16_t(1));
    QVERIFY(!QFile::exists(path));
    VERIFY_DIALOGS(f);
}

void DocumentsTest::lockedDocument() {
    UiFixture f;
    StartWithSavedDocument(f);
    f.main.Menu_Edit_Lock->trigger();
    f.dialogs.expectMessage(QStringLiteral("データはロックされています。"), WindowTitleText);
    f.main.Menu_File_Save->trigger();
    f.dialogs.expectMessage(QStringLiteral("データはロックされています。"), WindowTitleText);
    f.main.Menu_File_As->trigger();
    f.dialogs.expectMessage(
        QStringLiteral("データはロックされています。解除してから操作してください。"),
        DefaultMessageTitle);
    QVERIFY(!f.form->close());
    f.dialogs.expectMessage(
        QStringLiteral("データはロックされています。解除してから操作してください。"),
        WindowTitleText);
    f.main.Menu_File_New->trigger();
    QCOMPARE(f.state->records.RecordCount(), 2);
    VERIFY_DIALOGS(f);
}

void DocumentsTest::newOnAFilledList() {
    UiFixture f;
    f.start();
    f.newDocument();
    f.append(SystemXYZ, QStringLiteral("41.24"), QStringLiteral("21.26"), QStringLiteral("1.93"),
             QStringLiteral("夕焼け"));
    const QString discard = QStringLiteral(
        "現在編集中のデータがあります。続行するとそのデータは失われます。構わず続行しますか。");
    f.dialogs.expectMessage(discard, DefaultMessageTitle, MessageAnswer::No);
    f.main.Menu_File_New->trigger();
    QCOMPARE(f.state->records.RecordCount(), 1);

    // Never saved: the question names the new document's path; No discards the list.
    const QString fresh = f.folder.filePath(QStringLiteral("新規(1).hl"));
    f.dialogs.expectMessage(discard, DefaultMessageTitle, MessageAnswer::Yes);
    f.dialogs.expectMessage(SaveQuestion(fresh), WindowTitleText, MessageAnswer::No);
    f.main.Menu_File_New->trigger();
    QCOMPARE(f.state->records.RecordCount(), 0);
    QCOMPARE(f.main.Label_Max->text(), QStringLiteral(" 0"));
    QCOMPARE(f.state->session.DocumentPath, fresh);
    VERIFY_DIALOGS(f);
}

void DocumentsTest::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target");   // in the program folder; empty: the document itself
    QTest::addColumn<qint64>("sizeLimit"); // 0: none
    QTest::addColumn<QString>("reason");   // %1: the program folder

    QTest::newRow("file size limit")
        << QString() << qint64(100) << "cannot write: the file size limit was reached";
    QTest::newRow("folder in the way") << "folder.hl" << qint64(0) << "it is a folder";
    // Renamed over, it would become a regular file.
    QTest::newRow("FIFO in the way") << "fifo.hl" << qint64(0) << "not a regular file";
    QTest::newRow("missing folder")
        << "missing/b.hl" << qint64(0)
        << "cannot create a temporary file in %1/missing: No such file or directory";
}

void DocumentsTest::failedSaveKeepsTheOldFile() {
    QFETCH(QString, target);
    QFETCH(qint64, sizeLimit);
    QFETCH(QString, reason);

    UiFixture f;
    const QString path = StartWithSavedDocument(f);
    const QByteArray before = FileBytes(path);
    QCOMPARE(before.size(), 280);
    const QString chosen = target.isEmpty() ? path : f.folder.filePath(target);
    if (target == "folder.hl")
        QVERIFY(QDir().mkpath(chosen));
    if (target == "fifo.hl")
        QVERIFY(test::MakeSpecialFile(chosen, QStringLiteral("fifo")));
    std::optional<FileSizeLimit> limit;
    if (sizeLimit > 0)
        limit.emplace(rlim_t(sizeLimit));

    const QString message = QStringLiteral("ファイルを保存できませんでした。\r\n") + chosen +
                            QStringLiteral("\r\n") + reason.arg(f.folder.path());
    f.state->records[1].ItemText = QStringLiteral("変更");
    f.dialogs.expectSaveFile(chosen);
    f.dialogs.expectMessage(message, WindowTitleText);
    f.main.Menu_File_Save->trigger();
    QCOMPARE(f.state->session.SaveIncomplete, std::int16_t(1));
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom　") + path);

    // Save As fails the same way and names nothing.
    f.dialogs.expectSaveFile(chosen);
    f.dialogs.expectMessage(message, WindowTitleText);
    f.main.Menu_File_As->trigger();
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom　") + path);

    // Yes at closing with a save that fails: told, and the window stays open. What cannot
    // be read back (a folder, a FIFO) counts as changed, as a missing file does.
    f.dialogs.expectMessage(SaveQuestion(chosen), WindowTitleText, MessageAnswer::Yes);
    f.dialogs.expectSaveFile(chosen);
    f.dialogs.expectMessage(message, WindowTitleText);
    QVERIFY(!f.form->close());
    QCOMPARE(f.state->session.SaveIncomplete, std::int16_t(0));
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(QDir(f.folder.path()).entryList({QStringLiteral("*.tmp-*")}, QDir::Files),
             QStringList());
    VERIFY_DIALOGS(f);
}

void DocumentsTest::unreadableDocumentFileAsks_data() {
    QTest::addColumn<QString>("command"); // the menu item's objectName; empty: closing
    QTest::addColumn<QString>("discard"); // the question before the list is replaced
    QTest::newRow("closing") << QString() << QString();
    QTest::newRow("New") << "Menu_File_New" << QuestionDiscardForNew;
    QTest::newRow("Open") << "Menu_File_Open" << QuestionDiscardForOpen;
}

void DocumentsTest::unreadableDocumentFileAsks() {
    QFETCH(QString, command);
    QFETCH(QString, discard);
    UiFixture f;
    f.start();
    const QString path = f.openSamples(QStringLiteral("a.hl"), 2);
    // The opened file has become a folder: nothing says the list is still in it.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    if (!discard.isEmpty())
        f.dialogs.expectMessage(discard, DefaultMessageTitle, MessageAnswer::Yes);
    f.dialogs.expectMessage(SaveQuestion(path), WindowTitleText, MessageAnswer::Cancel);
    if (command.isEmpty())
        QVERIFY(!f.form->close());
    else
        FindControl<QAction>(f.form, qPrintable(command))->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 2);
}

void DocumentsTest::unsavedChangesStopEveryCaller_data() {
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("answer"); // to the save-changes question, and how its save went
    for (const QString& caller : ListReplacers().keys())
        for (const char* answer :
             {"No", "Yes, saved", "Yes, save cancelled", "Yes, save failed", "Cancel"})
            QTest::addRow("%s, %s", qPrintable(caller), answer) << caller << answer;
}

void DocumentsTest::unsavedChangesStopEveryCaller() {
    QFETCH(QString, caller);
    QFETCH(QString, answer);
    const ListReplacer& replacer = ListReplacers()[caller];
    UiFixture f;
    f.start();
    const QString other = f.writeSamples(QStringLiteral("other.hl"), 2);
    const QString folder = f.folder.filePath(QStringLiteral("folder.hl"));
    QVERIFY(QDir().mkdir(folder));
    const QString document = f.openSamples(QStringLiteral("doc.hl"), 3);
    const QByteArray saved = FileBytes(document);
    f.state->records[1].ItemText = QStringLiteral("変更");

    f.dialogs.expectMessage(replacer.discard, DefaultMessageTitle, MessageAnswer::Yes);
    const bool goesOn = answer == "No" || answer == "Yes, saved";
    f.dialogs.expectMessage(SaveQuestion(document), WindowTitleText,
                            answer == "No"       ? MessageAnswer::No
                            : answer == "Cancel" ? MessageAnswer::Cancel
                                                 : MessageAnswer::Yes);
    if (answer == "Yes, saved")
        f.dialogs.expectSaveFile(document);
    if (answer == "Yes, save cancelled")
        f.dialogs.expectSaveFile(QString());
    if (answer == "Yes, save failed") {
        f.dialogs.expectSaveFile(folder);
        f.dialogs.expectMessage(MessageSaveFailed + QStringLiteral("\r\n") + folder +
                                    QStringLiteral("\r\nit is a folder"),
                                WindowTitleText);
    }
    if (goesOn)
        replacer.goOn(f, other);
    replacer.run(f, other);
    VERIFY_DIALOGS(f);

    QCOMPARE(ReadDataFile(document).records.at(0).ItemText.str().trimmed(),
             answer == "Yes, saved" ? QStringLiteral("変更") : QStringLiteral("見本1"));
    if (goesOn) {
        QCOMPARE(f.state->records.RecordCount(), replacer.countAfter);
        return;
    }
    // Nothing was saved: the list, its file and the document stay as they were.
    QCOMPARE(FileBytes(document), saved);
    QCOMPARE(f.state->records.RecordCount(), 3);
    QCOMPARE(f.state->records[1].ItemText.str().trimmed(), QStringLiteral("変更"));
    QCOMPARE(f.main.Combo_Topics->count(), 3);
    QCOMPARE(f.state->session.DocumentPath, document);
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom doc.hl"));
    QCOMPARE(f.state->session.OpenedFromFile, std::int16_t(1));
    QVERIFY(f.main.Menu_File_Save->isEnabled());
    // The next question is about the same document.
    f.dialogs.expectMessage(SaveQuestion(document), WindowTitleText, MessageAnswer::Cancel);
    QVERIFY(!f.form->close());
    VERIFY_DIALOGS(f);
}

void DocumentsTest::refusedOpenKeepsTheDocument_data() {
    QTest::addColumn<QString>("chosen"); // in the open dialog; null: cancelled there
    QTest::addColumn<bool>("given");     // named from outside (a drop), without the dialog
    QTest::newRow("dialog cancelled") << QString() << false;
    QTest::newRow("name without .hl chosen") << "colours.txt" << false;
    QTest::newRow("name without .hl given") << "colours.txt" << true;
}

void DocumentsTest::refusedOpenKeepsTheDocument() {
    QFETCH(QString, chosen);
    QFETCH(bool, given);
    UiFixture f;
    f.start();
    const QString document = f.openSamples(QStringLiteral("doc.hl"), 3);

    const QString path = chosen.isNull() ? chosen : f.folder.filePath(chosen);
    f.dialogs.expectMessage(QuestionDiscardForOpen, DefaultMessageTitle, MessageAnswer::Yes);
    if (!given)
        f.dialogs.expectOpenFile(path);
    if (!path.isNull())
        f.dialogs.expectMessage(MessageWrongFileType, DefaultMessageTitle);
    if (given)
        f.app->documentCommands().OpenPath(path);
    else
        f.main.Menu_File_Open->trigger();
    QCOMPARE(f.state->session.DocumentPath, document);
    QCOMPARE(f.state->session.OpenedFromFile, std::int16_t(1));

    // New then asks about the opened document, not under the new document's name.
    f.state->records[1].ItemText = QStringLiteral("変更");
    f.dialogs.expectMessage(QuestionDiscardForNew, DefaultMessageTitle, MessageAnswer::Yes);
    f.dialogs.expectMessage(SaveQuestion(document), WindowTitleText, MessageAnswer::Cancel);
    f.main.Menu_File_New->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 3);
}

void DocumentsTest::savedFileOpensAgain_data() {
    QTest::addColumn<QString>("command"); // the menu item's objectName
    QTest::addColumn<QString>("typed");   // in the save dialog, in the program folder
    QTest::addColumn<QString>("written");
    for (const char* command : {"Menu_File_Save", "Menu_File_As"}) {
        auto row = [&](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", command, name) << QString::fromLatin1(command);
        };
        row("no extension") << "small"
                            << "small.hl";
        row(".HL") << "small.HL"
                   << "small.HL";
        row("another extension") << "my.data"
                                 << "my.data.hl";
        row("in a folder named .hl") << "sub.hl/notes"
                                     << "sub.hl/notes.hl";
        row("the opened file") << "doc.hl"
                               << "doc.hl";
    }
}

void DocumentsTest::savedFileOpensAgain() {
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    UiFixture f;
    f.start();
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("sub.hl")));
    const QString document = f.openSamples(QStringLiteral("doc.hl"), 2);
    f.state->records[1].ItemText = QStringLiteral("変更");
    const QString path = f.folder.filePath(written);

    f.dialogs.expectSaveFile(f.folder.filePath(typed));
    FindControl<QAction>(f.form, qPrintable(command))->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->session.DocumentPath, path);
    QVERIFY(written == typed || !QFileInfo::exists(f.folder.filePath(typed)));
    const DataFileContents saved = OpenDataFile(path);
    QCOMPARE(saved.outcome, DataFileOutcome::Ok);
    QCOMPARE(saved.records.at(0).ItemText.str().trimmed(), QStringLiteral("変更"));
    // The title names the file written, as Save As names it; Save over the opened file
    // keeps the title Open gave.
    QCOMPARE(f.form->windowTitle(), path == document && command == "Menu_File_Save"
                                        ? QStringLiteral("Hueloom doc.hl")
                                        : QStringLiteral("Hueloom　") + path);
    // The next save proposes it, and closing has nothing to ask.
    f.dialogs.expectSaveFile(path);
    f.main.Menu_File_Save->trigger();
    QCOMPARE(f.dialogs.fileRequests().last().fileName, path);
    QVERIFY(f.form->close());
    VERIFY_DIALOGS(f);
}

void DocumentsTest::saveDialogAsksAboutTheFileWritten_data() {
    using Answers = QList<QMessageBox::StandardButton>;
    QTest::addColumn<QStringList>("existing"); // files in the folder
    QTest::addColumn<QStringList>("typed");    // into each file dialog shown
    QTest::addColumn<Answers>("answers");      // to each question
    QTest::addColumn<QStringList>("asked");    // the files the questions name
    QTest::addColumn<QString>("written");      // empty: the dialog was cancelled

    QTest::newRow("replaces the file with .hl")
        << QStringList{"small.hl"} << QStringList{"small"} << Answers{QMessageBox::Yes}
        << QStringList{"small.hl"} << "small.hl";
    QTest::newRow("No gives the dialog again")
        << QStringList{"small.hl"} << QStringList{"small", "other"} << Answers{QMessageBox::No}
        << QStringList{"small.hl"} << "other.hl";
    // The file of the name typed is not what would be replaced.
    QTest::newRow("a file of the typed name")
        << QStringList{"small"} << QStringList{"small"} << Answers{} << QStringList{} << "small.hl";
    QTest::newRow("typed with .hl") << QStringList{"a.hl"} << QStringList{"a.hl"}
                                    << Answers{QMessageBox::Yes} << QStringList{"a.hl"} << "a.hl";
    QTest::newRow("nothing to replace")
        << QStringList{} << QStringList{"new"} << Answers{} << QStringList{} << "new.hl";
}

void DocumentsTest::saveDialogAsksAboutTheFileWritten() {
    QFETCH(QStringList, existing);
    QFETCH(QStringList, typed);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, written);
    QTemporaryDir folder;
    for (const QString& name : existing)
        QVERIFY(test::WriteAll(folder.filePath(name), "kept"));

    // The real dialogs, as 上書き保存 asks for its file.
    QtDialogs dialogs;
    FileRequest request;
    request.filter = DataFileFilter;
    request.fileName = folder.filePath(QStringLiteral("doc.hl"));
    request.overwritePrompt = true;
    request.writtenAs = DataFileSavePath;
    DialogPlayer user(typed, answers);
    const std::optional<QString> chosen = dialogs.saveFile(nullptr, request);

    QStringList expected;
    for (const QString& name : asked)
        expected.append(QCoreApplication::translate(
                            "QFileDialog", "%1 already exists.\nDo you want to replace it?")
                            .arg(name));
    QCOMPARE(user.questions, expected);
    QCOMPARE(chosen.value_or(QString()), written.isEmpty() ? written : folder.filePath(written));
    for (const QString& name : existing)
        QCOMPARE(test::ReadAll(folder.filePath(name)), QByteArray("kept"));
}

void DocumentsTest::settingsThatCannotBeWritten_data() {
    QTest::addColumn<int>("folderLength"); // the default folder's length; 0: as it is
    QTest::addColumn<qint64>("sizeLimit"); // 0: none
    QTest::addColumn<QString>("reason");

    QTest::newRow("paths over 525 bytes")
        << 600 << qint64(0) << "the three paths take more than 525 bytes together";
    QTest::newRow("file size limit")
        << 0 << qint64(100) << "cannot write: the file size limit was reached";
}

void DocumentsTest::settingsThatCannotBeWritten() {
    QFETCH(int, folderLength);
    QFETCH(qint64, sizeLimit);
    QFETCH(QString, reason);

    UiFixture f;
    const QString settings = f.folder.filePath(QStringLiteral("Hueloom.ini"));
    SettingsRecord stored;
    stored.DisplayGamma = 1.8f;
    QVERIFY(WriteSettingsFile(settings, stored).ok);
    const QByteArray before = FileBytes(settings);
    f.start();
    if (folderLength > 0)
        f.state->session.DefaultFolder = u'/' + QString(folderLength - 1, u'a');
    std::optional<FileSizeLimit> limit;
    if (sizeLimit > 0)
        limit.emplace(rlim_t(sizeLimit));

    // The program still ends, after saying so.
    f.dialogs.expectMessage(QStringLiteral("設定ファイルを保存できませんでした。\r\n") + reason,
                            WindowTitleText);
    QVERIFY(f.form->close());
    limit.reset();
    QCOMPARE(FileBytes(settings), before);
    VERIFY_DIALOGS(f);
}

QTEST_MAIN(DocumentsTest)
#include "tst_documents.moc"
