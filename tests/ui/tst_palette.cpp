/*
 * Tests the palette window, which shows up to ten entries at a time, each as a coloured swatch
 * over a label. It is opened from the main window's Edit menu, or reopened by the application over
 * search results. The tests fill the record list through the fixture and then scroll by bar or
 * wheel, switch the label mode, double-click, right-click and copy. They check the swatches,
 * labels, stored records, clipboard and main window fields. Some stored colours are set wrong on
 * purpose, so that a redraw shows in what the palette writes back.
 */
#include "UiFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QWheelEvent>

using namespace hueloom;

namespace {

// Placed on the clipboard before every slot; still finding it there after a copy command proves
// that nothing was copied.
const QString Sentinel = QStringLiteral("left by another program");

QClipboard* Clipboard() {
    return QGuiApplication::clipboard();
}

// The stored colour of an entry as a colour.
QColor StoredColor(const ColorRecord& r) {
    return QColor(r.R, r.G, r.B);
}

// Every stored colour wrong (black), so that a drawing shows in the entries it refreshed.
void Blacken(AppState& state) {
    // Records are numbered from 1 up to RecordCount inclusive.
    for (int n = 1; n <= state.records.RecordCount(); ++n) {
        ColorRecord& r = state.records[n];
        r.R = r.G = r.B = 0;
        r.HexText = QStringLiteral("000000");
    }
}

// The label of entry n of the sample list in the item mode: the whole 81-character field.
QString ItemLabel(int n) {
    // For example, ItemLabel(7) is "7." followed by entry 7's item field at its stored width.
    return QStringLiteral("%1.").arg(n) + test::SampleRecord(n).ItemText.str();
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before each test function, so each slot starts with the sentinel on the
    // clipboard.
    void init() { Clipboard()->setText(Sentinel); }
    void geometry_data();
    void geometry();
    void emptyDocumentOpensNothing();
    void drawingStoresColoursAndScrollRedraws();
    void largeChangeAndMaximum();
    void wheelOverTheSwatches_data();
    void wheelOverTheSwatches();
    void labelModes();
    void doubleClickGoesToEntry();
    void resultsMode();
    void copies();
    void goneEntries();
    void invalidEntryKeepsItsColour();
    void currentInvalidEntryShowsNoColour();
    void background();
};

// The rows for 10, 11 and 25 entries share one height: the window stops growing at ten rows and
// scrolls beyond that.
void PaletteTest::geometry_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("heightTwips");
    QTest::newRow("1") << 1 << 1017;
    QTest::newRow("3") << 3 << 2205;
    QTest::newRow("10") << 10 << 6417;
    QTest::newRow("11") << 11 << 6417;
    QTest::newRow("25") << 25 << 6417;
}

