// The colour tools on the real windows: the 色彩 menu, the colour difference window, the
// gamut mark of the main window and the palette, and the diagrams.
#include "ColorDifference.h"
#include "ColorToolCommands.h"
#include "UiFixture.h"

#include <QImage>
#include <QMenuBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QWheelEvent>

using namespace hueloom;

namespace {

// Expected title for the messages the window raises, checked in differenceWithoutEntries and
// plotSaves.
const QString Title = WindowTitleText;

// Builds a Lab entry through test::Entry and also sets the stored R, G, B, narrowed to
// std::int16_t. The difference window's colour boxes show these stored values, and they default to
// black.
ColorRecord LabEntry(const QString& L, const QString& a, const QString& b, const QString& item,
                     int red = 0, int green = 0, int blue = 0) {
    ColorRecord r = test::Entry(SystemLab, L, a, b, item);
    r.R = std::int16_t(red);
    r.G = std::int16_t(green);
    r.B = std::int16_t(blue);
    return r;
}

// An entry that gives no colour, then the first pair of the published CIEDE2000 test data.
RecordList ThreeEntries() {
    // The XYZ system with "abc" as its first value cannot give a colour, so this entry becomes
    // No.1 and the two Lab entries become No.2 and No.3. Indexing a RecordList by entry number
    // relies on this order.
    ColorRecord broken = test::Entry(SystemXYZ, QStringLiteral("abc"), QStringLiteral("1"),
                                     QStringLiteral("1"), QStringLiteral("壊れた値"));
    return test::ListOf(
        {broken,
         LabEntry(QStringLiteral("50"), QStringLiteral("2.6772"), QStringLiteral("-79.7751"),
                  QStringLiteral("青い見本"), 0, 100, 200),
         LabEntry(QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("-82.7485"),
                  QStringLiteral("もう一つ"), 0, 90, 210)});
}

// Colours far apart on both diagrams, after one that gives no colour.
RecordList PlotEntries() {
    // Index 1 here is the entry that gives no colour, so the diagram has two dots: entry 2 (L* 50,
    // a* 60, b* 40) and entry 3 (L* 70, a* -50, b* 50).
    return test::ListOf(
        {ThreeEntries()[1], LabEntry("50", "60", "40", "赤"), LabEntry("70", "-50", "50", "緑")});
}

// Shorthand for FindControl with the window first, so every lookup in the tests reads the same
// way.
template <typename T> T* Control(QWidget* window, const char* name) {
    return FindControl<T>(window, name);
}

} // namespace

class ColorToolsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt on Unix warns when XDG_RUNTIME_DIR is unset. Pointing it at the temp folder before any
    // test keeps that noise out of the output.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }

    void menuFollowsTheSearchMenu();
    void differenceOfTwoEntries();
    void differenceFollowsTheDocument();
    void differenceWithoutEntries();
    void differenceKeepsItsSize();
    void gamutMark_data();
    void gamutMark();
    void paletteMarks();
    void plotShowsAndPicks();
    void plotZoomPanAndFilter();
    void plotCountsDrawnDots();
    void plotSaves();
};

// The colour menu must sit between the search menu and the info menu, and it must be enabled and
// disabled exactly as the search menu is.
void ColorToolsTest::menuFollowsTheSearchMenu() {
    UiFixture f;
    f.start();
    QStringList titles;
    for (QAction* a : f.form->menuBar()->actions())
        titles.append(a->text());
    QCOMPARE(titles, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("編集(&E)"),
                                  QStringLiteral("検索(&R)"), QStringLiteral("色彩(&K)"),
                                  QStringLiteral("情報(&I)")}));
    QCOMPARE(f.main.Menu_Color_Difference->text(), QStringLiteral("色差(&D)…"));
    QCOMPARE(f.main.Menu_Color_Plot->text(), QStringLiteral("色度図(&C)"));

    // Compares both the menu's action in the menu bar and the menu widget itself, since either one
    // can be enabled on its own.
    auto same = [&f] {
        return f.main.Menu_Color->menuAction()->isEnabled() ==
                   f.main.Menu_Res->menuAction()->isEnabled() &&
               f.main.Menu_Color->isEnabled() == f.main.Menu_Res->isEnabled();
    };
    // With no document open the menu starts disabled, and newDocument must enable it in step with
    // the search menu.
    QVERIFY(!f.main.Menu_Color->menuAction()->isEnabled());
    QVERIFY(same());
    f.newDocument();
    QVERIFY(f.main.Menu_Color->menuAction()->isEnabled());
    QVERIFY(same());
    VERIFY_DIALOGS(f);
}

