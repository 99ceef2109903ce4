// The atomic writer under real failures: a file size limit in a child process (as a full
// disk), the streaming interface, what a replaced file keeps, and the temporaries that
// killed writers leave behind.
#include "AtomicWrite.h"
#include "DataFile.h"
#include "ProgramFolder.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Fixtures.h"
#include "NonRegularFiles.h"
#include "Programs.h"
#include "Records.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace hueloom;
using namespace hueloom::test;

namespace {

// Runs write_child with the file size limit lowered to sizeLimit bytes, so that a write
// past the limit fails with EFBIG as it would on a full disk.
ProgramRun RunChild(const QStringList& args, qint64 sizeLimit) {
    return RunProgram(QStringLiteral(WRITE_CHILD_PATH), args, sizeLimit);
}

// The temporaries of a writer for target's name.
QStringList TemporariesOf(const QString& folder, const QString& name) {
    QStringList out;
    for (const QString& file : FilesIn(folder)) {
        if (file.startsWith(name + QStringLiteral(".tmp-")))
            out.append(file);
    }
    return out;
}

// How many named temporaries a write in progress shows in folder: none where the file
// system has unnamed files, one elsewhere.
int NamedWhileWriting(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0)
        return 1;
    ::close(fd);
    return 0;
}

} // namespace

class TestAtomicWrite : public QObject {
    Q_OBJECT

private slots:
    void sizeLimit_data();
    void sizeLimit();
    void streamingWrite();
    void replacedFileKeepsPermissions();
    void writesThroughSymbolicLink();
    void refusesFolderTarget();
    void refusesSpecialTargets_data();
    void refusesSpecialTargets();
    void linksInSharedFolders_data();
    void linksInSharedFolders();
    void backupRefusesLinks();
    void linkLoop();
    void staleTemporaries();
};

void TestAtomicWrite::sizeLimit_data() {
    QTest::addColumn<QStringList>("args"); // write_child's words after the path
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("newSize"); // 0: the write must fail

    // Small files: the whole new file would fit a write buffer.
    QTest::newRow("document, 3 entries, nothing fits")
        << QStringList{"document", "3"} << "doc.hl" << qint64(0) << qint64(0);
    QTest::newRow("document, 3 entries, part fits")
        << QStringList{"document", "3"} << "doc.hl" << qint64(100) << qint64(0);
    QTest::newRow("document, 200 entries, part fits")
        << QStringList{"document", "200"} << "doc.hl" << qint64(4096) << qint64(0);
    QTest::newRow("settings, nothing fits")
        << QStringList{"settings"} << SettingsFileName << qint64(0) << qint64(0);
    QTest::newRow("settings, part fits")
        << QStringList{"settings"} << SettingsFileName << qint64(599) << qint64(0);
    QTest::newRow("backup, 3 entries, part fits")
        << QStringList{"backup", "3"} << BackupFileName << qint64(140) << qint64(0);
    // With room the same writes succeed.
    QTest::newRow("document, room")
        << QStringList{"document", "3"} << "doc.hl" << qint64(420) << qint64(420);
    QTest::newRow("settings, room")
        << QStringList{"settings"} << SettingsFileName << qint64(600) << qint64(600);
}

void TestAtomicWrite::sizeLimit() {
    QFETCH(QStringList, args);
    QFETCH(QString, target);
    QFETCH(qint64, limit);
    QFETCH(qint64, newSize);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(target);
    const QByteArray old = Fixture("entries.hl").left(350);
    QVERIFY(WriteAll(path, old));

    const ProgramRun run = RunChild(QStringList{args.front(), path} + args.mid(1), limit);
    QVERIFY(run.finished);
    if (newSize == 0) {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.startsWith("failed: "), run.out.constData());
        QVERIFY2(run.out.contains("the file size limit was reached"), run.out.constData());
        QCOMPARE(ReadAll(path), old);
    } else {
        QCOMPARE(run.out, QByteArray("ok\n"));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QFileInfo(path).size(), newSize);
    }
    QCOMPARE(FilesIn(dir.path()), QStringList{target});
}

