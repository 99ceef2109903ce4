// The English interface: Japanese by default; with the English translation installed every
// window, menu and message of the program speaks English, and the help opens in English.
#include "Cgats.h"
#include "DataFile.h"
#include "DocumentCommands.h"
#include "EntryCheck.h"
#include "Fixtures.h"
#include "Form_Folders.h"
#include "Form_inp.h"
#include "ImportRows.h"
#include "Programs.h"
#include "QtDialogs.h"
#include "SheetCommands.h"
#include "Translate.h"
#include "UiFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>

using namespace hueloom;
using hueloom::test::U;

namespace {

bool HasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}

// Every text of a window a user can see or hear of: its title, its controls' captions,
// items and tips, its menus and actions; "name: text" for each that is still Japanese.
QStringList JapaneseTexts(QWidget* window) {
    QStringList found;
    auto check = [&](const QObject* owner, const QString& text) {
        if (HasJapanese(text))
            found.append(owner->objectName() + QStringLiteral(": ") + text);
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w->isWindow())
            check(w, w->windowTitle());
        check(w, w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            check(w, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(w, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            check(w, group->title());
        if (auto* menu = qobject_cast<QMenu*>(w))
            check(w, menu->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int k = 0; k < tabs->count(); ++k)
                check(w, tabs->tabText(k));
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
            for (int k = 0; k < combo->count(); ++k)
                check(w, combo->itemText(k));
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        check(action, action->text());
        check(action, action->toolTip());
    }
    return found;
}

} // namespace

class EnglishTest : public QObject {
    Q_OBJECT

    // A document of five entries, opened.
    void openDocument(UiFixture& f) {
        // The items are the user's own words, here English ones.
        const QString path =
            f.writeSamples(QStringLiteral("colours.hl"), 5, [](int n, ColorRecord& r) {
                r.ItemText = QStringLiteral("sample %1").arg(n);
            });
        f.dialogs.expectOpenFile(path);
        f.main.Menu_File_Open->trigger();
    }

private slots:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }
    // Runs first, before any translation is installed.
    void japaneseByDefault();
    void unknownLanguageRefused();
    void windowsInEnglish();
    void rangeDialogInEnglish();
    void messagesInEnglish_data();
    void messagesInEnglish();
    void helpInEnglish();
};

void EnglishTest::japaneseByDefault() {
    UiFixture f;
    f.start();
    QCOMPARE(f.main.Menu_File->title(), U(u"ファイル(&F)"));
    QCOMPARE(f.main.Menu_File_Open->text(), U(u"開く(&O)"));
    QCOMPARE(TranslatedMessage(MessageNothingToSave), MessageNothingToSave);
    QCOMPARE(InterfaceLanguage(), "ja");
}

