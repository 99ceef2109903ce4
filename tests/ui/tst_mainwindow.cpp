/*
 * Drives the main window through UiFixture to check a first start with no settings file, the
 * design captions and menus, how stored settings are read back, how spoiled stored values are
 * replaced, how resizing moves and stretches controls, and how locking the data blocks editing
 * while browsing still works. Each test builds its own UiFixture, writes any settings file before
 * calling start(), then inspects the controls through f.main, f.options or f.form and the program
 * state through f.state. Each test ends with VERIFY_DIALOGS on its fixture.
 */
#include "ProgramFolder.h"
#include "UiFixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

#include <limits>

using namespace hueloom;

namespace {

// Design height of Label5, the height of the lower band.
constexpr int LowerBandTwips = 432;

// A menu as the user reads it: captions in order, "-" for a separator.
// What the menu shows: a hidden item (a recent document not yet there) is no part of it.
QStringList Captions(const QMenu* menu) {
    QStringList out;
    // Invisible actions are skipped before the separator test, so a hidden separator is dropped
    // too; "-" marks where a group splits so the expected lists in menus_data can show the
    // grouping.
    for (const QAction* a : menu->actions())
        if (a->isVisible())
            out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Runs in step with Captions but leaves out separators, so it yields fewer entries: the edit
// menu's 13 captions, 4 of them "-", give 9 names.
QStringList Names(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            out.append(a->objectName());
    return out;
}

} // namespace

// QTest runs each private slot as a test; a slot with a matching _data slot runs once per row
// added there and reads that row's columns with QFETCH.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void firstStart();
    void designCaptions_data();
    void designCaptions();
    void menus_data();
    void menus();
    void storedSettings();
    void storedValuesReplaced_data();
    void storedValuesReplaced();
    void resize_data();
    void resize();
    void displayAndAppend();
    void lockThenTryToEdit();
};