void TestAtomicWrite::streamingWrite() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("out.csv");
    QVERIFY(WriteAll(path, "old"));
    {
        AtomicFile file(path);
        QVERIFY(file.open().ok);
        QVERIFY(file.write("new").ok);
        file.cancel();
        QVERIFY(!file.write("more").ok);
        QVERIFY(!file.commit().ok);
    }
    {
        // Dropped without a commit.
        AtomicFile file(path);
        QVERIFY(file.open().ok);
        QVERIFY(file.write("new").ok);
    }
    QCOMPARE(ReadAll(path), QByteArray("old"));
    QCOMPARE(FilesIn(dir.path()), QStringList{"out.csv"});

    AtomicFile file(path);
    QVERIFY(file.open().ok);
    QVERIFY(file.write("first,").ok);
    QVERIFY(file.write(QByteArray(100000, 'x')).ok);
    QVERIFY(file.write("\r\n").ok);
    // Nothing reaches the target before the commit.
    QCOMPARE(ReadAll(path), QByteArray("old"));
    QCOMPARE(TemporariesOf(dir.path(), "out.csv").size(), NamedWhileWriting(dir.path()));
    const WriteResult committed = file.commit();
    QVERIFY2(committed.ok, qPrintable(committed.error));
    QCOMPARE(ReadAll(path), "first," + QByteArray(100000, 'x') + "\r\n");
    QCOMPARE(FilesIn(dir.path()), QStringList{"out.csv"});
    // A second commit has nothing to commit.
    QVERIFY(!file.commit().ok);
}

void TestAtomicWrite::replacedFileKeepsPermissions() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("doc.hl");
    QVERIFY(WriteAll(path, "old"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(WriteFileAtomically(path, "new").ok);
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));

    // A new file gets what the umask leaves of read and write for everyone.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const QString fresh = dir.filePath("fresh.hl");
    QVERIFY(WriteFileAtomically(fresh, "new").ok);
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0666 & ~mask));
}

void TestAtomicWrite::writesThroughSymbolicLink() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("data"));
    const QString real = dir.filePath("data/real.hl");
    const QString link = dir.filePath("link.hl");
    QVERIFY(WriteAll(real, "old"));
    QVERIFY(QFile::link(real, link));
    QVERIFY(WriteFileAtomically(link, "new").ok);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadAll(real), QByteArray("new"));
    QCOMPARE(FilesIn(dir.filePath("data")), QStringList{"real.hl"});
}

void TestAtomicWrite::refusesFolderTarget() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("folder.hl"));
    AtomicFile file(dir.filePath("folder.hl"));
    const WriteResult opened = file.open();
    QVERIFY(!opened.ok);
    QVERIFY(!opened.error.isEmpty());
    QVERIFY(!file.write("x").ok);
    QVERIFY(FilesIn(dir.path()).isEmpty());
}

void TestAtomicWrite::refusesSpecialTargets_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("throughLink"); // the target is a link of ours to it
    for (const QString& kind : SpecialKinds) {
        QTest::addRow("%s", qPrintable(kind)) << kind << false;
        QTest::addRow("link to a %s", qPrintable(kind)) << kind << true;
    }
}

void TestAtomicWrite::refusesSpecialTargets() {
    // Renamed over, a FIFO or a device would be replaced by a regular file.
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString special = dir.filePath("special.hl");
    QVERIFY(MakeSpecialFile(special, kind));
    const mode_t type = FileTypeOf(special);
    const QString target = throughLink ? dir.filePath("link.hl") : special;
    if (throughLink)
        QVERIFY(QFile::link(special, target));
    const QStringList before = FilesIn(dir.path());

    const WriteResult written = WriteFileAtomically(target, "new");
    QVERIFY(!written.ok);
    QCOMPARE(written.error, SpecialFileReason(kind));
    QCOMPARE(FileTypeOf(special), type);
    QCOMPARE(FilesIn(dir.path()), before);
    AtomicFile file(target);
    QCOMPARE(file.open().error, SpecialFileReason(kind));
}