void PaletteTest::geometry() {
    QFETCH(int, count);
    QFETCH(int, heightTwips);
    UiFixture f;
    f.start();
    f.fill(count);
    f.main.Menu_Edit_Palette->trigger();
    PaletteControls& p = f.palette;
    QVERIFY(p.window->isVisible());
    QCOMPARE(p.window->windowTitle(), QStringLiteral("パレット"));
    const bool scrolls = count > 10;
    QCOMPARE(p.VScroll1->isVisible(), scrolls);
    // The width is fixed in twips, plus the bar's width when the bar is shown.
    const int width = TwipsToPixelsX(p.window, 1812) + (scrolls ? p.VScroll1->width() : 0);
    QCOMPARE(p.window->size(), QSize(width, TwipsToPixelsY(p.window, heightTwips)));
    if (scrolls) {
        QCOMPARE(p.VScroll1->minimum(), 1);
        // The bar's maximum is count − 9, so its last position shows the last ten entries; for 25
        // entries that is 16, showing 16 to 25.
        QCOMPARE(p.VScroll1->maximum(), count - 9);
        QCOMPARE(p.VScroll1->value(), 1);
        QCOMPARE(p.VScroll1->pageStep(), 10);
        QCOMPARE(p.VScroll1->singleStep(), 1);
        // Right of the swatches, inside the window.
        QVERIFY(p.VScroll1->x() >= p.Picture1[0]->geometry().right());
        QVERIFY(p.VScroll1->geometry().right() < p.window->width());
    }
    QCOMPARE(p.Picture1[0]->geometry(),
             QRect(TwipsToPixelsX(p.window, 120), TwipsToPixelsY(p.window, 120),
                   TwipsToPixelsX(p.window, 1452), TwipsToPixelsY(p.window, 372)));
    for (int k = 0; k < 10; ++k) {
        const bool shown = k < count;
        QCOMPARE(p.Picture1[std::size_t(k)]->isVisible(), shown);
        // Unused slots are hidden and have empty labels.
        QCOMPARE(p.Label1[std::size_t(k)]->text(), shown ? ItemLabel(k + 1) : QString());
        if (shown) {
            QCOMPARE(p.Picture1[std::size_t(k)]->color(), StoredColor(test::SampleRecord(k + 1)));
            // Swatch and label lie inside the window, the label under its swatch, clear of
            // the next one.
            const QRect label = p.Label1[std::size_t(k)]->geometry();
            QVERIFY(label.bottom() < p.window->height());
            QVERIFY(label.top() > p.Picture1[std::size_t(k)]->geometry().top());
            if (k + 1 < 10)
                QVERIFY(label.bottom() < p.Picture1[std::size_t(k + 1)]->geometry().top());
            QVERIFY(label.height() >= p.Label1[0]->fontMetrics().height());
        }
    }
    // LB 0 is the item-label mode, which the palette opens in.
    QCOMPARE(p.window->LB, 0);
    QVERIFY(p.Edit_koumoku->isChecked());
    QVERIFY(!p.Edit_RGB->isChecked());
    QVERIFY(!p.Edit_RGB10->isChecked());
    VERIFY_DIALOGS(f);
}

// With no entries, the command leaves the window closed and does not even reset the results mode.
void PaletteTest::emptyDocumentOpensNothing() {
    UiFixture f;
    f.start();
    f.newDocument();
    QVERIFY(f.main.Menu_Edit_Palette->isEnabled());
    f.state->search.ResultsMode = 1;
    f.main.Menu_Edit_Palette->trigger();
    QVERIFY(!f.palette.window->isVisible());
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(1)); // nothing happened at all
    VERIFY_DIALOGS(f);
}

void PaletteTest::drawingStoresColoursAndScrollRedraws() {
    UiFixture f;
    f.start();
    f.fill(11);
    // With every stored colour black, only entries the palette recomputes get their sample colours
    // back.
    Blacken(*f.state);
    f.main.Menu_Edit_Palette->trigger();
    PaletteControls& p = f.palette;
    // Entries 1 … 10 were computed again and their colours stored; entry 11 is not shown.
    for (int n = 1; n <= 10; ++n) {
        QCOMPARE(f.state->records[n].HexText.str(), test::SampleRecord(n).HexText.str());
        QCOMPARE(p.Picture1[std::size_t(n - 1)]->color(), StoredColor(test::SampleRecord(n)));
    }
    QCOMPARE(f.state->records[11].HexText.str(), QStringLiteral("000000"));
    // The main window belongs to the entry in its number box again, not the last drawn:
    // computed and shown, but not stored.
    QCOMPARE(f.main.data1->text(), f.state->records[11].Value1.str());
    // This hex belongs to entry 11, computed for the main window.
    QCOMPARE(f.main.dataRGB->text(), QStringLiteral("0B141E"));
    // The number box is set before scrolling, so the test can check that the main window follows
    // it after the redraw.
    f.main.Text1->setText(QStringLiteral("3"));

    // A label mode holds over a scroll.
    p.Edit_RGB->trigger();
    // Position 2 shows entries 2 to 11, so entry 11 is now computed and stored.
    p.VScroll1->setValue(2);
    for (int k = 0; k < 10; ++k) {
        const ColorRecord& r = test::SampleRecord(k + 2);
        QCOMPARE(p.Picture1[std::size_t(k)]->color(), StoredColor(r));
        QCOMPARE(p.Label1[std::size_t(k)]->text(),
                 QStringLiteral("%1.").arg(k + 2) + r.HexText.str());
    }
    QCOMPARE(f.state->records[11].HexText.str(), test::SampleRecord(11).HexText.str());
    QCOMPARE(f.state->records[11].R, std::int16_t(11));

    QCOMPARE(f.main.Text1->text(), QStringLiteral("3"));
    QCOMPARE(f.main.data1->text(), f.state->records[3].Value1.str());
    // After the redraw the main window shows entry 3, the one in its number box.
    QCOMPARE(f.main.dataRGB->text(), QStringLiteral("03141E"));
    // Drawing leaves the active system at RGB.
    QCOMPARE(f.state->view.ActiveSystem, SystemRGB);
    VERIFY_DIALOGS(f);
}

