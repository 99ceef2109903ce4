// Open and Add played on a real window: what each leaves in the lists, the fields, the
// title and the control states, their failures, the capacity and the corrections.
#include "UiFixture.h"

#include "DocumentCommands.h"
#include "NonRegularFiles.h"
#include "SettingsFile.h"

using namespace hueloom;

namespace {

// Text both Open and Add show while the list is locked. lockedRefusesOpenAndAdd expects it under
// WindowTitleText, before any file is asked for.
const QString Locked = QStringLiteral("データはロックされています。解除してから操作してください。");
// Expected for a file with no records and for one holding a record whose System is 0. Both Open
// (the rows marked titled) and Add show it under WindowTitleText.
const QString NoData = QStringLiteral("データがありません。またはファイル形式が違います。");
// Expected when the chosen file is not an .hl file. Open and Add both show it under
// DefaultMessageTitle.
const QString WrongType = QStringLiteral("そのファイルはタイプが違います");
// Shown under DefaultMessageTitle when a file holds more records than there is room for. The
// number in the text matches the RecordCapacity count checked in openCutsAtCapacity.
const QString Ignored =
    QStringLiteral("最大処理数 32000を越えています。\r\n 32000以降のデータは無視されました。");
// Command3's caption whenever the list is unlocked. lockedRefusesOpenAndAdd expects a different
// caption while the list is locked.
const QString AddCaption = QStringLiteral("追　加　　(&A)");

// The question names the document path. Its break is "\n\r", not the "\r\n" used in Ignored, and
// the expected text must keep that order exactly.
QString SaveQuestion(const QString& path) {
    return QStringLiteral("ファイル内容") + path +
           QStringLiteral("は変更されています。\n\r変更を保存しますか?");
}

// Writes Hueloom.ini into the given folder. The mode is stored as a 16-bit value.
void WriteSettings(const QString& folder, int mode, float contrast, float brightness) {
    SettingsRecord r;
    r.Contrast = contrast;
    r.Brightness = brightness;
    r.CorrectionMode = std::int16_t(mode);
    QVERIFY(WriteSettingsFile(folder + QStringLiteral("/Hueloom.ini"), r).ok);
}

// The document commands an opened file makes available.
QList<QAction*> DocumentActions(const MainControls& m) {
    // Menu_Res is a menu, so it is its menuAction that is checked for being enabled.
    // openThreeRecords requires every action in this list to be enabled after a successful Open.
    return {m.Menu_File_Save,        m.Menu_File_As,      m.Menu_File_Print,   m.Menu_File_Doc,
            m.Menu_File_Write,       m.Menu_Edit_Insert,  m.Menu_Edit_Correct, m.Menu_Edit_Delete,
            m.Menu_Edit_Lock,        m.Menu_Edit_Release, m.Menu_Edit_Palette, m.Menu_File_Add,
            m.Menu_Res->menuAction()};
}

} // namespace

// Each slot builds its own UiFixture, so no list, settings or dialog state carries from one test
// to the next. Each _data slot feeds the test of the same name.
class OpenAddTest : public QObject {
    Q_OBJECT
private slots:
    void openThreeRecords();
    void openOverAChangedList();
    void openFailures_data();
    void openFailures();
    void openCutsAtCapacity();
    void openCleansCorrections_data();
    void openCleansCorrections();
    void add_data();
    void add();
    void addFailures();
    void lockedRefusesOpenAndAdd();
};