void ColorToolsTest::differenceOfTwoEntries() {
    UiFixture f;
    f.start();
    f.fill(ThreeEntries());
    // The last entry is current: it is compared with the one before it.
    f.main.Menu_Color_Difference->trigger();
    // The application keeps one difference form and shows it on demand, so later triggers in this
    // test reuse the same spin boxes.
    Form_ColorDifference& d = f.app->differenceForm();
    QVERIFY(d.isVisible());
    QCOMPARE(d.windowTitle(), QStringLiteral("色差"));
    auto* first = Control<QSpinBox>(&d, "Spin_Number1");
    auto* second = Control<QSpinBox>(&d, "Spin_Number2");
    auto text = [&d](const char* name) {
        return Control<QLabel>(&d, name)->text();
    };
    // After fill the current entry is the last, No.3, so Spin_Number1 gets 3 and Spin_Number2 gets
    // the entry before it, 2.
    QCOMPARE(first->value(), 3);
    QCOMPARE(second->value(), 2);
    d.close();

    // Otherwise the current entry against the next one.
    f.main.Text1->setText(QStringLiteral("2"));
    f.main.Menu_Color_Difference->trigger();
    QCOMPARE(first->value(), 2);
    QCOMPARE(second->value(), 3);
    // The stored colours (showing an entry stores its colour of the moment).
    auto stored = [&f](int n) {
        const ColorRecord& r = f.state->records[n];
        return QColor(r.R, r.G, r.B);
    };
    QCOMPARE(Control<ColorBox>(&d, "Pict_Color1")->color(), stored(2));
    QCOMPARE(Control<ColorBox>(&d, "Pict_Color2")->color(), stored(3));
    QCOMPARE(text("Label_Item1"), QStringLiteral("青い見本"));
    QCOMPARE(text("Label_Lab1"), QStringLiteral("L* 50.0000  a* 2.6772  b* -79.7751"));
    // ΔE76 is the plain Lab distance: sqrt(0² + 2.6772² + 2.9734²) = sqrt(16.0085) ≈ 4.0011.
    // ΔE2000 for this pair is the value listed in the published test data.
    QCOMPARE(text("Value_DE76"), QStringLiteral("4.0011"));
    QCOMPARE(text("Value_DE2000"), QStringLiteral("2.0425"));
    // The same values as No.2 and No.3. ΔE94 and ΔC have no fixed expected text here, so the
    // labels are checked against the library functions formatted to four decimals.
    const Lab a{50, 2.6772, -79.7751}, b{50, 0, -82.7485};
    QCOMPARE(text("Value_DE94"), QString::number(DeltaE94(a, b), 'f', 4));
    // Both entries have L* 50, so ΔL* is exactly zero.
    QCOMPARE(text("Value_DL"), QStringLiteral("0.0000"));
    QCOMPARE(text("Value_DC"), QString::number(DifferenceOf(a, b).dC, 'f', 4));
    QVERIFY(!Control<QLabel>(&d, "Label_Message")->isVisible());
    UiFixture::screenshot(&d, QStringLiteral("colordifference"));

    // Picking from the list is choosing the number.
    Control<QComboBox>(&d, "Combo_Items2")->setCurrentIndex(1);
    // Combo index k stands for entry k+1. Index 1 therefore picks No.2, which compares No.2 with
    // itself and gives ΔE2000 0.0000.
    QCOMPARE(second->value(), 2);
    QCOMPARE(text("Value_DE2000"), QStringLiteral("0.0000"));

    // An entry whose values give no colour has no difference.
    second->setValue(1);
    // No.1 is the XYZ entry with "abc" as its first value. Every figure and its Lab line show a
    // dash, and the message names the entry.
    QCOMPARE(text("Value_DE76"), QStringLiteral("—"));
    QCOMPARE(text("Label_Lab2"), QStringLiteral("—"));
    QVERIFY(Control<QLabel>(&d, "Label_Message")->isVisible());
    QCOMPARE(text("Label_Message"), QStringLiteral("No.1 の値からは色を求められません。"));
    VERIFY_DIALOGS(f);
}

