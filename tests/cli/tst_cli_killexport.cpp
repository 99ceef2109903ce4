// hueloom-cli export of a full document, a picture of its own in every row, killed
// (SIGKILL) at random moments from its start to its end. After every kill the workbook on
// disk is the old one or the new one whole, and the temporary folder holds at most the
// killed export's scratch folder with nothing of substance in it, which the next export
// removes. A live export's folder is never removed.
#include "DataFile.h"
#include "Fixtures.h"
#include "Records.h"
#include "ZipMembers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

using namespace hueloom;
using namespace hueloom::test;

namespace {

constexpr int Kills = 12;
constexpr char ScratchPattern[] = "hueloom-xlsx-??????";

// A member's text without the zero byte the zip reader puts after it.
QByteArray MemberText(const QString& path, const char* name) {
    QByteArray text = ZipBytes(path, name);
    while (text.endsWith('\0'))
        text.chop(1);
    return text.trimmed();
}

// Whether path holds a whole export of count entries: every row and every picture.
bool WholeExport(const QString& path, int count) {
    const QByteArray sheet = MemberText(path, "xl/worksheets/sheet1.xml");
    const QByteArray drawing = MemberText(path, "xl/drawings/drawing1.xml");
    return sheet.count("<row ") == count + 1 && sheet.endsWith("</worksheet>") &&
           drawing.count("<xdr:twoCellAnchor") == count && drawing.endsWith("</xdr:wsDr>");
}

} // namespace

class KillExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void killedExportsLeaveLittle();
    void liveExportKeepsItsFolder();

private:
    // hueloom-cli export of the full document into out, its temporary folder temp_.
    void startExport(QProcess& child, const QString& document, const QString& out) const;

    QTemporaryDir dir_;
    QString temp_;
    QString document_;
};

void KillExportTest::initTestCase() {
    QVERIFY(dir_.isValid());
    temp_ = dir_.filePath(QStringLiteral("temp"));
    QVERIFY(QDir().mkpath(temp_));
    document_ = dir_.filePath(QStringLiteral("full.hl"));
    QVERIFY(WriteDataFile(document_, ColoursList(RecordCapacity, RecordCapacity)).ok);
}

void KillExportTest::startExport(QProcess& child, const QString& document,
                                 const QString& out) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp_);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(HUELOOM_CLI_PATH), {QStringLiteral("export"), document, out});
}

void KillExportTest::killedExportsLeaveLittle() {
    const QString folder = dir_.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    const QString out = folder + QStringLiteral("/full.xlsx");
    QVERIFY(WriteAll(out, "old workbook"));

    // The kills fall anywhere in a whole export, whose time is taken from one.
    qint64 window = 0;
    {
        const QString first = dir_.filePath(QStringLiteral("first.xlsx"));
        QProcess child;
        QElapsedTimer clock;
        clock.start();
        startExport(child, document_, first);
        QVERIFY(child.waitForFinished(300000));
        window = clock.nsecsElapsed() / 1000;
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(WholeExport(first, RecordCapacity));
        QCOMPARE(EverythingUnder(temp_), QStringList());
    }

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    int keptOld = 0, wholeNew = 0, mostLeft = 0, emptyFiles = 0, leftoverWorkbooks = 0;
    for (int k = 0; k < Kills; ++k) {
        // One kill in each of Kills equal parts of the export's time.
        const qint64 moment = (k * window + qint64(random.bounded(quint32(window)))) / Kills;
        QProcess child;
        startExport(child, document_, out);
        QVERIFY(child.waitForStarted(10000));
        std::this_thread::sleep_for(std::chrono::microseconds(moment));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(60000));

        if (ReadAll(out) == "old workbook")
            ++keptOld;
        else if (WholeExport(out, RecordCapacity))
            ++wholeNew;
        else
            QFAIL(qPrintable(QStringLiteral("kill %1 (seed %2, %3 us): the workbook is damaged")
                                 .arg(k)
                                 .arg(seed)
                                 .arg(moment)));
        // Beside the workbook: at most a whole copy of it that was about to be renamed.
        for (const QString& name : EverythingUnder(folder)) {
            if (name == QStringLiteral("full.xlsx"))
                continue;
            QVERIFY2(QDir::match(QStringLiteral("full.xlsx.tmp-??????"), name), qPrintable(name));
            QVERIFY(WholeExport(folder + u'/' + name, RecordCapacity));
            ++leftoverWorkbooks;
        }
        // In the temporary folder: the scratch folders of killed exports that no export has
        // removed yet, with at most an empty file each (the library's scratch file between
        // its creation and its unlinking).
        const QStringList left = EverythingUnder(temp_);
        int folders = 0;
        for (const QString& name : left) {
            const QFileInfo info(temp_ + u'/' + name);
            const QStringList parts = name.split(u'/');
            QVERIFY2(QDir::match(QString::fromLatin1(ScratchPattern), parts[0]), qPrintable(name));
            if (info.isDir()) {
                QCOMPARE(parts.size(), 1);
                ++folders;
            } else {
                QCOMPARE(parts.size(), 2);
                QVERIFY2(info.isFile() && info.size() == 0, qPrintable(name));
                ++emptyFiles;
            }
        }
        QVERIFY(left.size() <= 2 * folders);
        mostLeft = std::max(mostLeft, int(left.size()));
    }
    qInfo("seed %u, window %lld us: %d kills, %d kept the old workbook, %d left the new one; "
          "at most %d entries in the temporary folder after a kill, %d empty files seen, "
          "%d whole workbooks left beside the target",
          seed, window, Kills, keptOld, wholeNew, mostLeft, emptyFiles, leftoverWorkbooks);
    QCOMPARE(keptOld + wholeNew, Kills);

    // The next export removes what the killed ones left.
    QProcess child;
    startExport(child, document_, out);
    QVERIFY(child.waitForFinished(300000));
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(WholeExport(out, RecordCapacity));
    QCOMPARE(EverythingUnder(temp_), QStringList());
    QCOMPARE(EverythingUnder(folder), QStringList{QStringLiteral("full.xlsx")});
}

void KillExportTest::liveExportKeepsItsFolder() {
    const QString small = dir_.filePath(QStringLiteral("small.hl"));
    QVERIFY(WriteDataFile(small, SampleList(3)).ok);
    const QString big = dir_.filePath(QStringLiteral("live.xlsx"));
    QProcess live;
    startExport(live, document_, big);
    QVERIFY(live.waitForStarted(10000));
    // Another export runs while the first one's scratch folder is in use.
    QElapsedTimer clock;
    clock.start();
    QStringList scratch;
    while ((scratch = EverythingUnder(temp_)).isEmpty() && clock.elapsed() < 60000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QVERIFY(!scratch.isEmpty());
    QVERIFY2(QDir::match(QString::fromLatin1(ScratchPattern), scratch[0]), qPrintable(scratch[0]));
    QProcess other;
    startExport(other, small, dir_.filePath(QStringLiteral("small.xlsx")));
    QVERIFY(other.waitForFinished(60000));
    QCOMPARE(other.exitCode(), 0);
    if (live.state() == QProcess::Running)
        QVERIFY(QFileInfo(temp_ + u'/' + scratch[0]).isDir());
    QVERIFY(live.waitForFinished(300000));
    QCOMPARE(live.exitCode(), 0);
    QVERIFY(WholeExport(big, RecordCapacity));
    QCOMPARE(EverythingUnder(temp_), QStringList());
}

QTEST_GUILESS_MAIN(KillExportTest)
#include "tst_cli_killexport.moc"
