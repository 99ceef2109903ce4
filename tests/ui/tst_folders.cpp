// The folder options, the help, the web link, the version box, and documents named on the
// command line or dropped on the window, played on the real windows.
#include "DocumentCommands.h"
#include "Fixtures.h"
#include "FolderCommands.h"
#include "ProgramFolder.h"
#include "QtDialogs.h"
#include "NonRegularFiles.h"
#include "UiFixture.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <cstring>
#include <unistd.h>

using namespace hueloom;
using hueloom::test::U;

namespace {

// Messages raised under the program's own caption are expected with this title; checks that expect
// DefaultMessageTitle instead tell the two kinds of message apart.
const QString Title = WindowTitleText;

// A file that can be run (or not) at path.
QString MakeFile(const QString& path, bool executable) {
    // The content is only a shell script header, so whether the folder dialog takes the file as a
    // program depends on the permissions set next and on its name.
    test::WriteAll(path, "#!/bin/sh\n");
    // Without ExeOwner the file can only be read and written, which is what the "no program" row
    // relies on to get MessageNotAnApplication.
    QFile::setPermissions(path, executable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner
                                           : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

// What a user can see of the main window and its menus, and the document the session
// holds: every control's and action's name, whether it is enabled, shown and checked, and
// its text.
QStringList WindowState(UiFixture& f) {
    // The first two entries are the title and the size and position, so comparing two snapshots
    // also catches a window that was resized or moved, not just changed controls.
    QStringList state = {f.form->windowTitle(), QStringLiteral("%1 × %2 at %3, %4")
                                                    .arg(f.form->width())
                                                    .arg(f.form->height())
                                                    .arg(f.form->x())
                                                    .arg(f.form->y())};
    // findChildren also returns widgets that belong to child windows; the window() check keeps
    // only the controls laid out in the main window itself.
    for (const QWidget* w : f.form->findChildren<QWidget*>()) {
        if (w->window() != f.form)
            continue;
        // Only edits, labels, buttons and combo boxes give text; a combo box gives its item count
        // rather than its current text, so a filled list shows up, and other widgets add only
        // their flags.
        QString text;
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            text = edit->text();
        else if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w))
            text = CaptionOf(w);
        else if (const auto* list = qobject_cast<const QComboBox*>(w))
            text = QString::number(list->count());
        // isVisibleTo(f.form) judges visibility relative to the form, so the snapshot records
        // which controls the window would show even while the window itself is hidden.
        state.append(QStringLiteral("%1 enabled %2 shown %3: %4")
                         .arg(w->objectName())
                         .arg(w->isEnabled())
                         .arg(w->isVisibleTo(f.form))
                         .arg(text));
    }
    // Actions cover the menus, whose enabled and checked states must be left unchanged by a failed
    // open in startWithUnopenedFile.
    for (const QAction* a : f.form->findChildren<QAction*>())
        state.append(QStringLiteral("%1 enabled %2 checked %3: %4")
                         .arg(a->objectName())
                         .arg(a->isEnabled())
                         .arg(a->isChecked())
                         .arg(a->text()));
    // The document path, the flags and the record count are part of the snapshot, so an open that
    // failed but still changed the path or left entries loaded makes two snapshots differ.
    const SessionState& s = f.state->session;
    state.append(QStringLiteral("document %1 open %2 from file %3, %4 entries")
                     .arg(s.DocumentPath)
                     .arg(s.DocumentOpen)
                     .arg(s.OpenedFromFile)
                     .arg(f.state->records.RecordCount()));
    return state;
}

// Looks up the folder dialog's three edits and three buttons by object name once; in these tests
// Command1 browses for the default folder, Command2 for the browser and Command3 for the help
// file.
struct FolderControls {
    QLineEdit* Text_DefaultFolder;
    QLineEdit* Text_Ex;
    QLineEdit* Text_Help;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    explicit FolderControls(Form_Folders* d)
        : Text_DefaultFolder(FindControl<QLineEdit>(d, "Text_DefaultFolder")),
          Text_Ex(FindControl<QLineEdit>(d, "Text_Ex")),
          Text_Help(FindControl<QLineEdit>(d, "Text_Help")),
          Command1(FindControl<QPushButton>(d, "Command1")),
          Command2(FindControl<QPushButton>(d, "Command2")),
          Command3(FindControl<QPushButton>(d, "Command3")) {}
};

} // namespace

class FoldersTest : public QObject {
    Q_OBJECT