void OpenAddTest::openThreeRecords() {
    UiFixture f;
    f.start();
    const int shortHeight = f.form->height();
    const QString path = f.writeSamples(QStringLiteral("three.hl"), 3);
    f.dialogs.expectOpenFile(path);
    f.main.Menu_File_Open->trigger();

    // The last request is the one the Open dialog made. Its filter pairs a label with a pattern,
    // separated by '|', and index 1 picks the first pair.
    const FileRequest request = f.dialogs.fileRequests().last();
    const QString folder = QDir::toNativeSeparators(f.folder.path());
    QCOMPARE(request.filter, QStringLiteral("hl Files (*.hl)|*.hl|All Files (*.*)|*.*"));
    QCOMPARE(request.filterIndex, 1);
    QCOMPARE(request.initialFolder, folder);
    // The suggested name is the folder plus "*.hl", with native separators, so the dialog opens on
    // .hl files in the fixture folder.
    QCOMPARE(request.fileName, folder + QDir::separator() + QStringLiteral("*.hl"));
    QVERIFY(!request.overwritePrompt);

    // Sample record n shows R=n, so entries read 1 to 3 in file order.
    QCOMPARE(UiFixture::lines(f.main.Combo1),
             (QStringList{"1. R=1 G= 20 B= 30", "2. R=2 G= 20 B= 30", "3. R=3 G= 20 B= 30"}));
    QCOMPARE(UiFixture::lines(f.main.Combo_Topics), (QStringList{"1.見本1", "2.見本2", "3.見本3"}));
    // The count is shown with a leading space, as SpacedNumberText gives in add(): " 3" here, "
    // 32000" at capacity.
    QCOMPARE(f.main.Label_Max->text(), QStringLiteral(" 3"));
    QCOMPARE(f.main.Text1->text(), QStringLiteral("3"));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom three.hl"));
    QCOMPARE(f.state->session.CurrentNumber, 3);
    QCOMPARE(f.main.Text_Topics->text(), QStringLiteral("見本3"));
    // The last entry is selected. Combo indexes are 0-based, so index 2 is entry 3, and
    // CurrentNumber is 3.
    QCOMPARE(f.main.Combo1->currentIndex(), 2);
    QCOMPARE(f.main.Combo_Topics->currentIndex(), 2);
    // Records are indexed from 1, so records[3] is the selected entry whose hex text is shown.
    QCOMPARE(f.main.dataRGB->text(), f.state->records[3].HexText.str());
    QCOMPARE(f.state->session.DocumentPath, path);
    // 1 marks a list opened from a file. A failed Open that empties the list sets it back to 0
    // (see openFailures).
    QCOMPARE(f.state->session.OpenedFromFile, std::int16_t(1));
    QVERIFY(f.form->height() > shortHeight);

    QCOMPARE(f.main.Command3->text(), AddCaption);
    QVERIFY(f.main.Command3->isEnabled());
    for (QAction* a : DocumentActions(f.main))
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    // A freshly opened list starts unlocked: Release is checked and Lock is not.
    QVERIFY(f.main.Menu_Edit_Release->isChecked());
    QVERIFY(!f.main.Menu_Edit_Lock->isChecked());
    QVERIFY(f.main.Label1->isVisible());
    QVERIFY(f.main.Text1->isVisible());
    QVERIFY(f.main.Text1->isEnabled());
    QVERIFY(f.main.Text_Topics->isEnabled());

    // The list is the file: closing has nothing to ask.
    QVERIFY(f.form->close());
    VERIFY_DIALOGS(f);
}

// The discard question is answered three ways. No stops Open at once. Yes then Cancel at the save
// question keeps everything. Yes then No opens b without saving the change.
void OpenAddTest::openOverAChangedList() {
    UiFixture f;
    f.start();
    const QString a = f.writeSamples(QStringLiteral("a.hl"), 3);
    // The callback's n counts from 1, so b's entries read 別1 and 別2.
    const QString b = f.writeSamples(QStringLiteral("b.hl"), 2, [](int n, ColorRecord& r) {
        r.ItemText = QStringLiteral("別%1").arg(n);
    });
    f.dialogs.expectOpenFile(a);
    f.main.Menu_File_Open->trigger();
    f.state->records[1].ItemText = QStringLiteral("変更");

    const QString discard = QStringLiteral(
        "現在編集中のデータがあります。開くとそのデータは失われます。構わず開きますか。");
    // Answering No leaves the three records and asks for no file.
    f.dialogs.expectMessage(discard, DefaultMessageTitle, MessageAnswer::No);
    f.main.Menu_File_Open->trigger();
    QCOMPARE(f.state->records.RecordCount(), 3);

    // Cancel at the save question: the list and its path stay, nothing is asked for.
    f.dialogs.expectMessage(discard, DefaultMessageTitle, MessageAnswer::Yes);
    // The save question comes under WindowTitleText, while the discard question uses
    // DefaultMessageTitle.
    f.dialogs.expectMessage(SaveQuestion(a), WindowTitleText, MessageAnswer::Cancel);
    f.main.Menu_File_Open->trigger();
    QCOMPARE(f.state->records.RecordCount(), 3);
    QCOMPARE(f.state->session.DocumentPath, a);
    // The one request is the first Open. Neither the No path nor the Cancel path reached the file
    // dialog.
    QCOMPARE(f.dialogs.fileRequests().size(), 1);

    f.dialogs.expectMessage(discard, DefaultMessageTitle, MessageAnswer::Yes);
    f.dialogs.expectMessage(SaveQuestion(a), WindowTitleText, MessageAnswer::No);
    f.dialogs.expectOpenFile(b);
    f.main.Menu_File_Open->trigger();
    QCOMPARE(UiFixture::lines(f.main.Combo_Topics), (QStringList{"1.別1", "2.別2"}));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom b.hl"));
    QCOMPARE(f.state->session.DocumentPath, b);
    // Opening b moves the replaced document's path into PreviousPath.
    QCOMPARE(f.state->session.PreviousPath, a);
    // No discarded what was changed.
    QCOMPARE(ReadDataFile(a).records.at(0).ItemText.str().trimmed(), QStringLiteral("見本1"));
    VERIFY_DIALOGS(f);
}

