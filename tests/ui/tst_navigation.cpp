/*
 * Drives the main window through a UiFixture to check how entries are displayed, chosen by number
 * or from the two lists, rejected when invalid, and cleared. Each test builds a fixture, calls
 * start, and usually fills a document with fill(n) or newDocument and append. Every message a step
 * should raise is queued on f.dialogs before that step, and each test ends with VERIFY_DIALOGS.
 * VerifyShowsSample and VerifyShowsNoColour bundle the checks for an entry in the fields and for
 * the colourless state, and VerifyShowsNoColour also exercises both copy buttons.
 */
#include "Fixtures.h"
#include "UiFixture.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QStyle>

using namespace hueloom;

namespace {

// Title is the caption expected on most messages; Untitled is the one the invalid-value message
// carries.
const QString Title = QStringLiteral("Hueloom ZenithⅡ");
const QString Untitled = QStringLiteral("Hueloom");

// A message as the scenario expects it: text and title.
using Shown = QList<QPair<QString, QString>>;

// Fields of the window hold entry n of a document made by UiFixture::fill.
void VerifyShowsSample(UiFixture& f, int n) {
    // The value boxes hold their text padded with blanks to ten characters, and data1 holds n %
    // 256. Both lists are indexed from 0 while entries count from 1, hence n - 1.
    const MainControls& w = f.main;
    QCOMPARE(w.Text_Topics->text(), QStringLiteral("見本%1").arg(n));
    QCOMPARE(w.data1->text(), QString::number(n % 256).leftJustified(10));
    QCOMPARE(w.data2->text(), QStringLiteral("20        "));
    QCOMPARE(w.data3->text(), QStringLiteral("30        "));
    QCOMPARE(w.Text1->text(), QString::number(n));
    QCOMPARE(f.state->session.CurrentNumber, n);
    QCOMPARE(w.Combo1->currentIndex(), n - 1);
    QCOMPARE(w.Combo_Topics->currentIndex(), n - 1);
    QCOMPARE(w.Label_DATA->text(), QStringLiteral("RGB"));
    // Each box shows the start of its value, not the fill blanks at its end.
    for (const QLineEdit* box : {w.data1, w.data2, w.data3})
        QCOMPARE(box->cursorPosition(), 0);
}

// The window shows no colour, as Clear_All leaves it: design captions, both swatches in the
// window's own colour, no gamut mark. The colour copy takes that colour; the value copy has
// no display to describe and asks for one, leaving the clipboard alone.
void VerifyShowsNoColour(UiFixture& f) {
    // The design captions stand where hex and decimal values would be, and ColorValueText is
    // rebuilt from the face colour itself.
    const MainControls& w = f.main;
    QCOMPARE(w.dataRGB->text(), QStringLiteral("RGBHEX"));
    QCOMPARE(w.dataR_100->text(), QStringLiteral("R10"));
    QCOMPARE(w.dataG_100->text(), QStringLiteral("G10"));
    QCOMPARE(w.dataB_100->text(), QStringLiteral("B10"));
    const QColor face = w.window->ButtonFaceColor();
    QCOMPARE(w.Pict_Color0->color(), face);
    QCOMPARE(w.Pict_Color1->color(), face);
    QVERIFY(!w.Label_Gamut->isVisible());
    QCOMPARE(w.Label_Gamut->toolTip(), QString());
    QCOMPARE(f.state->rgb.ColorValueText, ColorValueTextOf(face));

    // Command2, the colour copy, must put an image of the face colour on the clipboard, checked at
    // two opposite corners.
    QClipboard* clipboard = QGuiApplication::clipboard();
    w.Command2->click();
    const QImage copied = clipboard->image();
    QVERIFY(!copied.isNull());
    QCOMPARE(copied.pixelColor(0, 0).rgb(), face.rgb());
    QCOMPARE(copied.pixelColor(copied.width() - 1, copied.height() - 1).rgb(), face.rgb());
    // The sentinel text is placed first so that, after the value copy, an unchanged clipboard
    // proves nothing was written; its message is queued before the click.
    const QString sentinel = QStringLiteral("left by another program");
    clipboard->setText(sentinel);
    f.dialogs.expectMessage(QStringLiteral("色の表示を行ってください"), Title);
    w.Command1->click();
    QCOMPARE(clipboard->text(), sentinel);
}

} // namespace

