// Where the windows open: whole on the screen that holds the main window, wherever the main
// window stands on it, moved from their usual place only as far as that needs. Two screens
// of different sizes side by side; run as is (96 dpi) and again with QT_SCALE_FACTOR=2
// (tst_placement_ratio2), where the left one is 640 × 512 in the windows' units.
#include "UiFixture.h"

#include "ExportRows.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <optional>

using namespace hueloom;

namespace {

// In device pixels; the right screen stands lower than the left one.
const char* const ScreenConfig = R"({"windowFrameMargins": true, "screens": [
    {"name": "left", "x": 0, "y": 0, "width": 1280, "height": 1024},
    {"name": "right", "x": 1280, "y": 200, "width": 1920, "height": 1080}]})";

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    qFatal("no screen named %s", qPrintable(name));
}

// A window as it stands on screen, its frame included, and its usual place where that is
// known: where it opens when the screen leaves room for it.
struct Placed {
    QString name;
    QRect frame;
    std::optional<QPoint> usual;
};

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Opens every window of the program the way a user does, the range dialog and the progress
// window through an export.
QList<Placed> OpenEveryWindow(UiFixture& f) {
    const QPoint beside = BesideMainWindow(f.form);
    QList<Placed> placed;
    auto add = [&placed](const char* name, const QWidget& window,
                         std::optional<QPoint> usual = std::nullopt) {
        placed.append({QLatin1String(name), window.frameGeometry(), usual});
    };
    f.main.Menu_Res_Topics->trigger();
    add("search", *f.search.dialog);
    f.main.Menu_Version->trigger();
    add("version", f.app->versionForm(),
        f.form->frameGeometry().topLeft() +
            QPoint(TwipsToPixelsX(f.form, 2580), TwipsToPixelsY(f.form, 504)));
    f.main.Menu_Edit_Option->trigger();
    add("options", *f.options.dialog, beside);
    f.options.Command1->click();
    add("export items", f.app->exportItemsForm(), beside);
    f.main.Menu_File_Option->trigger();
    add("folder options", f.app->foldersForm(), CentredLikeMainWindow(f.form));
    f.main.Menu_Edit_Palette->trigger();
    add("palette", *f.palette.window);
    f.main.Menu_Color_Plot->trigger();
    add("diagrams", f.app->plotForm(), beside);
    f.main.Menu_Color_Difference->trigger();
    add("difference", f.app->differenceForm(), beside);

    f.dialogs.expectMessage(QuestionExport, WindowTitleText, MessageAnswer::Ok);
    f.dialogs.expectRange(QStringLiteral("1"));
    f.dialogs.expectSaveFile(f.folder.filePath(QStringLiteral("placed.xlsx")));
    f.dialogs.expectMessage(MessageExportDone, WindowTitleText);
    f.main.Menu_File_Write->trigger();
    if (!f.dialogs.rangesShown().isEmpty())
        placed.append(
            {QStringLiteral("range dialog"), f.dialogs.rangesShown().last().frame, beside});
    // Hidden again, it keeps where it was shown.
    add("progress", f.app->progressWindow(), beside);
    return placed;
}

// Where a window of that frame opens when asked to open at usual: moved no further than it
// takes to lie whole in the area.
QPoint KeptIn(const QRect& area, QPoint usual, QSize frame) {
    return {std::clamp(usual.x(), area.left(), area.right() + 1 - frame.width()),
            std::clamp(usual.y(), area.top(), area.bottom() + 1 - frame.height())};
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowOnTheMainWindowsScreen_data();
    void everyWindowOnTheMainWindowsScreen();
};

void PlacementTest::initTestCase() {
    qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
    QCOMPARE(QGuiApplication::screens().size(), 2);
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(ScreenNamed(QStringLiteral("left"))->devicePixelRatio(), ratio);
    QCOMPARE(ScreenNamed(QStringLiteral("left"))->geometry().size(), QSize(1280, 1024) / ratio);
}

void PlacementTest::everyWindowOnTheMainWindowsScreen_data() {
    QTest::addColumn<QString>("screen");
    // Where the main window's frame stands: its corner at this fraction of the room the
    // screen leaves around it (0 at the top or left edge, 1 at the bottom or right edge).
    QTest::addColumn<QPointF>("at");
    for (const char* screen : {"left", "right"}) {
        const QList<QPair<const char*, QPointF>> corners = {
            {"top left", {0, 0}},     {"top right", {1, 0}},  {"bottom left", {0, 1}},
            {"bottom right", {1, 1}}, {"middle", {0.5, 0.5}}, {"right edge", {0.97, 0.4}}};
        for (const auto& [corner, at] : corners)
            QTest::addRow("%s screen, %s", screen, corner) << QString::fromLatin1(screen) << at;
    }
}

void PlacementTest::everyWindowOnTheMainWindowsScreen() {
    QFETCH(QString, screen);
    QFETCH(QPointF, at);
    UiFixture f;
    f.start();
    f.openSamples(QStringLiteral("placed.hl"), 30);
    const QRect area = ScreenNamed(screen)->availableGeometry();
    const QSize room = area.size() - f.form->frameGeometry().size();
    f.form->move(area.topLeft() +
                 QPoint(qRound(room.width() * at.x()), qRound(room.height() * at.y())));
    const QRect main = f.form->frameGeometry();
    QVERIFY2(area.contains(main), qPrintable(Describe(main)));

    const QList<Placed> placed = OpenEveryWindow(f);
    VERIFY_DIALOGS(f);
    QCOMPARE(placed.size(), 10);
    for (const Placed& p : placed) {
        const QString where =
            QStringLiteral("%1 at %2 in %3").arg(p.name, Describe(p.frame), Describe(area));
        QVERIFY2(area.contains(p.frame), qPrintable(where));
        if (p.usual)
            QVERIFY2(p.frame.topLeft() == KeptIn(area, *p.usual, p.frame.size()),
                     qPrintable(where));
    }

    // The search stands next to the main window, clear of the entry it shows; right of it,
    // tops level, where there is room.
    const QRect search = placed[0].frame;
    QVERIFY2(!search.intersects(main), qPrintable(Describe(search)));
    if (main.right() + search.width() <= area.right()) {
        QCOMPARE(search.left(), main.right() + 1);
        QCOMPARE(search.top(), KeptIn(area, main.topLeft(), search.size()).y());
    } else {
        QVERIFY2(search.right() == main.left() - 1 || search.top() == main.bottom() + 1 ||
                     search.bottom() == main.top() - 1,
                 qPrintable(Describe(search)));
    }

    // The diagrams keep their own size where the screen has room for it.
    const Form_Plot& plot = f.app->plotForm();
    const QSize frame = plot.frameGeometry().size() - plot.size();
    QCOMPARE(plot.size(), QSize(620, 680).boundedTo(area.size() - frame));
}

int main(int argc, char** argv) {
    // The screens are the test's own unless a run names another platform.
    QTemporaryDir folder;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = folder.filePath(QStringLiteral("screens.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) || file.write(ScreenConfig) < 0 || !file.flush())
            qFatal("cannot write %s", qPrintable(config));
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    QApplication app(argc, argv);
    PlacementTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