void ColorToolsTest::differenceFollowsTheDocument() {
    UiFixture f;
    f.start();
    f.fill(ThreeEntries());
    f.main.Menu_Color_Difference->trigger();
    Form_ColorDifference& d = f.app->differenceForm();
    auto* second = Control<QSpinBox>(&d, "Spin_Number2");
    // The number range follows the entry count: three entries give a maximum of 3.
    QCOMPARE(second->maximum(), 3);
    f.append(SystemLab, QStringLiteral("50"), QStringLiteral("2.6772"), QStringLiteral("-79.7751"),
             QStringLiteral("四つ目"));
    // The form learns of the new entry through the document's signals, so the check waits with
    // QTRY_COMPARE instead of expecting the update at once.
    QTRY_COMPARE(second->maximum(), 4);
    QCOMPARE(Control<QComboBox>(&d, "Combo_Items2")->count(), 4);
    second->setValue(4);
    // Changing the second number leaves the first where it was.
    QCOMPARE(Control<QSpinBox>(&d, "Spin_Number1")->value(), 3);
    // No.4 repeats No.2's values, so pairing it with No.3 gives the same ΔE2000 as before, 2.0425.
    QCOMPARE(Control<QLabel>(&d, "Value_DE2000")->text(), QStringLiteral("2.0425"));
    VERIFY_DIALOGS(f);
}

void ColorToolsTest::differenceWithoutEntries() {
    UiFixture f;
    f.start();
    f.newDocument();
    // A new document has no entries. The menu command must raise this message under the window
    // title and must not show the form.
    f.dialogs.expectMessage(QStringLiteral("比べるデータがありません。"), Title);
    f.main.Menu_Color_Difference->trigger();
    QVERIFY(!f.app->differenceForm().isVisible());
    VERIFY_DIALOGS(f);
}

void ColorToolsTest::differenceKeepsItsSize() {
    // Items and figures short and long, and an entry without a colour: whichever two are
    // chosen, and as the document grows, nothing under the pointer moves.
    UiFixture f;
    f.start();
    // 79 narrow letters and 39 full-width ones make the two longest item names this test uses.
    const QString wide(79, u'W');
    const QString fullWidth(39, u'長');
    std::vector<ColorRecord> entries;
    // Entries 1 to 3 come from ThreeEntries, including No.1 that gives no colour. Then follow No.4
    // (wide item, extreme a*b*), No.5 (black, full-width item), No.6 (huge a* and b*) and No.7
    // (empty item).
    for (int n = 1; n <= 3; ++n)
        entries.push_back(ThreeEntries()[n]);
    entries.push_back(
        LabEntry(QStringLiteral("100"), QStringLiteral("-127.5"), QStringLiteral("127.5"), wide));
    entries.push_back(
        LabEntry(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), fullWidth));
    entries.push_back(LabEntry(QStringLiteral("50"), QStringLiteral("123456.789"),
                               QStringLiteral("-98765.5"), QStringLiteral("遠い値")));
    entries.push_back(
        LabEntry(QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("0"), QString()));
    const int count = int(entries.size());
    f.fill(test::ListOf(entries));
    f.main.Menu_Color_Difference->trigger();
    Form_ColorDifference& d = f.app->differenceForm();
    // Lets pending layout run before the reference size is taken; otherwise the first comparison
    // could see a size that was not yet settled.
    QCoreApplication::processEvents();
    const QSize size = d.size();
    auto* first = Control<QSpinBox>(&d, "Spin_Number1");
    auto* second = Control<QSpinBox>(&d, "Spin_Number2");
    // Every ordered pair of the seven entries is tried, self-pairs and the colourless No.1
    // included. Seven by seven gives 49 layouts that must all keep the first size.
    for (int a = 1; a <= count; ++a) {
        for (int b = 1; b <= count; ++b) {
            first->setValue(a);
            second->setValue(b);
            QCoreApplication::processEvents();
            // The failure text names the pair and the size it produced, so a single wrong pair out
            // of the 49 can be found.
            QVERIFY2(d.size() == size, qPrintable(QStringLiteral("No.%1 and No.%2: %3x%4")
                                                      .arg(a)
                                                      .arg(b)
                                                      .arg(d.size().width())
                                                      .arg(d.size().height())));
        }
    }
    // A text too long for its place is cut, and shown whole in its tool tip.
    first->setValue(4);
    // No.4's item is the 79-letter name, and No.6's Lab line at four decimals runs past its label.
    second->setValue(6);
    auto* item = Control<QLabel>(&d, "Label_Item1");
    QVERIFY(item->text().endsWith(u'…'));
    QCOMPARE(item->toolTip(), wide);
    auto* lab = Control<QLabel>(&d, "Label_Lab2");
    QVERIFY(lab->text().endsWith(u'…'));
    QCOMPARE(lab->toolTip(), QStringLiteral("L* 50.0000  a* 123456.7890  b* -98765.5000"));
    // No.2's item fits, so its tool tip must be cleared, not left over from No.4.
    first->setValue(2);
    QCOMPARE(Control<QLabel>(&d, "Label_Item1")->toolTip(), QString());

    // By the lists, and with entries enough for another figure in the numbers.
    Control<QComboBox>(&d, "Combo_Items1")->setCurrentIndex(4);
    QCoreApplication::processEvents();
    QCOMPARE(d.size(), size);
    // Appending up to ten entries makes the numbers two digits wide, which must not widen the
    // window either.
    for (int n = count + 1; n <= 10; ++n)
        f.append(SystemLab, QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("0"),
                 QStringLiteral("追加"));
    QTRY_COMPARE(second->maximum(), 10);
    second->setValue(10);
    QCoreApplication::processEvents();
    QCOMPARE(d.size(), size);
    VERIFY_DIALOGS(f);
}