    // Starts the program with the folder options open.
    FolderControls openFolders(UiFixture& f) {
        // The program must be started before the menu can be triggered; the dialog opened by
        // Menu_File_Option is then reached through the application to collect its controls.
        f.start();
        f.main.Menu_File_Option->trigger();
        return FolderControls(&f.app->foldersForm());
    }

private slots:
    // Set once before any test runs, so every fixture finds the runtime folder in the temporary
    // directory.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }

    void loadAndClose();
    void browseDefaultFolder();
    void browseCancelled();
    void browseBrowser_data();
    void browseBrowser();
    void browseHelpFile_data();
    void browseHelpFile();
    void helpAndLink();
    void argumentsStayWhole();
    void versionBox();
    void documentFromOutside();
    void startWithUnopenedFile_data();
    void startWithUnopenedFile();
    void installedHelpFile();
};

void FoldersTest::loadAndClose() {
    // Filled at startup from the settings; typed paths count once the dialog closes, and the
    // next Open dialog starts in the folder typed.
    UiFixture f;
    FolderControls c = openFolders(f);
    Form_Folders& dialog = f.app->foldersForm();
    QCOMPARE(dialog.windowTitle(), U(u"フォルダオプション"));
    // The dialog is expected where CentredLikeMainWindow places it relative to the main window.
    QCOMPARE(dialog.pos(), CentredLikeMainWindow(f.form));
    QCOMPARE(c.Text_DefaultFolder->text(), QDir::toNativeSeparators(f.folder.path()));
    QCOMPARE(c.Text_Ex->text(), f.state->session.BrowserPath);
    QCOMPARE(c.Text_Help->text(), f.state->session.HelpFilePath);

    const QString typed = f.folder.filePath(QStringLiteral("typed"));
    c.Text_DefaultFolder->setText(typed);
    // Typing alone leaves the session unchanged; the typed value is taken over only when the
    // dialog closes, as the comparisons before and after close() show.
    QCOMPARE(f.state->session.DefaultFolder, QDir::toNativeSeparators(f.folder.path()));
    dialog.close();
    QCOMPARE(f.state->session.DefaultFolder, typed);
    // An empty answer cancels the Open dialog; only the initial folder of that request is checked.
    f.dialogs.expectOpenFile(QString());
    f.main.Menu_File_Open->trigger();
    QCOMPARE(f.dialogs.fileRequests().last().initialFolder, typed);
    VERIFY_DIALOGS(f);
}

void FoldersTest::browseDefaultFolder() {
    // Any file chosen names its folder; the request starts in the default folder.
    UiFixture f;
    FolderControls c = openFolders(f);
    // The chosen file is not created, because only its folder part is taken from the answer.
    const QString data = QDir::toNativeSeparators(f.folder.filePath(QStringLiteral("Data")));
    f.dialogs.expectOpenFile(data + QDir::separator() + QStringLiteral("a.hl"));
    c.Command1->click();
    VERIFY_DIALOGS(f);
    const FileRequest asked = f.dialogs.fileRequests().last();
    QCOMPARE(asked.initialFolder, QDir::toNativeSeparators(f.folder.path()));
    // The request proposes *.* inside the current default folder and sets no filter, so any file
    // may be picked just to name its folder.
    QCOMPARE(asked.fileName,
             QDir::toNativeSeparators(f.folder.path()) + QDir::separator() + QStringLiteral("*.*"));
    QCOMPARE(asked.filter, QString());
    QCOMPARE(f.state->session.DefaultFolder, data);
    QCOMPARE(c.Text_DefaultFolder->text(), data);
    // After Command1 the session's BrowseTarget is left at 1.
    QCOMPARE(f.state->session.BrowseTarget, std::int16_t(1));

    // A name without a folder part names no folder.
    f.dialogs.expectOpenFile(QStringLiteral("a.hl"));
    c.Command1->click();
    // The default folder keeps the value from the previous pick rather than being emptied.
    QCOMPARE(f.state->session.DefaultFolder, data);
    VERIFY_DIALOGS(f);
}