void TestAtomicWrite::linksInSharedFolders_data() {
    QTest::addColumn<int>("folderMode");    // of the folder that holds the link
    QTest::addColumn<bool>("othersFolder"); // the folder belongs to another user
    QTest::addColumn<bool>("othersLink");   // the link belongs to another user
    QTest::addColumn<QString>("written");   // the name written: "link", "chain" (a link of
                                            // ours to the link) or "through" (a file in the
                                            // folder the link names)
    QTest::addColumn<bool>("followed");

    QTest::newRow("our link in a shared folder") << 01777 << false << false << "link" << true;
    QTest::newRow("another user's link in a shared folder")
        << 01777 << false << true << "link" << false;
    QTest::newRow("through our link to it") << 01777 << false << true << "chain" << false;
    QTest::newRow("a folder on the way") << 01777 << false << true << "through" << false;
    QTest::newRow("the folder's owner owns the link") << 01777 << true << true << "link" << true;
    QTest::newRow("not sticky") << 0777 << false << true << "link" << true;
    QTest::newRow("sticky, not writable by everyone") << 01775 << false << true << "link" << true;
}

void TestAtomicWrite::linksInSharedFolders() {
    // A link planted in /tmp by another user must not make our write replace a file of ours;
    // the kernel follows such links on the same terms.
    QFETCH(int, folderMode);
    QFETCH(bool, othersFolder);
    QFETCH(bool, othersLink);
    QFETCH(QString, written);
    QFETCH(bool, followed);
    if ((othersFolder || othersLink) && !RunningAsRoot())
        QSKIP("files of another user are made as root only");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    const QString shared = base + "/shared";
    const QString own = base + "/own";
    QVERIFY(QDir().mkdir(shared) && QDir().mkdir(own));
    const QString victim = own + "/victim.hl";
    QVERIFY(WriteAll(victim, "old"));

    const QString link = shared + "/report.hl";
    QVERIFY(QFile::link(written == "through" ? own : victim, link));
    if (othersLink)
        QVERIFY(GiveToOtherUser(link));
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), mode_t(folderMode)) == 0);
    if (othersFolder)
        QVERIFY(GiveToOtherUser(shared));
    QString path = link;
    if (written == "chain") {
        path = own + "/mine.hl";
        QVERIFY(QFile::link(link, path));
    } else if (written == "through") {
        path = link + "/victim.hl";
    }

    const WriteResult result = WriteFileAtomically(path, "new");
    if (followed) {
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(ReadAll(victim), QByteArray("new"));
    } else {
        QVERIFY(!result.ok);
        QCOMPARE(result.error, link + " is another user's symbolic link in a shared folder");
        QCOMPARE(ReadAll(victim), QByteArray("old"));
        QCOMPARE(RemoveStaleTemporaries(path), 0);
    }
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(FilesIn(own).filter(".tmp-"), QStringList());
}

void TestAtomicWrite::backupRefusesLinks() {
    // The backup's fixed name never writes through a link, even one of ours: the link and
    // what it names stay as they were.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString victim = dir.filePath("victim.hl");
    QVERIFY(WriteAll(victim, "old"));
    const QString backup = dir.filePath(BackupFileName);
    QVERIFY(QFile::link(victim, backup));
    const WriteResult written = WriteBackupFile(backup, SampleList(2));
    QVERIFY(!written.ok);
    QCOMPARE(written.error, QStringLiteral("it is a symbolic link"));
    QCOMPARE(ReadAll(victim), QByteArray("old"));

    // One that names nothing yet is not made to.
    const QString missing = dir.filePath("missing.hl");
    QVERIFY(QFile::remove(backup) && QFile::link(missing, backup));
    QVERIFY(!WriteBackupFile(backup, SampleList(2)).ok);
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(QFileInfo(backup).isSymLink());
    QCOMPARE(FilesIn(dir.path()), (QStringList{BackupFileName, "victim.hl"}));

    // A document's own link still gets the new contents.
    QVERIFY(WriteDataFile(backup, SampleList(2)).ok);
    QCOMPARE(QFileInfo(missing).size(), 280);
}