// Each kind of failure runs twice, with a 3-record file open and with no document. For example,
// "empty file, 3 entries" expects NoData under the window title, an emptied list, Store and Save
// disabled, Add enabled and Insert disabled.
void OpenAddTest::openFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("withList");   // a file of 3 records is open before
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<bool>("titled");
    QTest::addColumn<bool>("listKept");
    QTest::addColumn<bool>("storeEnabled");
    QTest::addColumn<bool>("saveEnabled");
    QTest::addColumn<bool>("addEnabled");

    for (const bool withList : {true, false}) {
        // Returns the row after kind and withList, so the remaining columns stream in declared
        // order: message, titled, listKept, storeEnabled, saveEnabled, addEnabled.
        auto row = [&](const char* kind) -> QTestData& {
            return QTest::addRow("%s, %s", kind, withList ? "3 entries" : "no document")
                   << QString::fromLatin1(kind) << withList;
        };
        // A cancel keeps the list; on an empty one it takes back the document commands.
        row("cancel") << QString() << false << true << withList << withList << withList;
        row("txt") << WrongType << false << true << withList << withList << withList;
        // A file without records leaves an empty list with Add available.
        row("empty file") << NoData << true << false << false << false << true;
        // A record without a system turns up after the count was taken.
        row("system 0") << NoData << true << false << true << true << withList;
        // A file that cannot be read is named with the reason, and empties the list.
        const QString unreadable = MessageOpenUnreadable + QStringLiteral("\r\n@path\r\n");
        // Save stays enabled whether or not a list was open before. Store and Add follow withList.
        row("unreadable") << unreadable + "it is a folder" << true << false << withList << true
                          << withList;
        // So does a FIFO or a device, at once: no reader waits on it.
        row("fifo") << unreadable + "not a regular file" << true << false << withList << true
                    << withList;
        row("device") << unreadable + "not a regular file" << true << false << withList << true
                      << withList;
    }
}