// Registering Shown lets QTest::addColumn<Shown> and QFETCH carry the list of expected messages.
Q_DECLARE_METATYPE(Shown)

class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void displayRequest_data();
    void displayRequest();
    void invalidEntryShowsNoColour_data();
    void invalidEntryShowsNoColour();
    void checkFailingEntryOfAFile();
    void goToByNumber_data();
    void goToByNumber();
    void typeNumberDigitByDigit();
    void chooseFromList_data();
    void chooseFromList();
    void sameSelectionDoesNothing();
    void chosenEntryLoadsCorrections_data();
    void chosenEntryLoadsCorrections();
    void chosenEntrySelectsItsSystem();
    void storedInvalidEntryChosen();
    void itemLengthRule_data();
    void itemLengthRule();
    void caretGoesToStart();
    void clearAll();
    void listPopupsShowWholeLines();
};

// Each row gives the system, the typed texts, the texts expected back in the boxes, and the
// expected hex and decimal RGB. Full-width digits, points and letters are expected back in
// half-width form.
void NavigationTest::displayRequest_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QStringList>("decimal");
    QTest::newRow("XYZ white typed full-width")
        << int(SystemXYZ) << QStringList{"９５．０４４４", "１００", "１０８．９８１４"}
        << QStringList{"95.0444", "100", "108.9814"} << "FFFFFF"
        << QStringList{"255", "255", "255"};
    QTest::newRow("L*a*b* grey") << int(SystemLab) << QStringList{"50", "0", "0"}
                                 << QStringList{"50", "0", "0"} << "767676"
                                 << QStringList{"118", "118", "118"};
    QTest::newRow("RGB") << int(SystemRGB) << QStringList{"255", "128", "0"}
                         << QStringList{"255", "128", "0"} << "FF8000"
                         << QStringList{"255", "128", "0"};
    // The colour itself is the engine's; here the rewritten notation matters.
    QTest::newRow("Munsell typed full-width")
        << int(SystemMunsell) << QStringList{"５Ｒ", "４", "１０"} << QStringList{"5R", "4", "10"}
        << QString() << QStringList();
}

// An empty hex or decimal column, as in the Munsell row, is filled from ComputeDisplayColor on a
// copy of the view settings, so that row checks only the rewritten notation and the window's
// agreement with the engine.
void NavigationTest::displayRequest() {
    QFETCH(int, system);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, hex);
    QFETCH(QStringList, decimal);
    UiFixture f;
    f.start();
    MainControls& w = f.main;
    f.type(system, typed[0], typed[1], typed[2]);
    w.Command_D->click();

    QCOMPARE(QStringList({w.data1->text(), w.data2->text(), w.data3->text()}), shown);
    ViewSettings view = f.state->view;
    const DisplayResult expected = ComputeDisplayColor(view, {shown[0], shown[1], shown[2]});
    if (hex.isEmpty()) {
        hex = expected.rgb.HexText;
        decimal = QStringList{QString::number(expected.rgb.R), QString::number(expected.rgb.G),
                              QString::number(expected.rgb.B)};
    }
    QCOMPARE(expected.rgb.HexText, hex);
    QCOMPARE(w.dataRGB->text(), hex);
    QCOMPARE(QStringList({w.dataR_100->text(), w.dataG_100->text(), w.dataB_100->text()}), decimal);
    QCOMPARE(f.state->rgb.HexText, hex);
    // ColorValueText is "&h" followed by the hex pairs in reverse order, blue first: FF8000 gives
    // "&h0080FF".
    QCOMPARE(f.state->rgb.ColorValueText,
             QStringLiteral("&h") + hex.mid(4, 2) + hex.mid(2, 2) + hex.left(2));
    QCOMPARE(w.Pict_Color0->color(),
             QColor(decimal[0].toInt(), decimal[1].toInt(), decimal[2].toInt()));
    QCOMPARE(f.state->view.WhitePoint, QStringLiteral("D65"));
    // The options were brought in line without being shown.
    OptionControls& o = f.options;
    QVERIFY(o.dialog->isHidden());
    // Text1 and Text3 are the contrast and brightness boxes, both 0 here, and SyncOnly is back at
    // 0 after the update.
    QCOMPARE(o.gam->text(), QStringLiteral("2.2"));
    QCOMPARE(o.Text1->text(), QStringLiteral("0"));
    QCOMPARE(o.Text3->text(), QStringLiteral("0"));
    QCOMPARE(o.Text_Height->text(), QStringLiteral("20"));
    QCOMPARE(o.dialog->SyncOnly, std::int16_t(0));
    VERIFY_DIALOGS(f);
}