void FoldersTest::browseCancelled() {
    // The default folder and the browser stay; the help file becomes the one in the default
    // folder, which is what a dialog closed without a choice gives back.
    UiFixture f;
    FolderControls c = openFolders(f);
    // The whole session is copied before the clicks, so each field can be compared after all three
    // cancelled picks.
    const SessionState before = f.state->session;
    // Each button gets its own empty answer queued just before its click, in the order the clicks
    // use them.
    for (QPushButton* button : {c.Command1, c.Command2, c.Command3}) {
        f.dialogs.expectOpenFile(QString());
        button->click();
    }
    VERIFY_DIALOGS(f);
    // A cancel raises no message box, not even the help file check that Command3 makes for a wrong
    // name.
    QVERIFY(f.dialogs.messages().isEmpty());
    QCOMPARE(f.state->session.DefaultFolder, before.DefaultFolder);
    QCOMPARE(f.state->session.BrowserPath, before.BrowserPath);
    // The cancelled help pick yields the default folder joined with HelpFileName, so HelpFilePath
    // changes although nothing was chosen, while the other two paths stay as they were.
    QCOMPARE(f.state->session.HelpFilePath,
             before.DefaultFolder + QDir::separator() + HelpFileName);
    QCOMPARE(c.Text_Help->text(), f.state->session.HelpFilePath);
}

// Rows vary the file name and the execute bit; an empty message means no question is expected, and
// taken says whether BrowserPath ends up as the new program.
void FoldersTest::browseBrowser_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("taken");
    const QString none;
    QTest::newRow("known browser") << "firefox" << true << none << MessageAnswer::Ok << true;
    // A mixed-case name checks that the known-browser match ignores case.
    QTest::newRow("known, any case")
        << "Google-Chrome" << true << none << MessageAnswer::Ok << true;
    QTest::newRow("desktop opener") << "xdg-open" << true << none << MessageAnswer::Ok << true;
    // A runnable program with an unknown name raises QuestionNotABrowser; Yes keeps it as the
    // browser, while No leaves the old one.
    QTest::newRow("other program, yes")
        << "viewer" << true << QuestionNotABrowser << MessageAnswer::Yes << true;
    QTest::newRow("other program, no")
        << "viewer" << true << QuestionNotABrowser << MessageAnswer::No << false;
    // Although its name starts like a known browser, the file cannot be run, so it is refused with
    // MessageNotAnApplication and no question is asked.
    QTest::newRow("no program") << "firefox.txt" << false << MessageNotAnApplication
                                << MessageAnswer::Ok << false;
}

void FoldersTest::browseBrowser() {
    QFETCH(QString, name);
    QFETCH(bool, executable);
    QFETCH(QString, message);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, taken);
    UiFixture f;
    FolderControls c = openFolders(f);
    const QString before = f.state->session.BrowserPath;
    const QString program = MakeFile(f.folder.filePath(name), executable);
    f.dialogs.expectOpenFile(program);
    // A message is queued only for rows that expect one, so VERIFY_DIALOGS fails if a known
    // browser raised a question.
    if (!message.isEmpty())
        f.dialogs.expectMessage(message, Title, answer);
    c.Command2->click();
    VERIFY_DIALOGS(f);
    // The file dialog opens in the folder of the current browser, the path part of the old
    // BrowserPath.
    QCOMPARE(f.dialogs.fileRequests().last().initialFolder, QFileInfo(before).path());
    QCOMPARE(f.state->session.BrowserPath, taken ? program : before);
    // Whether or not the program was taken, the edit shows what the session holds afterwards.
    QCOMPARE(c.Text_Ex->text(), f.state->session.BrowserPath);
}

void FoldersTest::browseHelpFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    // The file lies in a subfolder and its name is spelled in lower case, yet it is taken, so only
    // the file name is compared and without regard to case.
    QTest::newRow("any folder, any case") << "elsewhere/hueloomhelp.htm" << true;
    // Any other .htm page is refused with MessageNotAHelpFile, and the old path stays.
    QTest::newRow("another page") << "manual.htm" << false;
}

void FoldersTest::browseHelpFile() {
    QFETCH(QString, name);
    QFETCH(bool, taken);
    UiFixture f;
    FolderControls c = openFolders(f);
    const QString before = f.state->session.HelpFilePath;
    const QString chosen = QDir::toNativeSeparators(f.folder.filePath(name));
    f.dialogs.expectOpenFile(chosen);
    if (!taken)
        f.dialogs.expectMessage(MessageNotAHelpFile, Title);
    c.Command3->click();
    VERIFY_DIALOGS(f);
    const FileRequest asked = f.dialogs.fileRequests().last();
    // The filter is given as pipe-separated pairs of description and pattern, one pair for .htm
    // files and one for all files.
    QCOMPARE(asked.filter, QStringLiteral("htm Files (*.htm)|*.htm|All Files (*.*)|*.*"));
    // The proposed file name ends in HelpFileName, whatever folder comes before it.
    QVERIFY(asked.fileName.endsWith(QDir::separator() + HelpFileName));
    QCOMPARE(f.state->session.HelpFilePath, taken ? chosen : before);
}

