/*
 * Tests the main window's two copy commands: the values as text and the displayed colour as a
 * bitmap, each reached by a button (Command1, Command2) and by a menu item (popTextCopy,
 * popColCopy). Every test starts a fresh UiFixture, and init leaves a sentinel text on the
 * clipboard first so a test can tell whether a command wrote anything. The bitmap size comes from
 * the swatch size in millimetres at 59 twips per millimetre and the window's DPI, capped per side;
 * CopyBitmapSize is also checked directly with extreme values.
 */
#include "UiFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <limits>

using namespace hueloom;

namespace {

// The title the "display the colour first" message must carry.
const QString Title = QStringLiteral("Hueloom ZenithⅡ");
// Still finding this text after a command proves the command left the clipboard alone.
const QString Sentinel = QStringLiteral("left by another program");

QClipboard* Clipboard() {
    return QGuiApplication::clipboard();
}

// The bitmap size the colour copy must have: 59 twips per millimetre at the window's DPI.
QSize ExpectedBitmap(const QWidget* w, double widthMm, double heightMm) {
    // For the default 20 mm at 96 dpi: 20 * 59 = 1180 twips, 1180 * 96 / 1440 = 78.67, rounded to
    // 79 pixels.
    return {int(std::lround(widthMm * 59 * w->logicalDpiX() / 1440.0)),
            int(std::lround(heightMm * 59 * w->logicalDpiY() / 1440.0))};
}

// True when every pixel of the image is the colour.
bool AllOf(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() != color.rgb())
                return false;
    // A null image has no pixels to disagree with, so the loops pass it; this check makes it count
    // as a failure.
    return !image.isNull();
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init before each test function and before each data row, so every case starts
    // from the sentinel.
    void init() { Clipboard()->setText(Sentinel); }
    void nothingDisplayedYet_data();
    void nothingDisplayedYet();
    void copyValues_data();
    void copyValues();
    void copyColor_data();
    void copyColor();
    void copyBitmapIsCapped_data();
    void copyBitmapIsCapped();
    void afterClearAll();
    void swatchRightClickOpensEditMenu();
};

// Each row names a command by objectName; the Command names are push buttons and the pop names are
// actions.
void ClipboardTest::nothingDisplayedYet_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("colour button") << "Command2";
    QTest::newRow("values button") << "Command1";
    QTest::newRow("colour menu item") << "popColCopy";
    QTest::newRow("values menu item") << "popTextCopy";
}