void ColorToolsTest::gamutMark_data() {
    // Each row gives an input system, the three typed values and whether the gamut mark must show.
    QTest::addColumn<int>("system");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("outside");
    QTest::newRow("D65 white") << int(SystemXYZ) << QStringList{"95.047", "100", "108.883"}
                               << false;
    // The program's own white shows as FFFFFF with nothing clipped.
    QTest::newRow("program white as L*a*b*")
        << int(SystemLab) << QStringList{"100", "0", "0"} << false;
    QTest::newRow("program white as XYZ")
        << int(SystemXYZ) << QStringList{"95.0444", "100", "108.9814"} << false;
    QTest::newRow("grey") << int(SystemLab) << QStringList{"50", "0", "0"} << false;
    // L* 50 with a* 100 and b* -100 lies beyond the display gamut. paletteMarks uses the same
    // colour for its outside entry.
    QTest::newRow("beyond") << int(SystemLab) << QStringList{"50", "100", "-100"} << true;
    QTest::newRow("rgb") << int(SystemRGB) << QStringList{"255", "0", "0"} << false;
}

void ColorToolsTest::gamutMark() {
    QFETCH(int, system);
    QFETCH(QStringList, values);
    QFETCH(bool, outside);
    UiFixture f;
    f.start();
    f.newDocument();
    // The mark is hidden on a fresh document, before any display.
    QVERIFY(!f.main.Label_Gamut->isVisible());
    f.type(system, values[0], values[1], values[2]);
    f.main.Command_D->click();
    QCOMPARE(f.main.Label_Gamut->isVisible(), outside);
    // The label keeps its text whether shown or hidden; only its visibility and tool tip change.
    QCOMPARE(f.main.Label_Gamut->text(), QStringLiteral("色域外"));
    // The expected tool tip is worked out on its own from the same view settings, so the test
    // follows the engine and not fixed text.
    const DisplayResult result =
        ComputeDisplayColor(DisplayParams(f.state->view), {values[0], values[1], values[2]});
    QCOMPARE(f.main.Label_Gamut->toolTip(), outside ? GamutTip(result) : QString());
    if (outside) {
        QVERIFY(!f.main.Label_Gamut->toolTip().isEmpty());
        UiFixture::screenshot(f.form, QStringLiteral("gamutmark"));
        // Another colour inside the gamut takes the mark away.
        f.type(SystemLab, QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("0"));
        f.main.Command_D->click();
        QVERIFY(!f.main.Label_Gamut->isVisible());
    }
    VERIFY_DIALOGS(f);
}

