/*
 * Tests the main window's commands for editing entries: storing a new entry, inserting before the
 * current one, replacing it and deleting it. Each test builds a UiFixture, starts it and opens a
 * new document, optionally fills it with ThreeEntries, then types values into the fields. It
 * queues every message box it expects, in the order it should appear and with its answer, before
 * it triggers the command. It then checks the stored records, the value and item lists, the count
 * label, the typed fields and the corrections in force. Each test ends with VERIFY_DIALOGS against
 * the queued messages.
 */
#include "UiFixture.h"

using namespace hueloom;

namespace {

// The editing questions, the capacity message and some check failures carry this title, while
// EntryInvalid and NoEntries appear under the bare Untitled title. The expectations compare title
// and text exactly, including the \r\n breaks.
const QString Title = QStringLiteral("Hueloom ZenithⅡ");
const QString Untitled = QStringLiteral("Hueloom");
const QString EntryInvalid = QStringLiteral("値が誤っています。確認してください。");
const QString StoreInvalid =
    QStringLiteral("表色系の選択が誤っているか、値が許容範囲を超えています");
const QString Capacity =
    QStringLiteral("データの数が処理能力を超えてしまいます。その操作はできません。");
const QString NoEntries = QStringLiteral("データが入力されていません");
const QString AskInsert =
    QStringLiteral("表示されているデータを現在の位置に挿入します。\r\nよろしいですか");
const QString AskCorrect =
    QStringLiteral("表示されているデータを現在のデータに置き換えます。\r\nよろしいですか");
const QString AskDelete = QStringLiteral("表示されているデータを削除します。\r\nよろしいですか");

using Shown = QList<QPair<QString, QString>>;

// Three RGB entries 一 (10, 20, 30), 二 (40, 50, 60), 三 (70, 80, 90) typed and stored, each
// with its own corrections, and entry 2 chosen by its number.
void ThreeEntries(UiFixture& f) {
    // The fixture must be started and hold a new document before f.append can store anything.
    // Entry 1 keeps its default corrections so that entries 2 and 3 can be told apart by theirs.
    f.start();
    f.newDocument();
    f.append(SystemRGB, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
             QStringLiteral("一"));
    f.append(SystemRGB, QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60"),
             QStringLiteral("二"));
    f.append(SystemRGB, QStringLiteral("70"), QStringLiteral("80"), QStringLiteral("90"),
             QStringLiteral("三"));
    RecordList& r = f.state->records;
    r[2].Contrast = 7;
    r[2].Brightness = 3;
    r[2].HueCorrection = 1.5f;
    r[3].Contrast = 12;
    r[3].Brightness = -4;
    // Typing a number into Text1 selects that entry, and the item field then follows it. The check
    // confirms that entry 2 is current before any test edits it.
    f.main.Text1->setText(QStringLiteral("2"));
    QCOMPARE(f.main.Text_Topics->text(), QStringLiteral("二"));
}

// These are the list lines that the three entries give, with "R=" followed directly by its value
// and a space after "G=" and "B=". Tests whose command is cancelled or refused expect the lists to
// match them unchanged.
const QStringList ThreeValueLines = {"1. R=10 G= 20 B= 30", "2. R=40 G= 50 B= 60",
                                     "3. R=70 G= 80 B= 90"};
const QStringList ThreeItemLines = {"1.一", "2.二", "3.三"};

// Returns the item field and the three value fields, in that order. Stored texts come back padded
// to 10 characters, while texts typed with f.type stay as typed, so the expected lists show which
// of the two the window is displaying.
QStringList Fields(const MainControls& w) {
    return {w.Text_Topics->text(), w.data1->text(), w.data2->text(), w.data3->text()};
}

} // namespace

// Registering Shown as a metatype lets QTest use it as a data column of (text, title) message
// pairs.
Q_DECLARE_METATYPE(Shown)