// Each row gives a system, typed values, and the messages in the order they should appear. A
// Munsell failure raises its own message first, then the general invalid-value one. The last row
// types 1 followed by 38 zeros.
void NavigationTest::invalidEntryShowsNoColour_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<Shown>("messages");
    const QPair<QString, QString> invalid{QStringLiteral("値が誤っています。確認してください。"),
                                          Untitled};
    QTest::newRow("letters in XYZ")
        << int(SystemXYZ) << QStringList{"50", "abc", "10"} << Shown{invalid};
    QTest::newRow("XYZ Y not positive")
        << int(SystemXYZ) << QStringList{"50", "-5", "10"} << Shown{invalid};
    QTest::newRow("RGB with a point")
        << int(SystemRGB) << QStringList{"255", "255", "255.0"} << Shown{invalid};
    QTest::newRow("Munsell hue family")
        << int(SystemMunsell) << QStringList{"5PR", "4", "10"}
        << Shown{{QStringLiteral("色相が不正です"), Title}, invalid};
    QTest::newRow("Munsell value")
        << int(SystemMunsell) << QStringList{"5R", "11", "10"}
        << Shown{{QStringLiteral("明度または彩度が不正です"), Title}, invalid};
    // Passes the check, but its colour cannot be computed.
    QTest::newRow("L*a*b* past the single range in the conversion")
        << int(SystemLab) << QStringList{"1" + QString(38, u'0'), "1", "1"} << Shown{invalid};
}