// Records the title, path, opened flag and shown lines from before the attempt. The failure row
// then decides whether each must be kept or reset.
void OpenAddTest::openFailures() {
    QFETCH(QString, kind);
    QFETCH(bool, withList);
    QFETCH(QString, message);
    QFETCH(bool, titled);
    QFETCH(bool, listKept);
    QFETCH(bool, storeEnabled);
    QFETCH(bool, saveEnabled);
    QFETCH(bool, addEnabled);

    UiFixture f;
    f.start();
    const QString three = f.writeSamples(QStringLiteral("three.hl"), 3);
    if (withList) {
        f.dialogs.expectOpenFile(three);
        f.main.Menu_File_Open->trigger();
    }
    const QString title = f.form->windowTitle();
    const QString path = f.state->session.DocumentPath;
    const std::int16_t opened = f.state->session.OpenedFromFile;
    const QStringList lines = UiFixture::lines(f.main.Combo1);
    // A value typed into data1 shows whether the fields are kept ("12" stays) or cleared (empty).
    f.main.data1->setText(QStringLiteral("12"));

    QString chosen;
    if (kind == "txt") {
        // notes.txt is never written. The test expects WrongType for the name alone.
        chosen = f.folder.filePath(QStringLiteral("notes.txt"));
    } else if (kind == "empty file") {
        chosen = f.folder.filePath(QStringLiteral("empty.hl"));
        // Opening for writing creates a zero-byte file. QFile closes it when it goes out of scope.
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == "system 0") {
        // Only record 2 gets System 0. Records 1 and 3 keep their sample System.
        chosen = f.writeSamples(QStringLiteral("zero.hl"), 3,
                                [](int n, ColorRecord& r) { r.System = n == 2 ? 0 : r.System; });
    } else if (kind == "unreadable") {
        chosen = f.folder.filePath(QStringLiteral("folder.hl"));
        // A directory named folder.hl is what the dialog answers.
        QVERIFY(QDir().mkpath(chosen));
    } else if (kind == "fifo" || kind == "device") {
        chosen = f.folder.filePath(kind + QStringLiteral(".hl"));
        // Makes a FIFO or a device node at the chosen name, as kind says, and fails the test if it
        // cannot.
        QVERIFY(test::MakeSpecialFile(chosen, kind));
    }
    // The discard question comes only when a list is open.
    if (withList)
        f.dialogs.expectMessage(QStringLiteral("現在編集中のデータがあります。開くとそのデータは"
                                               "失われます。構わず開きますか。"),
                                DefaultMessageTitle, MessageAnswer::Yes);
    // For "cancel", chosen stays empty, and an empty answer is how the dialog reports a cancel
    // (addFailures does the same).
    f.dialogs.expectOpenFile(chosen);
    // Only "cancel" has no message. titled picks WindowTitleText over DefaultMessageTitle.
    if (!message.isEmpty())
        f.dialogs.expectMessage(QString(message).replace(QStringLiteral("@path"), chosen),
                                titled ? WindowTitleText : DefaultMessageTitle);
    f.main.Menu_File_Open->trigger();

    // No failure changes the title or the document path, even when the list is emptied.
    QCOMPARE(f.form->windowTitle(), title);
    QCOMPARE(f.state->session.DocumentPath, path);
    // A kept list is still the document it was; an emptied one was opened from no file.
    QCOMPARE(f.state->session.OpenedFromFile, listKept ? opened : std::int16_t(0));
    QCOMPARE(f.main.Command3->text(), AddCaption);
    if (listKept) {
        // With no document the kept list is empty, so 0 records and 0 lines are expected.
        QCOMPARE(f.state->records.RecordCount(), lines.size());
        QCOMPARE(UiFixture::lines(f.main.Combo1), lines);
        QCOMPARE(f.main.data1->text(), QStringLiteral("12"));
    } else {
        QCOMPARE(f.state->records.RecordCount(), 0);
        QCOMPARE(f.main.Combo1->count(), 0);
        QCOMPARE(f.main.Label_Max->text(), QStringLiteral(" 0"));
        QCOMPARE(f.main.data1->text(), QString());
        // An emptied list leaves the placeholder "RGBHEX" in the hex field.
        QCOMPARE(f.main.dataRGB->text(), QStringLiteral("RGBHEX"));
    }
    QCOMPARE(f.main.Command3->isEnabled(), storeEnabled);
    QCOMPARE(f.main.Menu_File_Save->isEnabled(), saveEnabled);
    QCOMPARE(f.main.Menu_File_As->isEnabled(), saveEnabled);
    // Insert stays enabled after every failure except "empty file", but only when a list was open
    // before.
    QCOMPARE(f.main.Menu_Edit_Insert->isEnabled(), withList && kind != "empty file");
    QCOMPARE(f.main.Menu_File_Add->isEnabled(), addEnabled);
    VERIFY_DIALOGS(f);
}

