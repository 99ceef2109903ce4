// hueloom-cli delta-e on colours given as L*a*b* and on entries of a document.
#include "Fixtures.h"
#include "Programs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace hueloom::test;

// Each slot runs hueloom-cli through RunCli and checks its exit code and what it printed.
class CliColorToolsTest : public QObject {
    Q_OBJECT
private slots:
    // Worked dE76 for this pair: the a* difference 2.6772 and the b* difference 2.9734 give
    // sqrt(7.1674 + 8.8411) = 4.0011, which is the first line printed.
    void deltaEOfLab() {
        // The first pair of the published CIEDE2000 test data.
        const ProgramRun run =
            RunCli({"delta-e", "--lab", "50", "2.6772", "-79.7751", "50", "0", "-82.7485"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("dE76 4.0011\ndE94 1.3950\ndE00 2.0425\n"));
    }

    void deltaEJson() {
        const ProgramRun run =
            RunCli({"delta-e", "--json", "--lab", "50", "0", "0", "50", "-1", "2"});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject o = QJsonDocument::fromJson(run.out).object();
        // QJsonObject keeps its keys sorted, so this order says nothing about the order in which
        // the program writes them.
        QCOMPARE(o.keys(), (QStringList{"de2000", "de76", "de94", "lab1", "lab2"}));
        // Rounding to four decimals lets the check ignore digits past the precision of the
        // expected value.
        QCOMPARE(std::round(o["de2000"].toDouble() * 10000) / 10000, 2.3669);
        // The differences 0, 1 and 2 give sqrt(0 + 1 + 4).
        QCOMPARE(o["de76"].toDouble(), std::sqrt(5.0));
        QCOMPARE(o["lab2"].toArray(), (QJsonArray{50, -1, 2}));
    }

    void deltaEOfEntries() {
        // Entry 1 is XYZ 41.24 21.26 1.93: its L*a*b* as the display's white gives it.
        const QString file = FixturePath(QStringLiteral("entries.hl"));
        // Comparing entry 1 with itself gives the entry's converted L*a*b* and a difference of
        // zero.
        ProgramRun run = RunCli({"delta-e", file, "1", "1", "--json"});
        QCOMPARE(run.exitCode, 0);
        const QJsonArray lab = QJsonDocument::fromJson(run.out).object()["lab1"].toArray();
        QCOMPARE(std::round(lab[0].toDouble() * 10000) / 10000, 53.2329);
        QCOMPARE(std::round(lab[1].toDouble() * 10000) / 10000, 80.1128);
        QCOMPARE(std::round(lab[2].toDouble() * 10000) / 10000, 67.2358);
        QCOMPARE(QJsonDocument::fromJson(run.out).object()["de2000"].toDouble(), 0.0);

        // Munsell and RGB entries compare as well.
        run = RunCli({"delta-e", file, "2", "3"});
        QCOMPARE(run.exitCode, 0);
        // Without --json, one line is printed per formula.
        QCOMPARE(run.out.count('\n'), 3);

        run = RunCli({"delta-e", file, "1", "4"});
        // The fixture holds three entries, so 4 is out of range: the run exits 1 and writes a
        // message on standard error.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(
            QString::fromUtf8(run.err).contains(QStringLiteral("データ数の範囲を越えています。")));
    }

    void deltaEUsage_data() {
        QTest::addColumn<QStringList>("words");
        // Five numbers are one short of two triples; the second row has six words but one is not a
        // number; the third names a file but no entries.
        QTest::newRow("five numbers") << QStringList{"--lab", "1", "2", "3", "4", "5"};
        QTest::newRow("not a number") << QStringList{"--lab", "1", "2", "3", "4", "5", "x"};
        QTest::newRow("no entries") << QStringList{"file.hl"};
    }
    void deltaEUsage() {
        QFETCH(QStringList, words);
        const ProgramRun run = RunCli(QStringList{"delta-e"} + words);
        // Exit 2 marks a usage error, and nothing may reach standard output.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_MAIN(CliColorToolsTest)
#include "tst_cli_colortools.moc"
