// How the windows look: nothing cut off, the width held without a window manager, decimal
// points that cannot be taken for commas, Qt's own texts in Japanese. Run as is (96 dpi)
// and again with QT_SCALE_FACTOR=2 (a device pixel ratio of 2).
#include "UiFixture.h"

#include "QtDialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

using namespace hueloom;

namespace {

// The children of the main window's client area that are shown but not wholly inside it.
QStringList CutOff(const Form_RGB& w) {
    QStringList out;
    const QWidget* client = w.centralWidget();
    if (!w.rect().contains(client->geometry()))
        out.append(QStringLiteral("client area"));
    for (const QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisibleTo(client) && !client->rect().contains(child->geometry())) {
            const QRect g = child->geometry();
            out.append(QStringLiteral("%1 at %2,%3 %4x%5")
                           .arg(child->objectName())
                           .arg(g.x())
                           .arg(g.y())
                           .arg(g.width())
                           .arg(g.height()));
        }
    }
    return out;
}

// The lowest pixel row, counted from the baseline (0 is the first row below it), that
// carries visible ink of a character drawn in the font at a device pixel ratio.
int LowestInk(const QFont& font, QChar ch, qreal ratio) {
    constexpr int baseline = 20;
    QImage image(QSize(40, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, baseline), QString(ch));
    painter.end();
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 200)
                return y - int(baseline * ratio);
    return std::numeric_limits<int>::min();
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingCutOffAtFullHeight();
    void widthHeldWithoutWindowManager();
    void decimalPointIsClear();
    void pointIsClearInEveryFont();
    void qtTextsAreJapanese();

private:
    qreal ratio_ = 1;
};

void AppearanceTest::initTestCase() {
    // The run under QT_SCALE_FACTOR must really draw at that ratio.
    ratio_ = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    UiFixture f;
    f.start();
    QCOMPARE(f.form->devicePixelRatioF(), ratio_);
    qInfo("device pixel ratio %g, %d dpi", ratio_, f.form->logicalDpiY());
}

void AppearanceTest::nothingCutOffAtFullHeight() {
    UiFixture f;
    f.start();
    f.newDocument();
    Form_RGB& w = *f.form;
    QCOMPARE(w.height(), TwipsToPixelsY(&w, f.state->session.Baseline.FullHeight));
    QVERIFY(f.main.Combo1->isVisible());
    QVERIFY2(CutOff(w).isEmpty(), qPrintable(CutOff(w).join(QStringLiteral("; "))));
    // Taller, the lower band moves down with the edge and stays whole.
    w.resize(w.width(), w.height() + 37);
    QVERIFY2(CutOff(w).isEmpty(), qPrintable(CutOff(w).join(QStringLiteral("; "))));
    VERIFY_DIALOGS(f);
}

void AppearanceTest::widthHeldWithoutWindowManager() {
    UiFixture f;
    f.start();
    f.newDocument();
    Form_RGB& w = *f.form;
    const int width = TwipsToPixelsX(&w, 4188);
    const int height = w.height();
    QCOMPARE(w.width(), width);
    // The window system itself makes the window wider, as it does when no window manager
    // enforces the fixed width.
    w.windowHandle()->resize(width + 80, height + 20);
    QTRY_COMPARE(w.windowHandle()->width(), width);
    QCOMPARE(w.width(), width);
    QCOMPARE(w.height(), height + 20);
    QVERIFY(!f.main.Label5->isVisible());
    QVERIFY2(CutOff(w).isEmpty(), qPrintable(CutOff(w).join(QStringLiteral("; "))));
    VERIFY_DIALOGS(f);
}

void AppearanceTest::decimalPointIsClear() {
    UiFixture f;
    f.start();
    const MainControls& w = f.main;
    const OptionControls& o = f.options;
    const QList<QWidget*> boxes = {w.data1, w.data2, w.data3, w.Text1,       w.Combo1,    o.Text1,
                                   o.Text2, o.Text3, o.gam,   o.Text_Height, o.Text_Width};
    for (QWidget* box : boxes) {
        const QString name =
            box->parent() == o.dialog ? "Option_form." + box->objectName() : box->objectName();
        // The point sits on the baseline; a comma hangs below it.
        for (qreal ratio : {1.0, 2.0}) {
            const int point = LowestInk(box->font(), u'.', ratio);
            const int comma = LowestInk(box->font(), u',', ratio);
            QVERIFY2(point < 0,
                     qPrintable(QStringLiteral("%1 at ratio %2: the point reaches row %3 "
                                               "below the baseline")
                                    .arg(name)
                                    .arg(ratio)
                                    .arg(point)));
            QVERIFY2(comma >= 0, qPrintable(name));
        }
        QCOMPARE(box->font().pointSizeF(), w.window->font().pointSizeF());
    }
    VERIFY_DIALOGS(f);
}

void AppearanceTest::pointIsClearInEveryFont() {
    // Paths, file names and numbers outside the number boxes ("No.", "small.xlsx") are in the
    // window's font or in another size or face of it: no point there may read as a comma.
    UiFixture f;
    f.start();
    f.fill(3);
    f.main.Menu_Res_Topics->trigger();
    QList<QFont> fonts = {f.form->font()};
    for (const QWidget* w : f.form->findChildren<QWidget*>())
        if (w->font().family().startsWith(QLatin1String("IPA")) && !fonts.contains(w->font()))
            fonts.append(w->font());
    for (const QFont& font : fonts) {
        for (qreal ratio : {1.0, 2.0}) {
            const QString name = QStringLiteral("%1 %2 pt at ratio %3")
                                     .arg(font.family())
                                     .arg(font.pointSizeF())
                                     .arg(ratio);
            QVERIFY2(LowestInk(font, u'.', ratio) < 0,
                     qPrintable(name + QStringLiteral(": the point reaches below the baseline")));
            QVERIFY2(LowestInk(font, u',', ratio) >= 0, qPrintable(name));
        }
    }
    const auto ipaGothic = [](const QFont& font) {
        return font.family() == QLatin1String("IPAGothic");
    };
    QVERIFY(std::count_if(fonts.begin(), fonts.end(), ipaGothic) >= 2);
    VERIFY_DIALOGS(f);
}

void AppearanceTest::qtTextsAreJapanese() {
    QVERIFY(InstallQtTranslation(*QCoreApplication::instance()));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                         QDialogButtonBox::No);
    QCOMPARE(box.button(QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
    QCOMPARE(box.button(QDialogButtonBox::Yes)->text(), QStringLiteral("はい(&Y)"));
    QCOMPARE(box.button(QDialogButtonBox::No)->text(), QStringLiteral("いいえ(&N)"));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    auto* fileName = dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    QVERIFY(lookIn && fileName);
    QCOMPARE(lookIn->text(), QStringLiteral("アドレス:"));
    QCOMPARE(fileName->text(), QStringLiteral("ファイル名(&N):"));
    QCOMPARE(QCoreApplication::translate("QFileDialog",
                                         "%1 already exists.\nDo you want to replace it?"),
             QStringLiteral("%1 は既に存在します。\n置き換えますか?"));
}

QTEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