// One record past capacity is written. Open keeps the first RecordCapacity records and warns with
// Ignored.
void OpenAddTest::openCutsAtCapacity() {
    UiFixture f;
    f.start();
    const QString path = f.writeSamples(QStringLiteral("big.hl"), RecordCapacity + 1);
    f.dialogs.expectOpenFile(path);
    f.dialogs.expectMessage(Ignored, DefaultMessageTitle);
    f.main.Menu_File_Open->trigger();
    QCOMPARE(f.state->records.RecordCount(), RecordCapacity);
    QCOMPARE(f.main.Label_Max->text(), QStringLiteral(" 32000"));
    QCOMPARE(f.main.Text1->text(), QStringLiteral("32000"));
    QCOMPARE(f.main.Combo1->count(), RecordCapacity);
    // The last kept entry is number 32000, at combo index RecordCapacity - 1.
    QCOMPARE(f.main.Combo1->itemText(RecordCapacity - 1), QStringLiteral("32000. R=0 G= 20 B= 30"));
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom big.hl"));
    // Full: appending is refused.
    f.dialogs.expectMessage(
        QStringLiteral("データの数が処理能力を超えてしまいます。その操作はできません。"),
        WindowTitleText);
    // With the list full, Store refuses to append, under WindowTitleText, and the count stays at
    // capacity.
    f.main.Command3->click();
    QCOMPARE(f.state->records.RecordCount(), RecordCapacity);
    VERIFY_DIALOGS(f);
}

using Floats = QList<float>;

void OpenAddTest::openCleansCorrections_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("storedContrast"); // in the settings file when Open runs
    QTest::addColumn<float>("storedBrightness");
    QTest::addColumn<Floats>("contrast"); // of entries 1 to 3 after Open
    QTest::addColumn<Floats>("brightness");
    QTest::addColumn<float>("settingsContrast"); // the mode-1 contrast after Open

    // Every entry takes the settings file's values as they are when Open runs.
    QTest::newRow("mode 1") << 1 << 12.0f << -7.0f << Floats{12, 12, 12} << Floats{-7, -7, -7}
                            << 12.0f;
    // Out of the dialog's ranges they count as 0, as at startup.
    QTest::newRow("mode 1, stored out of range")
        << 1 << 150.0f << -70.0f << Floats{0, 0, 0} << Floats{0, 0, 0} << 0.0f;
    // Each entry keeps its own, cleaned; the settings file is not read.
    QTest::newRow("mode 2") << 2 << 12.0f << -7.0f << Floats{0, 0, 30} << Floats{0, 0, -20} << 5.0f;
}

void OpenAddTest::openCleansCorrections() {
    QFETCH(int, mode);
    QFETCH(float, storedContrast);
    QFETCH(float, storedBrightness);
    QFETCH(Floats, contrast);
    QFETCH(Floats, brightness);
    QFETCH(float, settingsContrast);

    UiFixture f;
    // Written once before start, so startup reads contrast 5 and brightness 3. It is rewritten
    // after start, so only Open can see the second values: the mode-1 rows read 12, or 0 when out
    // of range.
    WriteSettings(f.folder.path(), mode, 5, 3);
    f.start();
    WriteSettings(f.folder.path(), mode, storedContrast, storedBrightness);
    // Per-entry file values, indexed with n - 1 because the callback counts from 1.
    const float fileContrast[] = {0.05f, 120, 30};
    const float fileBrightness[] = {60, -0.04f, -20};
    const float fileHue[] = {0.05f, 10.5f, -10};
    const QString path = f.writeSamples(QStringLiteral("c.hl"), 3, [&](int n, ColorRecord& r) {
        r.Contrast = fileContrast[n - 1];
        r.Brightness = fileBrightness[n - 1];
        r.HueCorrection = fileHue[n - 1];
    });
    f.dialogs.expectOpenFile(path);
    f.main.Menu_File_Open->trigger();

    QCOMPARE(f.state->records.RecordCount(), 3);
    for (int n = 1; n <= 3; ++n) {
        const ColorRecord& r = f.state->records[n];
        QCOMPARE(r.Contrast, contrast[n - 1]);
        QCOMPARE(r.Brightness, brightness[n - 1]);
    }
    // Hue is cleaned the same way in every mode: 0.05 and 10.5 become 0, and -10 is kept.
    QCOMPARE(f.state->records[1].HueCorrection, 0.0f);
    QCOMPARE(f.state->records[2].HueCorrection, 0.0f);
    QCOMPARE(f.state->records[3].HueCorrection, -10.0f);
    // Entry 3 is shown with its corrections in force.
    QCOMPARE(f.state->view.HueCorrection, -10.0f);
    QCOMPARE(f.state->view.Contrast, contrast[2]);
    QCOMPARE(f.state->view.Brightness, brightness[2]);
    QCOMPARE(f.state->view.SettingsContrast, settingsContrast);
    VERIFY_DIALOGS(f);
}

