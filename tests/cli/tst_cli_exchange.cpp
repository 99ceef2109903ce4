// hueloom-cli import and export: workbooks written by the test, read back with the
// program's own reader.
#include <QTemporaryDir>
#include <QTest>

#include "DataFile.h"
#include "ExportRows.h"
#include "Fixtures.h"
#include "Programs.h"
#include "Records.h"
#include "SheetFiles.h"
#include "WorkbookBytes.h"
#include "ZipMembers.h"

using namespace hueloom;
using namespace hueloom::test;

// The slots share one temporary directory; initTestCase writes the four-entry document that most
// of them export, and files written by one slot may be reused by a later one.
class TestCliExchange : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exportThenImport();
    void exportItemsAndRange();
    void importSavedWorkbooks_data();
    void importSavedWorkbooks();
    void ruleFailures_data();
    void ruleFailures();
    void failingRowWritesNothing();
    void unreadableWorkbook();
    void hostileWorkbooks_data();
    void hostileWorkbooks();
    void hugeCell();
    void sizeLimitKeepsOldWorkbook_data();
    void sizeLimitKeepsOldWorkbook();

private:
    // A full document of 32000 entries in the given number of colours, written once.
    QString fullDocument(int colours);

    // Holds every file the slots write; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir dir_;
    // Path of samples.hl, set by initTestCase before any slot runs.
    QString document_;
};

// The file is written on the first call for a colour count and reused on later calls; an empty
// path means writing failed, and callers check for it.
QString TestCliExchange::fullDocument(int colours) {
    const QString path = dir_.filePath(QStringLiteral("full-%1.hl").arg(colours));
    if (!QFile::exists(path) && !WriteDataFile(path, ColoursList(RecordCapacity, colours)).ok)
        return {};
    return path;
}

void TestCliExchange::initTestCase() {
    QVERIFY(dir_.isValid());
    document_ = dir_.filePath("samples.hl");
    QVERIFY(WriteDataFile(document_, SampleList(4)).ok);
}

void TestCliExchange::exportThenImport() {
    const QString book = dir_.filePath("samples.xlsx");
    // Without options the whole document is exported, and a successful export prints nothing.
    const ProgramRun exported = RunCli({"export", document_, book});
    QVERIFY2(exported.finished && exported.exitCode == 0, exported.err);
    QVERIFY(exported.out.isEmpty());
    // The window's cells: values as numbers, the item without its field's blanks.
    QCOMPARE(SheetCellType(book, "E2"), "n");
    // CellText takes the row, then the column; row 1 holds the headings and row 2 the first entry.
    const OpenedSheet opened = OpenSheetFile(book);
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    QCOMPARE(opened.sheet->CellText(2, 3), U(u"見本1"));

    // Item, type and values start in column 3 behind the number and the picture.
    const QString back = dir_.filePath("back.hl");
    const ProgramRun imported = RunCli({"import", book, back, "--column", "3"});
    QVERIFY2(imported.finished && imported.exitCode == 0, imported.err);
    const DataFileContents contents = ReadDataFile(back);
    // The round trip must give back the same records, fill blanks included, though the workbook
    // stores items without them.
    QCOMPARE(contents.records, SampleList(4).Entries());
}

void TestCliExchange::exportItemsAndRange() {
    const QString book = dir_.filePath("part.xlsx");
    // Entries 2 to 3 are written from column 2, with three items asked for in an order unlike the
    // sheet's.
    const ProgramRun run = RunCli({"export", document_, book, "--column", "2", "--from", "2",
                                   "--to", "3", "--items", "type,no,hex"});
    QVERIFY2(run.finished && run.exitCode == 0, run.err);
    const OpenedSheet opened = OpenSheetFile(book);
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    const SheetReader& sheet = *opened.sheet;
    // The items keep the sheet's order, whatever the order asked for.
    QCOMPARE(sheet.CellText(1, 2), U(u"データNo."));
    QCOMPARE(sheet.CellText(1, 3), U(u"タイプ"));
    QCOMPARE(sheet.CellText(1, 4), "RGB(16)");
    QCOMPARE(sheet.CellText(1, 5), "");
    QCOMPARE(sheet.CellText(2, 2), "2");
    QCOMPARE(sheet.CellText(3, 4), "[03141E]");
    // Row 4 would hold entry 4, which lies outside the range.
    QCOMPARE(sheet.CellText(4, 2), "");
}