void ClipboardTest::nothingDisplayedYet() {
    QFETCH(QString, command);
    UiFixture f;
    f.start();
    f.type(SystemRGB, QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0"));
    // The values were typed but never displayed with Command_D, so each command must refuse with
    // this message.
    f.dialogs.expectMessage(QStringLiteral("色の表示を行ってください"), Title);
    if (auto* button = f.form->findChild<QPushButton*>(command))
        button->click();
    else
        f.form->findChild<QAction*>(command)->trigger();
    QCOMPARE(Clipboard()->text(), Sentinel);
    QVERIFY(Clipboard()->image().isNull());
    VERIFY_DIALOGS(f);
}

void ClipboardTest::copyValues_data() {
    QTest::addColumn<int>("before"); // entries already in the list; -1: no document
    QTest::addColumn<bool>("store"); // append the typed entry rather than display it
    QTest::addColumn<int>("system");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    // A full item field: 79 bytes as stored.
    const QString item79 = QString(39, QChar(u'色')) + QStringLiteral("x");
    // fill(6) plus the stored entry makes it entry 7, so the text opens with "7." and the item;
    // non-negative values get a space after "=", and "a*=-3" shows that a negative value does not.
    QTest::newRow("entry 7 with its item")
        << 6 << true << int(SystemXYZ) << QStringList{"41.24", "21.26", "1.93"} << "夕焼け"
        << "7.夕焼け\r\nX= 41.24\r\nY= 21.26\r\nZ= 1.93\r\nRGB=FF000E(R= 255, G= 0, B= 14)\r\n";
    QTest::newRow("RGB, no item")
        << -1 << false << int(SystemRGB) << QStringList{"255", "128", "0"} << ""
        << "R= 255\r\nG= 128\r\nB= 0\r\nRGB=FF8000(R= 255, G= 128, B= 0)\r\n";
    // A fraction loses its leading zero: 0.5 is written ".5".
    QTest::newRow("xyY with a half")
        << -1 << false << int(SystemXyY) << QStringList{"0.5", "0.4", "20"} << ""
        << "x= .5\r\ny= .4\r\nY= 20\r\nRGB=BA6532(R= 186, G= 101, B= 50)\r\n";
    QTest::newRow("L*a*b* with a negative value")
        << -1 << false << int(SystemLab) << QStringList{"50", "-3", ".5"} << ""
        << "L*= 50\r\na*=-3\r\nb*= .5\r\nRGB=717875(R= 113, G= 120, B= 117)\r\n";
    // The colour is the engine's; the notation lines matter here.
    QTest::newRow("Munsell") << -1 << false << int(SystemMunsell) << QStringList{"5R", "4", "14"}
                             << ""
                             << "H=5R\r\nV= 4\r\nC= 14\r\n%RGB%\r\n";
    // With a document but no stored entry, the first line is "." and the item, its inner spaces
    // kept.
    QTest::newRow("no current entry")
        << 0 << false << int(SystemRGB) << QStringList{"1", "2", "3"} << "見本  と余白"
        << ".見本  と余白\r\nR= 1\r\nG= 2\r\nB= 3\r\n"
           "RGB=010203(R= 1, G= 2, B= 3)\r\n";
    QTest::newRow("79-byte item")
        << 0 << true << int(SystemRGB) << QStringList{"0", "0", "0"} << item79
        << "1." + item79 + "\r\nR= 0\r\nG= 0\r\nB= 0\r\nRGB=000000(R= 0, G= 0, B= 0)\r\n";
}

void ClipboardTest::copyValues() {
    QFETCH(int, before);
    QFETCH(bool, store);
    QFETCH(int, system);
    QFETCH(QStringList, typed);
    QFETCH(QString, item);
    QFETCH(QString, expected);
    UiFixture f;
    f.start();
    // before > 0 fills the list, 0 gives an empty document, and a negative value leaves the
    // program without one.
    if (before > 0)
        f.fill(before);
    else if (before == 0)
        f.newDocument();
    MainControls& w = f.main;
    if (store) {
        f.append(system, typed[0], typed[1], typed[2], item);
    } else {
        // Without a document the item is passed as a null string, so type leaves Text_Topics
        // untouched.
        f.type(system, typed[0], typed[1], typed[2], before < 0 ? QString() : item);
        w.Command_D->click();
    }
    // The Munsell row's colour line is built from the displayed state, and the check below ties it
    // to ComputeDisplayColor on the same inputs so it is not compared with itself.
    if (expected.contains(QLatin1String("%RGB%"))) {
        const DisplayRgb& rgb = f.state->rgb;
        expected.replace(QLatin1String("%RGB%"), QStringLiteral("RGB=%1(R= %2, G= %3, B= %4)")
                                                     .arg(rgb.HexText)
                                                     .arg(rgb.R)
                                                     .arg(rgb.G)
                                                     .arg(rgb.B));
        QCOMPARE(rgb.HexText, ComputeDisplayColor(f.state->view, {"5R", "4", "14"}).rgb.HexText);
    }
    // Values typed after the display do not count: the copy reports what is shown.
    w.data1->setText(QStringLiteral("9"));

    w.Command1->click();
    QCOMPARE(Clipboard()->text(), expected);
    QCOMPARE(Clipboard()->mimeData()->data(QStringLiteral("text/plain")), expected.toUtf8());
    // Resetting the sentinel means the menu item's copy is seen independently of the button's.
    Clipboard()->setText(Sentinel);
    w.popTextCopy->trigger();
    QCOMPARE(Clipboard()->text(), expected);
    VERIFY_DIALOGS(f);
}

void ClipboardTest::copyColor_data() {
    QTest::addColumn<QString>("height"); // typed into the options, empty: left alone
    QTest::addColumn<QString>("width");
    QTest::addColumn<double>("heightMm");
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<QSize>("capped"); // the size at 96 dpi when the bitmap is capped
    QTest::newRow("20 x 20 mm") << ""
                                << "" << 20.0 << 20.0 << QSize();
    QTest::newRow("15 high, 30 wide") << "15"
                                      << "30" << 15.0 << 30.0 << QSize();
    QTest::newRow("2.5 high, 100 wide") << "2.5"
                                        << "100" << 2.5 << 100.0 << QSize();
    // 10000 mm high at 96 dpi is 590000 twips, about 39333 pixels, scaled down to 4096; the 10 mm
    // width (about 39.3 pixels) shrinks by the same factor to 4.
    QTest::newRow("10000 high, 10 wide: capped") << "10000"
                                                 << "10" << 10000.0 << 10.0 << QSize(4, 4096);
}

void ClipboardTest::copyColor() {
    QFETCH(QString, height);
    QFETCH(QString, width);
    QFETCH(double, heightMm);
    QFETCH(double, widthMm);
    QFETCH(QSize, capped);
    UiFixture f;
    f.start();
    MainControls& w = f.main;
    // The capped size is worked out for 96 dpi only; the other rows are computed from the window's
    // DPI.
    if (capped.isValid() && (w.window->logicalDpiX() != 96 || w.window->logicalDpiY() != 96))
        QSKIP("the capped size is given for 96 dpi");
    if (!height.isEmpty()) {
        // The sizes are typed into the options dialog's boxes, which the copy then uses.
        w.Menu_Edit_Option->trigger();
        f.options.Text_Height->setText(height);
        f.options.Text_Width->setText(width);
    }
    f.type(SystemRGB, QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0"));
    w.Command_D->click();
    // Typed but not displayed: the copy takes the colour on display.
    f.type(SystemRGB, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255"));

    const QSize size = capped.isValid() ? capped : ExpectedBitmap(w.window, widthMm, heightMm);
    // Shows the default 20 × 20 mm yields the 79-pixel square worked out in ExpectedBitmap.
    if (w.window->logicalDpiX() == 96 && w.window->logicalDpiY() == 96 && height.isEmpty())
        QCOMPARE(size, QSize(79, 79)); // 1180 twips
    // Pass 0 copies with the button, pass 1 with the menu item; both must give the same bitmap.
    for (int via = 0; via < 2; ++via) {
        Clipboard()->setText(Sentinel);
        if (via == 0)
            w.Command2->click();
        else
            w.popColCopy->trigger();
        const QImage image = Clipboard()->image();
        QCOMPARE(image.size(), size);
        QVERIFY(AllOf(image, QColor(255, 128, 0)));
        // The bitmap replaces the sentinel: no text is left on the clipboard.
        QVERIFY(!Clipboard()->mimeData()->hasText());
    }
    // The hidden Pict_Color1 swatch is sized to match the copied bitmap.
    QCOMPARE(w.Pict_Color1->size(), size);
    QVERIFY(w.Pict_Color1->isHidden());
    VERIFY_DIALOGS(f);
}

void ClipboardTest::copyBitmapIsCapped_data() {
    QTest::addColumn<float>("widthMm");
    QTest::addColumn<float>("heightMm");
    QTest::addColumn<QSize>("size"); // at 96 dpi: 59 twips a millimetre, 15 twips a pixel
    // At 15 twips a pixel: 1041 * 59 = 61419 twips gives 4095 pixels, while 1042 * 59 = 61478
    // would be 4098.5 and is capped at 4096.
    QTest::newRow("1041 mm: 4095 pixels, under the cap") << 1041.f << 20.f << QSize(4095, 79);
    QTest::newRow("1042 mm: capped") << 1042.f << 1042.f << QSize(4096, 4096);
    QTest::newRow("10000 x 10000 mm") << 10000.f << 10000.f << QSize(4096, 4096);
    // The cap keeps the proportions: 10000 by 5000 mm becomes 4096 by 2048.
    QTest::newRow("10000 wide, 5000 high") << 10000.f << 5000.f << QSize(4096, 2048);
    QTest::newRow("1E+30 wide, 1 high: at least a pixel") << 1e30f << 1.f << QSize(4096, 1);
    // Neither an infinite nor a negative size gives a bitmap smaller than one pixel.
    QTest::newRow("infinite and negative: a pixel")
        << std::numeric_limits<float>::infinity() << -5.f << QSize(1, 1);
}

void ClipboardTest::copyBitmapIsCapped() {
    QFETCH(float, widthMm);
    QFETCH(float, heightMm);
    QFETCH(QSize, size);
    UiFixture f;
    f.start();
    Form_RGB& w = *f.form;
    if (w.logicalDpiX() != 96 || w.logicalDpiY() != 96)
        QSKIP("the sizes are given for 96 dpi");
    // Set straight into the view state so values no text box gives, such as infinity, reach
    // CopyBitmapSize.
    f.state->view.SwatchWidthMm = widthMm;
    f.state->view.SwatchHeightMm = heightMm;
    QCOMPARE(f.app->editCommands().CopyBitmapSize(), size);
    VERIFY_DIALOGS(f);
}

void ClipboardTest::afterClearAll() {
    UiFixture f;
    f.start();
    MainControls& w = f.main;
    f.type(SystemRGB, QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0"));
    w.Command_D->click();
    // After this the colour copy yields a button-face square at the default size, yet the values
    // copy still reports the last displayed colour.
    f.newDocument(); // clears the view
    w.Command2->click();
    const QImage image = Clipboard()->image();
    QCOMPARE(image.size(), ExpectedBitmap(w.window, 20, 20));
    QVERIFY(AllOf(image, w.window->ButtonFaceColor()));
    w.Command1->click();
    QCOMPARE(Clipboard()->text(),
             QStringLiteral("R= 255\r\nG= 128\r\nB= 0\r\nRGB=FF8000(R= 255, G= 128, B= 0)\r\n"));
    VERIFY_DIALOGS(f);
}

void ClipboardTest::swatchRightClickOpensEditMenu() {
    UiFixture f;
    f.start();
    MainControls& w = f.main;
    // A left click must not open the menu; only the right click does.
    QTest::mouseClick(w.Pict_Color0, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!w.Menu_Edit->isVisible());
    QTest::mouseClick(w.Pict_Color0, Qt::RightButton, {}, QPoint(10, 10));
    QTRY_VERIFY(w.Menu_Edit->isVisible());
    // The popup opens at the click point, within two pixels.
    QVERIFY((w.Menu_Edit->pos() - w.Pict_Color0->mapToGlobal(QPoint(10, 10))).manhattanLength() <=
            2);
    // The popup is the Edit menu itself, with its states of the moment.
    QVERIFY(!w.Menu_Edit_Insert->isEnabled());
    QVERIFY(w.popColCopy->isEnabled());
    w.Menu_Edit->hide();
    VERIFY_DIALOGS(f);
}

QTEST_MAIN(ClipboardTest)
#include "tst_clipboard.moc"