void PaletteTest::wheelOverTheSwatches_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("over");
    // angleDelta().y() of each event: 120 a notch up, -120 a notch down.
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("first");
    const QList<int> down20(20, -120);
    // Whole notches move one entry each; three notches down and one up leave entry 3 at the top.
    QTest::newRow("a notch down") << 25 << "swatch" << QList<int>{-120} << 2;
    QTest::newRow("three notches down") << 25 << "swatch" << QList<int>{-120, -120, -120} << 4;
    QTest::newRow("and one up") << 25 << "swatch" << QList<int>{-120, -120, -120, 120} << 3;
    QTest::newRow("over a label") << 25 << "label" << QList<int>{-120, -120} << 3;
    QTest::newRow("over the gamut mark") << 25 << "mark" << QList<int>{-120} << 2;
    QTest::newRow("between the swatches") << 25 << "window" << QList<int>{-120} << 2;
    // Partial deltas add up: three −40s or eight −15s make one notch, while two −40s make none.
    QTest::newRow("two thirds of a notch") << 25 << "swatch" << QList<int>{-40, -40} << 1;
    QTest::newRow("three thirds") << 25 << "swatch" << QList<int>{-40, -40, -40} << 2;
    QTest::newRow("a notch in eighths") << 25 << "swatch" << QList<int>(8, -15) << 2;
    // The +10 turn drops the −100 collected so far, so the second −100 is again only part of a
    // notch.
    QTest::newRow("turning back drops the part")
        << 25 << "swatch" << QList<int>{-100, 10, -100} << 1;
    QTest::newRow("up at the top") << 25 << "swatch" << QList<int>{120} << 1;
    // Twenty notches stop at the maximum of 16 (25 − 9); one more notch up then gives 15, because
    // no extra notches were kept past the end.
    QTest::newRow("down past the end") << 25 << "swatch" << down20 << 16;
    QTest::newRow("no notches kept past the end")
        << 25 << "swatch" << down20 + QList<int>{120} << 15;
    // With ten entries there is no bar, and the first position stays 1.
    QTest::newRow("ten entries do not scroll") << 10 << "swatch" << QList<int>{-120} << 1;
}