void ColorToolsTest::paletteMarks() {
    UiFixture f;
    f.start();
    // Three entries fill palette slots 0 to 2. Only slot 1, at a* 100 and b* -100, lies outside
    // the gamut.
    f.fill(test::ListOf({LabEntry("50", "0", "0", "灰"), LabEntry("50", "100", "-100", "外"),
                         LabEntry("60", "10", "10", "内")}));
    f.main.Menu_Edit_Palette->trigger();
    QVERIFY(f.palette.window->isVisible());
    // The marks are named GamutMark0, GamutMark1 and so on after their slot, so the name is built
    // from the slot number.
    auto mark = [&f](int k) {
        return FindControl<QLabel>(f.palette.window,
                                   QByteArray("GamutMark" + QByteArray::number(k)).constData());
    };
    QVERIFY(!mark(0)->isVisible());
    QVERIFY(mark(1)->isVisible());
    QCOMPARE(mark(1)->text(), QStringLiteral("色域外"));
    QVERIFY(!mark(1)->toolTip().isEmpty());
    QVERIFY(!mark(2)->isVisible());
    QVERIFY(!mark(3)->isVisible()); // no entry
    UiFixture::screenshot(f.palette.window, QStringLiteral("palettemarks"));
    VERIFY_DIALOGS(f);
}

void ColorToolsTest::plotShowsAndPicks() {
    UiFixture f;
    f.start();
    f.fill(PlotEntries());
    f.main.Menu_Color_Plot->trigger();
    Form_Plot& plot = f.app->plotForm();
    QVERIFY(plot.isVisible());
    QCOMPARE(plot.windowTitle(), QStringLiteral("色度図"));
    auto* tabs = Control<QTabWidget>(&plot, "Tabs");
    QCOMPARE(tabs->tabText(0), QStringLiteral("xy 色度図"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("a*b* 平面"));
    // The entry that gives no colour is not drawn.
    QCOMPARE(int(plot.points().size()), 2);
    // The count label reads "N of M" from both totals: three entries, two of them drawn.
    QCOMPARE(Control<QLabel>(&plot, "Label_Count")->text(), QStringLiteral("3 件中 2 件を表示"));

    PlotCanvas& canvas = plot.canvas(PlotKind::Chromaticity);
    // After fill the last entry, No.3, is current, and the canvas marks it.
    QCOMPARE(canvas.options().currentEntry, 3);
    // Pixel positions depend on the canvas size, so the window must be shown before one is worked
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    // A click on entry 2's dot makes it the current entry of the main window.
    const PlotPoint& second = plot.points()[0];
    QCOMPARE(second.entry, 2);
    // The click position comes from the canvas's own view and size, so it hits the dot wherever
    // the default view places it.
    const QPointF at = DataToPixel(canvas.options().view, QSizeF(canvas.size()),
                                   PlotCoordinates(second, PlotKind::Chromaticity));
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, at.toPoint());
    // The click goes through the main window: Text1 takes the number and Text_Topics the item of
    // entry 2.
    QCOMPARE(f.main.Text1->text(), QStringLiteral("2"));
    QCOMPARE(f.main.Text_Topics->text(), QStringLiteral("赤"));
    // The canvas learns of the new current entry after the main window does, so the check waits
    // with QTRY_COMPARE.
    QTRY_COMPARE(canvas.options().currentEntry, 2);
    // A click on empty paper changes nothing.
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(f.main.Text1->text(), QStringLiteral("2"));

    // The window follows the document.
    f.append(SystemLab, QStringLiteral("70"), QStringLiteral("-20"), QStringLiteral("30"),
             QStringLiteral("緑"));
    // The new entry is No.4 and gives a colour, so a third point appears at the end of the list.
    QTRY_COMPARE(int(plot.points().size()), 3);
    QCOMPARE(plot.points().back().entry, 4);
    UiFixture::screenshot(&plot, QStringLiteral("plot"));
    VERIFY_DIALOGS(f);
}