void NavigationTest::invalidEntryShowsNoColour() {
    QFETCH(int, system);
    QFETCH(QStringList, typed);
    QFETCH(Shown, messages);
    UiFixture f;
    f.start();
    MainControls& w = f.main;
    // A colour outside the gamut first, so that its mark is on show.
    f.type(SystemLab, QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("-100"));
    w.Command_D->click();
    // Lab (50, 100, -100) gives B500FF with the gamut mark shown, so VerifyShowsNoColour later
    // proves the mark is taken away.
    QCOMPARE(w.dataRGB->text(), QStringLiteral("B500FF"));
    QVERIFY(w.Label_Gamut->isVisible());

    f.type(system, typed[0], typed[1], typed[2]);
    // The messages are queued in order before the click that raises them.
    for (const auto& [text, title] : messages)
        f.dialogs.expectMessage(text, title);
    w.Command_D->click();
    // The entry is flagged invalid, and the boxes keep the typed texts as they were.
    QCOMPARE(f.state->EntryInvalid, std::int16_t(1));
    QCOMPARE(QStringList({w.data1->text(), w.data2->text(), w.data3->text()}), typed);
    VerifyShowsNoColour(f);

    // The next colour shown is copied whole again.
    f.type(SystemRGB, QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0"));
    w.Command_D->click();
    QCOMPARE(w.dataRGB->text(), QStringLiteral("FF8000"));
    w.Command1->click();
    // The value copy writes one CRLF-terminated line per value and a summary line with hex and
    // decimal.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("R= 255\r\nG= 128\r\nB= 0\r\nRGB=FF8000(R= 255, G= 128, B= 0)\r\n"));
    VERIFY_DIALOGS(f);
}

void NavigationTest::checkFailingEntryOfAFile() {
    UiFixture f;
    f.start();
    MainControls& w = f.main;
    // The fixture is copied into the temporary folder so that opening works on a copy. The
    // dialog's file choice and both messages are queued before the menu is triggered.
    const QString path = f.folder.filePath(QStringLiteral("check_mixed.hl"));
    QVERIFY(QFile::copy(test::FixturePath(QStringLiteral("check_mixed.hl")), path));
    // Opening shows the last entry, whose Munsell hue fails.
    f.dialogs.expectOpenFile(path);
    f.dialogs.expectMessage(QStringLiteral("色相が不正です"), Title);
    f.dialogs.expectMessage(QStringLiteral("値が誤っています。確認してください。"), Untitled);
    w.Menu_File_Open->trigger();
    QCOMPARE(f.state->records.RecordCount(), 4);

    // No. 1, beyond the display's gamut, then No. 2, whose Y is negative.
    w.Combo1->setCurrentIndex(0);
    // Entry 1 has a colour but lies outside the gamut, so the mark shows; entry 2 then raises only
    // the general message, with no Munsell-specific one.
    QCOMPARE(w.dataRGB->text(), QStringLiteral("FF000E"));
    QVERIFY(w.Label_Gamut->isVisible());
    f.dialogs.expectMessage(QStringLiteral("値が誤っています。確認してください。"), Untitled);
    w.Combo1->setCurrentIndex(1);
    QCOMPARE(w.Text_Topics->text(), QStringLiteral("負のY"));
    QCOMPARE(w.data2->text().trimmed(), QStringLiteral("-5"));
    VerifyShowsNoColour(f);
    // Its stored colour is not touched.
    QCOMPARE(f.state->records[2].HexText.str(), QStringLiteral("000000"));
    VERIFY_DIALOGS(f);
}

// Shown is the entry in the fields afterwards and current is CurrentNumber. Halves round to even:
// 2.5 and 1.5 both give 2, and 3.5 gives 4, which is past the three entries. Like 7, it brings the
// out-of-range message and leaves entry 3 shown with CurrentNumber 3. Zero, empty, a letter and -1
// show nothing and set CurrentNumber to 0 or -1.
void NavigationTest::goToByNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("outOfRange");
    QTest::addColumn<int>("shown");   // entry in the fields afterwards
    QTest::addColumn<int>("current"); // CurrentNumber afterwards
    QTest::newRow("2") << "2" << false << 2 << 2;
    QTest::newRow("above the count") << "7" << true << 3 << 3;
    QTest::newRow("2.5 rounds to even") << "2.5" << false << 2 << 2;
    QTest::newRow("1.5 rounds to even") << "1.5" << false << 2 << 2;
    QTest::newRow("3.5 rounds above the count") << "3.5" << true << 3 << 3;
    QTest::newRow("0 shows nothing") << "0" << false << 1 << 0;
    QTest::newRow("empty shows nothing") << "" << false << 1 << 0;
    QTest::newRow("letter shows nothing") << "x" << false << 1 << 0;
    QTest::newRow("negative shows nothing") << "-1" << false << 1 << -1;
}

void NavigationTest::goToByNumber() {
    QFETCH(QString, typed);
    QFETCH(bool, outOfRange);
    QFETCH(int, shown);
    QFETCH(int, current);
    UiFixture f;
    f.start();
    f.fill(3);
    MainControls& w = f.main;
    // Going to entry 1 first gives a known state that the nothing-shown rows must leave untouched.
    w.Text1->setText(QStringLiteral("1"));
    VerifyShowsSample(f, 1);

    if (outOfRange)
        f.dialogs.expectMessage(QStringLiteral("データ数の範囲を越えています。"), Title);
    w.Text1->setText(typed);
    if (current < 1) {
        // Nothing shown: the fields keep entry 1, the number box what was typed.
        QCOMPARE(f.state->session.CurrentNumber, current);
        QCOMPARE(w.Text1->text(), typed);
        QCOMPARE(w.Text_Topics->text(), QStringLiteral("見本1"));
        QCOMPARE(w.Combo1->currentIndex(), 0);
    } else {
        VerifyShowsSample(f, shown);
        // fill gives entry n the colour (n, 20, 30), so its hex is HexPair(n) followed by "141E".
        QCOMPARE(w.dataRGB->text(), HexPair(shown) + QStringLiteral("141E"));
    }
    VERIFY_DIALOGS(f);
}