class EditingTest : public QObject {
    Q_OBJECT
private slots:
    void appendThree();
    void appendInvalid_data();
    void appendInvalid();
    void insertAtTwo_data();
    void insertAtTwo();
    void insertFailingCheck();
    void correct_data();
    void correct();
    void correctOverflow();
    void deleteEntry_data();
    void deleteEntry();
    void deleteOnlyEntry();
    void emptyList_data();
    void emptyList();
    void capacity_data();
    void capacity();
};

// Before the first entry is stored, Save As, Print and Write are disabled and so is the number
// field. The first append enables all of them.
void EditingTest::appendThree() {
    UiFixture f;
    f.start();
    f.newDocument();
    MainControls& w = f.main;
    for (QAction* a : {w.Menu_File_As, w.Menu_File_Print, w.Menu_File_Write})
        QVERIFY(!a->isEnabled());
    QVERIFY(!w.Text1->isEnabled());

    f.append(SystemXYZ, QStringLiteral("41.24"), QStringLiteral("21.26"), QStringLiteral("1.93"),
             QStringLiteral("夕焼け"));
    QCOMPARE(f.state->records.RecordCount(), 1);
    QCOMPARE(w.Label_Max->text(), QStringLiteral(" 1"));
    QCOMPARE(UiFixture::lines(w.Combo1), QStringList{"1. X= 41.24 Y= 21.26 Z= 1.93"});
    QCOMPARE(UiFixture::lines(w.Combo_Topics), QStringList{"1.夕焼け"});
    QCOMPARE(f.state->session.CurrentNumber, 1);
    QCOMPARE(w.Text1->text(), QStringLiteral("1"));
    QVERIFY(w.Text1->isEnabled());
    QVERIFY(w.Command3->isEnabled());
    for (QAction* a : {w.Menu_File_As, w.Menu_File_Print, w.Menu_File_Write})
        QVERIFY(a->isEnabled());
    const ColorRecord& first = f.state->records[1];
    // The stored item is padded to 81 characters and each value to 10, and every record ends with
    // a CR LF pair.
    QCOMPARE(first.ItemText.str(), QStringLiteral("夕焼け").leftJustified(81));
    QCOMPARE(first.System, SystemXYZ);
    QCOMPARE(first.Value1.str(), QStringLiteral("41.24     "));
    // The stored hex text and R component match what the window shows for the entry just computed.
    QCOMPARE(first.HexText.str(), w.dataRGB->text());
    QCOMPARE(first.R, std::int16_t(w.dataR_100->text().toInt()));
    QCOMPARE(first.LineEnd.str(), QStringLiteral("\r\n"));

    f.append(SystemRGB, QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0"),
             QStringLiteral("橙"));
    f.append(SystemMunsell, QStringLiteral("5R"), QStringLiteral("4"), QStringLiteral("14"),
             QStringLiteral("赤"));
    QCOMPARE(f.state->records.RecordCount(), 3);
    QCOMPARE(w.Label_Max->text(), QStringLiteral(" 3"));
    QCOMPARE(UiFixture::lines(w.Combo1),
             (QStringList{"1. X= 41.24 Y= 21.26 Z= 1.93", "2. R=255 G= 128 B= 0",
                          "3. H=5R V= 4 C= 14"}));
    QCOMPARE(UiFixture::lines(w.Combo_Topics), (QStringList{"1.夕焼け", "2.橙", "3.赤"}));
    // The combo indexes are zero-based, so index 2 selects entry 3, the entry just appended.
    QCOMPARE(w.Combo1->currentIndex(), 2);
    QCOMPARE(w.Combo_Topics->currentIndex(), 2);
    QCOMPARE(w.Text1->text(), QStringLiteral("3"));
    QCOMPARE(f.state->session.CurrentNumber, 3);
    QCOMPARE(f.state->session.RefreshOnSelect, std::int16_t(1));
    // The fields hold the stored texts of the new entry.
    QCOMPARE(Fields(w), (QStringList{"赤", "5R        ", "4         ", "14        "}));
    QCOMPARE(w.Label_DATA->text(), QStringLiteral("HVC"));
    UiFixture::screenshot(w.window, QStringLiteral("mainwindow-entries"));

    // Going back to entry 2 shows it with its colour.
    w.Combo_Topics->setCurrentIndex(1);
    // Selecting item index 1 shows entry 2 again and recomputes its colour. The value 255, 128, 0
    // gives FF, 80, 00, which is FF8000.
    QCOMPARE(Fields(w), (QStringList{"橙", "255       ", "128       ", "0         "}));
    QCOMPARE(w.dataRGB->text(), QStringLiteral("FF8000"));
    VERIFY_DIALOGS(f);
}