void FoldersTest::helpAndLink() {
    UiFixture f;
    FolderControls c = openFolders(f);
    const QString help = f.state->session.HelpFilePath;
    const QString link = f.state->session.WebLinkAddress;
    // The link address is only checked to be an https address, not compared with a fixed value.
    QVERIFY(link.startsWith(QStringLiteral("https://")));

    // A known browser typed but not yet confirmed is started with the help file.
    c.Text_Ex->setText(QStringLiteral("/usr/bin/FIREFOX"));
    // Help reads the edit's current text before the dialog is closed, and the upper-case name
    // shows that the known-browser check ignores case here too.
    f.main.MenuHelp->trigger();
    // started lists each start as a pair of program and argument list; the help file is passed as
    // the only argument.
    QCOMPARE(f.dialogs.started.size(), 1);
    QCOMPARE(f.dialogs.started.last().first, "/usr/bin/FIREFOX");
    QCOMPARE(f.dialogs.started.last().second, QStringList{help});

    // Another program gets the message naming the help file; the link still starts it.
    c.Text_Ex->setText(QStringLiteral("/opt/viewer"));
    // For an unknown program, help shows the message instead of starting anything, so the count
    // stays at 1; the message joins its lines with \r\n.
    f.dialogs.expectMessage(HelpNotOpenedMessage(help, QStringLiteral("\r\n")), Title);
    f.main.MenuHelp->trigger();
    QCOMPARE(f.dialogs.started.size(), 1);
    // The web link makes no known-browser check and starts whatever program the edit names, with
    // the address as its argument.
    f.main.Menu_Link->trigger();
    QCOMPARE(f.dialogs.started.last(), (QPair<QString, QStringList>{"/opt/viewer", {link}}));

    // A known browser that cannot be started: the message once the start has failed; the
    // link's names its address.
    f.dialogs.runPrograms = true;
    const QString missing = f.folder.filePath(QStringLiteral("gone/xdg-open"));
    c.Text_Ex->setText(missing);
    f.dialogs.expectMessage(HelpNotOpenedMessage(help, QStringLiteral("\r\n")), Title);
    f.main.MenuHelp->trigger();
    QTRY_VERIFY(f.dialogs.allAnswered());
    f.dialogs.expectMessage(WebLinkNotOpenedMessage(link, QStringLiteral("\r\n")), Title);
    f.main.Menu_Link->trigger();
    QTRY_VERIFY(f.dialogs.allAnswered());
    VERIFY_DIALOGS(f);
    // After the help and link commands the session holds the path typed in the edit, even though
    // both starts failed.
    QCOMPARE(f.state->session.BrowserPath, missing);
    f.dialogs.runPrograms = false;
    // The fixed opening of the message is compared, with the file name X set into its second line
    // after the \r\n break.
    QVERIFY(HelpNotOpenedMessage(QStringLiteral("X"), QStringLiteral("\r\n"))
                .startsWith(
                    U(u"インターネット・ブラウザが開けません。\r\nお手数ですが、手動で「Hueloom」"
                      u"フォルダ内のXを開いてください。ヘルプファイルを")));

    // With the dialog closed the help reads the paths kept at its closing.
    c.Text_Ex->setText(QStringLiteral("/usr/bin/epiphany"));
    // Closing the dialog takes over the edits, so the next help start uses the browser typed
    // before the close.
    f.app->foldersForm().close();
    f.main.MenuHelp->trigger();
    QCOMPARE(f.dialogs.started.last().first, "/usr/bin/epiphany");
}