void PaletteTest::wheelOverTheSwatches() {
    QFETCH(int, count);
    QFETCH(QString, over);
    QFETCH(QList<int>, deltas);
    QFETCH(int, first);
    UiFixture f;
    f.start();
    f.fill(count);
    f.main.Menu_Edit_Palette->trigger();
    PaletteControls& p = f.palette;
    QWidget* target = p.window;
    // Events go to a swatch, a label, the gamut mark on a swatch, or the window itself between the
    // swatches.
    if (over == QLatin1String("swatch"))
        target = p.Picture1[4];
    else if (over == QLatin1String("label"))
        target = p.Label1[7];
    else if (over == QLatin1String("mark"))
        target = p.Picture1[2]->findChild<QLabel*>(QStringLiteral("GamutMark2"));
    QVERIFY(target);
    for (const int delta : deltas) {
        const QPointF at(2, 2);
        // The event is placed at (2, 2) in the target's own coordinates, with the matching global
        // point.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // The event is sent straight to the target, not routed through the window.
        QApplication::sendEvent(target, &wheel);
    }
    // The window's first position and the bar must agree, and the labels must follow them.
    QCOMPARE(p.window->firstPosition(), first);
    QCOMPARE(p.VScroll1->value(), first);
    for (int k = 0; k < 10; ++k)
        QCOMPARE(p.Label1[std::size_t(k)]->text(), ItemLabel(first + k));
    VERIFY_DIALOGS(f);
}

void PaletteTest::largeChangeAndMaximum() {
    UiFixture f;
    f.start();
    f.fill(25);
    f.main.Menu_Edit_Palette->trigger();
    PaletteControls& p = f.palette;
    // One page step moves by 10, from 1 to 11.
    p.VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(p.VScroll1->value(), 11);
    QCOMPARE(p.Label1[0]->text(), ItemLabel(11));
    // The maximum for 25 entries is 16.
    p.VScroll1->setValue(p.VScroll1->maximum());
    QCOMPARE(p.VScroll1->value(), 16);
    for (int k = 0; k < 10; ++k)
        QCOMPARE(p.Label1[std::size_t(k)]->text(), ItemLabel(16 + k));
    VERIFY_DIALOGS(f);
}

void PaletteTest::labelModes() {
    UiFixture f;
    f.start();
    f.fill(7);
    f.state->records[7] = test::StoredEntry(QStringLiteral("赤  見本"), SystemRGB, "0", "128",
                                            "255", "0080FF", 0, 128, 255);
    f.main.Menu_Edit_Palette->trigger();
    PaletteControls& p = f.palette;
    // The item field is 81 characters wide: the 5 characters of the item text are followed by 76
    // spaces.
    QCOMPARE(p.Label1[6]->text(), QStringLiteral("7.赤  見本") + QString(81 - 5, u' '));

    // Holds the menu action, the LB it should set and the label it should give entry 7.
    struct Mode {
        QAction* item;
        int lb;
        QString label;
    };
    for (const Mode& m :
         {Mode{p.Edit_RGB10, 2, QStringLiteral("7. 0 128 255")},
          Mode{p.Edit_RGB, 1, QStringLiteral("7.0080FF")},
          Mode{p.Edit_koumoku, 0, QStringLiteral("7.赤  見本") + QString(76, u' ')}}) {
        // Relabelling reads the stored fields only: a stored colour changed since shows
        // in the label, not in the swatch.
        f.state->records[1].HexText = QStringLiteral("ABCDEF");
        m.item->trigger();
        QCOMPARE(p.window->LB, m.lb);
        QCOMPARE(p.Edit_koumoku->isChecked(), m.lb == 0);
        QCOMPARE(p.Edit_RGB->isChecked(), m.lb == 1);
        QCOMPARE(p.Edit_RGB10->isChecked(), m.lb == 2);
        QCOMPARE(p.Label1[6]->text(), m.label);
        // The swatch keeps its drawn colour while the label follows the changed hex.
        QCOMPARE(p.Picture1[0]->color(), StoredColor(test::SampleRecord(1)));
    }
    // Item labels do not use the hex, so entry 1's label is unchanged.
    QCOMPARE(p.Label1[0]->text(), ItemLabel(1));
    // Opening again starts with the item labels.
    p.Edit_RGB->trigger();
    // Reopening from the menu resets the label mode to items.
    f.main.Menu_Edit_Palette->trigger();
    QCOMPARE(p.window->LB, 0);
    QVERIFY(p.Edit_koumoku->isChecked());
    VERIFY_DIALOGS(f);
}

