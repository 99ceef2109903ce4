// The help, the web link and the finished workbook handed to programs as a desktop may
// have them: one that ends with an error at once (xdg-open without a browser), one that
// cannot be started, one that keeps running (a browser). The real windows, the starts real
// and watched; what the user is told comes through the dialogs.
#include "ExportRows.h"
#include "Fixtures.h"
#include "FolderCommands.h"
#include "SheetCommands.h"
#include "UiFixture.h"

#include <QFileInfo>

using namespace hueloom;

namespace {

const QString Title = WindowTitleText;
const QString Crlf = QStringLiteral("\r\n");

// An opener at folder/firefox (a name the help takes for a browser): a shell script that
// writes its arguments to folder/args, then runs `then` and writes folder/done; or no
// file at all ("missing"), or one that may not be run ("not executable").
QString MakeOpener(const QDir& folder, const QString& then) {
    const QString path = folder.filePath(QStringLiteral("firefox"));
    if (then == QLatin1String("missing"))
        return path;
    const QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" +
                              QFile::encodeName(folder.filePath(QStringLiteral("args"))) + "'\n" +
                              then.toUtf8() + "\nstatus=$?\n: > '" +
                              QFile::encodeName(folder.filePath(QStringLiteral("done"))) +
                              "'\nexit $status\n";
    test::WriteAll(path, script);
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (then != QLatin1String("not executable"))
        permissions |= QFileDevice::ExeOwner;
    QFile::setPermissions(path, permissions);
    return path;
}

} // namespace

class OpenersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }
    void watched_data();
    void watched();
};

void OpenersTest::watched_data() {
    QTest::addColumn<QString>("command"); // help, link or export
    QTest::addColumn<QString>("then");    // what the opener does after writing its arguments
    QTest::addColumn<int>("watchMs");
    QTest::addColumn<bool>("told"); // the "open it yourself" message comes

    for (const char* command : {"help", "link", "export"}) {
        auto row = [command](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", command, name) << QString::fromLatin1(command);
        };
        row("exits 3 at once") << "(exit 3)" << ProgramWatchMs << true;
        row("cannot be started") << "missing" << ProgramWatchMs << true;
        row("may not be run") << "not executable" << ProgramWatchMs << true;
        row("sleeps and exits 0") << "sleep 1" << ProgramWatchMs << false;
    }
    QTest::newRow("help, killed by a signal") << "help"
                                              << "kill -KILL $$" << ProgramWatchMs << true;
    // Still running when the watch ends: a browser, whatever it does later.
    QTest::newRow("help, ends with an error after the watch")
        << "help"
        << "sleep 1; (exit 1)" << 300 << false;
    QTest::newRow("export, ends with an error after the watch")
        << "export"
        << "sleep 1; (exit 1)" << 300 << false;
}

void OpenersTest::watched() {
    QFETCH(QString, command);
    QFETCH(QString, then);
    QFETCH(int, watchMs);
    QFETCH(bool, told);

    UiFixture f;
    f.start();
    f.openSamples(QStringLiteral("colours.hl"), 3);
    QTemporaryDir programs;
    const QDir folder(programs.path());
    const QString opener = MakeOpener(folder, then);
    f.dialogs.runPrograms = true;
    f.dialogs.watchMs = watchMs;

    QString argument;
    QString message;
    QAction* menu = nullptr;
    if (command == "export") {
        argument = f.folder.filePath(QStringLiteral("colours.xlsx"));
        message = WorkbookNotOpenedMessage(argument, Crlf);
        menu = f.main.Menu_File_Write;
        f.dialogs.desktopOpener = opener;
        f.dialogs.expectMessage(QuestionExport, Title, MessageAnswer::Ok);
        f.dialogs.expectRange(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"));
        f.dialogs.expectSaveFile(argument);
        f.dialogs.expectMessage(MessageExportDone, Title);
    } else {
        f.state->session.BrowserPath = opener;
        if (command == "help") {
            argument = f.state->session.HelpFilePath;
            message = HelpNotOpenedMessage(argument, Crlf);
            menu = f.main.MenuHelp;
        } else {
            argument = f.state->session.WebLinkAddress;
            message = WebLinkNotOpenedMessage(argument, Crlf);
            menu = f.main.Menu_Link;
        }
    }
    if (told)
        f.dialogs.expectMessage(message, Title);
    menu->trigger();
    // The window is not held while the program runs: the message comes later.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("done"))));
    QVERIFY2(f.dialogs.failures.isEmpty(), qPrintable(f.dialogs.failures.join(u'\n')));

    if (told) {
        QTRY_VERIFY_WITH_TIMEOUT(f.dialogs.allAnswered(), 20000);
    } else {
        // Ended, and its end seen, without a word.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder.filePath(QStringLiteral("done"))), 20000);
        QTest::qWait(300);
    }
    VERIFY_DIALOGS(f);
    if (then != "missing" && then != "not executable")
        QTRY_COMPARE(test::ReadAll(folder.filePath(QStringLiteral("args"))),
                     argument.toUtf8() + '\n');
}

QTEST_MAIN(OpenersTest)
#include "tst_openers.moc"
