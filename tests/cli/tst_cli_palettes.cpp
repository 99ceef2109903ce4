// hueloom-cli export and import of swatch palettes, through the real binary.
#include <QTemporaryDir>
#include <QTest>

#include "DataFile.h"
#include "Fixtures.h"
#include "ListLines.h"
#include "Programs.h"
#include "Records.h"

using namespace hueloom;
using namespace hueloom::test;

class TestCliPalettes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exportThenImport_data();
    void exportThenImport();
    void exportCss();
    void importByContent();
    void failures_data();
    void failures();

private:
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
    QString document_;
};

void TestCliPalettes::initTestCase() {
    QVERIFY(dir_.isValid());
    document_ = Path("samples.hl");
    QVERIFY(WriteDataFile(document_, SampleList(3)).ok);
}

void TestCliPalettes::exportThenImport_data() {
    QTest::addColumn<QString>("palette");
    QTest::newRow(".ase") << "samples.ase";
    QTest::newRow(".gpl") << "samples.GPL";
}

void TestCliPalettes::exportThenImport() {
    QFETCH(QString, palette);
    const ProgramRun exported = RunCli({"export", document_, Path(palette)});
    QVERIFY2(exported.finished && exported.exitCode == 0, exported.err);
    QVERIFY(exported.out.isEmpty() && exported.err.isEmpty());

    const QString back = Path(palette + ".hl");
    const ProgramRun imported = RunCli({"import", Path(palette), back});
    QVERIFY2(imported.finished && imported.exitCode == 0, imported.err);
    const std::vector<ColorRecord> read = ReadDataFile(back).records;
    // The sample entries are RGB entries of their own display colours: they come back whole.
    QCOMPARE(read, SampleList(3).Entries());
}

void TestCliPalettes::exportCss() {
    const QString css = Path("samples.css");
    const ProgramRun run = RunCli({"export", document_, css});
    QVERIFY2(run.finished && run.exitCode == 0, run.err);
    QCOMPARE(QString::fromUtf8(ReadAll(css)), U(u"/* samples */\n"
                                                u":root {\n"
                                                u"  --見本1: #01141e;\n"
                                                u"  --見本2: #02141e;\n"
                                                u"  --見本3: #03141e;\n"
                                                u"}\n"));
}

void TestCliPalettes::importByContent() {
    // A GIMP palette under another name is still told by its first line.
    const QString text = Path("colours.txt");
    QVERIFY(WriteAll(text, Fixture("palette.gpl")));
    const QString out = Path("colours.hl");
    const ProgramRun run = RunCli({"import", text, out});
    QVERIFY2(run.finished && run.exitCode == 0, run.err);
    QStringList items;
    for (const ColorRecord& entry : ReadDataFile(out).records)
        items.append(ShownItemText(entry));
    QCOMPARE(items, (QStringList{U(u"橙 (明るい)"), "", "two"}));
}

void TestCliPalettes::failures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("content"); // of @in
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QByteArray cmyk = Fixture("palette.ase").replace("RGB ", "CMYK");
    QTest::newRow("damaged .ase")
        << QStringList{"import", "@in.ase", "@out.hl"} << Fixture("palette.ase").left(100) << 2
        << U(u"@in.ase: このファイルを読み込めません。 ブロック 4（94 バイト目）の長さ 38 "
             u"バイトがファイルの終わりを越えています。\n");
    QTest::newRow("CMYK swatch") << QStringList{"import", "@in.ase", "@out.hl"} << cmyk << 2
                                 << U(u"スウォッチ 1「外」（ブロック 1）: CMYK の色は読めません。");
    QTest::newRow("a swatch that fails the check")
        << QStringList{"import", "@in.gpl", "@out.hl"}
        << QByteArray("GIMP Palette\n1 2 3 a\n1 256 3 b\n") << 1
        << U(u"値が誤っています。確認してください。\n"
             u"このファイルにはデータがないか、不適なデータ構造です。または、取り込み列の指定"
             u"が誤っています。\nデータ行No. 2のデータ読み込みに失敗しました。データを確認して"
             u"ください。\nスウォッチ: b\n");
    QTest::newRow("more swatches than a document holds")
        << QStringList{"import", "@in.gpl", "@out.hl"}
        << QByteArray("GIMP Palette\n") + QByteArray("1 2 3\n").repeated(32001) << 1
        << U(u"最大処理数を越えてしまいます。その操作はできません。");
    QTest::newRow("spreadsheet options with a palette")
        << QStringList{"import", "@in.gpl", "@out.hl", "--column", "2"}
        << QByteArray("GIMP Palette\n") << 2 << "--column applies to spreadsheets only";
    QTest::newRow("workbook options with a palette")
        << QStringList{"export", "@doc", "@out.ase", "--items", "no"} << QByteArray() << 2
        << "--items applies to spreadsheets only";
    QTest::newRow("palette into a folder that is not there")
        << QStringList{"export", "@doc", "@none/out.gpl"} << QByteArray() << 2 << "@none/out.gpl: ";
}

void TestCliPalettes::failures() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, content);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    for (QString& arg : args) {
        if (arg == "@doc")
            arg = document_;
        else if (arg.startsWith(u'@'))
            arg = Path(arg.mid(1));
    }
    if (!content.isEmpty())
        QVERIFY(WriteAll(args[1], content));
    const QString out = Path("out.hl");
    QVERIFY(WriteAll(out, "kept"));
    const ProgramRun run = RunCli(args);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    message.replace("@", dir_.path() + u'/');
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err);
    QCOMPARE(ReadAll(out), QByteArray("kept"));
    QVERIFY(!QFile::exists(Path("out.ase")));
}

QTEST_GUILESS_MAIN(TestCliPalettes)
#include "tst_cli_palettes.moc"