void PaletteTest::doubleClickGoesToEntry() {
    UiFixture f;
    f.start();
    f.fill(12);
    f.main.Menu_Edit_Palette->trigger();
    PaletteControls& p = f.palette;
    // Position 3 puts entry 3 in the first slot, so the second slot (index 1) holds entry 4.
    p.VScroll1->setValue(3);
    QTest::mouseDClick(p.Picture1[1], Qt::LeftButton);
    QCOMPARE(f.main.Text1->text(), QStringLiteral("4"));
    QCOMPARE(f.state->session.CurrentNumber, 4);
    QCOMPARE(f.main.Text_Topics->text(), QStringLiteral("見本4"));
    // The combo box is indexed from 0, so entry 4 is index 3.
    QCOMPARE(f.main.Combo_Topics->currentIndex(), 3);
    QCOMPARE(f.main.data1->text(), f.state->records[4].Value1.str());
    VERIFY_DIALOGS(f);
}

void PaletteTest::resultsMode() {
    UiFixture f;
    f.start();
    f.fill(10);
    f.state->search.Results = {2, 5, 9};
    f.state->search.ResultCount = 3;
    f.state->search.ResultsMode = 1;
    // Reopen shows the listed results rather than the whole list; three results give the same
    // height as three entries.
    f.app->palette().Reopen();
    PaletteControls& p = f.palette;
    QVERIFY(p.window->isVisible());
    QCOMPARE(p.window->windowTitle(), QStringLiteral("検索結果"));
    QCOMPARE(p.window->height(), TwipsToPixelsY(p.window, 2205));
    QCOMPARE(p.Label1[0]->text(), ItemLabel(2));
    QCOMPARE(p.Label1[1]->text(), ItemLabel(5));
    QCOMPARE(p.Label1[2]->text(), ItemLabel(9));
    QVERIFY(!p.Picture1[3]->isVisible());
    // The second swatch holds Results[1], entry 5.
    QTest::mouseDClick(p.Picture1[1], Qt::LeftButton);
    QCOMPARE(f.main.Text1->text(), QStringLiteral("5"));

    // A new search while the palette is open changes what the next relabel reads.
    f.state->search.Results = {3, 4, 6};
    // Relabelling reads the new results, and the title stays that of the results mode.
    p.Edit_RGB->trigger();
    QCOMPARE(p.Label1[0]->text(), QStringLiteral("3.") + test::SampleRecord(3).HexText.str());
    QCOMPARE(p.window->windowTitle(), QStringLiteral("検索結果"));

    // The main window's command shows the whole list and clears the results mode.
    f.main.Menu_Edit_Palette->trigger();
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(0));
    QCOMPARE(p.window->windowTitle(), QStringLiteral("パレット"));
    QCOMPARE(p.Label1[9]->text(), ItemLabel(10));
    VERIFY_DIALOGS(f);
}