void ColorToolsTest::plotZoomPanAndFilter() {
    UiFixture f;
    f.start();
    f.fill(ThreeEntries());
    f.main.Menu_Color_Plot->trigger();
    Form_Plot& plot = f.app->plotForm();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    PlotCanvas& canvas = plot.canvas(PlotKind::Chromaticity);
    const QSizeF size(canvas.size());
    // The pointer sits off centre, at 30% across and 60% down, so a zoom that held the centre
    // fixed instead of the pointer would fail the check below.
    const QPointF cursor(size.width() * 0.3, size.height() * 0.6);
    const QPointF before = PixelToData(canvas.options().view, size, cursor);
    const double width = canvas.options().view.area.width();
    // An angle delta of 240 is two wheel notches of 120 each.
    QWheelEvent wheel(cursor, canvas.mapToGlobal(cursor), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
    // Two notches in: the paper under the pointer stays under it.
    QVERIFY(canvas.options().view.area.width() < width);
    const QPointF after = PixelToData(canvas.options().view, size, cursor);
    // The point under the pointer before and after the zoom must match to within 1e-9 in data
    // units.
    QVERIFY(std::abs(after.x() - before.x()) < 1e-9 && std::abs(after.y() - before.y()) < 1e-9);

    // A drag moves the paper with the pointer and picks nothing.
    const QString current = f.main.Text1->text();
    // The data point under the press position must end up under the release position after the
    // paper moves by (60, 40) pixels.
    const QPointF anchor = PixelToData(canvas.options().view, size, QPointF(100, 100));
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&canvas, QPoint(130, 120));
    QTest::mouseMove(&canvas, QPoint(160, 140));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(160, 140));
    const QPointF moved = PixelToData(canvas.options().view, size, QPointF(160, 140));
    QVERIFY(std::abs(moved.x() - anchor.x()) < 1e-9 && std::abs(moved.y() - anchor.y()) < 1e-9);
    // A drag must not count as a click, so the current entry stays as it was.
    QCOMPARE(f.main.Text1->text(), current);

    Control<QAction>(&plot, "Menu_Plot_Reset")->trigger();
    QCOMPARE(canvas.options().view.area, DefaultPlotView(PlotKind::Chromaticity).area);

    // The a*b* plane's L* filter.
    PlotCanvas& ab = plot.canvas(PlotKind::LabPlane);
    // The L* filter is unset by default, and the slider stays disabled until the check box is
    // ticked.
    QVERIFY(!ab.options().lightness);
    auto* slider = Control<QSlider>(&plot, "Slider_Lightness");
    QVERIFY(!slider->isEnabled());
    Control<QCheckBox>(&plot, "Check_Lightness")->setChecked(true);
    QVERIFY(slider->isEnabled());
    slider->setValue(70);
    QVERIFY(ab.options().lightness);
    // The filter keeps L* within 5 of the slider: 70 gives the range 65 to 75, shown in the label
    // as well.
    QCOMPARE(*ab.options().lightness, std::make_pair(65.0, 75.0));
    QCOMPARE(Control<QLabel>(&plot, "Label_Lightness")->text(), QStringLiteral("L* 65 〜 75"));
    VERIFY_DIALOGS(f);
}

