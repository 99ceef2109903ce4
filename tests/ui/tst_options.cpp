/*
 * Drives the options dialog through the fixture and checks the shared view settings, the dialog's
 * own controls and the colour the main window shows. The dialog is opened from the main window's
 * Edit menu, then the tests type into its boxes, move its scroll bars and click its buttons and
 * labels. Every slot builds its own UiFixture, so nothing carries over from one test to the next.
 * Each `_data` table feeds the test body that QFETCHes the same columns in the same order.
 * Messages the code must raise are registered with `f.dialogs` before the action that raises them,
 * and each test ends with VERIFY_DIALOGS.
 */
#include "UiFixture.h"

using namespace hueloom;

namespace {

// Expected title of the gamma message and of the entry checks' messages.
const QString Title = QStringLiteral("Hueloom ZenithⅡ");
// Title the rows expect on contrast and brightness range messages; the hue range message is
// expected under "Hueloom" instead.
const QString RangeTitle = QStringLiteral("有効範囲エラー");
const QString GammaMessage = QStringLiteral("γ値が不正です。正の値を指定してください。");

// Starts the program with the options dialog open.
OptionControls& OpenOptions(UiFixture& f) {
    // The program must be started before the menu action exists to trigger.
    f.start();
    f.main.Menu_Edit_Option->trigger();
    return f.options;
}

// The colour the engine gives the entry on screen with the settings in force.
QString EngineHex(UiFixture& f) {
    // Works from the view settings and the texts the main window holds now, so it matches
    // `dataRGB` only after a redisplay has run with those same settings.
    return ComputeDisplayColor(f.state->view, f.form->valueTexts()).rgb.HexText;
}

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void openShowsSettings();
    void boxBounds_data();
    void boxBounds();
    void hueNeedsLabOrMunsell();
    void systemButtons_data();
    void systemButtons();
    void scrollBarsRedisplay();
    void nothingRedisplayedWithoutSecondValue();
    void invalidEntryNotRedisplayed_data();
    void invalidEntryNotRedisplayed();
    void gamma_data();
    void gamma();
    void correctionModePair();
    void backgroundLabels_data();
    void backgroundLabels();
    void swatchSize();
};