// fill(20) leaves entry 20 shown. Typing "1" over the selection shows entry 1, and the next "2"
// makes the number 12, whose colour is 0C141E, so each keystroke is acted on at once.
void NavigationTest::typeNumberDigitByDigit() {
    UiFixture f;
    f.start();
    f.fill(20);
    MainControls& w = f.main;
    VerifyShowsSample(f, 20);
    w.Text1->selectAll();
    QTest::keyClicks(w.Text1, QStringLiteral("1"));
    VerifyShowsSample(f, 1);
    QTest::keyClicks(w.Text1, QStringLiteral("2"));
    VerifyShowsSample(f, 12);
    QCOMPARE(w.dataRGB->text(), QStringLiteral("0C141E"));

    // Clearing the box or typing a letter shows nothing.
    QTest::keyClick(w.Text1, Qt::Key_Backspace);
    // One backspace turns "12" into "1" and shows entry 1; a second empties the box, setting
    // CurrentNumber to 0 while the fields keep entry 1.
    VerifyShowsSample(f, 1);
    QTest::keyClick(w.Text1, Qt::Key_Backspace);
    QCOMPARE(w.Text1->text(), QString());
    QCOMPARE(f.state->session.CurrentNumber, 0);
    QTest::keyClicks(w.Text1, QStringLiteral("x"));
    QCOMPARE(f.state->session.CurrentNumber, 0);
    QCOMPARE(w.Text_Topics->text(), QStringLiteral("見本1"));
    QCOMPARE(w.Text1->text(), QStringLiteral("x"));
    VERIFY_DIALOGS(f);
}

void NavigationTest::chooseFromList_data() {
    QTest::addColumn<bool>("valueList");
    QTest::newRow("value list") << true;
    QTest::newRow("item list") << false;
}

void NavigationTest::chooseFromList() {
    QFETCH(bool, valueList);
    UiFixture f;
    f.start();
    f.fill(6);
    MainControls& w = f.main;
    // The value line of an RGB entry reads "n. R=… G=… B=…" and the item line "n." followed by the
    // item text.
    QCOMPARE(UiFixture::lines(w.Combo1).at(4), QStringLiteral("5. R=5 G= 20 B= 30"));
    QCOMPARE(UiFixture::lines(w.Combo_Topics).at(4), QStringLiteral("5.見本5"));

    // The colour stored with entry 5 is stale; choosing it shows and refreshes it.
    ColorRecord& stored = f.state->records[5];
    stored.HexText = QStringLiteral("000000");
    stored.R = stored.G = stored.B = 0;
    // The stale hex and zeroed RGB are rewritten from the values when the entry is chosen, while
    // the stored hue correction 4 is kept and taken into the view.
    stored.HueCorrection = 4;
    (valueList ? w.Combo1 : w.Combo_Topics)->setCurrentIndex(4);
    VerifyShowsSample(f, 5);
    QCOMPARE(w.dataRGB->text(), QStringLiteral("05141E"));
    QCOMPARE(w.Pict_Color0->color(), QColor(5, 20, 30));
    QCOMPARE(stored.HexText.str(), QStringLiteral("05141E"));
    QCOMPARE(stored.R, std::int16_t(5));
    QCOMPARE(stored.G, std::int16_t(20));
    QCOMPARE(stored.B, std::int16_t(30));
    QCOMPARE(stored.HueCorrection, 4.0f);
    QCOMPARE(f.state->view.HueCorrection, 4.0f);
    // Choosing an entry neither adds nor removes records.
    QCOMPARE(f.state->records.RecordCount(), 6);
    VERIFY_DIALOGS(f);
}

// After fill(3), entry 3 is already shown, so choosing it again from either list or by number
// reloads nothing and the edits to data2 and the item text survive.
void NavigationTest::sameSelectionDoesNothing() {
    UiFixture f;
    f.start();
    f.fill(3);
    MainControls& w = f.main;
    w.data2->setText(QStringLiteral("99"));
    w.Text_Topics->setText(QStringLiteral("書きかけ"));
    w.Combo1->setCurrentIndex(2);
    w.Combo_Topics->setCurrentIndex(2);
    w.Text1->setText(QStringLiteral("3"));
    QCOMPARE(w.data2->text(), QStringLiteral("99"));
    QCOMPARE(w.Text_Topics->text(), QStringLiteral("書きかけ"));
    VERIFY_DIALOGS(f);
}

