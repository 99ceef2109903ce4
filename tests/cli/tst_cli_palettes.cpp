// hueloom-cli export and import of swatch palettes, through the real binary.
#include <QTemporaryDir>
#include <QTest>

#include "DataFile.h"
#include "Fixtures.h"
#include "ImportRows.h"
#include "ListLines.h"
#include "Programs.h"
#include "Records.h"

using namespace hueloom;
using namespace hueloom::test;

// Each slot runs the real hueloom-cli binary through RunCli on files in the one temporary folder
// dir_, then checks the exit code, the exact stderr text and what is or is not on disk.
// initTestCase must run first: it writes the three-entry sample document that the export cases
// read.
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
    void controlCharactersInMessages_data();
    void controlCharactersInMessages();

private:
    // Every case puts its files in dir_, so names are shared between slots and rows; failures()
    // rewrites out.hl before each row for this reason.
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
    QString document_;
};

void TestCliPalettes::initTestCase() {
    QVERIFY(dir_.isValid());
    document_ = Path("samples.hl");
    // exportThenImport and exportCss both expect exactly these three sample entries, so changing
    // the count here changes their expected results.
    QVERIFY(WriteDataFile(document_, SampleList(3)).ok);
}

void TestCliPalettes::exportThenImport_data() {
    QTest::addColumn<QString>("palette");
    QTest::newRow(".ase") << "samples.ase";
    // The upper-case extension checks that ".GPL" is accepted for export and import just as ".ase"
    // is.
    QTest::newRow(".gpl") << "samples.GPL";
}

void TestCliPalettes::exportThenImport() {
    QFETCH(QString, palette);
    const ProgramRun exported = RunCli({"export", document_, Path(palette)});
    QVERIFY2(exported.finished && exported.exitCode == 0, exported.err);
    // A successful export prints nothing at all, neither to stdout nor to stderr.
    QVERIFY(exported.out.isEmpty() && exported.err.isEmpty());

    // The round trip writes its document beside the palette, e.g. samples.ase.hl, so the two rows
    // never share an output.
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
    // The whole file is compared byte for byte, so any change in spacing, line ends or the case of
    // the hex digits fails this case.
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
    // The fixture's bytes go under a .txt name, so the import cannot go by the extension and must
    // recognise the format from the content.
    QVERIFY(WriteAll(text, Fixture("palette.gpl")));
    const QString out = Path("colours.hl");
    const ProgramRun run = RunCli({"import", text, out});
    QVERIFY2(run.finished && run.exitCode == 0, run.err);
    QStringList items;
    for (const ColorRecord& entry : ReadDataFile(out).records)
        items.append(ShownItemText(entry));
    // ShownItemText gives each entry's item as the list shows it; the second entry's shown text is
    // empty.
    QCOMPARE(items, (QStringList{U(u"橙 (明るい)"), "", "two"}));
}

void TestCliPalettes::failures_data() {
    QTest::addColumn<QStringList>("args");
    // When a row's content is not empty it is written to args[1], the input path, before the run;
    // rows with empty content use files that already exist.
    QTest::addColumn<QByteArray>("content"); // of @in
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // "RGB " and "CMYK" are both four bytes, so the swapped fixture keeps every block length
    // intact and only the colour model is refused.
    const QByteArray cmyk = Fixture("palette.ase").replace("RGB ", "CMYK");
    // Keeping only the first 100 bytes leaves a block whose stated length runs past the end of the
    // file, which gives exit code 2.
    QTest::newRow("damaged .ase")
        << QStringList{"import", "@in.ase", "@out.hl"} << Fixture("palette.ase").left(100) << 2
        << U(u"@in.ase: このファイルを読み込めません。 ブロック 4（94 バイト目）の長さ 38 "
             u"バイトがファイルの終わりを越えています。\n");
    QTest::newRow("CMYK swatch") << QStringList{"import", "@in.ase", "@out.hl"} << cmyk << 2
                                 << U(u"スウォッチ 1「外」（ブロック 1）: CMYK の色は読めません。");
    // The second swatch's green value is 256, outside 0 to 255, so data row 2 fails the check with
    // exit code 1 and the message names swatch b.
    QTest::newRow("a swatch that fails the check")
        << QStringList{"import", "@in.gpl", "@out.hl"}
        << QByteArray("GIMP Palette\n1 2 3 a\n1 256 3 b\n") << 1
        << U(u"値が誤っています。確認してください。\n"
             u"このファイルにはデータがないか、不適なデータ構造です。または、取り込み列の指定"
             u"が誤っています。\nデータ行No. 2のデータ読み込みに失敗しました。データを確認して"
             u"ください。\nスウォッチ: b\n");
    // Each "1 2 3" line is one swatch, so 32001 lines go past what a document can hold.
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
    // Only the path part of the message is fixed; the reason the system gives after it is not
    // checked.
    QTest::newRow("palette into a folder that is not there")
        << QStringList{"export", "@doc", "@none/out.gpl"} << QByteArray() << 2 << "@none/out.gpl: ";
}