// Checks the dialog's title, its window buttons, that it is not modal, its place, its captions and
// the values it opens with.
void OptionsTest::openShowsSettings() {
    UiFixture f;
    OptionControls& o = OpenOptions(f);
    QVERIFY(o.dialog->isVisible());
    QCOMPARE(o.dialog->windowTitle(), QStringLiteral("｢Hueloom｣オプション"));
    // The title bar must offer neither minimise nor maximise.
    QVERIFY(
        !(o.dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!o.dialog->isModal());
    const QPoint corner = f.form->frameGeometry().topLeft();
    // The dialog is placed at a fixed twip offset from the main window's outer top-left corner,
    // converted to pixels for that window's screen.
    QCOMPARE(o.dialog->pos(),
             corner + QPoint(TwipsToPixelsX(f.form, 580), TwipsToPixelsY(f.form, 504)));

    const QList<QPair<const char*, QString>> captions = {
        {"Label15", QStringLiteral("表示色の設定")},
        {"Label_Data", QStringLiteral("SYSTEM")},
        {"Op_XYZ", QStringLiteral("1.XYZ")},
        {"Op_xyY", QStringLiteral("2.xyY")},
        {"Op_Lab", QStringLiteral("3.L*a*b*")},
        {"Op_Munsell", QStringLiteral("4.Munsell")},
        {"Op_RGB", QStringLiteral("5.RGB")},
        {"Label13", QStringLiteral("色相補正")},
        {"Label14", QStringLiteral("（Munsell, L*a*b*）")},
        {"Label6", QStringLiteral("コントラスト補正")},
        {"Label7", QStringLiteral("明るさ補正")},
        {"Label16", QStringLiteral("全体の環境")},
        {"Op_Old", QStringLiteral("全色に同一の補正値を反映する")},
        {"Op_New", QStringLiteral("各色個別に補正値を反映する")},
        {"Label2", QStringLiteral("背景色")},
        {"Label3", QStringLiteral("White")},
        {"Label4", QStringLiteral("Gray")},
        {"Label5", QStringLiteral("Black")},
        {"Label1", QStringLiteral("ディスプレイγ値")},
        {"Label10", QStringLiteral("色の大きさ")},
        {"Label11", QStringLiteral("×")},
        {"Label12", QStringLiteral("mm")},
        {"Label17", QStringLiteral("縦")},
        {"Label18", QStringLiteral("横")},
        {"Command1", QStringLiteral("エクセル出力項目の選択")},
    };
    // Controls are looked up by object name; QVERIFY2 reports the name that is missing.
    for (const auto& [name, caption] : captions) {
        const QWidget* w = o.dialog->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(w, name);
        QCOMPARE(CaptionOf(w), caption);
    }

    QCOMPARE(o.gam->text(), QStringLiteral("2.2"));
    QCOMPARE(o.Text1->text(), QStringLiteral("0"));
    QCOMPARE(o.Text3->text(), QStringLiteral("0"));
    QCOMPARE(o.Text2->text(), QStringLiteral("0"));
    QCOMPARE(o.Text_Height->text(), QStringLiteral("20"));
    QCOMPARE(o.Text_Width->text(), QStringLiteral("20"));
    QVERIFY(o.Op_XYZ->isChecked());
    QVERIFY(o.Op_Old->isChecked());
    QVERIFY(!o.Op_New->isChecked());
    // XYZ is selected at start, so the contrast box is enabled while the hue box and the hue bar
    // stay disabled.
    QVERIFY(o.Text1->isEnabled());
    QVERIFY(!o.Text2->isEnabled());
    QVERIFY(!o.HScroll1->isEnabled());
    // Packs a bar's range and steps into one list so that a single compare covers all four.
    auto bar = [](const QScrollBar* s) {
        return QList<int>{s->minimum(), s->maximum(), s->singleStep(), s->pageStep()};
    };
    // The hue bar runs to ten times the hue limit of ±10, so bar position 5 stands for 0.5 and 100
    // for 10. HScroll2 pairs with the contrast box (±99) and HScroll3 with the brightness box
    // (±50).
    QCOMPARE(bar(o.HScroll1), (QList<int>{-100, 100, 1, 10}));
    QCOMPARE(bar(o.HScroll2), (QList<int>{-99, 99, 1, 3}));
    QCOMPARE(bar(o.HScroll3), (QList<int>{-50, 50, 1, 5}));
    UiFixture::screenshot(o.dialog, QStringLiteral("options"));
    VERIFY_DIALOGS(f);
}

void OptionsTest::boxBounds_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    // Bar position after typing; for the hue rows it is ten times the value.
    QTest::addColumn<int>("position");
    const QString contrast = QStringLiteral("-99から99までが有効です。");
    const QString brightness = QStringLiteral("-50から50までが有効です。");
    const QString hue = QStringLiteral("値は-10以上10以下までが有効です");
    const QString none;
    // The system is chosen first, because the hue box accepts input only for L*a*b* and Munsell.
    const int xyz = SystemXYZ, lab = SystemLab, munsell = SystemMunsell;
    // An out-of-range value raises the message and is clamped: 150 becomes 99 in the box, in the
    // setting and on the bar.
    QTest::newRow("contrast 150") << "Text1" << xyz << "150" << contrast << RangeTitle << "99"
                                  << 99.0 << 99;
    QTest::newRow("contrast -100")
        << "Text1" << xyz << "-100" << contrast << RangeTitle << "-99" << -99.0 << -99;
    QTest::newRow("contrast 20") << "Text1" << xyz << "20" << none << none << "20" << 20.0 << 20;
    QTest::newRow("brightness -60")
        << "Text3" << xyz << "-60" << brightness << RangeTitle << "-50" << -50.0 << -50;
    QTest::newRow("brightness 51")
        << "Text3" << xyz << "51" << brightness << RangeTitle << "50" << 50.0 << 50;
    // keyClicks types "2", "2." and "2.5" one key at a time. The test expects the bar to stay at
    // 2, since 2.5 rounds to even, and the box to keep "2.5". With 3.5 the bar goes from 3 to 4,
    // and the box then shows "4".
    QTest::newRow("brightness 2.5 rounds to even")
        << "Text3" << xyz << "2.5" << none << none << "2.5" << 2.5 << 2;
    // The bar moves to 4 and writes its own position back.
    QTest::newRow("brightness 3.5") << "Text3" << xyz << "3.5" << none << none << "4" << 4.0 << 4;
    // Hue 12 is clamped to 10, and the bar goes to 10 × 10 = 100.
    QTest::newRow("hue 12") << "Text2" << lab << "12" << hue << QStringLiteral("Hueloom") << "10"
                            << 10.0 << 100;
    QTest::newRow("hue -12") << "Text2" << munsell << "-12" << hue << QStringLiteral("Hueloom")
                             << "-10" << -10.0 << -100;
    // A leading plus sign or zero is dropped: "+5" and "05" both show as "5", at bar position 50.
    QTest::newRow("hue +5") << "Text2" << lab << "+5" << none << none << "5" << 5.0 << 50;
    QTest::newRow("hue 05") << "Text2" << lab << "05" << none << none << "5" << 5.0 << 50;
    // The box shows 0.5 without its leading zero, as ".5", at bar position 5.
    QTest::newRow("hue 0.5") << "Text2" << lab << "0.5" << none << none << ".5" << 0.5 << 5;
    QTest::newRow("hue 2. drops its point")
        << "Text2" << lab << "2." << none << none << "2" << 2.0 << 20;
}