void NavigationTest::chosenEntryLoadsCorrections_data() {
    QTest::addColumn<bool>("perEntry");
    QTest::newRow("mode 1: the hue only") << false;
    QTest::newRow("mode 2: all three") << true;
}

void NavigationTest::chosenEntryLoadsCorrections() {
    QFETCH(bool, perEntry);
    UiFixture f;
    f.start();
    f.newDocument();
    MainControls& w = f.main;
    OptionControls& o = f.options;
    w.Menu_Edit_Option->trigger();
    // Each append first sets, in the options dialog, the Lab system and the contrast, brightness
    // and hue correction the new entry is stored with.
    auto appendWith = [&](const char* contrast, const char* brightness, const char* hue,
                          const QString& item) {
        o.Op_Lab->click();
        o.Text1->setText(QLatin1String(contrast));
        o.Text3->setText(QLatin1String(brightness));
        o.Text2->setText(QLatin1String(hue));
        f.append(SystemLab, QStringLiteral("50"), QStringLiteral("10"), QStringLiteral("0"), item);
    };
    appendWith("10", "5", "2", QStringLiteral("一"));
    appendWith("20", "15", "-3", QStringLiteral("二"));
    QCOMPARE(f.state->records[1].Contrast, 10.0f);
    QCOMPARE(f.state->records[1].HueCorrection, 2.0f);
    QCOMPARE(f.state->records[2].Brightness, 15.0f);

    (perEntry ? o.Op_New : o.Op_Old)->click();
    QCOMPARE(f.state->view.CorrectionMode, perEntry ? CorrectionPerEntry : CorrectionSame);
    w.Combo_Topics->setCurrentIndex(0);
    QCOMPARE(w.Text_Topics->text(), QStringLiteral("一"));
    QCOMPARE(f.state->view.HueCorrection, 2.0f);
    QCOMPARE(f.state->view.Contrast, perEntry ? 10.0f : 20.0f);
    QCOMPARE(f.state->view.Brightness, perEntry ? 5.0f : 15.0f);
    // The dialog follows what is in force.
    QCOMPARE(o.Text1->text(), perEntry ? QStringLiteral("10") : QStringLiteral("20"));
    // The hue is 2 in both modes, since both load it from the chosen entry.
    QCOMPARE(o.Text2->text(), QStringLiteral("2"));
    VERIFY_DIALOGS(f);
}

void NavigationTest::chosenEntrySelectsItsSystem() {
    UiFixture f;
    f.start();
    f.newDocument();
    MainControls& w = f.main;
    f.append(SystemRGB, QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0"),
             QStringLiteral("橙"));
    f.append(SystemXYZ, QStringLiteral("95.0444"), QStringLiteral("100"),
             QStringLiteral("108.9814"), QStringLiteral("白"));
    // The label follows the system of the entry last appended; choosing an entry switches the
    // system, its option button and the label to that entry's.
    QCOMPARE(w.Label_DATA->text(), QStringLiteral("XYZ"));
    w.Combo1->setCurrentIndex(0);
    QCOMPARE(f.state->view.ActiveSystem, SystemRGB);
    QVERIFY(f.options.Op_RGB->isChecked());
    QCOMPARE(w.Label_DATA->text(), QStringLiteral("RGB"));
    QCOMPARE(w.dataRGB->text(), QStringLiteral("FF8000"));
    w.Combo_Topics->setCurrentIndex(1);
    QVERIFY(f.options.Op_XYZ->isChecked());
    QCOMPARE(w.Label_DATA->text(), QStringLiteral("XYZ"));
    QCOMPARE(w.dataRGB->text(), QStringLiteral("FFFFFF"));
    VERIFY_DIALOGS(f);
}