void TestCliExchange::importSavedWorkbooks_data() {
    // Workbooks as spreadsheet programs save them, read on their first sheet.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("legacy .xls") << "sheet.xls"
                                 << QStringList{U(u"白"), U(u"淡い青"), U(u"灰 L*a*b*"), U(u"橙")};
    QTest::newRow("OpenDocument") << "sheet.ods" << QStringList{U(u"白"), U(u"橙"), U(u"赤")};
}

void TestCliExchange::importSavedWorkbooks() {
    QFETCH(QString, fixture);
    QFETCH(QStringList, items);
    const QString out = dir_.filePath(fixture + ".hl");
    const ProgramRun run = RunCli({"import", FixturePath(fixture), out});
    QVERIFY2(run.finished && run.exitCode == 0, run.err);
    // A clean import writes no warnings.
    QVERIFY(run.err.isEmpty());
    const DataFileContents contents = ReadDataFile(out);
    QStringList read;
    for (const ColorRecord& entry : contents.records)
        read.append(entry.ItemText.str().trimmed());
    QCOMPARE(read, items);
}

void TestCliExchange::ruleFailures_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Words starting with @ are filled in by FilledArguments; exit 1 marks a value the rules
    // refuse, and exit 2 a usage error such as an unknown item name.
    QTest::newRow("export from 0") << QStringList{"export", "@doc", "@out.xlsx", "--from", "0"} << 1
                                   << U(u"値の指定が不適です");
    // The document holds four entries, so entry 5 is past its end.
    QTest::newRow("export past the last entry")
        << QStringList{"export", "@doc", "@out.xlsx", "--to", "5"} << 1 << U(u"値の指定が不適です");
    QTest::newRow("export column text")
        << QStringList{"export", "@doc", "@out.xlsx", "--column", "B"} << 1
        << U(u"値の指定が不適です");
    QTest::newRow("unknown item") << QStringList{"export", "@doc", "@out.xlsx", "--items",
                                                 "no,rgbx"}
                                  << 2 << "unknown item";
    QTest::newRow("import column 0") << QStringList{"import", "@book", "@out.hl", "--column", "0"}
                                     << 1 << U(u"列の値が不正です。");
    QTest::newRow("import column text")
        << QStringList{"import", "@book", "@out.hl", "--column", "x"} << 1
        << U(u"列の値が不正です。");
    // The workbook holds a heading row and four data rows, so --last 6 is out of range.
    QTest::newRow("import past the last data row")
        << QStringList{"import", "@book", "@out.hl", "--column", "3", "--last", "6"} << 1
        << U(u"行列の値が不正です。");
    QTest::newRow("import first 0")
        << QStringList{"import", "@book", "@out.hl", "--column", "3", "--first", "0"} << 1
        << U(u"行列の値が不正です。");
    // A first row after the last row is not refused as a range; the import fails on row 5 instead.
    QTest::newRow("import first 5 last 3")
        << QStringList{"import", "@book", "@out.hl", "--column", "3", "--first", "5", "--last", "3"}
        << 1 << U(u"データ行No. 5のデータ読み込みに失敗しました。");
}

void TestCliExchange::ruleFailures() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString book = dir_.filePath("rules.xlsx");
    // The workbook is exported by the first data row and reused by the rest.
    if (!QFile::exists(book))
        QVERIFY(RunCli({"export", document_, book}).exitCode == 0);
    const ProgramRun run =
        RunCli(FilledArguments(args, {{"@doc", document_}, {"@book", book}}, dir_.path()));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err);
    // No failing command may leave an output file behind.
    QVERIFY(!QFile::exists(dir_.filePath("out.xlsx")));
    QVERIFY(!QFile::exists(dir_.filePath("out.hl")));
}