// Checks the defaults chosen when no settings exist, which controls and menus an empty document
// allows, the short window layout, and that startup leaves a settings file and a backup file
// behind.
void MainWindowTest::firstStart() {
    UiFixture f;
    // Precondition for the whole test: with no Hueloom.ini, every value checked below must come
    // from the built-in defaults and not from a stored file.
    QVERIFY(!QFile::exists(f.folder.filePath(QStringLiteral("Hueloom.ini"))));
    f.start();
    MainControls& w = f.main;

    const ViewSettings& v = f.state->view;
    QCOMPARE(v.DisplayGamma, 2.2f);
    QCOMPARE(v.Contrast, 0.0f);
    QCOMPARE(v.Brightness, 0.0f);
    QCOMPARE(v.HueCorrection, 0.0f);
    QCOMPARE(v.ActiveSystem, SystemXYZ);
    QCOMPARE(v.CorrectionMode, CorrectionSame);
    QCOMPARE(v.SwatchHeightMm, 20.0f);
    QCOMPARE(v.SwatchWidthMm, 20.0f);
    // The default background is the window's own button-face colour; it is stored as a value and
    // also painted into Picture1.
    QCOMPARE(v.BackgroundColor, ValueOfColor(w.window->ButtonFaceColor()));
    QCOMPARE(w.Picture1->color(), w.window->ButtonFaceColor());

    const SessionState& s = f.state->session;
    QCOMPARE(s.DefaultFolder, QDir::toNativeSeparators(f.folder.path()));
    // The settings folder holds no help page here: the one built beside the program is the
    // default.
    const QString built = InstalledHelpFile(QCoreApplication::applicationDirPath());
    // An empty result from InstalledHelpFile selects the page in the settings folder, written with
    // native separators like DefaultFolder.
    QCOMPARE(s.HelpFilePath,
             built.isEmpty()
                 ? QDir::toNativeSeparators(f.folder.path() + QStringLiteral("/HueloomHelp.htm"))
                 : built);
    QCOMPARE(s.BrowserPath, DefaultBrowserPath());
    QCOMPARE(s.DataLocked, std::int16_t(0));
    QCOMPARE(s.DocumentOpen, std::int16_t(0));
    QCOMPARE(s.CurrentNumber, 0);
    QCOMPARE(s.RefreshOnSelect, std::int16_t(0));
    QCOMPARE(f.state->records.RecordCount(), 0);
    QVERIFY(f.state->rgb.ColorValueText.isEmpty());

    QCOMPARE(w.window->windowTitle(), QStringLiteral("Hueloom ZenithⅡ"));
    // Without this hint the window cannot be maximized; resize below also shows that its width
    // never changes.
    QVERIFY(!(w.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The timer period is one minute, given in milliseconds.
    QCOMPARE(w.Timer1->interval(), 60000);
    QCOMPARE(w.Label_DATA->text(), QStringLiteral("XYZ"));
    QVERIFY(f.options.Op_XYZ->isChecked());
    QVERIFY(f.options.dialog->isHidden());
    QCOMPARE(w.window->font().family(), QStringLiteral("IPAGothic"));
    QCOMPARE(w.window->font().pointSizeF(), 7.8);

    // An empty document: only what needs no document is available.
    QVERIFY(w.Label1->isHidden());
    QVERIFY(w.Text1->isHidden());
    QVERIFY(!w.Text1->isEnabled());
    // With no document the number box reads "0", and Label_Max puts a leading space before its
    // count of 0.
    QCOMPARE(w.Text1->text(), QStringLiteral("0"));
    QCOMPARE(w.Label_Max->text(), QStringLiteral(" 0"));
    QVERIFY(!w.Text_Topics->isEnabled());
    QVERIFY(!w.Label4->isEnabled());
    QVERIFY(!w.Command3->isEnabled());
    // Entering values and the display and copy buttons need no document; storing a value
    // (Command3) and the topic box do.
    for (QWidget* on : {static_cast<QWidget*>(w.data1), static_cast<QWidget*>(w.data2),
                        static_cast<QWidget*>(w.data3), static_cast<QWidget*>(w.Command_D),
                        static_cast<QWidget*>(w.Command2), static_cast<QWidget*>(w.Command1)})
        QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
    // Each command that adds to, saves, prints, writes or edits a document is off; the search menu
    // is reached through its menuAction, which disables the whole menu.
    for (QAction* off :
         {w.Menu_File_Add, w.Menu_File_Save, w.Menu_File_As, w.Menu_File_Print, w.Menu_File_Doc,
          w.Menu_File_Write, w.Menu_Edit_Insert, w.Menu_Edit_Correct, w.Menu_Edit_Delete,
          w.Menu_Edit_Lock, w.Menu_Edit_Release, w.Menu_Edit_Palette, w.Menu_Res->menuAction()})
        QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    // Commands available with no document: creating, opening, importing, options, quitting,
    // copying, help and the about entries.
    for (QAction* on :
         {w.Menu_File_New, w.Menu_File_Open, w.Menu_File_Get, w.Menu_File_Option, w.Menu_File_Quit,
          w.popColCopy, w.popTextCopy, w.Menu_Edit_Option, w.MenuHelp, w.Menu_Version, w.Menu_Link})
        QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
    // Neither lock item is checked before a document exists; lockThenTryToEdit shows Release
    // becoming checked once a document is made.
    QVERIFY(!w.Menu_Edit_Lock->isChecked());
    QVERIFY(!w.Menu_Edit_Release->isChecked());

    // The short window: the lower band is out of sight.
    const LayoutBaseline& b = s.Baseline;
    // The width is the 4188-twip design width converted for this window, and the stored baseline
    // keeps the same twips.
    QCOMPARE(w.window->width(), TwipsToPixelsX(w.window, 4188));
    QCOMPARE(b.WindowWidth, 4188);
    QCOMPARE(w.window->height(), TwipsToPixelsY(w.window, b.FullHeight - LowerBandTwips));
    // The window height and the full height are converted separately, so their difference can
    // differ from Label5's pixel height by rounding; one pixel is allowed for that.
    QVERIFY(std::abs(TwipsToPixelsY(w.window, b.FullHeight) - w.window->height() -
                     w.Label5->height()) <= 1);
    // Frame2's top, made relative to the window by adding the central widget's offset, lies no
    // higher than one Label5 height above the window's bottom edge, one pixel allowed.
    QVERIFY(w.Frame2->y() + w.window->centralWidget()->y() >=
            w.window->height() - w.Label5->height() - 1);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame is centred on the primary screen's available area within 6 pixels of Manhattan
    // distance.
    QVERIFY((w.window->frameGeometry().center() - screen.center()).manhattanLength() <= 6);

    // Startup itself wrote both the settings file and the backup document, since neither existed
    // before start().
    QVERIFY(QFile::exists(f.folder.filePath(QStringLiteral("Hueloom.ini"))));
    QVERIFY(QFile::exists(f.folder.filePath(QStringLiteral("Backup_hl_file.hl"))));
    UiFixture::screenshot(w.window, QStringLiteral("mainwindow-start"));
    VERIFY_DIALOGS(f);
}

// One row per control: its object name and the caption the design gives it; the row tag is the
// object name, so a failing row names its control.
void MainWindowTest::designCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    const QList<QPair<const char*, QString>> rows = {
        {"Label4", QStringLiteral("項目")},
        {"Label_Records", QStringLiteral("データ件数")},
        {"Label_DATA", QStringLiteral("XYZ")},
        {"Command3", QStringLiteral("値を保存　(&S)")},
        {"Command_D", QStringLiteral("色の表示 (&D)")},
        {"Command2", QStringLiteral("色をコピー(&C)")},
        {"Command1", QStringLiteral("値をコピー(&T)")},
        {"Label1", QStringLiteral("No.")},
        {"dataRGB", QStringLiteral("RGBHEX")},
        {"dataR_100", QStringLiteral("R10")},
        {"dataG_100", QStringLiteral("G10")},
        {"dataB_100", QStringLiteral("B10")},
        {"Label3", QStringLiteral("項目")},
        {"Label2", QStringLiteral("値")},
    };
    // Each pair supplies the row tag as the raw name and the same name again as a QString for the
    // name column.
    for (const auto& [name, caption] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << caption;
}

// Looks the control up by object name under the form; a missing name fails with a message before
// CaptionOf is reached.
void MainWindowTest::designCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    UiFixture f;
    f.start();
    const QWidget* w = f.form->findChild<QWidget*>(name);
    QVERIFY2(w, "no control of that name");
    QCOMPARE(CaptionOf(w), caption);
    VERIFY_DIALOGS(f);
}

// Each row gives a menu's object name, its title, its visible captions with "-" for each
// separator, and the object names of its non-separator items in the same order.
void MainWindowTest::menus_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("names");
    const QString sep = QStringLiteral("-");
    QTest::newRow("file")
        << QStringLiteral("Menu_File") << QStringLiteral("ファイル(&F)")
        << QStringList{QStringLiteral("新規作成(&N)"),
                       sep,
                       QStringLiteral("開く(&O)"),
                       QStringLiteral("追加(&T)"),
                       QStringLiteral("上書き保存(&S)"),
                       QStringLiteral("名前を付けて保存(&A)"),
                       sep,
                       QStringLiteral("Excel データの取り込み(&G)"),
                       QStringLiteral("Excel データの書き出し(&W)"),
                       sep,
                       QStringLiteral("印刷オプション(&D)"),
                       QStringLiteral("印刷(&P)"),
                       sep,
                       QStringLiteral("フォルダオプション(&F)"),
                       sep,
                       QStringLiteral("測定データの取り込み(&M)…"),
                       QStringLiteral("測定データの書き出し(&E)…"),
                       QStringLiteral("パレットの取り込み(&I)…"),
                       QStringLiteral("パレットの書き出し(&L)…"),
                       sep,
                       QStringLiteral("終了(&Q)")}
        << QStringList{
               QStringLiteral("Menu_File_New"),       QStringLiteral("Menu_File_Open"),
               QStringLiteral("Menu_File_Add"),       QStringLiteral("Menu_File_Save"),
               QStringLiteral("Menu_File_As"),        QStringLiteral("Menu_File_Get"),
               QStringLiteral("Menu_File_Write"),     QStringLiteral("Menu_File_Doc"),
               QStringLiteral("Menu_File_Print"),     QStringLiteral("Menu_File_Option"),
               QStringLiteral("Menu_File_MeasureIn"), QStringLiteral("Menu_File_MeasureOut"),
               QStringLiteral("Menu_File_PaletteIn"), QStringLiteral("Menu_File_PaletteOut"),
               QStringLiteral("Menu_File_Quit")};
    QTest::newRow("edit")
        << QStringLiteral("Menu_Edit") << QStringLiteral("編集(&E)")
        << QStringList{QStringLiteral("挿入(&I)"),
                       QStringLiteral("訂正(&H)"),
                       QStringLiteral("削除(&D)"),
                       sep,
                       QStringLiteral("色をコピー(&C)"),
                       QStringLiteral("値をコピー(&T)"),
                       sep,
                       QStringLiteral("データのロック(&L)"),
                       QStringLiteral("ロックの解除(&R)"),
                       sep,
                       QStringLiteral("パレットの表示(&P)"),
                       sep,
                       QStringLiteral("オプション(&O)")}
        << QStringList{QStringLiteral("Menu_Edit_Insert"),  QStringLiteral("Menu_Edit_Correct"),
                       QStringLiteral("Menu_Edit_Delete"),  QStringLiteral("popColCopy"),
                       QStringLiteral("popTextCopy"),       QStringLiteral("Menu_Edit_Lock"),
                       QStringLiteral("Menu_Edit_Release"), QStringLiteral("Menu_Edit_Palette"),
                       QStringLiteral("Menu_Edit_Option")};
    // The search menu holds a single item, which firstStart shows disabled through the menu's own
    // action.
    QTest::newRow("search") << QStringLiteral("Menu_Res") << QStringLiteral("検索(&R)")
                            << QStringList{QStringLiteral("項目から検索(&T)")}
                            << QStringList{QStringLiteral("Menu_Res_Topics")};
    QTest::newRow("help") << QStringLiteral("Menu_Help") << QStringLiteral("情報(&I)")
                          << QStringList{QStringLiteral("ヘルプ(&H)"), sep,
                                         QStringLiteral("バージョン情報(&V)"), sep,
                                         QStringLiteral("To Lumenwick")}
                          << QStringList{QStringLiteral("MenuHelp"), QStringLiteral("Menu_Version"),
                                         QStringLiteral("Menu_Link")};
}