void OptionsTest::boxBounds() {
    QFETCH(QString, box);
    QFETCH(int, system);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QFETCH(int, position);
    UiFixture f;
    OptionControls& o = OpenOptions(f);
    // Clicking the radio button for the row's system switches the box on or off before it is used.
    o.dialog
        ->findChild<QRadioButton*>(system == SystemLab       ? QStringLiteral("Op_Lab")
                                   : system == SystemMunsell ? QStringLiteral("Op_Munsell")
                                                             : QStringLiteral("Op_XYZ"))
        ->click();
    auto* edit = o.dialog->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    // The box is emptied first so the typed text replaces the default "0"; the compare below
    // proves it is empty before typing starts.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString());
    // Registered before typing, because the message comes up on the keystroke that goes out of
    // range.
    if (!message.isEmpty())
        f.dialogs.expectMessage(message, title);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
    const ViewSettings& v = f.state->view;
    // Picks the setting that belongs to the edited box.
    const float held = box == QStringLiteral("Text1")   ? v.Contrast
                       : box == QStringLiteral("Text3") ? v.Brightness
                                                        : v.HueCorrection;
    QCOMPARE(held, float(value));
    // The pairing crosses: Text1 goes with HScroll2, Text3 with HScroll3, and Text2 with HScroll1.
    QScrollBar* bar = box == QStringLiteral("Text1")   ? o.HScroll2
                      : box == QStringLiteral("Text3") ? o.HScroll3
                                                       : o.HScroll1;
    QCOMPARE(bar->value(), position);
    VERIFY_DIALOGS(f);
}

// A colour is displayed in XYZ, and then neither the hue box nor the hue bar may change the
// setting or the colour shown.
void OptionsTest::hueNeedsLabOrMunsell() {
    UiFixture f;
    OptionControls& o = OpenOptions(f);
    f.type(SystemXYZ, QStringLiteral("41.24"), QStringLiteral("21.26"), QStringLiteral("1.93"));
    f.main.Command_D->click();
    const QString before = f.main.dataRGB->text();
    QVERIFY(!o.Text2->isEnabled());
    // Keys sent to the disabled box do not reach it, so it keeps "0".
    QTest::keyClicks(o.Text2, QStringLiteral("5"));
    QCOMPARE(o.Text2->text(), QStringLiteral("0"));
    // Even set from code, the box and the bar change nothing for XYZ.
    o.Text2->setText(QStringLiteral("7"));
    o.HScroll1->setValue(30);
    // The setting stays 0 and the colour stays the same, even though the box now holds "7" and the
    // bar sits at 30.
    QCOMPARE(f.state->view.HueCorrection, 0.0f);
    QCOMPARE(o.Text2->text(), QStringLiteral("7"));
    QCOMPARE(f.main.dataRGB->text(), before);
    VERIFY_DIALOGS(f);
}

// Only RGB turns the contrast and brightness controls off; only L*a*b* and Munsell turn on the hue
// controls. Munsell's caption in the main window is "HVC".
void OptionsTest::systemButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("corrections");
    QTest::addColumn<bool>("hue");
    QTest::newRow("XYZ") << "Op_XYZ" << int(SystemXYZ) << "XYZ" << true << false;
    QTest::newRow("xyY") << "Op_xyY" << int(SystemXyY) << "xyY" << true << false;
    QTest::newRow("L*a*b*") << "Op_Lab" << int(SystemLab) << "L*a*b*" << true << true;
    QTest::newRow("Munsell") << "Op_Munsell" << int(SystemMunsell) << "HVC" << true << true;
    QTest::newRow("RGB") << "Op_RGB" << int(SystemRGB) << "RGB" << false << false;
}