void TestCliExchange::failingRowWritesNothing() {
    // Column 2 reads the picture's empty cell as the item and the item as the type.
    const QString book = dir_.filePath("shifted.xlsx");
    QCOMPARE(RunCli({"export", document_, book}).exitCode, 0);
    const QString out = dir_.filePath("shifted.hl");
    QVERIFY(WriteDataFile(out, SampleList(1)).ok);
    // The target already holds a one-entry document, and its bytes must be unchanged after the
    // failed import.
    const QByteArray before = ReadAll(out);
    const ProgramRun run = RunCli({"import", book, out, "--column", "2"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(
        QString::fromUtf8(run.err).contains(U(u"データ行No. 2のデータ読み込みに失敗しました。")),
        run.err);
    QCOMPARE(ReadAll(out), before);
}

void TestCliExchange::unreadableWorkbook() {
    const QString text = dir_.filePath("notes.xlsx");
    QVERIFY(WriteAll(text, "not a workbook\n"));
    // Text under a workbook's name, a missing workbook and a missing output path all exit 2.
    const ProgramRun run = RunCli({"import", text, dir_.filePath("notes.hl")});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(U(u"このファイルを読み込めません。")), run.err);
    QCOMPARE(RunCli({"import", dir_.filePath("missing.ods"), dir_.filePath("m.hl")}).exitCode, 2);
    QCOMPARE(RunCli({"import", text}).exitCode, 2);
}

void TestCliExchange::hostileWorkbooks_data() {
    // Each said with the file's name and the reason, exit 2, nothing written.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // A kilobyte whose zip end record counts no parts in all (found by fuzzing).
    BuiltZip lying = BuildZip(OdsParts("<table:table table:name=\"a\"/>"));
    // Offset 10 of a zip end-of-central-directory record holds the total number of entries.
    PutU16(lying.bytes, lying.end + 10, 0);
    QTest::newRow("zip directory that lies")
        << "lying.ods" << lying.bytes
        << QStringLiteral("the workbook is damaged (its zip directory does not fit)");
    // A rich text run damaged by fuzzing made liborcus abort.
    QTest::newRow("damaged rich text")
        << "rich.xlsx" << Fixture("damaged_rich_text.xlsx")
        << QStringLiteral("the workbook is damaged (xl/sharedStrings.xml: its data unpack to "
                          "more than its size)");
    QTest::newRow("nested elements")
        << "nested.xlsx"
        << BuildZip(XlsxParts(QByteArray("<x>").repeated(300) + QByteArray("</x>").repeated(300)))
               .bytes
        << QStringLiteral("the workbook holds more than the import reads "
                          "(xl/worksheets/sheet1.xml: elements are nested more than 256 deep)");
    // The part a million rows make is more than the import reads.
    BuiltZip large = BuildZip(OdsParts("<table:table table:name=\"a\"/>"));
    // Offset 24 of a central directory header and offset 22 of a local header hold the
    // uncompressed size; both are set so that the two records agree on 400 MiB for the third part.
    PutU32(large.bytes, large.directory[2] + 24, 400u << 20);
    PutU32(large.bytes, large.local[2] + 22, 400u << 20);
    QTest::newRow("part of 400 MiB")
        << "large.ods" << large.bytes
        << QStringLiteral("the workbook is too large to read (its part content.xml unpacks to "
                          "400 MiB; the import reads parts of up to 256 MiB)");
}

void TestCliExchange::hostileWorkbooks() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString book = dir_.filePath(name);
    QVERIFY(WriteAll(book, bytes));
    const QString out = dir_.filePath("hostile.hl");
    const ProgramRun run = RunCli({"import", book, out});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    // The whole of standard error is compared: the command, the workbook path and the
    // unreadable-workbook message, then the reason on the same line.
    QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("hueloom-cli import: ") + book +
                                             QStringLiteral(": ") + MessageUnreadableWorkbook +
                                             u' ' + reason + u'\n');
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFile::exists(out));
}