void FoldersTest::argumentsStayWhole() {
    // The real starter: a path with blanks and shell characters reaches the program as one
    // argument and runs nothing.
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("args"));
    const QString program = folder.filePath(QStringLiteral("browser"));
    // The script writes its argument count and its first argument to out, one per line, so an
    // argument split at a blank would show a count above 1.
    test::WriteAll(
        program, ("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + QFile::encodeName(out) + "'\n"));
    QFile::setPermissions(program,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString marker = folder.filePath(QStringLiteral("ran"));
    // The argument holds a blank, a semicolon and a command substitution that would create marker
    // if any shell interpreted it.
    const QString argument =
        folder.filePath(QStringLiteral("my help; $(touch ")) + marker + QStringLiteral(").htm");
    bool failed = false;
    bool missingFailed = false;
    QWidget window;
    QtDialogs dialogs;
    // Both starts are asynchronous and the callback is called only when a start fails, so failed
    // must stay false while missingFailed must turn true.
    dialogs.startProgram(&window, program, {argument}, [&failed] { failed = true; });
    dialogs.startProgram(&window, folder.filePath(QStringLiteral("missing")), {argument},
                         [&missingFailed] { missingFailed = true; });
    QTRY_VERIFY(missingFailed);
    // Waits until the script has written both lines before the file's content is compared.
    QTRY_COMPARE(test::ReadAll(out).count('\n'), 2);
    QCOMPARE(QString::fromUtf8(test::ReadAll(out)), QStringLiteral("1\n") + argument + u'\n');
    // The marker file's absence shows the substitution reached the program as plain text.
    QVERIFY(!QFileInfo::exists(marker));
    QVERIFY(!failed);
}

void FoldersTest::versionBox() {
    UiFixture f;
    f.start();
    f.main.Menu_Version->trigger();
    Form_Version& box = f.app->versionForm();
    QVERIFY(box.isVisible());
    QCOMPARE(box.windowTitle(), U(u"バージョン情報"));
    // The box is expected at a fixed offset from the top-left of the main window's frame,
    // converted from twips with the form's own pixel scale.
    const QPoint at = f.form->frameGeometry().topLeft() +
                      QPoint(TwipsToPixelsX(f.form, 2580), TwipsToPixelsY(f.form, 504));
    QCOMPARE(box.pos(), at);
    auto label = [&](const char* name) {
        return FindControl<QLabel>(&box, name);
    };
    QCOMPARE(label("Label1")->text(), "Hueloom");
    QCOMPARE(label("Label6")->text(), "Zenith II");
    QCOMPARE(label("Label4")->text(), "by Lumenwick");
    // Each of the three labels has its own text colour in WindowText, and Label6 is also bold and
    // italic.
    QCOMPARE(label("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(label("Label6")->palette().color(QPalette::WindowText), QColor(192, 0, 192));
    QCOMPARE(label("Label4")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(label("Label6")->font().bold() && label("Label6")->font().italic());
    QCOMPARE(box.palette().color(QPalette::Window), QColor(Qt::white));
    // Shown again while open it comes forward where it is.
    box.move(at + QPoint(40, 30));
    f.main.Menu_Version->trigger();
    QCOMPARE(box.pos(), at + QPoint(40, 30));
}

void FoldersTest::documentFromOutside() {
    UiFixture f;
    f.start();
    // writeSamples writes a data file with the given number of entries, three here, and returns
    // its path.
    const QString path = f.writeSamples(QStringLiteral("given.hl"), 3);
    // As the command line names it: opened as Open would.
    f.app->documentCommands().OpenPath(path);
    QCOMPARE(f.state->records.RecordCount(), 3);
    // The title joins the program name and the file name without its folder, separated by a blank.
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom given.hl"));
    QCOMPARE(f.state->session.DocumentPath, path);

    // Dropped on the window, with the list changed: the questions come first.
    const QString other = f.writeSamples(QStringLiteral("other.hl"), 2);
    // Changing an entry marks the list as modified, which makes the drop ask before replacing it.
    f.state->records[1].Value1 = QStringLiteral("99");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(other)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.form, &enter);
    // A drag carrying a local .hl URL has to be accepted on entry, or the window would not be
    // offered the drop.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The order matters: first the discard question answered Yes, then the save question for the
    // current path answered No, so given.hl is not written and other.hl replaces it.
    f.dialogs.expectMessage(QuestionDiscardForOpen, DefaultMessageTitle, MessageAnswer::Yes);
    f.dialogs.expectMessage(U(u"ファイル内容") + path +
                                U(u"は変更されています。\n\r変更を保存しますか?"),
                            Title, MessageAnswer::No);
    QCoreApplication::sendEvent(f.form, &drop);
    // processEvents lets any work queued by the drop run before the checks.
    QCoreApplication::processEvents();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 2);
    QCOMPARE(f.state->session.DocumentPath, other);

    // Anything else is not taken, and a name without .hl is refused as the dialog's is.
    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(f.folder.filePath(QStringLiteral("notes.txt")))});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // The event is marked unaccepted before it is sent, so isAccepted afterwards reflects only the
    // window's decision.
    refused.setAccepted(false);
    QCoreApplication::sendEvent(f.form, &refused);
    QVERIFY(!refused.isAccepted());
    // For a .txt name the discard question still comes first and the type is refused only
    // afterwards, leaving the two entries loaded.
    f.dialogs.expectMessage(QuestionDiscardForOpen, DefaultMessageTitle, MessageAnswer::Yes);
    f.dialogs.expectMessage(MessageWrongFileType, DefaultMessageTitle);
    f.app->documentCommands().OpenPath(f.folder.filePath(QStringLiteral("notes.txt")));
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 2);
}