// For "5 to 31998", 31998 + 5 would be 32003, so only 2 fit and Ignored is expected, since 2 < 5.
// For "32768 to 10", the file holds one more record than 32767.
void OpenAddTest::add_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("added"); // records in the file
    QTest::addColumn<int>("after");

    QTest::newRow("2 to 3") << 3 << 2 << 5;
    QTest::newRow("5 to 31998") << 31998 << 5 << RecordCapacity;
    // More records than a 16-bit count holds are cut like any others.
    QTest::newRow("32768 to 10") << 10 << 32768 << RecordCapacity;
}

// Add appends the file's records after the existing ones, selects the last entry, and keeps the
// document's path and title.
void OpenAddTest::add() {
    QFETCH(int, before);
    QFETCH(int, added);
    QFETCH(int, after);

    UiFixture f;
    f.start();
    f.fill(before);
    const QString path = f.state->session.DocumentPath;
    const QString title = f.form->windowTitle();
    const QStringList values = UiFixture::lines(f.main.Combo1);
    const QStringList items = UiFixture::lines(f.main.Combo_Topics);
    const QString file =
        f.writeSamples(QStringLiteral("more.hl"), added, [](int n, ColorRecord& r) {
            r.ItemText = QStringLiteral("追加%1").arg(n);
            // The first added record's hue of 0.05 would be cleaned to 0 by Open (see
            // openCleansCorrections), but Add keeps it.
            r.HueCorrection = n == 1 ? 0.05f : 0;
        });
    f.dialogs.expectOpenFile(file);
    // Ignored is expected only when records were cut. For "2 to 3", 5 - 3 = 2 is not below 2, so
    // no message comes.
    if (after - before < added)
        f.dialogs.expectMessage(Ignored, DefaultMessageTitle);
    f.main.Menu_File_Add->trigger();

    QCOMPARE(f.state->records.RecordCount(), after);
    QCOMPARE(f.main.Label_Max->text(), SpacedNumberText(after));
    QCOMPARE(f.main.Text1->text(), QString::number(after));
    QCOMPARE(f.state->session.CurrentNumber, after);
    const QStringList newValues = UiFixture::lines(f.main.Combo1);
    const QStringList newItems = UiFixture::lines(f.main.Combo_Topics);
    QCOMPARE(newValues.size(), after);
    QCOMPARE(newValues.mid(0, before), values);
    QCOMPARE(newItems.mid(0, before), items);
    // Numbering carries on from before + 1, and the first sample shows R=1.
    QCOMPARE(newValues[before], QStringLiteral("%1. R=1 G= 20 B= 30").arg(before + 1));
    QCOMPARE(newItems[before], QStringLiteral("%1.追加1").arg(before + 1));
    // For "5 to 31998" the last item reads "32000.追加2": entry 32000, the second added record.
    QCOMPARE(newItems.last(), QStringLiteral("%1.追加%2").arg(after).arg(after - before));
    // Added corrections are taken as they are.
    QCOMPARE(f.state->records[before + 1].HueCorrection, 0.05f);
    QCOMPARE(f.main.Text_Topics->text(), QStringLiteral("追加%1").arg(after - before));
    // The document stays what it was.
    QCOMPARE(f.state->session.DocumentPath, path);
    QCOMPARE(f.form->windowTitle(), title);
    QCOMPARE(f.main.Command3->text(), AddCaption);
    QVERIFY(f.main.Command3->isEnabled());
    QVERIFY(f.main.Text1->isEnabled());
    for (QAction* a : {f.main.Menu_File_Doc, f.main.Menu_File_Write, f.main.Menu_Edit_Insert,
                       f.main.Menu_Edit_Correct, f.main.Menu_Edit_Delete, f.main.Menu_Edit_Lock,
                       f.main.Menu_Edit_Release})
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));

    // At capacity a further Add is refused under DefaultMessageTitle, whereas the Store refusal in
    // openCutsAtCapacity uses WindowTitleText.
    if (after == RecordCapacity) {
        f.dialogs.expectMessage(
            QStringLiteral("最大処理数を越えてしまいます。その操作はできません。"),
            DefaultMessageTitle);
        f.main.Menu_File_Add->trigger();
        QCOMPARE(f.state->records.RecordCount(), RecordCapacity);
    }
    VERIFY_DIALOGS(f);
}