// Both lists must match exactly, so adding, hiding or reordering an item, or moving a separator,
// means changing the rows in menus_data.
void MainWindowTest::menus() {
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, names);
    UiFixture f;
    f.start();
    const QMenu* m = f.form->findChild<QMenu*>(menu);
    QVERIFY2(m, "no menu of that name");
    QCOMPARE(m->title(), title);
    QCOMPARE(Captions(m), captions);
    QCOMPARE(Names(m), names);
    VERIFY_DIALOGS(f);
}

// A settings file is written before start(), so startup reads it; each stored value differs from
// the default checked in firstStart, making a fallback to defaults visible.
void MainWindowTest::storedSettings() {
    UiFixture f;
    SettingsRecord r;
    r.DisplayGamma = 1.8f;
    r.Contrast = 10;
    r.Brightness = -5;
    r.ActiveSystem = SystemLab;
    r.BackgroundColor = ColorBlack;
    r.SwatchWidthMm = 30;
    r.SwatchHeightMm = 15;
    r.CorrectionMode = CorrectionPerEntry;
    r.DefaultFolder = QStringLiteral("/srv/colours");
    r.BrowserPath = QStringLiteral("/usr/bin/firefox");
    r.HelpFilePath = QStringLiteral("/opt/hueloom/HueloomHelp.htm");
    // The write must report ok, or the checks below would be testing defaults.
    QVERIFY(WriteSettingsFile(f.folder.filePath(SettingsFileName), r).ok);
    f.start();
    MainControls& w = f.main;
    OptionControls& o = f.options;

    const ViewSettings& v = f.state->view;
    QCOMPARE(v.DisplayGamma, 1.8f);
    QCOMPARE(v.Contrast, 10.0f);
    QCOMPARE(v.Brightness, -5.0f);
    // Contrast and brightness are kept twice: the working values and the
    // SettingsContrast/SettingsBrightness copies as loaded.
    QCOMPARE(v.SettingsContrast, 10.0f);
    QCOMPARE(v.SettingsBrightness, -5.0f);
    QCOMPARE(v.ActiveSystem, SystemLab);
    QCOMPARE(v.CorrectionMode, CorrectionPerEntry);
    QCOMPARE(v.BackgroundColor, ColorBlack);
    QCOMPARE(f.state->session.DefaultFolder, r.DefaultFolder);
    QCOMPARE(f.state->session.BrowserPath, r.BrowserPath);
    QCOMPARE(f.state->session.HelpFilePath, r.HelpFilePath);

    // The active system shows in Label_DATA, here "L*a*b*" for SystemLab, and selects the matching
    // option button.
    QCOMPARE(w.Label_DATA->text(), QStringLiteral("L*a*b*"));
    QVERIFY(o.Op_Lab->isChecked());
    // ColorBlack is painted as (1, 1, 1) rather than as pure black.
    QCOMPARE(w.Picture1->color(), QColor(1, 1, 1));

    // The options show what was stored.
    w.Menu_Edit_Option->trigger();
    QVERIFY(o.dialog->isVisible());
    QCOMPARE(o.gam->text(), QStringLiteral("1.8"));
    QCOMPARE(o.Text1->text(), QStringLiteral("10"));
    QCOMPARE(o.Text3->text(), QStringLiteral("-5"));
    // The scroll bars carry the same integers as the contrast and brightness boxes, negative
    // brightness included.
    QCOMPARE(o.HScroll2->value(), 10);
    QCOMPARE(o.HScroll3->value(), -5);
    // CorrectionPerEntry shows as Op_New checked and Op_Old cleared.
    QVERIFY(o.Op_New->isChecked());
    QVERIFY(!o.Op_Old->isChecked());
    // Swatch height and width come back as whole numbers of millimetres, 15 and 30.
    QCOMPARE(o.Text_Height->text(), QStringLiteral("15"));
    QCOMPARE(o.Text_Width->text(), QStringLiteral("30"));
    QVERIFY(o.Text2->isEnabled());
    QVERIFY(o.HScroll1->isEnabled());
    // Label5 is white while Label3 and Label4 are grey 0xC0 in each channel.
    QCOMPARE(o.Label5->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(o.Label3->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(o.Label4->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    VERIFY_DIALOGS(f);
}

// Each row is an index into the switch in storedValuesReplaced that spoils one stored field; the
// row name says what replacement is expected.
void MainWindowTest::storedValuesReplaced_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("correction mode 3 starts in mode 1") << 0;
    QTest::newRow("background 0 is the window's own colour") << 1;
    QTest::newRow("browser without a folder") << 2;
    QTest::newRow("gamma 0 is 2.2") << 3;
    QTest::newRow("system 0 is XYZ") << 4;
    QTest::newRow("gamma not a number is 2.2") << 5;
    QTest::newRow("infinite brightness is 0") << 6;
}

// Starts from a record whose checked fields differ from the defaults, spoils only the field picked
// by the row, and checks that just that field is replaced while the others keep their stored
// values.
void MainWindowTest::storedValuesReplaced() {
    QFETCH(int, field);
    UiFixture f;
    SettingsRecord r;
    r.DisplayGamma = 1.5f;
    r.ActiveSystem = SystemRGB;
    r.BackgroundColor = ColorGray;
    r.CorrectionMode = CorrectionPerEntry;
    r.BrowserPath = QStringLiteral("/usr/bin/firefox");
    r.Brightness = -7;
    switch (field) {
    case 0:
        // 3 is not among the correction modes, so startup uses CorrectionSame.
        r.CorrectionMode = 3;
        break;
    case 1:
        // A stored background of 0 means the window's own button-face colour, as on a first start.
        r.BackgroundColor = 0;
        break;
    case 2:
        // A browser given with no folder part is replaced by DefaultBrowserPath.
        r.BrowserPath = QStringLiteral("iexplore.exe");
        break;
    case 3:
        r.DisplayGamma = 0;
        break;
    case 4:
        r.ActiveSystem = 0;
        break;
    case 5:
        // NaN fails every comparison, so a range test alone would not catch it; the expectation is
        // the 2.2 default.
        r.DisplayGamma = std::numeric_limits<float>::quiet_NaN();
        break;
    case 6:
        // An infinite brightness is replaced by 0.
        r.Brightness = std::numeric_limits<float>::infinity();
        break;
    }
    QVERIFY(WriteSettingsFile(f.folder.filePath(SettingsFileName), r).ok);
    f.start();
    const ViewSettings& v = f.state->view;
    // Each comparison expects the replacement only on its own row: row 3 and row 5 expect gamma
    // 2.2, every other row the stored 1.5.
    QCOMPARE(v.CorrectionMode, field == 0 ? CorrectionSame : CorrectionPerEntry);
    QCOMPARE(v.BackgroundColor, field == 1 ? ValueOfColor(f.form->ButtonFaceColor()) : ColorGray);
    QCOMPARE(f.state->session.BrowserPath,
             field == 2 ? DefaultBrowserPath() : QStringLiteral("/usr/bin/firefox"));
    QCOMPARE(v.DisplayGamma, field == 3 || field == 5 ? 2.2f : 1.5f);
    QCOMPARE(v.Brightness, field == 6 ? 0.0f : -7.0f);
    // SystemRGB shows as "RGB"; a stored 0 falls back to XYZ.
    QCOMPARE(f.main.Label_DATA->text(), field == 4 ? QStringLiteral("XYZ") : QStringLiteral("RGB"));
    VERIFY_DIALOGS(f);
}

void MainWindowTest::resize_data() {
    QTest::addColumn<bool>("document");
    QTest::newRow("before any document") << false;
    QTest::newRow("after new") << true;
}

// Checks the least height with and without the lower band, then that a taller window moves one
// group of controls down, stretches another, and leaves a third where it was.
void MainWindowTest::resize() {
    QFETCH(bool, document);
    UiFixture f;
    f.start();
    MainControls& w = f.main;
    // A new document brings the lower band into view, so the least height becomes the full design
    // height.
    if (document)
        f.newDocument();
    const int full = f.state->session.Baseline.FullHeight;
    // Worked example: with no document least is FullHeight minus 432 twips converted to pixels;
    // after a new document it is FullHeight converted.
    const int least = TwipsToPixelsY(w.window, document ? full : full - LowerBandTwips);
    // The same height is checked written out as a subtraction and through least, so both forms
    // must agree.
    QCOMPARE(w.window->height(), TwipsToPixelsY(w.window, full - (document ? 0 : LowerBandTwips)));
    QCOMPARE(w.window->height(), least);

    const QList<QWidget*> moving = {w.Label1,    w.Text1,        w.dataRGB, w.dataR_100,
                                    w.dataG_100, w.dataB_100,    w.Frame2,  w.Label3,
                                    w.Label2,    w.Combo_Topics, w.Combo1};
    const QList<QWidget*> growing = {w.Frame1, w.Picture1, w.Pict_Color0};
    const QList<QWidget*> staying = {w.Text_Topics, w.data1, w.Command3, w.Command1, w.Label_Max};
    // Each control's geometry is recorded once so every later step is compared against the same
    // starting layout.
    QHash<QWidget*, QRect> before;
    for (QWidget* c : moving + growing + staying)
        before[c] = c->geometry();

    // Dragging the lower edge up snaps back to the least height.
    w.window->resize(w.window->width(), least - 40);
    QCOMPARE(w.window->height(), least);
    for (QWidget* c : moving + growing + staying)
        QCOMPARE(c->geometry(), before[c]);

    // Dragging it down (and a side edge out) moves the lower part down and makes the
    // swatch taller by the same amount; the width stays.
    const int d = 57;
    w.window->resize(w.window->width() + 80, least + d);
    QCOMPARE(w.window->height(), least + d);
    // The 80 extra pixels asked for are refused; the width stays at the 4188-twip design width.
    QCOMPARE(w.window->width(), TwipsToPixelsX(w.window, 4188));
    for (QWidget* c : moving) {
        QCOMPARE(c->y(), before[c].y() + d);
        QCOMPARE(c->height(), before[c].height());
    }
    for (QWidget* c : growing) {
        QCOMPARE(c->y(), before[c].y());
        QCOMPARE(c->height(), before[c].height() + d);
    }
    for (QWidget* c : staying)
        QCOMPARE(c->geometry(), before[c]);

    // Back up again: everything returns to its place.
    w.window->resize(w.window->width(), least);
    for (QWidget* c : moving + growing + staying)
        QCOMPARE(c->geometry(), before[c]);
    VERIFY_DIALOGS(f);
}

// These XYZ values, typed into the entry fields and shown with Command_D, come out as hex FFFFFF
// with a red channel of 255.
void MainWindowTest::displayAndAppend() {
    UiFixture f;
    f.start();
    f.type(SystemXYZ, QStringLiteral("95.0444"), QStringLiteral("100"), QStringLiteral("108.9814"));
    f.main.Command_D->click();
    QCOMPARE(f.main.dataRGB->text(), QStringLiteral("FFFFFF"));
    QCOMPARE(f.main.dataR_100->text(), QStringLiteral("255"));
    UiFixture::screenshot(f.form, QStringLiteral("mainwindow-display"));
    VERIFY_DIALOGS(f);
}

// Makes a two-entry document, locks it, tries each edit path, checks nothing changed, checks that
// browsing and copying still work, then releases and checks that editing comes back.
void MainWindowTest::lockThenTryToEdit() {
    UiFixture f;
    f.start();
    MainControls& w = f.main;
    f.newDocument();
    // A new document starts unlocked, with Release checked.
    QVERIFY(w.Menu_Edit_Release->isChecked());
    f.append(SystemRGB, QStringLiteral("255"), QStringLiteral("128"), QStringLiteral("0"),
             QStringLiteral("橙"));
    f.append(SystemRGB, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255"),
             QStringLiteral("青"));
    // The list's lines are kept to compare after the blocked attempts.
    const QStringList values = UiFixture::lines(w.Combo1);

    // Locking sets DataLocked to 1 and swaps the checks on the two lock items.
    w.Menu_Edit_Lock->trigger();
    QCOMPARE(f.state->session.DataLocked, std::int16_t(1));
    QVERIFY(w.Menu_Edit_Lock->isChecked());
    QVERIFY(!w.Menu_Edit_Release->isChecked());
    for (QAction* off :
         {w.Menu_Edit_Correct, w.Menu_Edit_Insert, w.Menu_Edit_Delete, w.Menu_Edit_Option})
        QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    for (QWidget* off : {static_cast<QWidget*>(w.Command3), static_cast<QWidget*>(w.Text_Topics),
                         static_cast<QWidget*>(w.data1), static_cast<QWidget*>(w.data2),
                         static_cast<QWidget*>(w.data3)})
        QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));

    // The user's attempts to change anything come to nothing.
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    w.Menu_Edit_Insert->trigger();
    w.Menu_Edit_Correct->trigger();
    w.Menu_Edit_Delete->trigger();
    w.Menu_Edit_Option->trigger();
    QTest::keyClicks(w.data1, QStringLiteral("9"));
    QCOMPARE(f.state->records.RecordCount(), 2);
    QCOMPARE(UiFixture::lines(w.Combo1), values);
    // data1 keeps its space-padded "0": the typed 9 was not taken.
    QCOMPARE(w.data1->text(), QStringLiteral("0         "));
    QVERIFY(f.options.dialog->isHidden());

    // Browsing still works: the number box, the lists and the copies.
    w.Text1->setText(QStringLiteral("1"));
    QCOMPARE(w.Text_Topics->text(), QStringLiteral("橙"));
    QCOMPARE(w.dataRGB->text(), QStringLiteral("FF8000"));
    // Picking index 1 in the topic list selects entry 2, and the number box follows the list.
    w.Combo_Topics->setCurrentIndex(1);
    QCOMPARE(w.Text1->text(), QStringLiteral("2"));
    QCOMPARE(w.dataRGB->text(), QStringLiteral("0000FF"));
    // Command1 copies the selected entry as CR LF lines: number and item, each channel, then the
    // hex with the channels repeated.
    w.Command1->click();
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        QStringLiteral("2.青\r\nR= 0\r\nG= 0\r\nB= 255\r\nRGB=0000FF(R= 0, G= 0, B= 255)\r\n"));

    // Release gives everything back.
    w.Menu_Edit_Release->trigger();
    // Releasing clears DataLocked and swaps the checks back.
    QCOMPARE(f.state->session.DataLocked, std::int16_t(0));
    QVERIFY(!w.Menu_Edit_Lock->isChecked());
    QVERIFY(w.Menu_Edit_Release->isChecked());
    for (QAction* on :
         {w.Menu_Edit_Correct, w.Menu_Edit_Insert, w.Menu_Edit_Delete, w.Menu_Edit_Option})
        QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
    for (QWidget* on : {static_cast<QWidget*>(w.Command3), static_cast<QWidget*>(w.Text_Topics),
                        static_cast<QWidget*>(w.data1), static_cast<QWidget*>(w.data2),
                        static_cast<QWidget*>(w.data3)})
        QVERIFY2(on->isEnabled(), qPrintable(on->objectName()));
    // The options dialog opens again once the data is released.
    w.Menu_Edit_Option->trigger();
    QVERIFY(f.options.dialog->isVisible());
    VERIFY_DIALOGS(f);
}

// QTEST_MAIN supplies main(), which creates the application object and runs each slot of
// MainWindowTest.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