void OptionsTest::systemButtons() {
    QFETCH(QString, button);
    QFETCH(int, code);
    QFETCH(QString, label);
    QFETCH(bool, corrections);
    QFETCH(bool, hue);
    UiFixture f;
    OptionControls& o = OpenOptions(f);
    // A colour on display first, in some other system.
    const bool rgbRow = code == SystemRGB;
    // The colour is entered in a system other than the one the row clicks, so any conversion on
    // the click would change the texts.
    if (rgbRow)
        f.type(SystemXYZ, QStringLiteral("95.0444"), QStringLiteral("100"),
               QStringLiteral("108.9814"));
    else
        f.type(SystemRGB, QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0"));
    f.main.Command_D->click();
    const QString shownHex = f.main.dataRGB->text();
    const ValueTexts texts = f.form->valueTexts();

    o.dialog->findChild<QRadioButton*>(button)->click();
    QCOMPARE(int(f.state->view.ActiveSystem), code);
    QCOMPARE(f.main.Label_DATA->text(), label);
    for (QWidget* w : {static_cast<QWidget*>(o.Text1), static_cast<QWidget*>(o.HScroll2),
                       static_cast<QWidget*>(o.Text3), static_cast<QWidget*>(o.HScroll3)})
        QCOMPARE(w->isEnabled(), corrections);
    QCOMPARE(o.Text2->isEnabled(), hue);
    QCOMPARE(o.HScroll1->isEnabled(), hue);
    // Nothing is converted or redisplayed.
    QCOMPARE(f.main.dataRGB->text(), shownHex);
    // The main window's value texts are compared as a whole against the copy taken before the
    // click.
    QVERIFY(f.form->valueTexts() == texts);
    VERIFY_DIALOGS(f);
}

// Each bar change stores its setting, writes the box and redisplays the current entry.
void OptionsTest::scrollBarsRedisplay() {
    UiFixture f;
    OptionControls& o = OpenOptions(f);
    MainControls& w = f.main;
    f.type(SystemLab, QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("0"));
    w.Command_D->click();
    // L* 50 with a* and b* at 0, under the opening settings (gamma 2.2, no corrections), displays
    // as 767676.
    QCOMPARE(w.dataRGB->text(), QStringLiteral("767676"));

    o.HScroll3->setValue(50);
    QCOMPARE(f.state->view.Brightness, 50.0f);
    QCOMPARE(o.Text3->text(), QStringLiteral("50"));
    // Brightness 50 gives B6B6B6, whose red part 0xB6 shows as 182 in the decimal box.
    QCOMPARE(w.dataRGB->text(), QStringLiteral("B6B6B6"));
    QCOMPARE(w.dataR_100->text(), QStringLiteral("182"));
    o.HScroll3->setValue(0);
    // Setting the bar back to 0 restores the first colour, so the change is not cumulative.
    QCOMPARE(w.dataRGB->text(), QStringLiteral("767676"));

    // A colourful entry shows the contrast and the hue turning.
    f.type(SystemLab, QStringLiteral("50"), QStringLiteral("20"), QStringLiteral("0"));
    w.Command_D->click();
    const QString plain = w.dataRGB->text();
    // Before any change the shown colour matches the engine's.
    QCOMPARE(plain, EngineHex(f));
    o.HScroll2->setValue(20);
    QCOMPARE(f.state->view.Contrast, 20.0f);
    QCOMPARE(o.Text1->text(), QStringLiteral("20"));
    QCOMPARE(w.dataRGB->text(), EngineHex(f));
    QVERIFY(w.dataRGB->text() != plain);
    o.HScroll2->setValue(0);
    QCOMPARE(w.dataRGB->text(), plain);

    o.HScroll1->setValue(5);
    // Hue position 5 stores 0.5, and the box shows ".5".
    QCOMPARE(f.state->view.HueCorrection, 0.5f);
    QCOMPARE(o.Text2->text(), QStringLiteral(".5"));
    o.HScroll1->setValue(100);
    QCOMPARE(f.state->view.HueCorrection, 10.0f);
    QCOMPARE(o.Text2->text(), QStringLiteral("10"));
    QCOMPARE(w.dataRGB->text(), EngineHex(f));
    QVERIFY(w.dataRGB->text() != plain);
    VERIFY_DIALOGS(f);
}

// With the second value box empty, setting changes are still stored but nothing is redisplayed.
void OptionsTest::nothingRedisplayedWithoutSecondValue() {
    UiFixture f;
    OptionControls& o = OpenOptions(f);
    MainControls& w = f.main;
    f.type(SystemLab, QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("0"));
    w.Command_D->click();
    // Clearing `data2` after the display leaves the main window's entry without its second value.
    w.data2->clear();
    o.HScroll3->setValue(30);
    o.Text1->setText(QStringLiteral("40"));
    o.Text2->setText(QStringLiteral("3"));
    o.gam->setText(QStringLiteral("1"));
    // The colour stays at what the first display showed, although the brightness and gamma
    // changed.
    QCOMPARE(w.dataRGB->text(), QStringLiteral("767676"));
    QCOMPARE(f.state->view.Brightness, 30.0f);
    QCOMPARE(f.state->view.DisplayGamma, 1.0f);
    VERIFY_DIALOGS(f);
}

void OptionsTest::invalidEntryNotRedisplayed_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message"); // the check's own, shown at every change
    // Letters in XYZ fail without any message; the Munsell hue "5PR" fails with the check's own
    // message.
    QTest::newRow("letters in XYZ")
        << int(SystemXYZ) << QStringList{"50", "abc", "10"} << QString();
    QTest::newRow("Munsell hue") << int(SystemMunsell) << QStringList{"5PR", "4", "10"}
                                 << QStringLiteral("色相が不正です");
}

