// hueloom-cli import and export of CGATS measurement files, through the real binary.
#include <QTemporaryDir>
#include <QTest>

#include "DataFile.h"
#include "Fixtures.h"
#include "Programs.h"
#include "Records.h"

using namespace hueloom;
using namespace hueloom::test;

namespace {

// Builds a CGATS.17 table with count samples numbered from 1, each L* 50, a* 0, b* 0, for the size
// and failing-row refusals.
QByteArray LabTable(int count) {
    QByteArray text = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID LAB_L LAB_A LAB_B\n"
                      "END_DATA_FORMAT\nBEGIN_DATA\n";
    for (int n = 1; n <= count; ++n)
        text += QByteArray::number(n) + " 50 0 0\n";
    return text + "END_DATA\n";
}

} // namespace

// All slots share one temporary folder that lives as long as the object. Their file names differ,
// so files from one slot cannot satisfy or spoil another slot's checks.
class TestCliCgats : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void importToldByContent_data();
    void importToldByContent();
    void exportThenImport();
    void refusals_data();
    void refusals();

private:
    // refusals relies on out.hl and out.cgats never being created by any slot in this folder.
    QTemporaryDir dir_;
};

void TestCliCgats::initTestCase() {
    QVERIFY(dir_.isValid());
}

// The same CGATS content is written under four names, one with a spreadsheet's extension. Each
// must import the same way.
void TestCliCgats::importToldByContent_data() {
    QTest::addColumn<QString>("name");
    // The name does not matter: a CGATS file is told by its first lines.
    for (const char* name : {"m.cgats", "m.txt", "m.ti3", "m.xlsx"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestCliCgats::importToldByContent() {
    QFETCH(QString, name);
    const QString in = dir_.filePath(name);
    QVERIFY(WriteAll(in, Fixture("measurements.cgats")));
    const QString out = dir_.filePath(name + ".hl");
    const ProgramRun run = RunCli({"import", in, out});
    QVERIFY2(run.finished && run.exitCode == 0, run.err);
    QVERIFY(run.err.isEmpty());
    const DataFileContents contents = ReadDataFile(out);
    QStringList items;
    // Every imported record must be in XYZ.
    for (const ColorRecord& entry : contents.records) {
        items.append(entry.ItemText.str().trimmed());
        QCOMPARE(entry.System, SystemXYZ);
    }
    // Items are compared after trimming. The inner double space and the quotes inside the item
    // must survive the import.
    QCOMPARE(items, (QStringList{"Brick red", "Moss \"green\" #2", U(u"夕焼け  No.3"), "Ochre"}));
    // The second record's third value text, after trimming, must be "0.583".
    QCOMPARE(contents.records[1].Value3.str().trimmed(), "0.583");
}

// The export must start with a CR LF header and tab-separated keywords, with the descriptor taken
// from the document's base name. Importing it back must give the same records as SampleList(4).
void TestCliCgats::exportThenImport() {
    const QString document = dir_.filePath("samples.hl");
    QVERIFY(WriteDataFile(document, SampleList(4)).ok);
    const QString cgats = dir_.filePath("samples.cgats");
    const ProgramRun exported = RunCli({"export", document, cgats});
    QVERIFY2(exported.finished && exported.exitCode == 0, exported.err);
    const QByteArray text = ReadAll(cgats);
    QVERIFY(text.startsWith("CGATS.17\r\nORIGINATOR\t\"Hueloom\"\r\nDESCRIPTOR\t\"samples\"\r\n"));

    const QString back = dir_.filePath("back.hl");
    const ProgramRun imported = RunCli({"import", cgats, back});
    QVERIFY2(imported.finished && imported.exitCode == 0, imported.err);
    QCOMPARE(ReadDataFile(back).records, SampleList(4).Entries());
}

// "@in", "@doc" and "@out…" are filled in before the run. Refusals of the file's content exit with
// 1; usage errors and a table with no END_DATA exit with 2.
void TestCliCgats::refusals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QByteArray spectral = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SPECTRAL_NM400 "
                                "SPECTRAL_NM410\nEND_DATA_FORMAT\nBEGIN_DATA\n1 0.2 0.3\n"
                                "END_DATA\n";
    QTest::newRow("spectral only") << QStringList{"import", "@in", "@out.hl"} << spectral << 1
                                   << U(u"このファイルの測定データは分光データだけです。");
    QTest::newRow("32001 samples")
        << QStringList{"import", "@in", "@out.hl"} << LabTable(32001) << 1
        << U(u"最大処理数を越えてしまいます。その操作はできません。");
    // The a* of sample 2 becomes "x", so reading data row 2 fails.
    QByteArray failing = LabTable(3);
    failing.replace("\n2 50 0 0\n", "\n2 50 x 0\n");
    QTest::newRow("failing row") << QStringList{"import", "@in", "@out.hl"} << failing << 1
                                 << U(u"データ行No. 2のデータ読み込みに失敗しました。");
    // Dropping the final "END_DATA\n" leaves the data block open.
    QByteArray open = LabTable(1);
    open.chop(QByteArray("END_DATA\n").size());
    QTest::newRow("no END_DATA") << QStringList{"import", "@in", "@out.hl"} << open << 2
                                 << U(u"このファイルを測定データとして読み込めません。 "
                                      u"END_DATA がありません。");
    QTest::newRow("spreadsheet option")
        << QStringList{"import", "@in", "@out.hl", "--column", "2"} << LabTable(1) << 2
        << "--column applies to spreadsheets only";
    // The export reads the written document through "@doc", so this row needs no input bytes.
    QTest::newRow("export with items")
        << QStringList{"export", "@doc", "@out.cgats", "--items", "no"} << QByteArray() << 2
        << "--items applies to spreadsheets only";
    // in.hl is written empty, so the file being exported has no data.
    QTest::newRow("export of a file without data")
        << QStringList{"export", "@in", "@out.cgats"} << QByteArray() << 1
        << U(u"データがありません。またはファイル形式が違います。");
}

// Export rows read in.hl and import rows read in.cgats. The document is rewritten for each row,
// and after any refusal neither output file may exist.
void TestCliCgats::refusals() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString document = dir_.filePath("refusal.hl");
    QVERIFY(WriteDataFile(document, SampleList(2)).ok);
    const QString in = dir_.filePath(args[0] == "export" ? "in.hl" : "in.cgats");
    QVERIFY(WriteAll(in, input));
    const ProgramRun run =
        RunCli(FilledArguments(args, {{"@in", in}, {"@doc", document}}, dir_.path()));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err);
    QVERIFY(!QFile::exists(dir_.filePath("out.hl")));
    QVERIFY(!QFile::exists(dir_.filePath("out.cgats")));
}

QTEST_GUILESS_MAIN(TestCliCgats)
#include "tst_cli_cgats.moc"