void FoldersTest::startWithUnopenedFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // @path stands for the file
    QTest::addColumn<bool>("titled");
    // Each read failure message is the unreadable text, then the path on a line of its own, then
    // the reason; @path is replaced by the real path in the test.
    const QString unreadable = MessageOpenUnreadable + QStringLiteral("\r\n@path\r\n");
    QTest::newRow("missing") << "missing"
                             << "missing.hl"
                             << unreadable + QString::fromLocal8Bit(std::strerror(ENOENT)) << true;
    QTest::newRow("unreadable") << "unreadable"
                                << "locked.hl"
                                << unreadable + QString::fromLocal8Bit(std::strerror(EACCES))
                                << true;
    // One row for each kind in test::SpecialKinds, each with the reason SpecialFileReason gives
    // for that kind.
    for (const QString& kind : test::SpecialKinds)
        QTest::addRow("%s", qPrintable(kind)) << kind << kind + QStringLiteral(".hl")
                                              << unreadable + test::SpecialFileReason(kind) << true;
    // No file is created for this row; the wrong suffix is refused before any read, under
    // DefaultMessageTitle.
    QTest::newRow("no .hl") << "missing"
                            << "notes.txt" << MessageWrongFileType << false;
}

void FoldersTest::startWithUnopenedFile() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(bool, titled);
    UiFixture f;
    f.start();
    const QString path = f.folder.filePath(name);
    if (kind == "unreadable") {
        // Running as root reads a file even without read permission, so the open would not fail
        // and the row is skipped.
        if (::geteuid() == 0)
            QSKIP("root reads any file");
        // A valid document is copied in and then left with write permission only, so the failure
        // comes from access and not from its content.
        test::WriteAll(path, test::ReadAll(f.writeSamples(QStringLiteral("samples.hl"), 2)));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (kind != "missing") {
        QVERIFY(test::MakeSpecialFile(path, kind));
    }
    // The window as it started: the short window, Search and Color unavailable.
    const QStringList started = WindowState(f);
    QVERIFY(!f.main.Menu_Res->isEnabled() && !f.main.Menu_Color->isEnabled());

    // Named on the command line: Open's message, and the window stays as it started.
    const QString shown = QString(message).replace(QStringLiteral("@path"), path);
    const QString title = titled ? Title : DefaultMessageTitle;
    f.dialogs.expectMessage(shown, title);
    // OpenAtStart is the command-line path; it must raise the same message as Open and leave every
    // control, action and document field as the snapshot recorded them.
    f.app->documentCommands().OpenAtStart(path);
    VERIFY_DIALOGS(f);
    QCOMPARE(WindowState(f), started);

    // The same file through Open says the same.
    f.dialogs.expectOpenFile(path);
    f.dialogs.expectMessage(shown, title);
    f.main.Menu_File_Open->trigger();
    VERIFY_DIALOGS(f);
}

void FoldersTest::installedHelpFile() {
    QTemporaryDir prefix;
    // An install prefix with bin and share/hueloom folders, used to check in which order the help
    // file is looked up.
    QDir(prefix.path()).mkpath(QStringLiteral("bin"));
    QDir(prefix.path()).mkpath(QStringLiteral("share/hueloom"));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    // With neither file present the result is empty.
    QCOMPARE(InstalledHelpFile(bin), QString());
    const QString shared = prefix.filePath(QStringLiteral("share/hueloom/HueloomHelp.htm"));
    test::WriteAll(shared, "<html></html>");
    // A help file under share/hueloom, below bin's parent folder, is found.
    QCOMPARE(InstalledHelpFile(bin), QDir::toNativeSeparators(shared));
    const QString beside = prefix.filePath(QStringLiteral("bin/HueloomHelp.htm"));
    test::WriteAll(beside, "<html></html>");
    // A help file beside the program in bin wins over the shared one when both exist.
    QCOMPARE(InstalledHelpFile(bin), QDir::toNativeSeparators(beside));
}

QTEST_MAIN(FoldersTest)
#include "tst_folders.moc"