void PaletteTest::copies() {
    UiFixture f;
    f.start();
    f.fill(3);
    f.state->records[2] = test::StoredEntry(QStringLiteral("夕焼け  の空"), SystemXYZ, "41.24",
                                            "21.26", "1.93", "000000", 0, 0, 0);
    // Copy sizes are given in millimetres through the view settings.
    f.state->view.SwatchWidthMm = 30;
    f.state->view.SwatchHeightMm = 10;
    f.main.Menu_Edit_Palette->trigger();
    PaletteControls& p = f.palette;
    // A right-click opens the menu for entry 2; the copy commands then act on that entry.
    QTest::mouseClick(p.Picture1[1], Qt::RightButton);
    QVERIFY(p.mnuFile->isVisible());
    p.mnuFile->close();
    p.Edit_Copy_Text->trigger();
    const ColorRecord& r = f.state->records[2];
    // The expected text keeps the item only up to its double space, writes each value
    // left-justified behind its letter, ends every line with CRLF, and puts a space before each
    // decimal part.
    QCOMPARE(Clipboard()->text(), QStringLiteral("2.夕焼け\r\nX=41.24     \r\nY=21.26     \r\n"
                                                 "Z=1.93      \r\nRGB=%1(R= %2, G= %3, B= %4)\r\n")
                                      .arg(r.HexText.str())
                                      .arg(r.R)
                                      .arg(r.G)
                                      .arg(r.B));
    QVERIFY(r.HexText.str() != QStringLiteral("000000")); // computed when drawn

    p.Edit_Copy_Color->trigger();
    const QImage image = Clipboard()->image();
    // For example, at 96 dpi this is 30·59·96/1440 = 118 pixels wide and 10·59·96/1440 = 39.33,
    // rounded to 39, pixels high.
    const QSize expected(int(std::lround(30 * 59 * p.window->logicalDpiX() / 1440.0)),
                         int(std::lround(10 * 59 * p.window->logicalDpiY() / 1440.0)));
    QCOMPARE(image.size(), expected);
    QCOMPARE(image.pixelColor(0, 0).rgb(), StoredColor(r).rgb());
    QCOMPARE(image.pixelColor(expected.width() - 1, expected.height() - 1).rgb(),
             StoredColor(r).rgb());
    // Picture2, the hidden surface, is given the same size as the image.
    QCOMPARE(p.Picture2->size(), expected);
    QVERIFY(!p.Picture2->isVisible());

    // A huge size is capped as the main window's copy is.
    f.state->view.SwatchWidthMm = 10000;
    p.Edit_Copy_Color->trigger();
    // 10000 mm would be far wider, so the width is capped at 4096.
    QCOMPARE(Clipboard()->image().width(), 4096);
    VERIFY_DIALOGS(f);
}

void PaletteTest::goneEntries() {
    UiFixture f;
    f.start();
    f.fill(10);
    f.main.Menu_Edit_Palette->trigger();
    PaletteControls& p = f.palette;
    // The list shrinks under the open palette: its last three positions are gone.
    f.state->records.SetRecordCount(7);
    p.Edit_RGB->trigger();
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(p.Picture1[std::size_t(k)]->isVisible(), k < 7);
        QCOMPARE(p.Label1[std::size_t(k)]->text().isEmpty(), k >= 7);
    }
    // Their commands do nothing: no copy, no move, no message.
    QTest::mouseClick(p.Picture1[8], Qt::RightButton);
    p.Edit_Copy_Text->trigger();
    p.Edit_Copy_Color->trigger();
    QCOMPARE(Clipboard()->text(), Sentinel);
    f.main.Text1->setText(QStringLiteral("3"));
    // The signal is emitted directly for position 9, past the list's end.
    emit p.window->swatchDoubleClicked(9);
    QCOMPARE(f.main.Text1->text(), QStringLiteral("3"));

    // Stale results past the end of the list.
    f.state->search.Results = {2, 6, 9};
    f.state->search.ResultCount = 3;
    f.state->search.ResultsMode = 1;
    f.app->palette().Reopen();
    // Result 9 lies past the 7 entries, so the third slot stays hidden and empty.
    QCOMPARE(p.Label1[1]->text(), ItemLabel(6));
    QVERIFY(!p.Picture1[2]->isVisible());
    QVERIFY(p.Label1[2]->text().isEmpty());
    // A count larger than the list of results reads nothing past it.
    f.state->search.ResultCount = 40;
    f.app->palette().Reopen();
    // At the bar's end the positions lie past the three stored results, so every label is empty.
    p.VScroll1->setValue(p.VScroll1->maximum());
    p.Edit_RGB10->trigger();
    for (int k = 0; k < 10; ++k)
        QVERIFY(p.Label1[std::size_t(k)]->text().isEmpty());
    VERIFY_DIALOGS(f);
}