void TestCliExchange::hugeCell() {
    // A cell of 50 MiB: as an item it is cut to its field; as a value it fails its row.
    const QByteArray huge(50 << 20, 'x');
    const QString book = dir_.filePath("huge.xlsx");
    // Row 2 takes the huge text as its item; row 3 puts it where the first value goes, so only row
    // 3 fails.
    QVERIFY(WriteZip(book, XlsxParts(XlsxRow(2, {"s0", "s1", "n1", "n2", "n3"}) +
                                         XlsxRow(3, {"s1", "s1", "s0", "n2", "n3"}),
                                     "<si><t>" + huge + "</t></si><si><t>RGB</t></si>")));
    const QString out = dir_.filePath("huge.hl");
    const ProgramRun failed = RunCli({"import", book, out});
    QCOMPARE(failed.exitCode, 1);
    QVERIFY2(
        QString::fromUtf8(failed.err).contains(U(u"データ行No. 3のデータ読み込みに失敗しました。")),
        failed.err);
    // One failing row stops the whole import, so no document is written.
    QVERIFY(!QFile::exists(out));
    // Stopping at row 2 skips the failing row and yields the single entry of row 2.
    const ProgramRun imported = RunCli({"import", book, out, "--last", "2"});
    QVERIFY2(imported.exitCode == 0, imported.err);
    const DataFileContents contents = ReadDataFile(out);
    QCOMPARE(contents.records.size(), std::size_t(1));
    // The item holds the start of the huge text, cut to the field.
    QVERIFY(contents.records[0].ItemText.str().startsWith(QStringLiteral("xxxxxxxxxx")));
}

void TestCliExchange::sizeLimitKeepsOldWorkbook_data() {
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("limitKiB");
    // Each limit cuts a part of the workbook while it is put together (the sheet, the
    // drawing of the pictures, the shared texts), while the compressed workbook would still
    // fit under it.
    QTest::newRow("one colour, 1000 KiB") << 1 << 1000;
    QTest::newRow("one colour, 4000 KiB") << 1 << 4000;
    QTest::newRow("one colour, 9400 KiB") << 1 << 9400;
    QTest::newRow("one colour, the drawing alone cut") << 1 << 16000;
    QTest::newRow("28000 colours, 9459 KiB") << 28000 << 9459;
}

void TestCliExchange::sizeLimitKeepsOldWorkbook() {
    QFETCH(int, colours);
    QFETCH(int, limitKiB);
    // Built once per colour count through fullDocument, with 32000 entries each.
    const QString document = fullDocument(colours);
    QVERIFY(!document.isEmpty());
    const QString book = dir_.filePath("limited.xlsx");
    // A small workbook is exported first so that there is an old file for the failing export to
    // leave alone.
    QCOMPARE(RunCli({"export", document_, book}).exitCode, 0);
    const QByteArray before = ReadAll(book);

    // RunCli takes the limit in bytes: 9459 KiB, for example, is 9,686,016 bytes.
    const ProgramRun run = RunCli({"export", document, book}, qint64(limitKiB) * 1024);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(ExportFailureMessage(QStringLiteral("\n"))),
             run.err);
    // The failed export leaves the old workbook unchanged, byte for byte.
    QCOMPARE(ReadAll(book), before);
    // filter keeps every name containing limited.xlsx, so a leftover file named after the workbook
    // would show up here.
    QCOMPARE(FilesIn(dir_.path()).filter(QStringLiteral("limited.xlsx")),
             QStringList{QStringLiteral("limited.xlsx")});
}

QTEST_GUILESS_MAIN(TestCliExchange)
#include "tst_cli_exchange.moc"
