// Scratch folders in the temporary folder: made and locked by a writer, gone with it, and
// removed by the next writer only when a killed one left them.
#include "ScratchFolder.h"

#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

using namespace hueloom;
using namespace hueloom::test;

class ScratchFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void folderGoesWithItsWriter();
    void killedWritersFoldersRemoved();

private:
    QString in(const QString& name) const { return temp_->filePath(name); }

    std::unique_ptr<QTemporaryDir> temp_;
    QByteArray savedTemp_;
};

void ScratchFolderTest::init() {
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    savedTemp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp_->path()));
}

void ScratchFolderTest::cleanup() {
    qputenv("TMPDIR", savedTemp_);
    temp_.reset();
}

void ScratchFolderTest::folderGoesWithItsWriter() {
    QString path;
    {
        ScratchFolder folder(QStringLiteral("writer"));
        QVERIFY2(folder.isValid(), qPrintable(folder.error()));
        path = QFile::decodeName(folder.path());
        QCOMPARE(QFileInfo(path).absolutePath(), temp_->path());
        QVERIFY(QDir::match(QStringLiteral("writer-??????"), QFileInfo(path).fileName()));
        QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());

        // The file has no name in the folder; the name given opens it.
        const ScratchFolder::File file = folder.CreateFile("book");
        QVERIFY(file.fd >= 0);
        QCOMPARE(::write(file.fd, "whole", 5), ssize_t(5));
        QCOMPARE(ReadAll(QFile::decodeName(file.name)), QByteArray("whole"));
        QCOMPARE(EverythingUnder(path), QStringList());
        ::close(file.fd);

        // What the writer puts into it by name goes with it.
        QVERIFY(WriteAll(path + QStringLiteral("/scratch"), "bytes"));
        // A live writer's folder is never taken for a leftover.
        QCOMPARE(RemoveStaleScratchFolders(QStringLiteral("writer")), 0);
        QVERIFY(QFileInfo(path).isDir());
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(EverythingUnder(temp_->path()), QStringList());
}

void ScratchFolderTest::killedWritersFoldersRemoved() {
    ScratchFolder live(QStringLiteral("writer"));
    QVERIFY(live.isValid());
    const QString livePath = QFile::decodeName(live.path());
    QVERIFY(WriteAll(livePath + QStringLiteral("/part"), "in use"));

    // What killed writers left: folders of the writer's pattern, with files or without.
    QVERIFY(QDir(temp_->path()).mkpath(QStringLiteral("writer-Ab12Cd")));
    QVERIFY(WriteAll(in(QStringLiteral("writer-Ab12Cd/tmp.x1y2z3")), ""));
    QVERIFY(WriteAll(in(QStringLiteral("writer-Ab12Cd/book.xlsx")), "half a workbook"));
    QVERIFY(QDir(temp_->path()).mkpath(QStringLiteral("writer-ZZZZZZ")));
    // Not theirs: other names, a file, a link to someone's folder, another writer's prefix.
    const QStringList others = {QStringLiteral("writer-Ab12C"), QStringLiteral("writer-Ab12Cde"),
                                QStringLiteral("writer-Ab.2Cd"), QStringLiteral("other-Ab12Cd")};
    for (const QString& name : others)
        QVERIFY(QDir(temp_->path()).mkpath(name));
    QVERIFY(WriteAll(in(QStringLiteral("writer-File00")), "a file"));
    QVERIFY(QDir(temp_->path()).mkpath(QStringLiteral("kept")));
    QVERIFY(WriteAll(in(QStringLiteral("kept/data")), "someone's"));
    QVERIFY(QFile::link(in(QStringLiteral("kept")), in(QStringLiteral("writer-Link00"))));

    {
        ScratchFolder next(QStringLiteral("writer"));
        QVERIFY(next.isValid());
        QVERIFY(!QFileInfo::exists(in(QStringLiteral("writer-Ab12Cd"))));
        QVERIFY(!QFileInfo::exists(in(QStringLiteral("writer-ZZZZZZ"))));
    }
    QCOMPARE(ReadAll(livePath + QStringLiteral("/part")), QByteArray("in use"));
    for (const QString& name : others)
        QVERIFY2(QFileInfo(in(name)).isDir(), qPrintable(name));
    QCOMPARE(ReadAll(in(QStringLiteral("writer-File00"))), QByteArray("a file"));
    QCOMPARE(ReadAll(in(QStringLiteral("kept/data"))), QByteArray("someone's"));
    QVERIFY(QFileInfo(in(QStringLiteral("writer-Link00"))).isSymLink());
}

QTEST_GUILESS_MAIN(ScratchFolderTest)
#include "tst_scratchfolder.moc"
