// Where the settings and the backup live: the program's own folder only when nobody but the
// user (or root) can change it or the two files in it; otherwise the per-user folder.
#include "ProgramFolder.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "Fixtures.h"
#include "NonRegularFiles.h"

#include <sys/stat.h>

using namespace hueloom;
using namespace hueloom::test;

namespace {

bool SetMode(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

class TestProgramFolder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void choice_data();
    void choice();
};

void TestProgramFolder::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Hueloom"));
}

void TestProgramFolder::choice_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("othersFolder");
    QTest::addColumn<QString>("file");    // a file in the folder; empty: none
    QTest::addColumn<QString>("kind");    // what it is: "file" or "link" (to a file of ours)
    QTest::addColumn<int>("fileMode");    // of a file
    QTest::addColumn<bool>("othersFile"); // the file (or link) belongs to another user
    QTest::addColumn<bool>("own");        // the program folder is taken

    const QString none;
    const QString file = QStringLiteral("file");
    QTest::newRow("private, empty") << 0755 << false << none << file << 0 << false << true;
    QTest::newRow("writable by everyone") << 0777 << false << none << file << 0 << false << false;
    QTest::newRow("sticky and writable by everyone")
        << 01777 << false << none << file << 0 << false << false;
    QTest::newRow("writable by the group") << 0775 << false << none << file << 0 << false << false;
    QTest::newRow("not writable by the user")
        << 0555 << false << none << file << 0 << false << RunningAsRoot();
    QTest::newRow("another user's") << 0755 << true << none << file << 0 << false << false;
    for (const QString& name : {SettingsFileName, BackupFileName}) {
        const QByteArray n = name.toUtf8();
        QTest::addRow("%s private", n.constData())
            << 0755 << false << name << file << 0644 << false << true;
        QTest::addRow("%s read-only", n.constData())
            << 0755 << false << name << file << 0444 << false << true;
        QTest::addRow("%s writable by everyone", n.constData())
            << 0755 << false << name << file << 0666 << false << false;
        QTest::addRow("%s writable by the group", n.constData())
            << 0755 << false << name << file << 0664 << false << false;
        QTest::addRow("%s another user's", n.constData())
            << 0755 << false << name << file << 0644 << true << false;
        // A link has no mode of its own: what counts is who made it.
        QTest::addRow("%s our link", n.constData())
            << 0755 << false << name << QStringLiteral("link") << 0 << false << true;
        QTest::addRow("%s another user's link", n.constData())
            << 0755 << false << name << QStringLiteral("link") << 0 << true << false;
    }
}

void TestProgramFolder::choice() {
    QFETCH(int, folderMode);
    QFETCH(bool, othersFolder);
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(int, fileMode);
    QFETCH(bool, othersFile);
    QFETCH(bool, own);
    if ((othersFolder || othersFile) && !RunningAsRoot())
        QSKIP("files of another user are made as root only");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkdir(folder));
    if (!file.isEmpty()) {
        const QString path = folder + u'/' + file;
        if (kind == QLatin1String("link")) {
            QVERIFY(WriteAll(dir.filePath(QStringLiteral("elsewhere")), "x"));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), path));
        } else {
            QVERIFY(WriteAll(path, "x"));
            QVERIFY(SetMode(path, mode_t(fileMode)));
        }
        if (othersFile)
            QVERIFY(GiveToOtherUser(path));
    }
    if (othersFolder)
        QVERIFY(GiveToOtherUser(folder));
    QVERIFY(SetMode(folder, mode_t(folderMode)));

    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QCOMPARE(IsPrivateProgramFolder(folder), own);
    QCOMPARE(ChooseProgramFolder(folder), own ? folder : QDir::cleanPath(config));
    QVERIFY(QFileInfo(ChooseProgramFolder(folder)).isDir());
    QVERIFY(SetMode(folder, 0755)); // for the cleanup
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