// Each row lists the messages its invalid entry raises, in order, with their titles. A Munsell hue
// of 5RYR adds a hue message before the usual two. The L*a*b* row types 1 followed by 38 zeros as
// the first value.
void EditingTest::appendInvalid_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Shown>("messages");
    QTest::newRow("XYZ with Y below 0") << int(SystemXYZ) << QStringList{"50", "-5", "10"}
                                        << Shown{{EntryInvalid, Untitled}, {StoreInvalid, Title}};
    QTest::newRow("Munsell hue: three messages")
        << int(SystemMunsell) << QStringList{"5RYR", "4", "10"}
        << Shown{{QStringLiteral("色相が不正です"), Title},
                 {EntryInvalid, Untitled},
                 {StoreInvalid, Title}};
    QTest::newRow("L*a*b* whose conversion overflows")
        << int(SystemLab) << QStringList{"1" + QString(38, u'0'), "1", "1"}
        << Shown{{EntryInvalid, Untitled}, {StoreInvalid, Title}};
}

// A valid RGB entry is stored first so the test can show that the failed entry leaves the list and
// its numbering alone.
void EditingTest::appendInvalid() {
    QFETCH(int, system);
    QFETCH(QStringList, typed);
    QFETCH(Shown, messages);
    UiFixture f;
    f.start();
    f.newDocument();
    MainControls& w = f.main;
    f.append(SystemRGB, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
             QStringLiteral("前"));

    // The messages are queued before the append because they appear while the append runs.
    for (const auto& [text, title] : messages)
        f.dialogs.expectMessage(text, title);
    f.append(system, typed[0], typed[1], typed[2], QStringLiteral("誤"));
    QCOMPARE(f.state->records.RecordCount(), 1);
    QCOMPARE(w.Label_Max->text(), QStringLiteral(" 1"));
    QCOMPARE(UiFixture::lines(w.Combo1), QStringList{"1. R=1 G= 2 B= 3"});
    QCOMPARE(UiFixture::lines(w.Combo_Topics), QStringList{"1.前"});
    // After a failed append the invalid-entry flag is back at 0. This differs from a failed
    // correction, which leaves the flag at 1.
    QCOMPARE(f.state->EntryInvalid, std::int16_t(0));

    // The next valid entry takes the next number.
    f.append(SystemRGB, QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
             QStringLiteral("後"));
    QCOMPARE(UiFixture::lines(w.Combo1), (QStringList{"1. R=1 G= 2 B= 3", "2. R=4 G= 5 B= 6"}));
    QCOMPARE(UiFixture::lines(w.Combo_Topics), (QStringList{"1.前", "2.後"}));
    QCOMPARE(w.Label_Max->text(), QStringLiteral(" 2"));
    VERIFY_DIALOGS(f);
}