// The Munsell hue "9Q" fails the check when drawn; the palette keeps the stored 123456 for that
// entry and draws entry 3 as usual.
void PaletteTest::invalidEntryKeepsItsColour() {
    UiFixture f;
    f.start();
    f.fill(3);
    f.state->records[2] = test::StoredEntry(QStringLiteral("壊れた色"), SystemMunsell, "9Q", "4",
                                            "14", "123456", 0x12, 0x34, 0x56);
    // The check says what it always says; the palette adds nothing of its own.
    f.dialogs.expectMessage(MessageHueInvalid, f.state->session.WindowTitle);
    f.main.Menu_Edit_Palette->trigger();
    QCOMPARE(f.palette.Picture1[1]->color(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(f.state->records[2].HexText.str(), QStringLiteral("123456"));
    QCOMPARE(f.palette.Picture1[2]->color(), StoredColor(test::SampleRecord(3)));
    VERIFY_DIALOGS(f);
}

void PaletteTest::currentInvalidEntryShowsNoColour() {
    UiFixture f;
    f.start();
    // Entry 3 of a three-entry list is made invalid before the list is loaded.
    RecordList list = test::SampleList(3);
    list[3] = test::StoredEntry(QStringLiteral("壊れた色"), SystemMunsell, "9Q", "4", "14",
                                "123456", 0x12, 0x34, 0x56);
    const QString title = f.state->session.WindowTitle;
    // Loading raises the hue message under the window title, then the entry message under the
    // default title, and leaves "RGBHEX" in the hex box.
    f.dialogs.expectMessage(MessageHueInvalid, title);
    f.dialogs.expectMessage(MessageEntryInvalid, DefaultMessageTitle);
    f.fill(list);
    QCOMPARE(f.main.dataRGB->text(), QStringLiteral("RGBHEX"));
    // Drawn, entry 3 fails again; then the main window takes it up once more, after entry
    // 2's colour was computed there.
    f.dialogs.expectMessage(MessageHueInvalid, title);
    f.dialogs.expectMessage(MessageHueInvalid, title);
    f.main.Menu_Edit_Palette->trigger();
    QCOMPARE(f.palette.Picture1[1]->color(), StoredColor(test::SampleRecord(2)));
    QCOMPARE(f.main.Text1->text(), QStringLiteral("3"));
    QCOMPARE(f.main.dataRGB->text(), QStringLiteral("RGBHEX"));
    // The main colour swatch is left at the button-face colour, not at any entry's colour.
    QCOMPARE(f.main.Pict_Color0->color(), f.main.window->ButtonFaceColor());
    VERIFY_DIALOGS(f);
}

void PaletteTest::background() {
    UiFixture f;
    f.start();
    f.fill(2);
    f.main.Menu_Edit_Palette->trigger();
    PaletteControls& p = f.palette;
    struct Choice {
        ClickLabel* label;
        QColor background;
        QColor text;
    };
    // The options labels are clicked while the palette is open. The near-black background gets
    // white text; gray and white get black text.
    for (const Choice& c : {Choice{f.options.Label5, QColor(1, 1, 1), Qt::white},
                            Choice{f.options.Label4, QColor(192, 192, 192), Qt::black},
                            Choice{f.options.Label3, QColor(255, 255, 255), Qt::black}}) {
        QTest::mouseClick(c.label, Qt::LeftButton);
        QCOMPARE(p.window->palette().color(QPalette::Window), c.background);
        QCOMPARE(p.Label1[0]->palette().color(QPalette::Window), c.background);
        QCOMPARE(p.Label1[0]->palette().color(QPalette::WindowText), c.text);
    }
    // Opening again keeps it.
    f.main.Menu_Edit_Palette->trigger();
    // The last choice, white, is kept after reopening.
    QCOMPARE(p.Label1[1]->palette().color(QPalette::Window), QColor(255, 255, 255));
    VERIFY_DIALOGS(f);
}

// Supplies main(), which creates the application and runs every slot of PaletteTest.
QTEST_MAIN(PaletteTest)
#include "tst_palette.moc"