void OptionsTest::invalidEntryNotRedisplayed() {
    QFETCH(int, system);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    UiFixture f;
    OptionControls& o = OpenOptions(f);
    MainControls& w = f.main;
    f.type(SystemRGB, QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0"));
    w.Command_D->click();
    // The new values are typed but not displayed, so the RGB colour stays on screen while the
    // redisplay checks run against the typed entry.
    f.type(system, typed[0], typed[1], typed[2]);
    // A bar and its box each run the redisplay rule, so every change checks twice.
    for (int i = 0; !message.isEmpty() && i < 4; ++i)
        f.dialogs.expectMessage(message, Title);
    o.HScroll2->setValue(10);
    o.HScroll3->setValue(-10);
    QCOMPARE(f.state->view.Contrast, 10.0f);
    QCOMPARE(f.state->view.Brightness, -10.0f);
    // The bad entry does not replace the shown colour, and its text stays in the box as typed.
    QCOMPARE(w.dataRGB->text(), QStringLiteral("FF8000"));
    QCOMPARE(w.data1->text(), typed[0]);
    VERIFY_DIALOGS(f);
}

// A negative gamma raises the message and is reset to 2.2. An empty box or 0 stores 0, and nothing
// is redisplayed.
void OptionsTest::gamma_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<double>("gamma");
    QTest::newRow("-1") << "-1" << true << 2.2;
    QTest::newRow("1") << "1" << false << 1.0;
    QTest::newRow("1.8") << "1.8" << false << 1.8;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("0") << "0" << false << 0.0;
}

void OptionsTest::gamma() {
    QFETCH(QString, typed);
    QFETCH(bool, negative);
    QFETCH(double, gamma);
    UiFixture f;
    OptionControls& o = OpenOptions(f);
    MainControls& w = f.main;
    f.type(SystemLab, QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("0"));
    w.Command_D->click();
    QCOMPARE(w.dataRGB->text(), QStringLiteral("767676"));

    // Deleting the default stores gamma 0 at once, before anything is typed.
    o.gam->selectAll();
    QTest::keyClick(o.gam, Qt::Key_Delete);
    QCOMPARE(f.state->view.DisplayGamma, 0.0f);
    if (negative)
        f.dialogs.expectMessage(GammaMessage, Title);
    QTest::keyClicks(o.gam, typed);
    QCOMPARE(f.state->view.DisplayGamma, float(gamma));
    // After a negative value the box shows "2.2" again; otherwise it keeps what was typed.
    QCOMPARE(o.gam->text(), negative ? QStringLiteral("2.2") : typed);
    if (gamma == 0) {
        // Nothing is redisplayed, and a display request is refused.
        QCOMPARE(w.dataRGB->text(), QStringLiteral("767676"));
        // A display request under gamma 0 is refused with the gamma message, and the stored gamma
        // stays 0.
        f.dialogs.expectMessage(GammaMessage, Title);
        w.Command_D->click();
        QCOMPARE(w.dataRGB->text(), QStringLiteral("767676"));
        QCOMPARE(f.state->view.DisplayGamma, 0.0f);
    } else {
        QCOMPARE(w.dataRGB->text(), EngineHex(f));
        // Only the negative row, which is reset to 2.2, gives back 767676; gammas 1 and 1.8 change
        // the colour.
        QCOMPARE(w.dataRGB->text() == QStringLiteral("767676"), negative);
    }
    VERIFY_DIALOGS(f);
}