// Each row answers the insert question with OK or with Cancel.
void EditingTest::insertAtTwo_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// A blue value of 3.5 fails the value check, but the insert still stores the entry. The first
// EntryInvalid comes after the question, and the second comes when the new entry is shown again
// from the list.
void EditingTest::insertFailingCheck() {
    UiFixture f;
    ThreeEntries(f);
    MainControls& w = f.main;
    f.type(SystemRGB, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3.5"),
           QStringLiteral("誤"));
    // Stored all the same; shown again through the item list, it fails the check again.
    f.dialogs.expectMessage(AskInsert, Title);
    f.dialogs.expectMessage(EntryInvalid, Untitled);
    f.dialogs.expectMessage(EntryInvalid, Untitled);
    w.Menu_Edit_Insert->trigger();
    QCOMPARE(f.state->records.RecordCount(), 4);
    QCOMPARE(UiFixture::lines(w.Combo1),
             (QStringList{"1. R=10 G= 20 B= 30", "2. R=1 G= 2 B= 3.5", "3. R=40 G= 50 B= 60",
                          "4. R=70 G= 80 B= 90"}));
    QCOMPARE(UiFixture::lines(w.Combo_Topics), (QStringList{"1.一", "2.誤", "3.二", "4.三"}));
    QCOMPARE(w.Combo1->currentIndex(), 1);
    QCOMPARE(Fields(w), (QStringList{"誤", "1         ", "2         ", "3.5       "}));
    // Nothing was computed for it: it is stored black.
    const ColorRecord& stored = f.state->records[2];
    QCOMPARE(stored.HexText.str(), QStringLiteral("000000"));
    QCOMPARE(QList<int>({stored.R, stored.G, stored.B}), (QList<int>{0, 0, 0}));
    // And no other entry's colour stands beside it.
    QCOMPARE(w.dataRGB->text(), QStringLiteral("RGBHEX"));
    QCOMPARE(w.Pict_Color0->color(), w.window->ButtonFaceColor());
    VERIFY_DIALOGS(f);
}