void EnglishTest::unknownLanguageRefused() {
    // The program says which languages it has and does not start.
    const test::ProgramRun run =
        test::RunProgram(QStringLiteral(HUELOOM_APP_PATH), {QStringLiteral("--lang"), "fr"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.endsWith("hueloom: --lang takes ja or en, not \"fr\"\n"), run.err.constData());
    QVERIFY(!InstallInterfaceLanguage(*QCoreApplication::instance(), QStringLiteral("fr")));
    QCOMPARE(InterfaceLanguage(), "ja");
}

void EnglishTest::windowsInEnglish() {
    QVERIFY(InstallInterfaceLanguage(*QCoreApplication::instance(), QStringLiteral("en")));
    QCOMPARE(InterfaceLanguage(), "en");
    UiFixture f;
    f.start();
    QCOMPARE(f.main.Menu_File->title(), "&File");
    QCOMPARE(f.main.Menu_File_Open->text(), "&Open");
    QCOMPARE(f.main.Menu_File_MeasureIn->text(), U(u"Import &Measurements…"));
    openDocument(f);
    VERIFY_DIALOGS(f);
    f.main.Menu_Edit_Palette->trigger();
    f.main.Menu_Color_Difference->trigger();
    f.main.Menu_Color_Plot->trigger();
    AppWindows& app = *f.app;
    const QList<QWidget*> windows = {
        &app.mainWindow(),     &app.optionForm(),      &app.palette(),     &app.searchForm(),
        &app.progressWindow(), &app.exportItemsForm(), &app.foldersForm(), &app.versionForm(),
        &app.differenceForm(), &app.plotForm()};
    for (QWidget* window : windows)
        QVERIFY2(JapaneseTexts(window).isEmpty(),
                 qPrintable(JapaneseTexts(window).join(QStringLiteral("\n"))));
}

void EnglishTest::rangeDialogInEnglish() {
    for (TransferMode mode :
         {TransferMode::Export, TransferMode::ImportRows, TransferMode::ImportColumn}) {
        RangeRequest request;
        request.mode = mode;
        request.lastNumber = 10;
        TransferRange range;
        Form_inp dialog(request, range);
        QVERIFY2(JapaneseTexts(&dialog).isEmpty(),
                 qPrintable(JapaneseTexts(&dialog).join(QStringLiteral("\n"))));
    }
}

void EnglishTest::messagesInEnglish_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("english");
    const QString crlf = QStringLiteral("\r\n");
    QTest::newRow("whole") << MessageEntryInvalid << "The values are wrong. Please check them.";
    QTest::newRow("lines with numbers")
        << MessageRecordsIgnored
        << "The maximum of 32000 entries is exceeded.\r\nThe entries after entry 32000 were "
           "ignored.";
    QTest::newRow("sentence with a number")
        << ImportFailureMessage(302, crlf)
        << "This file has no data or an unsuitable data layout, or the import column is "
           "wrong.\r\nReading data row No. 302 failed. Please check the data.";
    QTest::newRow("reader's reason")
        << MessageCgatsUnreadable + crlf + QStringLiteral("%1行目: ").arg(12) +
               U(u"引用符が閉じていません。")
        << "This file cannot be read as measurement data.\r\nLine 12: A quotation mark is not "
           "closed.";
    QTest::newRow("a line too long")
        << MessageCgatsUnreadable + crlf + LineTooLongReason(7)
        << "This file cannot be read as measurement data.\r\nLine 7: The line is too long "
           "(1048576 bytes at most).";
    QTest::newRow("a field's value too long")
        << MessageCgatsUnreadable + crlf + QStringLiteral("%1行目: ").arg(9) +
               QStringLiteral("LAB_L: ") + U(u"値が長すぎます（128 バイトまで）。")
        << "This file cannot be read as measurement data.\r\nLine 9: LAB_L: The value is too "
           "long (128 bytes at most).";
    QTest::newRow("path kept") << QStringLiteral("/data/色見本.hl") + crlf + MessageRecentMissing
                               << U(u"/data/色見本.hl\r\n") + Tr(MessageRecentMissing);
    QTest::newRow("gamut tip") << GamutTip({-0.0509, 0.5, 1.3873})
                               << "R is 0.0509 below 0, B is 0.3873 above 1.";
}

void EnglishTest::messagesInEnglish() {
    QFETCH(QString, shown);
    QFETCH(QString, english);
    QCOMPARE(TranslatedMessage(shown), english);
    QVERIFY(!HasJapanese(Tr(MessageRecentMissing)));
}

void EnglishTest::helpInEnglish() {
    // The English twin beside the help page opens in its place.
    UiFixture f;
    f.start();
    const QString page = f.folder.filePath(QStringLiteral("HueloomHelp.htm"));
    const QString twin = f.folder.filePath(QStringLiteral("HueloomHelp_en.htm"));
    for (const QString& file : {page, twin}) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
    }
    f.main.Menu_File_Option->trigger();
    Form_Folders& folders = f.app->foldersForm();
    FindControl<QLineEdit>(&folders, "Text_Ex")->setText(QStringLiteral("/usr/bin/xdg-open"));
    FindControl<QLineEdit>(&folders, "Text_Help")->setText(page);
    f.main.MenuHelp->trigger();
    QCOMPARE(f.dialogs.started.size(), 1);
    QCOMPARE(f.dialogs.started.first().second, QStringList{twin});
    // The setting keeps naming the page itself; without a twin the page opens.
    QCOMPARE(f.state->session.HelpFilePath, page);
    QVERIFY(QFile::remove(twin));
    f.main.MenuHelp->trigger();
    QCOMPARE(f.dialogs.started.last().second, QStringList{page});
}

QTEST_MAIN(EnglishTest)
#include "tst_english.moc"