void NavigationTest::storedInvalidEntryChosen() {
    UiFixture f;
    f.start();
    f.fill(3);
    MainControls& w = f.main;
    // Entry 2's stored values are made invalid while its stored colour stays 02141E.
    ColorRecord& bad = f.state->records[2];
    bad.System = SystemXYZ;
    bad.Value2 = QStringLiteral("abc");
    f.dialogs.expectMessage(QStringLiteral("値が誤っています。確認してください。"), Untitled);
    w.Combo_Topics->setCurrentIndex(1);
    QCOMPARE(w.Text_Topics->text(), QStringLiteral("見本2"));
    QCOMPARE(w.data2->text(), QStringLiteral("abc       "));
    QCOMPARE(w.Label_DATA->text(), QStringLiteral("XYZ"));
    // Unlike a valid entry, an invalid one chosen from a list leaves its stored hex and RGB as
    // they were.
    QCOMPARE(bad.HexText.str(), QStringLiteral("02141E"));
    QCOMPARE(bad.R, std::int16_t(2));
    // Entry 3's colour, on display before, does not stand beside entry 2's values.
    VerifyShowsNoColour(f);
    VERIFY_DIALOGS(f);
}

void NavigationTest::itemLengthRule_data() {
    // The text is measured in its stored form: a full-width character takes two bytes,
    // a half-width one (katakana included) one.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The limit is 79 bytes: 78 half-width plus one makes 79 and is kept, 80 is refused. 38
    // full-width characters take 76 bytes, so one more makes 78, while a 40th would make 80. 39
    // full-width plus one half-width makes 79, and 78 half-width plus a full-width one would make
    // 80. A paste is cut at the last character that fits: 45 full-width keep 39 (78 bytes), and
    // "ab" plus 41 keep 38 (2 + 76 = 78).
    const QString a78(78, u'a'), a79(79, u'a');
    const QString kana38(38, u'あ'), kana39(39, u'あ');
    QTest::newRow("79 half-width characters") << a78 << "b" << a78 + "b";
    QTest::newRow("the 80th half-width character") << a79 << "b" << a79;
    QTest::newRow("39 full-width characters")
        << kana38 << QStringLiteral("ん") << kana38 + QStringLiteral("ん");
    QTest::newRow("a 40th full-width character") << kana39 << QStringLiteral("ん") << kana39;
    QTest::newRow("a half-width character after 39 full-width") << kana39 << "b" << kana39 + "b";
    QTest::newRow("a full-width character at byte 79") << a78 << QStringLiteral("ん") << a78;
    QTest::newRow("79 half-width katakana")
        << QString(78, u'ｱ') << QStringLiteral("ｲ") << QString(78, u'ｱ') + QStringLiteral("ｲ");
    QTest::newRow("45 full-width characters pasted")
        << QString() << QString(45, u'色') << QString(39, u'色');
    QTest::newRow("pasted after half-width text")
        << "ab" << QString(41, u'色') << "ab" + QString(38, u'色');
}

void NavigationTest::itemLengthRule() {
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // Any row whose kept text differs from before + typed is a refusal, and it must raise exactly
    // one message.
    const bool tooLong = kept != before + typed;
    UiFixture f;
    f.start();
    f.newDocument();
    MainControls& w = f.main;
    w.Text_Topics->setText(before);
    // The caret goes to the end without a selection, so what follows is appended rather than
    // replacing the text.
    w.Text_Topics->end(false);
    if (tooLong)
        f.dialogs.expectMessage(
            QStringLiteral("コメントが長すぎます。\r\n79字以内にしてください。"), Title);
    if (typed.size() == 1) {
        // Japanese arrives from the input method as a committed string.
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QCoreApplication::sendEvent(w.Text_Topics, &commit);
    } else
        w.Text_Topics->insert(typed);
    QCOMPARE(w.Text_Topics->text(), kept);
    QCOMPARE(f.dialogs.messages().size(), tooLong ? 1 : 0);
    VERIFY_DIALOGS(f);
}