// ThreeEntries leaves entry 2 current, so the insert puts the new entry at position 2. Setting
// view.Contrast to 33 shows which corrections the new entry takes.
void EditingTest::insertAtTwo() {
    QFETCH(bool, ok);
    UiFixture f;
    ThreeEntries(f);
    MainControls& w = f.main;
    f.type(SystemRGB, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
           QStringLiteral("新"));
    f.state->view.Contrast = 33;

    f.dialogs.expectMessage(AskInsert, Title, ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
    w.Menu_Edit_Insert->trigger();
    // The first recorded message is the insert question, and it must offer OK and Cancel.
    QCOMPARE(f.dialogs.messages().value(0).buttons, MessageButtons::OkCancel);
    if (ok) {
        QCOMPARE(f.state->records.RecordCount(), 4);
        // After an insert the count label has no leading space, unlike the " 3" left by append or
        // by a cancelled command. The checks compare the label text exactly.
        QCOMPARE(w.Label_Max->text(), QStringLiteral("4"));
        QCOMPARE(UiFixture::lines(w.Combo1),
                 (QStringList{"1. R=10 G= 20 B= 30", "2. R=1 G= 2 B= 3", "3. R=40 G= 50 B= 60",
                              "4. R=70 G= 80 B= 90"}));
        QCOMPARE(UiFixture::lines(w.Combo_Topics), (QStringList{"1.一", "2.新", "3.二", "4.三"}));
        QCOMPARE(w.Text1->text(), QStringLiteral("2"));
        QCOMPARE(f.state->session.CurrentNumber, 2);
        QCOMPARE(w.Combo1->currentIndex(), 1);
        QCOMPARE(w.Combo_Topics->currentIndex(), 1);
        QCOMPARE(Fields(w), (QStringList{"新", "1         ", "2         ", "3         "}));
        // The entry 1, 2, 3 gives the hex 01, 02, 03, which is 010203. The window shows it and it
        // is stored for the new entry.
        QCOMPARE(w.dataRGB->text(), QStringLiteral("010203"));
        const RecordList& r = f.state->records;
        QCOMPARE(r[2].HexText.str(), QStringLiteral("010203"));
        // The inserted entry takes the corrections in force (Contrast 33). The entries after it
        // shift up by one index and keep their own corrections.
        QCOMPARE(r[2].Contrast, 33.0f);
        QCOMPARE(r[3].Contrast, 7.0f); // the former entry 2 moved up whole
        QCOMPARE(r[3].HueCorrection, 1.5f);
        QCOMPARE(r[4].Contrast, 12.0f);
        // The corrections in force are those of the last entry.
        QCOMPARE(f.state->view.Contrast, 12.0f);
        QCOMPARE(f.state->view.Brightness, -4.0f);
    } else {
        QCOMPARE(f.state->records.RecordCount(), 3);
        QCOMPARE(w.Label_Max->text(), QStringLiteral(" 3"));
        QCOMPARE(UiFixture::lines(w.Combo1), ThreeValueLines);
        QCOMPARE(UiFixture::lines(w.Combo_Topics), ThreeItemLines);
        // The current entry is back on screen, with its corrections.
        QCOMPARE(Fields(w), (QStringList{"二", "40", "50", "60"}));
        // Cancelling shows entry 2 again with its own colour. The value 40, 50, 60 gives 28, 32,
        // 3C, which is 28323C, and the view takes back entry 2's corrections of 7, 3 and 1.5.
        QCOMPARE(w.dataRGB->text(), QStringLiteral("28323C"));
        QCOMPARE(f.state->view.Contrast, 7.0f);
        QCOMPARE(f.state->view.Brightness, 3.0f);
        QCOMPARE(f.state->view.HueCorrection, 1.5f);
        QCOMPARE(f.state->session.CurrentNumber, 2);
    }
    VERIFY_DIALOGS(f);
}

// A blue value of 7 passes the check and 7.5 fails it. The third row answers OK to a correction
// that will fail.
void EditingTest::correct_data() {
    QTest::addColumn<QString>("blue");
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << "7" << true;
    QTest::newRow("Cancel") << "7" << false;
    QTest::newRow("OK with values that fail the check") << "7.5" << true;
}

// Correct replaces entry 2 in place, so the count stays at 3 in every row.
void EditingTest::correct() {
    QFETCH(QString, blue);
    QFETCH(bool, ok);
    UiFixture f;
    ThreeEntries(f);
    MainControls& w = f.main;
    f.type(SystemRGB, QStringLiteral("5"), QStringLiteral("6"), blue, QStringLiteral("改"));
    const bool valid = blue == QStringLiteral("7");
    f.state->view.Contrast = 33;

    f.dialogs.expectMessage(AskCorrect, Title, ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
    // With an invalid value, EntryInvalid follows the OK answer. With Cancel the command stops at
    // the question, so nothing follows it.
    if (!valid)
        f.dialogs.expectMessage(EntryInvalid, Untitled);
    w.Menu_Edit_Correct->trigger();
    QCOMPARE(f.dialogs.messages().value(0).buttons, MessageButtons::OkCancel);
    QCOMPARE(f.state->records.RecordCount(), 3);
    QCOMPARE(w.Label_Max->text(), QStringLiteral(" 3"));
    const ColorRecord& second = f.state->records[2];
    if (!ok) {
        QCOMPARE(UiFixture::lines(w.Combo1), ThreeValueLines);
        QCOMPARE(UiFixture::lines(w.Combo_Topics), ThreeItemLines);
        QCOMPARE(Fields(w), (QStringList{"二", "40", "50", "60"}));
        QCOMPARE(w.dataRGB->text(), QStringLiteral("28323C"));
        QCOMPARE(f.state->view.Contrast, 7.0f);
        // Cancel leaves the stored value in its padded form, even though the fields show the
        // entry's texts without padding.
        QCOMPARE(second.Value1.str(), QStringLiteral("40        "));
    } else if (valid) {
        QCOMPARE(UiFixture::lines(w.Combo1),
                 (QStringList{"1. R=10 G= 20 B= 30", "2. R=5 G= 6 B= 7", "3. R=70 G= 80 B= 90"}));
        QCOMPARE(UiFixture::lines(w.Combo_Topics), (QStringList{"1.一", "2.改", "3.三"}));
        QCOMPARE(w.Combo1->currentIndex(), 1);
        QCOMPARE(w.Combo_Topics->currentIndex(), 1);
        QCOMPARE(Fields(w), (QStringList{"改", "5         ", "6         ", "7         "}));
        QCOMPARE(w.dataRGB->text(), QStringLiteral("050607"));
        QCOMPARE(second.HexText.str(), QStringLiteral("050607"));
        // A valid correction takes the corrections in force (33), just as an insert does.
        QCOMPARE(second.Contrast, 33.0f);
    } else {
        // Stored as typed, keeping the entry's previous colour; no line is selected.
        QCOMPARE(UiFixture::lines(w.Combo1),
                 (QStringList{"1. R=10 G= 20 B= 30", "2. R=5 G= 6 B= 7.5", "3. R=70 G= 80 B= 90"}));
        QCOMPARE(UiFixture::lines(w.Combo_Topics), (QStringList{"1.一", "2.改", "3.三"}));
        QCOMPARE(w.Combo1->currentIndex(), -1);
        QCOMPARE(w.Combo_Topics->currentIndex(), -1);
        QCOMPARE(Fields(w), (QStringList{"改", "5", "6", "7.5"}));
        QCOMPARE(second.Value3.str(), QStringLiteral("7.5       "));
        QCOMPARE(second.HexText.str(), QStringLiteral("28323C"));
        QCOMPARE(second.B, std::int16_t(60));
        // The invalid-entry flag stays at 1 after this correction.
        QCOMPARE(f.state->EntryInvalid, std::int16_t(1));
    }
    VERIFY_DIALOGS(f);
}

// The L*a*b* value of 1 followed by 38 zeros makes the conversion fail only once Correct runs. The
// view's Contrast and Brightness are set to non-zero values so that their reset shows in the
// stored entry.
void EditingTest::correctOverflow() {
    UiFixture f;
    ThreeEntries(f);
    MainControls& w = f.main;
    const QString huge = "1" + QString(38, u'0');
    f.type(SystemLab, huge, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("大"));
    f.state->view.Contrast = 33;
    f.state->view.Brightness = 20;

    f.dialogs.expectMessage(AskCorrect, Title);
    f.dialogs.expectMessage(EntryInvalid, Untitled);
    w.Menu_Edit_Correct->trigger();
    // Stored as typed with the corrections reset and the entry's previous colour, like an
    // entry that fails the check: no line is selected afterwards.
    const ColorRecord& second = f.state->records[2];
    QCOMPARE(second.System, SystemLab);
    // Only the first 10 characters of the value are stored, while the field still shows the full
    // 39-character text.
    QCOMPARE(second.Value1.str(), huge.left(10));
    QCOMPARE(second.Contrast, 0.0f);
    QCOMPARE(second.Brightness, 0.0f);
    QCOMPARE(second.HexText.str(), QStringLiteral("28323C"));
    QCOMPARE(w.Combo1->currentIndex(), -1);
    QCOMPARE(Fields(w), (QStringList{"大", huge, "1", "1"}));
    // The window shows no colour beside values that have none.
    QCOMPARE(w.dataRGB->text(), QStringLiteral("RGBHEX"));
    VERIFY_DIALOGS(f);
}

// cur is the entry made current before Delete, and after is the current number expected
// afterwards. Deleting entry 3 moves the current number to 2. Deleting entry 1 keeps number 1,
// which now holds the former entry 2 (二).
void EditingTest::deleteEntry_data() {
    QTest::addColumn<int>("cur");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("fields"); // shown afterwards
    QTest::addColumn<int>("after");          // CurrentNumber afterwards
    QTest::newRow("the last, OK") << 3 << true
                                  << QStringList{"1. R=10 G= 20 B= 30", "2. R=40 G= 50 B= 60"}
                                  << QStringList{"1.一", "2.二"}
                                  << QStringList{"二", "40        ", "50        ", "60        "}
                                  << 2;
    QTest::newRow("the first, OK")
        << 1 << true << QStringList{"1. R=40 G= 50 B= 60", "2. R=70 G= 80 B= 90"}
        << QStringList{"1.二", "2.三"}
        << QStringList{"二", "40        ", "50        ", "60        "} << 1;
    QTest::newRow("the last, Cancel") << 3 << false << ThreeValueLines << ThreeItemLines
                                      << QStringList{"三", "70", "80", "90"} << 3;
}

// A half-typed draft sits in the fields when Delete runs. After OK it is replaced by the new
// current entry's stored texts. After Cancel the fields show entry 3's texts without padding.
void EditingTest::deleteEntry() {
    QFETCH(int, cur);
    QFETCH(bool, ok);
    QFETCH(QStringList, values);
    QFETCH(QStringList, items);
    QFETCH(QStringList, fields);
    QFETCH(int, after);
    UiFixture f;
    ThreeEntries(f);
    MainControls& w = f.main;
    w.Text1->setText(QString::number(cur));
    f.type(SystemRGB, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
           QStringLiteral("書きかけ"));
    f.state->view.Contrast = 33;

    f.dialogs.expectMessage(AskDelete, Title, ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
    w.Menu_Edit_Delete->trigger();
    QCOMPARE(f.dialogs.messages().value(0).buttons, MessageButtons::OkCancel);
    QCOMPARE(f.state->records.RecordCount(), values.size());
    // A delete leaves the count label without a leading space, just as an insert does.
    QCOMPARE(w.Label_Max->text(), ok ? QStringLiteral("2") : QStringLiteral(" 3"));
    QCOMPARE(UiFixture::lines(w.Combo1), values);
    QCOMPARE(UiFixture::lines(w.Combo_Topics), items);
    QCOMPARE(Fields(w), fields);
    QCOMPARE(f.state->session.CurrentNumber, after);
    if (ok) {
        QCOMPARE(w.Text1->text(), QString::number(after));
        QCOMPARE(w.Combo1->currentIndex(), after - 1);
        QCOMPARE(w.Combo_Topics->currentIndex(), after - 1);
    }
    // After OK the colour shown is that of the new current entry, 40, 50, 60, which gives 28323C.
    // After Cancel it is entry 3's 70, 80, 90, which gives 46, 50, 5A, that is 46505A.
    QCOMPARE(w.dataRGB->text(), ok ? QStringLiteral("28323C") : QStringLiteral("46505A"));
    // Delete leaves the corrections in force alone.
    QCOMPARE(f.state->view.Contrast, 33.0f);
    VERIFY_DIALOGS(f);
}

// Deleting the only entry empties both lists and sets the current number to 0. The fields still
// show the deleted entry's stored texts.
void EditingTest::deleteOnlyEntry() {
    UiFixture f;
    f.start();
    f.newDocument();
    MainControls& w = f.main;
    f.append(SystemRGB, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
             QStringLiteral("唯一"));
    f.dialogs.expectMessage(AskDelete, Title);
    w.Menu_Edit_Delete->trigger();
    QCOMPARE(f.state->records.RecordCount(), 0);
    QCOMPARE(w.Label_Max->text(), QStringLiteral("0"));
    QCOMPARE(w.Combo1->count(), 0);
    QCOMPARE(w.Combo_Topics->count(), 0);
    QCOMPARE(w.Combo1->currentIndex(), -1);
    QCOMPARE(f.state->session.CurrentNumber, 0);
    QCOMPARE(Fields(w), (QStringList{"唯一", "10        ", "20        ", "30        "}));

    // The empty list refuses the next delete, and takes a new entry as number 1.
    f.dialogs.expectMessage(NoEntries, Untitled);
    w.Menu_Edit_Delete->trigger();
    // The next append after the list is emptied starts again at number 1.
    f.append(SystemRGB, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
             QStringLiteral("次"));
    QCOMPARE(UiFixture::lines(w.Combo1), QStringList{"1. R=1 G= 2 B= 3"});
    QCOMPARE(w.Label_Max->text(), QStringLiteral(" 1"));
    VERIFY_DIALOGS(f);
}

// Each row names a command by its QAction object name.
void EditingTest::emptyList_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("insert") << "Menu_Edit_Insert";
    QTest::newRow("correct") << "Menu_Edit_Correct";
    QTest::newRow("delete") << "Menu_Edit_Delete";
}

// The three commands stay enabled on an empty list but refuse to run, with NoEntries. The typed
// fields are left exactly as typed.
void EditingTest::emptyList() {
    QFETCH(QString, command);
    UiFixture f;
    f.start();
    f.newDocument();
    f.type(SystemRGB, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
           QStringLiteral("空"));
    QAction* action = f.form->findChild<QAction*>(command);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    f.dialogs.expectMessage(NoEntries, Untitled);
    action->trigger();
    QCOMPARE(f.state->records.RecordCount(), 0);
    QCOMPARE(f.main.Combo1->count(), 0);
    QCOMPARE(Fields(f.main), (QStringList{"空", "1", "2", "3"}));
    VERIFY_DIALOGS(f);
}

// The rows sit one below RecordCapacity and at it. The counts checked below take that capacity to
// be 32000.
void EditingTest::capacity_data() {
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("before");
    QTest::newRow("append at 31999") << false << 31999;
    QTest::newRow("append at 32000") << false << 32000;
    QTest::newRow("insert at 31999") << true << 31999;
    QTest::newRow("insert at 32000") << true << 32000;
}

// f.fill puts the given number of entries into the list before the new entry is typed.
void EditingTest::capacity() {
    QFETCH(bool, insert);
    QFETCH(int, before);
    UiFixture f;
    f.start();
    f.fill(before);
    MainControls& w = f.main;
    QCOMPARE(w.Combo1->count(), before);
    f.type(SystemRGB, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
           QStringLiteral("最後"));
    // The list refuses only when it is already full. The capacity message then comes in place of
    // the insert question, so no question is asked.
    const bool refused = before == RecordCapacity;
    if (refused)
        f.dialogs.expectMessage(Capacity, Title);
    else if (insert)
        f.dialogs.expectMessage(AskInsert, Title);
    // An append goes through the Command3 button, while an insert goes through its menu action.
    if (insert)
        w.Menu_Edit_Insert->trigger();
    else
        w.Command3->click();

    QCOMPARE(f.state->records.RecordCount(), 32000);
    QCOMPARE(w.Combo1->count(), 32000);
    QCOMPARE(w.Combo_Topics->count(), 32000);
    if (refused) {
        QCOMPARE(w.Label_Max->text(), QStringLiteral(" 32000"));
        QCOMPARE(Fields(w), (QStringList{"最後", "1", "2", "3"}));
        // When refused, the last line is still the 32000th filled entry, and the typed fields keep
        // their unpadded text.
        QCOMPARE(w.Combo1->itemText(31999), QStringLiteral("32000. R=0 G= 20 B= 30"));
    } else {
        QCOMPARE(w.Label_Max->text(), insert ? QStringLiteral("32000") : QStringLiteral(" 32000"));
        // An insert on the full-minus-one list lands at 31999 and pushes the former last entry to
        // 32000. An append lands at 32000. The combo lookup subtracts 1 because its indexes are
        // zero-based.
        const int at = insert ? 31999 : 32000;
        QCOMPARE(w.Combo_Topics->itemText(at - 1), QStringLiteral("%1.最後").arg(at));
        QCOMPARE(f.state->session.CurrentNumber, at);
        QCOMPARE(w.Text1->text(), QString::number(at));
    }
    VERIFY_DIALOGS(f);
}

// QTEST_MAIN supplies main() for the test, and including the .moc file compiles the meta-object
// code that Q_OBJECT needs for a class declared in this .cpp file.
QTEST_MAIN(EditingTest)
#include "tst_editing.moc"