void TestCliPalettes::failures() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, content);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // "@doc" becomes the sample document, and any other "@NAME" becomes dir_/NAME; for example
    // "@in.ase" becomes <dir>/in.ase.
    for (QString& arg : args) {
        if (arg == "@doc")
            arg = document_;
        else if (arg.startsWith(u'@'))
            arg = Path(arg.mid(1));
    }
    if (!content.isEmpty())
        QVERIFY(WriteAll(args[1], content));
    const QString out = Path("out.hl");
    // The output is pre-filled with "kept" so that the check below shows a failing run leaves an
    // existing output untouched.
    QVERIFY(WriteAll(out, "kept"));
    const ProgramRun run = RunCli(args);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    // Every "@" in the message becomes the folder path plus a slash, so "@in.ase: " turns into the
    // full path of the input.
    message.replace("@", dir_.path() + u'/');
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err);
    QCOMPARE(ReadAll(out), QByteArray("kept"));
    // No failing row may leave an .ase file behind.
    QVERIFY(!QFile::exists(Path("out.ase")));
}

void TestCliPalettes::controlCharactersInMessages_data() {
    // Whatever a file puts into a message reaches the terminal as "?": names, colour models,
    // the file's own name. The message's line breaks stay.
    QTest::addColumn<QString>("input"); // a fixture, or "@" and the content
    QTest::addColumn<QString>("name");  // of the input file
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // after "hueloom-cli import: PATH: "
    QTest::newRow("title change and screen clear in an .ase")
        << "escape-in-name.ase"
        << "in.ase" << 2
        << U(u"このファイルを読み込めません。 スウォッチ 1「?]0;TITLE-HIJACKED??[31mRED?[0m」"
             u"（ブロック 1）: 色のモデル「?[2J」は読めません。\n");
    QTest::newRow("C1 controls and a lone CR in an .ase")
        << "escape-in-model.ase"
        << "in.ase" << 2
        << U(u"このファイルを読み込めません。 スウォッチ 2「c1?2Jx?back」（ブロック 3）: "
             u"色のモデル「?2J?」は読めません。\n");
    // This is the prefix shared by the .gpl rows; the swatch's name, with its controls replaced,
    // follows "スウォッチ: ".
    const QString failed = U(u"値が誤っています。確認してください。\n") +
                           ImportFailureMessage(1, QStringLiteral("\n")) + U(u"\nスウォッチ: ");
    QTest::newRow("title change in a .gpl") << "escape-in-name.gpl"
                                            << "in.gpl" << 1 << failed + "?]0;T??[2Jname\n";
    // Red 300 is out of range, so the row fails; the tab and the DEL each show as "?", and the CR
    // before the line feed does not appear in the name.
    QTest::newRow("a tab and a delete") << "@GIMP Palette\n300 0 0 a\tb\x7f\r\n"
                                        << "in.gpl" << 1 << failed + "a?b?\n";
    // The file's own name carries ESC and BEL; the expected message covers only what comes after
    // the path, and the path is cleaned at the comparison below.
    QTest::newRow("escape in the file's name")
        << "@CGATS.17\nBEGIN_DATA_FORMAT\nLAB_L LAB_A LAB_B\nEND_DATA_FORMAT\nBEGIN_DATA\n"
        << "in\x1b[2J\x1b]0;x\x07.cgats" << 2
        << U(u"このファイルを測定データとして読み込めません。 END_DATA がありません。\n");
}

void TestCliPalettes::controlCharactersInMessages() {
    QFETCH(QString, input);
    QFETCH(QString, name);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString in = Path(name);
    // An input starting with "@" is the file's literal content; anything else names a fixture.
    QVERIFY(WriteAll(in, input.startsWith(u'@') ? input.mid(1).toUtf8() : Fixture(input)));
    const ProgramRun run = RunCli({"import", in, Path("escape.hl")});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    QString shownPath = in;
    // This builds the path as the binary is expected to show it: each character below space, and
    // DEL, becomes "?", so an ESC (0x1b) in the name shows as "?".
    for (QChar& c : shownPath)
        if (c < u' ' || c == u'\x7f')
            c = u'?';
    // The whole of stderr is compared, so any extra line or missing line break fails the case.
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("hueloom-cli import: ") + shownPath + QStringLiteral(": ") + message);
    // A refused import must not create the output document.
    QVERIFY(!QFile::exists(Path("escape.hl")));
}

QTEST_GUILESS_MAIN(TestCliPalettes)
#include "tst_cli_palettes.moc"