// The two buttons act as a pair; clicking the one that is already checked leaves it checked and
// keeps the mode.
void OptionsTest::correctionModePair() {
    UiFixture f;
    OptionControls& o = OpenOptions(f);
    QVERIFY(o.Op_Old->isChecked());
    o.Op_New->click();
    QVERIFY(o.Op_New->isChecked());
    QVERIFY(!o.Op_Old->isChecked());
    QCOMPARE(f.state->view.CorrectionMode, CorrectionPerEntry);
    o.Op_New->click();
    QVERIFY(o.Op_New->isChecked());
    QVERIFY(!o.Op_Old->isChecked());
    QCOMPARE(f.state->view.CorrectionMode, CorrectionPerEntry);
    o.Op_Old->click();
    QVERIFY(o.Op_Old->isChecked());
    QVERIFY(!o.Op_New->isChecked());
    QCOMPARE(f.state->view.CorrectionMode, CorrectionSame);
    VERIFY_DIALOGS(f);
}

// The stored background is a double, while the main window's swatch takes the matching QColor.
void OptionsTest::backgroundLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("color");
    QTest::newRow("White") << "Label3" << 16777215.0 << QColor(255, 255, 255);
    QTest::newRow("Gray") << "Label4" << 12632256.0 << QColor(0xC0, 0xC0, 0xC0);
    QTest::newRow("Black") << "Label5" << 65793.0 << QColor(1, 1, 1);
}

void OptionsTest::backgroundLabels() {
    QFETCH(QString, label);
    QFETCH(double, value);
    QFETCH(QColor, color);
    UiFixture f;
    OptionControls& o = OpenOptions(f);
    auto* chosen = o.dialog->findChild<ClickLabel*>(label);
    QVERIFY(chosen);
    QTest::mouseClick(chosen, Qt::LeftButton);
    QCOMPARE(f.state->view.BackgroundColor, value);
    QCOMPARE(f.main.Picture1->color(), color);
    // While the dialog is open, the chosen label turns white and the other two take the
    // button-face colour.
    const QColor windowColour = f.form->ButtonFaceColor();
    for (ClickLabel* l : {o.Label3, o.Label4, o.Label5})
        QCOMPARE(l->palette().color(QPalette::Window),
                 l == chosen ? QColor(Qt::white) : windowColour);

    // Opened again, the dialog marks the stored colour against gray.
    o.dialog->hide();
    f.main.Menu_Edit_Option->trigger();
    for (ClickLabel* l : {o.Label3, o.Label4, o.Label5})
        QCOMPARE(l->palette().color(QPalette::Window),
                 l == chosen ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
    VERIFY_DIALOGS(f);
}

// Width and height are stored as typed, without redisplaying the colour.
void OptionsTest::swatchSize() {
    UiFixture f;
    OptionControls& o = OpenOptions(f);
    MainControls& w = f.main;
    f.type(SystemRGB, QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0"));
    w.Command_D->click();
    o.Text_Height->setText(QStringLiteral("15"));
    // Text that is not a number stores 0.
    o.Text_Width->setText(QStringLiteral("abc"));
    QCOMPARE(f.state->view.SwatchHeightMm, 15.0f);
    QCOMPARE(f.state->view.SwatchWidthMm, 0.0f);
    o.Text_Width->setText(QStringLiteral("300"));
    // 300 is stored as it is, with no cap at this point.
    QCOMPARE(f.state->view.SwatchWidthMm, 300.0f);
    QCOMPARE(w.dataRGB->text(), QStringLiteral("FF8000"));
    VERIFY_DIALOGS(f);
}

// Supplies main(), which creates the application and runs every slot of OptionsTest.
QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
