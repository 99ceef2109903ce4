// hueloom-cli on names that are no regular files (a FIFO, a device, a folder) and on links
// that another user planted in a shared folder: every verb refuses them at once, and
// nothing is written through them.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "DataFile.h"
#include "ExportRows.h"
#include "Fixtures.h"
#include "NonRegularFiles.h"
#include "Programs.h"
#include "Records.h"

#include <sys/stat.h>

using namespace hueloom;
using namespace hueloom::test;

namespace {

const QString Unreadable = QStringLiteral("このファイルを読み込めません。 ");

} // namespace

class TestCliPaths : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void specialFiles_data();
    void specialFiles();
    void anotherUsersLink();

private:
    QTemporaryDir dir_;
    QHash<QString, QString> files_; // the placeholders of the tables' arguments
};

void TestCliPaths::initTestCase() {
    QVERIFY(dir_.isValid());
    files_["@doc"] = dir_.filePath("samples.hl");
    QVERIFY(WriteDataFile(files_["@doc"], SampleList(3)).ok);
    files_["@palette"] = dir_.filePath("palette.gpl");
    QVERIFY(WriteAll(files_["@palette"], Fixture("palette.gpl")));
    files_["@csv"] = dir_.filePath("rows.csv");
    QVERIFY(WriteAll(files_["@csv"], "A,RGB,1,2,3\n"));
}

void TestCliPaths::specialFiles_data() {
    // @in and @out: the special file; @doc, @palette, @csv: files of the test case; any
    // other @NAME: a file beside the special one, which must not be made.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("name");    // of the special file
    QTest::addColumn<QString>("message"); // before the reason
    QTest::addColumn<QString>("kind");

    const QString failed = ExportFailureMessage("\n") + "\n";
    const QList<std::tuple<const char*, QStringList, QString, QString>> verbs = {
        // A FIFO would block the reader for ever; each input is refused with the verb's
        // message for a file that cannot be read.
        {"convert", {"convert", "--csv", "@in"}, "in.csv", ""},
        {"settings", {"settings", "@in"}, "Hueloom.ini", ""},
        {"list", {"list", "@in"}, "in.hl", ""},
        {"check", {"check", "@in"}, "in.hl", ""},
        {"search", {"search", "@in", "red"}, "in.hl", ""},
        {"print", {"print", "@in", "-o", "@out.pdf"}, "in.hl", ""},
        {"plot", {"plot", "@in", "-o", "@out.svg"}, "in.hl", ""},
        {"delta-e", {"delta-e", "@in", "1", "2"}, "in.hl", ""},
        {"export .xlsx", {"export", "@in", "@out.xlsx"}, "in.hl", ""},
        {"export .cgats", {"export", "@in", "@out.cgats"}, "in.hl", ""},
        {"export .ase", {"export", "@in", "@out.ase"}, "in.hl", ""},
        {"export .gpl", {"export", "@in", "@out.gpl"}, "in.hl", ""},
        {"export .css", {"export", "@in", "@out.css"}, "in.hl", ""},
        {"import .xlsx", {"import", "@in", "@out.hl"}, "in.xlsx", Unreadable},
        {"import .gpl", {"import", "@in", "@out.hl"}, "in.gpl", Unreadable},
        {"import .cgats", {"import", "@in", "@out.hl"}, "in.cgats", Unreadable},
        // Renamed over, a FIFO or a device would become a regular file (as root, -o
        // /dev/null would replace the system's null device).
        {"convert -o", {"convert", "--csv", "@csv", "-o", "@out"}, "out.csv", ""},
        {"print -o", {"print", "@doc", "-o", "@out"}, "out.pdf", ""},
        {"plot -o", {"plot", "@doc", "-o", "@out"}, "out.png", ""},
        {"export to .xlsx", {"export", "@doc", "@out"}, "out.xlsx", failed},
        {"export to .cgats", {"export", "@doc", "@out"}, "out.cgats", ""},
        {"export to .css", {"export", "@doc", "@out"}, "out.css", ""},
        {"import to .hl", {"import", "@palette", "@out"}, "out.hl", ""},
    };
    for (const auto& [name, args, file, message] : verbs) {
        for (const QString& kind : SpecialKinds)
            QTest::addRow("%s, %s", name, qPrintable(kind)) << args << file << message << kind;
    }
}

void TestCliPaths::specialFiles() {
    QFETCH(QStringList, args);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    QVERIFY(MakeSpecialFile(path, kind));
    const mode_t type = FileTypeOf(path);
    QHash<QString, QString> named = files_;
    named["@in"] = named["@out"] = path;

    const ProgramRun run = RunCli(FilledArguments(args, named, dir.path()));
    QVERIFY(run.finished);
    QCOMPARE(QString::fromUtf8(run.err), "hueloom-cli " + args[0] + ": " + path + ": " + message +
                                             SpecialFileReason(kind) + "\n");
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(FileTypeOf(path), type);
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{name});
}

void TestCliPaths::anotherUsersLink() {
    // A link planted in /tmp towards a file of ours: the export refuses it, naming it, and our
    // file stays; our own link there is followed as ever.
    if (!RunningAsRoot())
        QSKIP("a link of another user is made as root only");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    const QString shared = base + "/shared";
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    const QString victim = base + "/notes.txt";
    QVERIFY(WriteAll(victim, "mine"));
    const QString link = shared + "/report.gpl";
    QVERIFY(QFile::link(victim, link));
    QVERIFY(GiveToOtherUser(link));

    ProgramRun run = RunCli({"export", files_["@doc"], link});
    QVERIFY(run.finished);
    QCOMPARE(QString::fromUtf8(run.err),
             "hueloom-cli export: " + link + ": " + link +
                 " is another user's symbolic link in a shared folder\n");
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(ReadAll(victim), QByteArray("mine"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(FilesIn(shared), QStringList{"report.gpl"});

    const QString own = shared + "/own.gpl";
    QVERIFY(QFile::link(victim, own));
    run = RunCli({"export", files_["@doc"], own});
    QVERIFY2(run.finished && run.exitCode == 0, run.err.constData());
    QVERIFY(ReadAll(victim).startsWith("GIMP Palette"));
}

QTEST_GUILESS_MAIN(TestCliPaths)
#include "tst_cli_paths.moc"
