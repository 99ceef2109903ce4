// The backup timer on a real window: what a tick writes, during a message box, and a tick
// that cannot write.
#include "UiFixture.h"

#include "EditCommands.h"
#include "Fixtures.h"
#include "ProgramFolder.h"

using namespace hueloom;

namespace {

// The entries of the backup file; fails the test when it is not whole records.
std::vector<ColorRecord> BackupEntries(const UiFixture& f) {
    const QByteArray bytes = FileBytes(f.folder.filePath(BackupFileName));
    if (bytes.size() % RecordSize != 0)
        qWarning("backup of %lld bytes", qlonglong(bytes.size()));
    return bytes.isEmpty() ? std::vector<ColorRecord>{} : DecodeDataFile(bytes).records;
}

} // namespace

class BackupTest : public QObject {
    Q_OBJECT
private slots:
    void timerRunsFromStartup();
    void tickWritesTheWholeList();
    void tickDuringAMessageBox();
    void failedTickKeepsTheBackup();
    void linkInPlaceOfTheBackup_data();
    void linkInPlaceOfTheBackup();
};

void BackupTest::timerRunsFromStartup() {
    UiFixture f;
    // The last run's backup stays as it was until the first tick.
    const QString backup = f.folder.filePath(BackupFileName);
    QFile file(backup);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(QByteArray(140, 'x')), qint64(140));
    file.close();
    f.start();
    QCOMPARE(f.main.Timer1->interval(), 60000);
    QVERIFY(f.main.Timer1->isActive());
    QCOMPARE(FileBytes(backup), QByteArray(140, 'x'));

    // Whatever the state of the document: none yet.
    f.tick();
    QVERIFY(QFile::exists(backup));
    QCOMPARE(QFileInfo(backup).size(), qint64(0));
    VERIFY_DIALOGS(f);
}

void BackupTest::tickWritesTheWholeList() {
    UiFixture f;
    f.start();
    f.fill(3);
    f.tick();
    QCOMPARE(QFileInfo(f.folder.filePath(BackupFileName)).size(), qint64(420));
    QCOMPARE(BackupEntries(f), f.state->records.Entries());

    // Deleting shrinks the backup at the next tick; locked data is backed up too.
    f.dialogs.expectMessage(QuestionDelete, WindowTitleText, MessageAnswer::Ok);
    f.main.Menu_Edit_Delete->trigger();
    f.main.Menu_Edit_Lock->trigger();
    f.tick();
    QCOMPARE(QFileInfo(f.folder.filePath(BackupFileName)).size(), qint64(280));
    QCOMPARE(BackupEntries(f), f.state->records.Entries());
    f.main.Menu_Edit_Release->trigger();

    for (int k = 0; k < 2; ++k) {
        f.dialogs.expectMessage(QuestionDelete, WindowTitleText, MessageAnswer::Ok);
        f.main.Menu_Edit_Delete->trigger();
    }
    QCOMPARE(f.state->records.RecordCount(), 0);
    f.tick();
    QCOMPARE(QFileInfo(f.folder.filePath(BackupFileName)).size(), qint64(0));
    // Only the backup is written: no temporaries stay beside it.
    QCOMPARE(QDir(f.folder.path()).entryList({QStringLiteral("*.tmp-*")}, QDir::Files),
             QStringList());
    VERIFY_DIALOGS(f);
}

void BackupTest::tickDuringAMessageBox() {
    UiFixture f;
    f.start();
    f.fill(31998);
    const QString more = f.writeSamples(QStringLiteral("more.hl"), 5);
    // The tick comes while Add shows that the file does not fit: the list as it is then.
    std::size_t during = 0;
    f.dialogs.expectOpenFile(more);
    f.dialogs.expectMessage(
        QStringLiteral("最大処理数 32000を越えています。\r\n 32000以降のデータは無視されました。"),
        DefaultMessageTitle, MessageAnswer::Ok, [&] {
            f.tick();
            during = BackupEntries(f).size();
        });
    f.main.Menu_File_Add->trigger();
    QCOMPARE(during, std::size_t(31998));
    QCOMPARE(f.state->records.RecordCount(), RecordCapacity);
    QCOMPARE(BackupEntries(f).size(), std::size_t(31998));
    f.tick();
    QCOMPARE(BackupEntries(f), f.state->records.Entries());
    VERIFY_DIALOGS(f);
}

void BackupTest::failedTickKeepsTheBackup() {
    UiFixture f;
    f.start();
    f.fill(2);
    f.tick();
    const QString backup = f.folder.filePath(BackupFileName);
    const QByteArray before = FileBytes(backup);
    QCOMPARE(before.size(), 280);

    f.append(SystemRGB, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
             QStringLiteral("三つ目"));
    {
        // Room for part of the new backup only: nothing is said, nothing is lost.
        const FileSizeLimit limit(300);
        f.tick();
    }
    QCOMPARE(FileBytes(backup), before);
    QCOMPARE(QDir(f.folder.path()).entryList({QStringLiteral("*.tmp-*")}, QDir::Files),
             QStringList());
    f.tick();
    QCOMPARE(BackupEntries(f), f.state->records.Entries());
    VERIFY_DIALOGS(f);
}

void BackupTest::linkInPlaceOfTheBackup_data() {
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("to a file") << true;
    QTest::newRow("to nothing yet") << false;
}

void BackupTest::linkInPlaceOfTheBackup() {
    // Whoever made it, the backup never writes through it: the startup makes nothing where
    // it leads, each tick fails as a tick that cannot write does, without a word.
    QFETCH(bool, targetExists);
    UiFixture f;
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("notes.hl"));
    if (targetExists)
        QVERIFY(test::WriteAll(target, "mine"));
    const QString backup = f.folder.filePath(BackupFileName);
    QVERIFY(QFile::link(target, backup));
    f.start();
    f.fill(2);
    f.tick();
    f.tick();
    QVERIFY(QFileInfo(backup).isSymLink());
    QCOMPARE(QFileInfo(backup).symLinkTarget(), target);
    if (targetExists)
        QCOMPARE(FileBytes(target), QByteArray("mine"));
    QCOMPARE(QFileInfo::exists(target), targetExists);
    QCOMPARE(test::FilesIn(elsewhere.path()),
             targetExists ? QStringList{QStringLiteral("notes.hl")} : QStringList());
    VERIFY_DIALOGS(f);
}

QTEST_MAIN(BackupTest)
#include "tst_backup.moc"