void NavigationTest::caretGoesToStart() {
    UiFixture f;
    f.start();
    f.newDocument();
    MainControls& w = f.main;
    w.window->activateWindow();
    // Focus only moves within an active window, so the test waits for activation first.
    QVERIFY(QTest::qWaitForWindowActive(w.window));
    w.Text_Topics->setText(QStringLiteral("夕焼けの空"));
    w.Text_Topics->end(false);
    w.data1->setFocus();
    // Five characters leave the caret at 5 when focus leaves; entering by Tab must move it to 0
    // without selecting, polled with QTRY_COMPARE rather than checked once.
    QCOMPARE(w.Text_Topics->cursorPosition(), 5);
    w.Text_Topics->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(w.Text_Topics->cursorPosition(), 0);
    QVERIFY(!w.Text_Topics->hasSelectedText());
    VERIFY_DIALOGS(f);
}

void NavigationTest::clearAll() {
    UiFixture f;
    f.start();
    f.fill(3);
    MainControls& w = f.main;
    QCOMPARE(w.dataRGB->text(), QStringLiteral("03141E"));
    // Clear_All empties the document and both lists, sets the count label to " 0" and the number
    // box to "0", and puts the design captions and face colour back.
    f.app->entryView().Clear_All();
    QCOMPARE(w.dataRGB->text(), QStringLiteral("RGBHEX"));
    QCOMPARE(w.dataR_100->text(), QStringLiteral("R10"));
    QCOMPARE(w.dataG_100->text(), QStringLiteral("G10"));
    QCOMPARE(w.dataB_100->text(), QStringLiteral("B10"));
    QCOMPARE(w.Label_Max->text(), QStringLiteral(" 0"));
    QCOMPARE(w.Text1->text(), QStringLiteral("0"));
    QCOMPARE(f.state->session.CurrentNumber, 0);
    QCOMPARE(f.state->records.RecordCount(), 0);
    QCOMPARE(w.Combo1->count(), 0);
    QCOMPARE(w.Combo_Topics->count(), 0);
    for (QLineEdit* e : {w.Text_Topics, w.data1, w.data2, w.data3})
        QCOMPARE(e->text(), QString());
    QCOMPARE(f.state->rgb.ColorValueText, ColorValueTextOf(w.window->ButtonFaceColor()));
    QCOMPARE(w.Pict_Color0->color(), w.window->ButtonFaceColor());
    QCOMPARE(w.Pict_Color1->color(), w.window->ButtonFaceColor());
    VERIFY_DIALOGS(f);
}

void NavigationTest::listPopupsShowWholeLines() {
    UiFixture f;
    f.start();
    // 300 entries make the popups scroll, and entry 157 is given the widest texts: 79 wide
    // characters and three ten-character XYZ values. RebuildEntryLists regenerates both lists
    // after the record changed.
    f.fill(300);
    // The longest lines: a full item text of wide characters, and values of ten characters.
    ColorRecord& wide = f.state->records[157];
    wide.ItemText = QString(79, QChar(u'鬱'));
    wide.System = SystemXYZ;
    wide.Value1 = wide.Value2 = wide.Value3 = QStringLiteral("-8888.8888");
    f.app->entryView().RebuildEntryLists(LeadMark::OneBlank, false);
    MainControls& w = f.main;
    for (QComboBox* list : {w.Combo1, w.Combo_Topics}) {
        list->setCurrentIndex(200);
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        const QFontMetrics metrics = view->fontMetrics();
        // The margin is twice the style's focus-frame margin plus one pixel, so a line is wide
        // enough only if the viewport holds its full advance plus that margin.
        const int margins =
            2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        int widest = 0;
        for (const QString& line : UiFixture::lines(list))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        QVERIFY2(view->viewport()->width() >= widest + margins, qPrintable(list->objectName()));
        // It drops down from the box (sharing at most its edge), leaving the box in sight.
        const QRect box(list->mapToGlobal(QPoint(0, 0)), list->size());
        const QRect popup(view->window()->mapToGlobal(QPoint(0, 0)), view->window()->size());
        // The popup lies wholly below the box or wholly above it; touching at one edge is allowed.
        QVERIFY(popup.top() >= box.bottom() || popup.bottom() <= box.top());
        list->hidePopup();
    }
    VERIFY_DIALOGS(f);
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