void ColorToolsTest::plotCountsDrawnDots() {
    // 30 entries: one that gives no colour, 8 at L* 50, 18 at L* 80, black and two beyond
    // both diagrams.
    std::vector<ColorRecord> entries = {ThreeEntries()[1]};
    // Eight entries at L* 50 with a* from -40 to 30 in steps of 10 and b* 5.
    for (int i = 0; i < 8; ++i)
        entries.push_back(LabEntry("50", QString::number(10 * i - 40), "5", "中"));
    // Eighteen entries at L* 80 with a* 0 and b* from -9 to 8.
    for (int i = 0; i < 18; ++i)
        entries.push_back(LabEntry("80", "0", QString::number(i - 9), "明"));
    entries.push_back(LabEntry("0", "0", "0", "黒"));
    entries.push_back(LabEntry("50", "-250", "250", "外"));
    entries.push_back(LabEntry("60", "-300", "300", "外"));
    // The colourless entry, 8, 18, black and two beyond add up to 30.
    QCOMPARE(entries.size(), std::size_t(30));
    UiFixture f;
    f.start();
    f.fill(test::ListOf(entries));
    f.main.Menu_Color_Plot->trigger();
    Form_Plot& plot = f.app->plotForm();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    auto* count = Control<QLabel>(&plot, "Label_Count");
    // The xy diagram draws 26 of the 30, leaving out the colourless entry, black and the two
    // beyond.
    QCOMPARE(count->text(), QStringLiteral("30 件中 26 件を表示"));

    // Zoomed far into empty paper, and back.
    PlotCanvas& xy = plot.canvas(PlotKind::Chromaticity);
    // Twenty zoom steps leave the view so small that no dot falls inside it, and the count reports
    // 0 of 30. This shows the count holds only dots inside the view.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&xy, Qt::Key_Plus);
    QCOMPARE(count->text(), QStringLiteral("30 件中 0 件を表示"));
    Control<QAction>(&plot, "Menu_Plot_Reset")->trigger();
    QCOMPARE(count->text(), QStringLiteral("30 件中 26 件を表示"));

    // The a*b* plane draws black too; the L* filter keeps the 8 at L* 50.
    Control<QTabWidget>(&plot, "Tabs")->setCurrentIndex(1);
    // The a*b* plane also draws black, so it shows one more dot than the xy diagram: 27.
    QCOMPARE(count->text(), QStringLiteral("30 件中 27 件を表示"));
    Control<QCheckBox>(&plot, "Check_Lightness")->setChecked(true);
    // Only the eight at L* 50 fall within the filter's range; black at L* 0 and the eighteen at L*
    // 80 drop out.
    QCOMPARE(count->text(), QStringLiteral("30 件中 8 件を表示"));
    UiFixture::screenshot(&plot, QStringLiteral("plotcount"));
    Control<QCheckBox>(&plot, "Check_Lightness")->setChecked(false);
    QCOMPARE(count->text(), QStringLiteral("30 件中 27 件を表示"));
    VERIFY_DIALOGS(f);
}

void ColorToolsTest::plotSaves() {
    UiFixture f;
    f.start();
    f.fill(ThreeEntries());
    f.main.Menu_Color_Plot->trigger();
    Form_Plot& plot = f.app->plotForm();
    QAction* save = Control<QAction>(&plot, "Menu_Plot_Save");

    // The first save uses an .svg name, and the written bytes must equal what plot.Picture(true)
    // returns.
    const QString svg = f.folder.filePath(QStringLiteral("diagram.svg"));
    f.dialogs.expectSaveFile(svg);
    save->trigger();
    QCOMPARE(FileBytes(svg), plot.Picture(true));
    // The save dialog is asked with the picture file filter and with an overwrite prompt.
    QCOMPARE(f.dialogs.fileRequests().back().filter, PictureFileFilter);
    QVERIFY(f.dialogs.fileRequests().back().overwritePrompt);

    // A name without .png or .svg is saved as PNG, of the size on screen.
    const QString png = f.folder.filePath(QStringLiteral("diagram"));
    f.dialogs.expectSaveFile(png);
    save->trigger();
    QImage image;
    // The file is written under the given name with .png appended.
    QVERIFY(image.load(png + QStringLiteral(".png"), "PNG"));
    // The image has the canvas's on-screen size, that of the xy diagram shown first.
    QCOMPARE(image.size(), plot.canvas(PlotKind::Chromaticity).size());

    // A folder that does not exist: the message, and nothing written.
    const QString nowhere = f.folder.filePath(QStringLiteral("no/such/folder/x.png"));
    f.dialogs.expectSaveFile(nowhere);
    save->trigger();
    // Exactly one message is raised. It starts with the fixed text, then CRLF, the path and CRLF
    // again.
    QCOMPARE(f.dialogs.messages().size(), 1);
    QVERIFY(f.dialogs.messages().back().text.startsWith(
        MessagePictureNotSaved + QStringLiteral("\r\n") + nowhere + QStringLiteral("\r\n")));
    QCOMPARE(f.dialogs.messages().back().title, Title);
    QVERIFY(!QFile::exists(nowhere));
    // Drops from f.dialogs.failures the entries that mention this message, which was expected
    // here, before VERIFY_DIALOGS runs.
    f.dialogs.failures.removeIf(
        [](const QString& s) { return s.contains(MessagePictureNotSaved); });

    // Cancel writes nothing.
    f.dialogs.expectSaveFile(QString());
    save->trigger();
    VERIFY_DIALOGS(f);
}

// QTEST_MAIN supplies main() and sets up the QApplication these window tests need.
QTEST_MAIN(ColorToolsTest)
#include "tst_colortools.moc"