// Each failed Add must leave the 3-entry list, its shown values, its count, its path and the
// caption exactly as fill made them.
void OpenAddTest::addFailures() {
    UiFixture f;
    f.start();
    f.fill(3);
    const QString path = f.state->session.DocumentPath;
    const QStringList values = UiFixture::lines(f.main.Combo1);
    auto unchanged = [&] {
        QCOMPARE(f.state->records.RecordCount(), 3);
        QCOMPARE(UiFixture::lines(f.main.Combo1), values);
        QCOMPARE(f.main.Label_Max->text(), QStringLiteral(" 3"));
        QCOMPARE(f.state->session.DocumentPath, path);
        QCOMPARE(f.main.Command3->text(), AddCaption);
    };

    // An empty answer is a cancelled dialog: no message comes and nothing changes.
    f.dialogs.expectOpenFile(QString());
    f.main.Menu_File_Add->trigger();
    unchanged();

    f.dialogs.expectOpenFile(f.folder.filePath(QStringLiteral("list.txt")));
    f.dialogs.expectMessage(WrongType, DefaultMessageTitle);
    f.main.Menu_File_Add->trigger();
    unchanged();

    const QString empty = f.folder.filePath(QStringLiteral("empty.hl"));
    QVERIFY(QFile(empty).open(QIODevice::WriteOnly));
    f.dialogs.expectOpenFile(empty);
    // Add shows NoData under WindowTitleText, as Open does.
    f.dialogs.expectMessage(NoData, WindowTitleText);
    f.main.Menu_File_Add->trigger();
    unchanged();

    f.dialogs.expectOpenFile(f.writeSamples(
        QStringLiteral("zero.hl"), 2, [](int n, ColorRecord& r) { r.System = n == 2 ? 0 : 5; }));
    f.dialogs.expectMessage(NoData, WindowTitleText);
    f.main.Menu_File_Add->trigger();
    unchanged();

    const QString folder = f.folder.filePath(QStringLiteral("folder.hl"));
    QVERIFY(QDir().mkpath(folder));
    // Unlike Open, Add expects no message for a folder.
    f.dialogs.expectOpenFile(folder);
    f.main.Menu_File_Add->trigger();
    unchanged();

    // A FIFO or a device adds nothing, at once.
    for (const QString& kind : {QStringLiteral("fifo"), QStringLiteral("device")}) {
        const QString special = f.folder.filePath(kind + QStringLiteral(".hl"));
        QVERIFY(test::MakeSpecialFile(special, kind));
        f.dialogs.expectOpenFile(special);
        f.main.Menu_File_Add->trigger();
        unchanged();
    }
    VERIFY_DIALOGS(f);
}

// Once Lock is triggered, Open and Add each show Locked and never reach the file dialog.
// Command3's caption changes from AddCaption to a save caption while the list is locked.
void OpenAddTest::lockedRefusesOpenAndAdd() {
    UiFixture f;
    f.start();
    f.fill(3);
    f.main.Menu_Edit_Lock->trigger();
    f.dialogs.expectMessage(Locked, WindowTitleText);
    f.main.Menu_File_Open->trigger();
    f.dialogs.expectMessage(Locked, WindowTitleText);
    f.main.Menu_File_Add->trigger();
    QVERIFY(f.dialogs.fileRequests().isEmpty());
    QCOMPARE(f.state->records.RecordCount(), 3);
    QCOMPARE(f.main.Command3->text(), QStringLiteral("値を保存　(&S)"));
    VERIFY_DIALOGS(f);
}

QTEST_MAIN(OpenAddTest)
#include "tst_openadd.moc"