void TestAtomicWrite::linkLoop() {
    // Links that lead back to themselves name no file: both stay links.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath("a.hl");
    const QString b = dir.filePath("b.hl");
    QVERIFY(QFile::link(b, a) && QFile::link(a, b));
    const WriteResult written = WriteFileAtomically(a, "new");
    QVERIFY(!written.ok);
    QCOMPARE(written.error, QString::fromLocal8Bit(std::strerror(ELOOP)));
    QVERIFY(QFileInfo(a).isSymLink() && QFileInfo(b).isSymLink());
    QCOMPARE(FilesIn(dir.path()), (QStringList{"a.hl", "b.hl"}));
}

void TestAtomicWrite::staleTemporaries() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString settings = dir.filePath(SettingsFileName);
    const QString backup = dir.filePath(BackupFileName);
    const QString document = dir.filePath("doc.hl");
    for (const QString& path : {settings, backup, document})
        QVERIFY(WriteAll(path, "old"));

    // Three writers in the middle of their writes.
    QProcess writers[3];
    const QString targets[3] = {settings, backup, document};
    for (int k = 0; k < 3; ++k) {
        writers[k].start(QStringLiteral(WRITE_CHILD_PATH), {"hold", targets[k]});
        QVERIFY(writers[k].waitForReadyRead(30000));
        QCOMPARE(writers[k].readAllStandardOutput(), QByteArray("holding\n"));
    }
    const int named = NamedWhileWriting(dir.path());
    const QStringList live = TemporariesOf(dir.path(), SettingsFileName);
    QCOMPARE(live.size(), named);
    QCOMPARE(TemporariesOf(dir.path(), BackupFileName).size(), named);
    QCOMPARE(TemporariesOf(dir.path(), "doc.hl").size(), named);

    // A temporary that its writer still holds is not stale.
    QVERIFY(WriteSettingsFile(settings, SettingsRecord()).ok);
    QCOMPARE(TemporariesOf(dir.path(), SettingsFileName), live);

    for (QProcess& writer : writers) {
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
    }
    // Names of other writers and other patterns.
    const QStringList others = {"Hueloom.ini.tmp-abc", "Hueloom.ini.tmp-abcdefg", "Hueloom.ini.bak",
                                "Other.ini.tmp-abc123"};
    for (const QString& name : others)
        QVERIFY(WriteAll(dir.filePath(name), "keep"));

    const QString held = dir.filePath(SettingsFileName + ".tmp-Held01");
    QVERIFY(WriteAll(held, "held"));
    QFile heldFile(held);
    QVERIFY(heldFile.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(heldFile.handle(), LOCK_EX | LOCK_NB), 0);

    const WriteResult written = WriteSettingsFile(settings, SettingsRecord());
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(
        TemporariesOf(dir.path(), SettingsFileName),
        (QStringList{"Hueloom.ini.tmp-Held01", "Hueloom.ini.tmp-abc", "Hueloom.ini.tmp-abcdefg"}));
    for (const QString& name : others)
        QCOMPARE(ReadAll(dir.filePath(name)), QByteArray("keep"));
    heldFile.close();

    // The backup writer cleans its own name; the document writer never cleans.
    RecordList empty;
    QVERIFY(WriteBackupFile(backup, empty).ok);
    QVERIFY(TemporariesOf(dir.path(), BackupFileName).isEmpty());
    QCOMPARE(QFileInfo(backup).size(), 0);
    // A whole temporary left by a document writer killed between its sync and its rename.
    QVERIFY(WriteAll(dir.filePath("doc.hl.tmp-Stale1"), "left"));
    QVERIFY(WriteDataFile(document, empty).ok);
    QCOMPARE(TemporariesOf(dir.path(), "doc.hl"), QStringList{"doc.hl.tmp-Stale1"});
}

QTEST_GUILESS_MAIN(TestAtomicWrite)
#include "tst_atomicwrite.moc"
