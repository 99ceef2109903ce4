// A child process saves a 32000-entry document over an older one again and again and is
// killed (SIGKILL) at random moments. After every kill the document on disk must be the
// old or the new document byte for byte.
//
// The temporaries a kill leaves beside the document stay there (nothing cleans a
// document's folder); each must be a whole copy of the new document.
#include "DataFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "Fixtures.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

using namespace hueloom;
using namespace hueloom::test;

namespace {

constexpr int Kills = 200;

// The document the child writes, from its own writer.
QByteArray NewDocument(const QString& folder) {
    const QString path = folder + QStringLiteral("/new.hl");
    QProcess child;
    child.start(QStringLiteral(WRITE_CHILD_PATH),
                {QStringLiteral("document"), path, QString::number(RecordCapacity)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    const QByteArray bytes = ReadAll(path);
    QFile::remove(path);
    return bytes;
}

// Another document of the same length: every item text changed.
QByteArray OldDocument(const QByteArray& newDocument) {
    const DataFileContents contents = DecodeDataFile(newDocument);
    RecordList list;
    list.SetRecordCount(int(contents.records.size()));
    for (int n = 1; n <= list.RecordCount(); ++n) {
        list[n] = contents.records[std::size_t(n - 1)];
        list[n].ItemText = QStringLiteral("old entry %1").arg(n);
    }
    return EncodeRecords(list);
}

} // namespace

class KillSaveTest : public QObject {
    Q_OBJECT
private slots:
    void killedSavesLeaveAWholeDocument();
};

void KillSaveTest::killedSavesLeaveAWholeDocument() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray fresh = NewDocument(dir.path());
    QCOMPARE(fresh.size(), RecordCapacity * RecordSize);
    const QByteArray old = OldDocument(fresh);
    QCOMPARE(old.size(), fresh.size());
    QVERIFY(old != fresh);
    const QString path = dir.filePath(QStringLiteral("doc.hl"));

    // The kills fall anywhere in the first two saves after the child is ready: about half
    // before the first rename, half after. A save's time is taken from a child.
    qint64 window = 0;
    {
        QProcess child;
        child.start(QStringLiteral(WRITE_CHILD_PATH),
                    {QStringLiteral("loop"), path, QString::number(RecordCapacity)});
        QVERIFY(child.waitForReadyRead(60000));
        QCOMPARE(child.readLine(), QByteArray("ready\n"));
        QElapsedTimer clock;
        clock.start();
        for (int saved = 0; saved < 3;) {
            QVERIFY(child.canReadLine() || child.waitForReadyRead(60000));
            while (child.canReadLine())
                saved += child.readLine() == "saved\n";
        }
        window = 2 * clock.nsecsElapsed() / 3 / 1000;
        child.kill();
        QVERIFY(child.waitForFinished(60000));
    }

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    int wholeOld = 0, wholeNew = 0, corrupt = 0, leftoverWhole = 0, leftoverOther = 0;
    // Two writers at a time, each on a document of its own, keep the run short.
    constexpr int Writers = 2;
    QString paths[Writers];
    for (int w = 0; w < Writers; ++w) {
        QVERIFY(QDir(dir.path()).mkpath(QString::number(w)));
        paths[w] = dir.filePath(QStringLiteral("%1/doc.hl").arg(w));
    }
    for (int round = 0; round < Kills / Writers; ++round) {
        QProcess children[Writers];
        std::pair<qint64, int> kills[Writers]; // (moment, writer)
        for (int w = 0; w < Writers; ++w) {
            QVERIFY(WriteAll(paths[w], old));
            children[w].start(QStringLiteral(WRITE_CHILD_PATH),
                              {QStringLiteral("loop"), paths[w], QString::number(RecordCapacity)});
            kills[w] = {random.bounded(window), w};
        }
        for (QProcess& child : children) {
            QVERIFY(child.waitForReadyRead(60000));
            QCOMPARE(child.readLine(), QByteArray("ready\n"));
        }
        // Both were ready at about the same moment; each is killed at its own.
        std::sort(std::begin(kills), std::end(kills));
        QElapsedTimer since;
        since.start();
        for (const auto& [moment, w] : kills) {
            std::this_thread::sleep_for(
                std::chrono::microseconds(moment - since.nsecsElapsed() / 1000));
            QCOMPARE(::kill(pid_t(children[w].processId()), SIGKILL), 0);
        }
        for (int w = 0; w < Writers; ++w) {
            QProcess& child = children[w];
            QVERIFY(child.waitForFinished(60000));
            // Killed, not ended by a failed save.
            QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAll().constData());

            const QByteArray onDisk = ReadAll(paths[w]);
            if (onDisk == old)
                ++wholeOld;
            else if (onDisk == fresh)
                ++wholeNew;
            else
                ++corrupt;
            const QDir folder = QFileInfo(paths[w]).dir();
            for (const QString& name :
                 folder.entryList({QStringLiteral("doc.hl.tmp-*")}, QDir::Files | QDir::Hidden)) {
                const QByteArray temp = ReadAll(folder.filePath(name));
                if (temp == fresh)
                    ++leftoverWhole;
                else
                    ++leftoverOther;
                // Counted; removed here only so that the next kill's leftovers stand apart.
                QVERIFY(QFile::remove(folder.filePath(name)));
            }
        }
    }
    qInfo("seed %u, window %lld us: %d kills, %d whole old, %d whole new, %d corrupt; "
          "leftover temporaries: %d whole new, %d not whole",
          seed, window, Kills, wholeOld, wholeNew, corrupt, leftoverWhole, leftoverOther);
    QCOMPARE(corrupt, 0);
    QCOMPARE(leftoverOther, 0);
    QCOMPARE(wholeOld + wholeNew, Kills);
    // Kills on both sides of a rename, or the run proved little.
    QVERIFY(wholeOld > 0);
    QVERIFY(wholeNew > 0);
}

QTEST_GUILESS_MAIN(KillSaveTest)
#include "tst_killsave.moc"
