// The workbook readers against damaged and hostile files, made by the tests: the zip check
// against records that lie, the limits of the XML parts, the cells a sheet keeps (rows, cut
// texts, stored formula results), and the reader process: its protocol, a crash, its
// memory and time limits.
#include "FakeSheets.h"
#include "Fixtures.h"
#include "ImportRows.h"
#include "SheetCells.h"
#include "SheetFiles.h"
#include "SheetProcess.h"
#include "WorkbookBytes.h"
#include "XmlScan.h"
#include "ZipCheck.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace hueloom;
using namespace hueloom::test;

namespace {

using Lie = std::function<void(BuiltZip&)>;

// The sheet part of XlsxParts, the fifth.
constexpr int SheetPart = 4;

// One number cell in A1. Cell specs like "n1" are numbers that read back as "1", and "s0" is the
// first shared string.
const QByteArray OneCell = XlsxRow(1, {"n1"});

QString Damaged(const QString& why) {
    return QStringLiteral("the workbook is damaged (%1)").arg(why);
}

// For the readings that take seconds even on an idle machine: a loaded machine or a
// sanitizer build must not turn them into the reader's time limit.
OpenedSheet OpenPatiently(const QString& path) {
    // Two minutes instead of the default limit.
    SheetReaderProcess process = DefaultSheetReaderProcess();
    process.milliseconds = 120000;
    return ReadSheetInReaderProcess(path, process);
}

QString Refused(const QString& part, const QString& why) {
    return QStringLiteral("the workbook holds more than the import reads (%1: %2)").arg(part, why);
}

// A part's sizes and checksum as the directory and its local header give them.
void SetSize(BuiltZip& zip, int part, quint32 size) {
    // The uncompressed size sits at offset 24 of a zip directory record and 22 of a local header.
    // Both are changed, so only the size check, not the header comparison, sees the lie.
    PutU32(zip.bytes, zip.directory[part] + 24, size);
    PutU32(zip.bytes, zip.local[part] + 22, size);
}

// Runs the stub program beside the test binary. The path given as the workbook is a script whose
// lines tell the stub how to end and what to write.
SheetReaderProcess Stub(int milliseconds = SheetReaderMilliseconds) {
    SheetReaderProcess process = DefaultSheetReaderProcess();
    process.program = QCoreApplication::applicationDirPath() + QStringLiteral("/sheet_reader_stub");
    process.milliseconds = milliseconds;
    return process;
}

} // namespace

class SheetReadersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void zipRecordsThatLie_data();
    void zipRecordsThatLie();
    void lyingDirectoryThroughTheReader();
    void zip64RecordsBeforeTheEnd();
    void xmlPartsRefused_data();
    void xmlPartsRefused();
    void deepestNestingRead();
    void elementsCountedOverAllParts();
    void keptRowsAndCells();
    void tooManyCells();
    void longCellsImportAsTypedItems_data();
    void longCellsImportAsTypedItems();
    void hugeCell();
    void readerProcessEnds_data();
    void readerProcessEnds();
    void readerHandsOverCells();
    void readerOutputBudget();
    void readerNotStarted();
    void readerMemoryLimit();
    void readerTimeLimit();

private:
    // Any write failure ends the whole run, since no test could go on without its file.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        if (!test::WriteAll(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QString writeZip(const QString& name, const std::vector<ZipPart>& parts) {
        return write(name, BuildZip(parts).bytes);
    }

    // QTemporaryDir removes the directory and every file written into it when the test object
    // goes.
    QTemporaryDir dir_;
    QString bigPart_; // a workbook whose shared string table unpacks to 120 MiB
};

void SheetReadersTest::initTestCase() {
    QVERIFY(dir_.isValid());
    // 120 << 20 bytes of text, built once in initTestCase because both the memory-limit and the
    // time-limit tests read it.
    const QByteArray text(120 << 20, 'x');
    bigPart_ = writeZip("big.xlsx", XlsxParts(XlsxRow(1, {"s0"}), "<si><t>" + text + "</t></si>"));
}

// Offsets follow the zip format. In the end record: +8 parts on this disk, +10 parts in all, +12
// directory size, +16 directory offset. In a directory record: +8 flags, +10 method, +16 checksum,
// +20 packed size, +24 size, +42 local header offset. In a local header each of these sits 2 bytes
// earlier, and the name starts at +30.
void SheetReadersTest::zipRecordsThatLie_data() {
    QTest::addColumn<Lie>("lie");
    QTest::addColumn<QString>("reason");
    const QString directory = Damaged(QStringLiteral("its zip directory does not fit"));
    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml: ");
    // The end record: counts, size and place of the directory (found by fuzzing: with the
    // total at 0 a check that trusts it sees no part, and liborcus reads them all).
    QTest::newRow("no parts in all, six on this disk")
        << Lie([](BuiltZip& z) { PutU16(z.bytes, z.end + 10, 0); }) << directory;
    // The archive has six parts; 7 in both counts agrees with itself but not with the records
    // there.
    QTest::newRow("one part more in both counts") << Lie([](BuiltZip& z) {
        PutU16(z.bytes, z.end + 8, 7);
        PutU16(z.bytes, z.end + 10, 7);
    }) << directory;
    QTest::newRow("directory a byte shorter")
        << Lie([](BuiltZip& z) { PutU32(z.bytes, z.end + 12, GetU32(z.bytes, z.end + 12) - 1); })
        << directory;
    QTest::newRow("directory a byte later")
        << Lie([](BuiltZip& z) { PutU32(z.bytes, z.end + 16, GetU32(z.bytes, z.end + 16) + 1); })
        << directory;
    // A directory record's signature ends in byte 3; changing it leaves the fourth record
    // unrecognised.
    QTest::newRow("a directory record without its signature")
        << Lie([](BuiltZip& z) { z.bytes[z.directory[3] + 3] = 3; }) << directory;
    // A part's local header against its directory record.
    QTest::newRow("local packed size") << Lie([](BuiltZip& z) {
        PutU32(z.bytes, z.local[SheetPart] + 18, GetU32(z.bytes, z.local[SheetPart] + 18) + 1);
    }) << Damaged(sheet + "its local header disagrees with the directory");
    QTest::newRow("local name") << Lie([](BuiltZip& z) { z.bytes[z.local[SheetPart] + 30] = 'y'; })
                                << Damaged(sheet + "its local header disagrees with the directory");
    QTest::newRow("no local signature")
        << Lie([](BuiltZip& z) { z.bytes[z.local[SheetPart]] = 'X'; })
        << Damaged(sheet + "it has no local header");
    QTest::newRow("local header in the directory") << Lie([](BuiltZip& z) {
        PutU32(z.bytes, z.directory[SheetPart] + 42, quint32(z.directory[0]));
    }) << Damaged(sheet + "its local header lies outside the parts");
    // Both records grow by 100000 and still agree, but the data would now reach past the parts
    // into the directory.
    QTest::newRow("packed data into the directory") << Lie([](BuiltZip& z) {
        for (const qsizetype at : {z.directory[SheetPart] + 20, z.local[SheetPart] + 18})
            PutU32(z.bytes, at, GetU32(z.bytes, at) + 100000);
    }) << Damaged(sheet + "its data run into the zip directory");
    // What the data unpack to.
    QTest::newRow("claims 300 MiB")
        << Lie([](BuiltZip& z) { SetSize(z, SheetPart, 300u << 20); })
        << QStringLiteral("the workbook is too large to read (its part xl/worksheets/sheet1.xml "
                          "unpacks to 300 MiB; the import reads parts of up to 256 MiB)");
    // 1000 bytes more than the sheet part unpacks to.
    QTest::newRow("claims more than it holds") << Lie([](BuiltZip& z) {
        SetSize(z, SheetPart, GetU32(z.bytes, z.directory[SheetPart] + 24) + 1000);
    }) << Damaged(sheet + "its data unpack to less than its size");
    QTest::newRow("holds more than it claims") << Lie([](BuiltZip& z) {
        SetSize(z, SheetPart, GetU32(z.bytes, z.directory[SheetPart] + 24) - 1);
    }) << Damaged(sheet + "its data unpack to more than its size");
    // Flips the checksum's low bit in both records, so only the unpacked data can show the
    // mismatch.
    QTest::newRow("checksum") << Lie([](BuiltZip& z) {
        for (const qsizetype at : {z.directory[SheetPart] + 16, z.local[SheetPart] + 14})
            PutU32(z.bytes, at, GetU32(z.bytes, at) ^ 1);
    }) << Damaged(sheet + "its checksum does not match");
    QTest::newRow("unknown packing") << Lie([](BuiltZip& z) {
        PutU16(z.bytes, z.directory[SheetPart] + 10, 12);
        PutU16(z.bytes, z.local[SheetPart] + 8, 12);
    }) << Damaged(sheet + "packed with an unknown method");
    // Bit 0 of the flags marks an encrypted part.
    QTest::newRow("encrypted") << Lie([](BuiltZip& z) {
        PutU16(z.bytes, z.directory[SheetPart] + 8, 1);
        PutU16(z.bytes, z.local[SheetPart] + 6, 1);
    }) << QStringLiteral("the workbook is encrypted");
}

void SheetReadersTest::zipRecordsThatLie() {
    QFETCH(Lie, lie);
    QFETCH(QString, reason);
    BuiltZip zip = BuildZip(XlsxParts(OneCell));
    const QString sound = write("sound.xlsx", zip.bytes);
    // An empty reason means the zip check accepts the file; the sound archive must pass before one
    // record is made to lie.
    QCOMPARE(CheckZipMembers(sound), QString());
    lie(zip);
    QCOMPARE(CheckZipMembers(write("lying.xlsx", zip.bytes)), reason);
}

void SheetReadersTest::lyingDirectoryThroughTheReader() {
    // The kind found by fuzzing, as an .ods: said by the reader process, in its own words.
    BuiltZip zip = BuildZip(OdsParts("<table:table table:name=\"a\"/>"));
    // Sets the total part count to 0 in the end record.
    PutU16(zip.bytes, zip.end + 10, 0);
    const OpenedSheet opened = OpenSheetFile(write("lying.ods", zip.bytes));
    QVERIFY(!opened.sheet);
    QCOMPARE(opened.error, Damaged(QStringLiteral("its zip directory does not fit")));
}

void SheetReadersTest::zip64RecordsBeforeTheEnd() {
    // Some writers put a zip64 end record and its locator before the end record of any
    // archive; anything else there is damage.
    BuiltZip zip = BuildZip(XlsxParts(OneCell));
    // A zip64 end record is 56 bytes: its signature, then 52 more, with the record size 44 at
    // offset 4. The locator after it is 20 bytes.
    QByteArray records("PK\x06\x06", 4);
    records += QByteArray(52, '\0');
    PutU32(records, 4, 44);
    records += QByteArray("PK\x06\x07", 4) + QByteArray(16, '\0');
    QByteArray bytes = zip.bytes;
    bytes.insert(zip.end, records);
    const OpenedSheet opened = OpenSheetFile(write("zip64.xlsx", bytes));
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    QCOMPARE(opened.sheet->CellText(1, 1), "1");
    bytes = zip.bytes;
    // 76 bytes, as long as both zip64 records, so only their content tells the two cases apart.
    bytes.insert(zip.end, QByteArray(76, 'x'));
    QCOMPARE(CheckZipMembers(write("gap.xlsx", bytes)),
             Damaged(QStringLiteral("its zip directory does not fit")));
}

void SheetReadersTest::xmlPartsRefused_data() {
    QTest::addColumn<bool>("ods");
    QTest::addColumn<int>("part"); // of XlsxParts or OdsParts, given these bytes
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");
    const QString sheet = QStringLiteral("xl/worksheets/sheet1.xml");
    const QString strings = QStringLiteral("xl/sharedStrings.xml");
    // worksheet, sheetData and 255 x elements make 257 levels.
    QTest::newRow("nested 257 deep")
        << false << SheetPart
        << "<worksheet><sheetData>" + QByteArray("<x>").repeated(255) +
               QByteArray("</x>").repeated(255) + "</sheetData></worksheet>"
        << Refused(sheet, "elements are nested more than 256 deep");
    // A closing tag in a rich text run made liborcus abort (found by fuzzing).
    QTest::newRow("closing tag in a rich text run")
        << false << SheetPart + 1
        << QByteArray("<sst><si><r><rPr><b/></rPr><t>a</r></t></si></sst>")
        << Damaged(strings + ": </r> closes <t>");
    QTest::newRow("unclosed element")
        << false << SheetPart << QByteArray("<worksheet><sheetData><row r=\"1\">")
        << Damaged(sheet + ": it ends inside <row>");
    QTest::newRow("document type")
        << false << SheetPart + 1
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY a \"aaaa\">]><sst/>")
        << Damaged(strings + ": it holds a declaration (<!DOCTYPE or the like)");
    // 300 spans inside four wrapping elements make 304 levels.
    QTest::newRow("OpenDocument nested")
        << true << 2
        << "<office:document-content><office:body><office:spreadsheet><table:table>" +
               QByteArray("<text:span>").repeated(300) + QByteArray("</text:span>").repeated(300) +
               "</table:table></office:spreadsheet></office:body></office:document-content>"
        << Refused("content.xml", "elements are nested more than 256 deep");
    // Each row's one element stands for 16384 cells.
    QTest::newRow("OpenDocument repeated cells")
        << true << 2
        << "<office:document-content><office:body><office:spreadsheet><table:table>" +
               QByteArray("<table:table-row><table:table-cell "
                          "table:number-columns-repeated=\"16384\" office:value-type=\"float\" "
                          "office:value=\"1\"/></table:table-row>")
                   .repeated(1954) +
               "</table:table></office:spreadsheet></office:body></office:document-content>"
        << Refused("content.xml", "the sheets hold more than 32000000 cells with content");
}

void SheetReadersTest::xmlPartsRefused() {
    QFETCH(bool, ods);
    QFETCH(int, part);
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    // OdsParts({}) gives an empty table, replaced by the part under test.
    std::vector<ZipPart> parts = ods ? OdsParts({}) : XlsxParts(OneCell);
    parts[std::size_t(part)].data = data;
    const QString path = writeZip(ods ? "refused.ods" : "refused.xlsx", parts);
    // The zip check alone and the full open must give the same reason.
    QCOMPARE(CheckZipMembers(path), reason);
    const OpenedSheet opened = OpenSheetFile(path);
    QVERIFY(!opened.sheet);
    QCOMPARE(opened.error, reason);
}

void SheetReadersTest::deepestNestingRead() {
    // The worksheet, its sheetData and 254 more: 256 deep.
    const QByteArray nest = QByteArray("<x>").repeated(254) + QByteArray("</x>").repeated(254);
    const OpenedSheet opened =
        OpenSheetFile(writeZip("deep.xlsx", XlsxParts(XlsxRow(1, {"n7"}) + nest)));
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    QCOMPARE(opened.sheet->CellText(1, 1), "7");
}

// XmlTotals is shared, so the second scan starts from the first one's count.
void SheetReadersTest::elementsCountedOverAllParts() {
    XmlTotals totals;
    // 1 << 20 empty elements, fed ten times after one <r>, make 10485761 elements, under the
    // limit.
    const QByteArray empties = QByteArray("<a/>").repeated(1 << 20);
    XmlScan first(totals, true);
    QVERIFY(first.feed("<r>", 3));
    for (int k = 0; k < 10; ++k)
        QVERIFY(first.feed(empties.constData(), std::size_t(empties.size())));
    QVERIFY(first.feed("</r>", 4));
    QVERIFY(first.finish());
    XmlScan second(totals, true);
    bool fed = second.feed("<r>", 3);
    for (int k = 0; k < 6 && fed; ++k)
        fed = second.feed(empties.constData(), std::size_t(empties.size()));
    QVERIFY(!fed);
    QVERIFY(second.overLimit());
    QCOMPARE(second.error(), QStringLiteral("the parts hold more than 16000000 elements"));
}

void SheetReadersTest::keptRowsAndCells() {
    const QByteArray longItem = QString(1500, u'あ').toUtf8();
    const QByteArray blankTail = "5" + QByteArray(1500, ' ');
    const QByteArray longValue(1500, '1');
    const QByteArray strings = "<si><t>" + longItem + "</t></si><si><t xml:space=\"preserve\">" +
                               blankTail + "</t></si><si><t>" + longValue + "</t></si>";
    // XFD1 is column 16384, the last column a sheet has.
    QByteArray rows = "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"XFD1\"><v>2</v></c></row>";
    rows += XlsxRow(2, {"s0", "s1", "s2"});
    // Formulas give what the file stores: a number, nothing, a text, a truth value.
    rows += XlsxRow(3, {"><f>1+1</f><v>2</v>", "><f>1+1</f>",
                        " t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v>", " t=\"b\"><v>1</v>"});
    // Rows up to 32002 are kept; 32003 reads as empty.
    rows += XlsxRow(32002, {"n5"}) + XlsxRow(32003, {"n6"});
    const OpenedSheet opened = OpenSheetFile(writeZip("kept.xlsx", XlsxParts(rows, strings)));
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    const SheetReader& sheet = *opened.sheet;
    QCOMPARE(sheet.CellText(1, 1), "1");
    QCOMPARE(sheet.CellText(1, 16384), "2");
    // The long item is cut to ItemTextWidth and marked as cut.
    QCOMPARE(sheet.CellText(2, 1), QString(ItemTextWidth, u'あ'));
    QVERIFY(sheet.CellTextCut(2, 1));
    // Only blanks run past the kept length, so the text is kept to SheetWholeCellChars and not
    // marked as cut.
    QCOMPARE(sheet.CellText(2, 2), QString::fromLatin1(blankTail.first(SheetWholeCellChars)));
    QVERIFY(!sheet.CellTextCut(2, 2));
    QCOMPARE(sheet.CellText(2, 3), QString(ItemTextWidth, u'1'));
    QVERIFY(sheet.CellTextCut(2, 3));
    QCOMPARE(sheet.CellText(3, 1), "2");
    QCOMPARE(sheet.CellText(3, 2), "");
    QCOMPARE(sheet.CellText(3, 3), "ab");
    QCOMPARE(sheet.CellText(3, 4), "TRUE");
    QCOMPARE(sheet.CellText(32002, 1), "5");
    QCOMPARE(sheet.CellText(32003, 1), "");
    QVERIFY(!sheet.CellTextCut(1, 1));
}

// 513 rows × 16384 is 8404992 cells, over 8388608 yet under the 32000000 that the XML check
// refuses.
void SheetReadersTest::tooManyCells() {
    // A few kilobytes that declare eight million cells in the rows the import reads.
    const QByteArray row = "<table:table-row><table:table-cell "
                           "table:number-columns-repeated=\"16384\" office:value-type=\"float\" "
                           "office:value=\"1\"/></table:table-row>";
    const OpenedSheet opened =
        OpenPatiently(writeZip("many.ods", OdsParts("<table:table table:name=\"a\">" +
                                                    row.repeated(513) + "</table:table>")));
    QVERIFY(!opened.sheet);
    QCOMPARE(opened.error, QStringLiteral("the sheet holds more than 8388608 cells in the rows "
                                          "the import reads (1 to 32002)"));
}

void SheetReadersTest::longCellsImportAsTypedItems_data() {
    // Rows 2 to 4 of each: an item too long to keep whole, a value whose blanks run past
    // what is kept, a value too long to keep whole.
    QTest::addColumn<QString>("path");
    QTest::newRow("legacy") << FixturePath("long_text.xls");
    const QByteArray strings = "<si><t>" + QString(1500, u'あ').toUtf8() +
                               "</t></si><si><t>XYZ</t></si><si><t xml:space=\"preserve\">5" +
                               QByteArray(1500, ' ') + "</t></si><si><t>" + QByteArray(1500, '1') +
                               "</t></si>";
    // Row 1 is a header. Row 2 holds the long item, row 3 the blank-tailed value, and row 4 the
    // over-long value.
    const QByteArray rows = XlsxRow(1, {"s1"}) + XlsxRow(2, {"s0", "s1", "n1.5", "n2", "n3"}) +
                            XlsxRow(3, {"s1", "s1", "s2", "n2", "n3"}) +
                            XlsxRow(4, {"s1", "s1", "s3", "n2", "n3"});
    QTest::newRow("Office Open XML") << writeZip("long.xlsx", XlsxParts(rows, strings));
}

void SheetReadersTest::longCellsImportAsTypedItems() {
    QFETCH(QString, path);
    const OpenedSheet opened = OpenSheetFile(path);
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    // The item becomes what the whole text makes of the field, as when it is typed.
    FakeSheetReader whole;
    whole.SetRow(2, 1, {QString(1500, u'あ'), "XYZ", "1.5", "2", "3"});
    const ImportedRow typed = ImportRow(whole, 2, 1, DisplayParams{}, DisplayRgb{});
    QVERIFY(typed.ok);
    const ImportResult rows = ImportRows(*opened.sheet, 1, 2, 4, DisplayParams{}, DisplayRgb{});
    // Row 4's cut value fails. The three records are rows 2, 3 and the failing row 4.
    QCOMPARE(rows.failedRow, 4);
    QCOMPARE(rows.records.size(), std::size_t(3));
    // The cut item must import exactly as the full 1500-character text does.
    QCOMPARE(rows.records[0], typed.record);
    QCOMPARE(rows.records[1].Value1.str().trimmed(), "5");
}

void SheetReadersTest::hugeCell() {
    // 50 MiB in one cell: as an item it is cut to its field, as a value it is no number.
    const QString huge(50 << 20, u'x');
    const QByteArray strings = "<si><t>" + huge.toLatin1() + "</t></si><si><t>RGB</t></si>";
    const QByteArray rows =
        XlsxRow(2, {"s0", "s1", "n1", "n2", "n3"}) + XlsxRow(3, {"s1", "s1", "s0", "n2", "n3"});
    const OpenedSheet opened = OpenPatiently(writeZip("huge.xlsx", XlsxParts(rows, strings)));
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    QCOMPARE(opened.sheet->CellText(2, 1), QString(ItemTextWidth, u'x'));
    FakeSheetReader whole;
    whole.SetRow(2, 1, {huge, "RGB", "1", "2", "3"});
    const ImportResult result = ImportRows(*opened.sheet, 1, 2, 3, DisplayParams{}, DisplayRgb{});
    QCOMPARE(result.failedRow, 3);
    // The cut item from the file must give the same record as the full text.
    QCOMPARE(result.records.front(), ImportRow(whole, 2, 1, DisplayParams{}, DisplayRgb{}).record);
}

// Stub script lines: "crash", "abort", "exit N" and "loop" choose how the stub ends.
// "=row\tcolumn\ttext" hands over a whole cell, ">" a cut cell, and "!" a reason; ".N" ends the
// output with its cell count.
void SheetReadersTest::readerProcessEnds_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("reason");
    QTest::newRow("crash") << QByteArray("crash\n")
                           << QStringLiteral("the reader crashed on this workbook (signal 11)");
    QTest::newRow("abort") << QByteArray("abort\n")
                           << QStringLiteral("the reader crashed on this workbook (signal 6)");
    // Exit code 3 is read as running out of the memory limit, 224 MiB by default.
    QTest::newRow("out of memory")
        << QByteArray("exit 3\n")
        << QStringLiteral("the reader ran out of its memory limit (224 MiB) on this workbook");
    QTest::newRow("its own reason") << QByteArray("exit 1\n!the workbook is damaged (here)\n")
                                    << QStringLiteral("the workbook is damaged (here)");
    QTest::newRow("no end line")
        << QByteArray("exit 0\n=1\t1\tx\n")
        << QStringLiteral("the reader ended without handing over the cells (exit code 0)");
    // The end line counts two cells where one was handed over.
    QTest::newRow("a cell missing") << QByteArray("exit 0\n=1\t1\tx\n.2\n")
                                    << QStringLiteral("the reader's output is incomplete");
    const QString damaged = QStringLiteral("the reader's output is damaged");
    // Cells must come in rising row order.
    QTest::newRow("out of order") << QByteArray("exit 0\n=2\t1\tx\n=1\t1\ty\n.2\n") << damaged;
    QTest::newRow("past the kept rows") << QByteArray("exit 0\n=32003\t1\tx\n.1\n") << damaged;
    QTest::newRow("unknown escape") << QByteArray("exit 0\n=1\t1\ta\\qb\n.1\n") << damaged;
    QTest::newRow("no column") << QByteArray("exit 0\n=1\tx\n.1\n") << damaged;
    // 7000 characters is more than any one cell can produce.
    QTest::newRow("a line no cell makes")
        << "exit 0\n=1\t1\t" + QByteArray(7000, 'x') + "\n.1\n"
        << QStringLiteral("the reader wrote a line longer than a cell can make");
    QTest::newRow("more after the end") << QByteArray("exit 0\n.0\n=1\t1\tx\n")
                                        << QStringLiteral("the reader wrote on after its end");
}

void SheetReadersTest::readerProcessEnds() {
    QFETCH(QByteArray, script);
    QFETCH(QString, reason);
    const OpenedSheet opened = ReadSheetInReaderProcess(write("script", script), Stub());
    QVERIFY(!opened.sheet);
    QCOMPARE(opened.error, reason);
}

void SheetReadersTest::readerHandsOverCells() {
    const OpenedSheet opened = ReadSheetInReaderProcess(
        write("cells", "exit 0\n=1\t1\ta\\tb\\\\\n>2\t3\tlong\n.2\n"), Stub());
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    QCOMPARE(opened.sheet->CellText(1, 1), "a\tb\\");
    QVERIFY(!opened.sheet->CellTextCut(1, 1));
    QCOMPARE(opened.sheet->CellText(2, 3), "long");
    QVERIFY(opened.sheet->CellTextCut(2, 3));
    QCOMPARE(opened.sheet->CellText(2, 2), "");

    // A reader that never ends is stopped.
    const OpenedSheet looping = ReadSheetInReaderProcess(write("loop", "loop\n"), Stub(300));
    QVERIFY(!looping.sheet);
    QCOMPARE(looping.error,
             QStringLiteral("the reader took too long on this workbook (more than 0.3 seconds)"));
}

void SheetReadersTest::readerOutputBudget() {
    // Whatever a reader writes, what is kept of it stays within the budget.
    const OpenedSheet opened = ReadSheetInReaderProcess(write("flood", "flood\n"), Stub(60 * 1000));
    QVERIFY(!opened.sheet);
    QCOMPARE(opened.error, QStringLiteral("the reader handed over more than 128 MiB of cells"));
}

void SheetReadersTest::readerNotStarted() {
    SheetReaderProcess process = Stub();
    process.program = dir_.filePath("no such program");
    const OpenedSheet opened = ReadSheetInReaderProcess(FixturePath("sheet.ods"), process);
    QVERIFY(!opened.sheet);
    // The error names the program, then a system reason that is not compared.
    QVERIFY2(opened.error.startsWith(QStringLiteral("the reader could not be started (") +
                                     process.program + QStringLiteral(": ")),
             qPrintable(opened.error));
}

void SheetReadersTest::readerMemoryLimit() {
    // The real reader unpacks a 120 MiB part whole (liborcus does) past a limit of 32 MiB.
    SheetReaderProcess process = DefaultSheetReaderProcess();
    // 32 MiB is far below the 120 MiB part the real reader unpacks.
    process.memoryBytes = qint64(32) << 20;
    const OpenedSheet opened = ReadSheetInReaderProcess(bigPart_, process);
    QVERIFY(!opened.sheet);
    QCOMPARE(opened.error,
             QStringLiteral("the reader ran out of its memory limit (32 MiB) on this workbook"));
}

void SheetReadersTest::readerTimeLimit() {
    SheetReaderProcess process = DefaultSheetReaderProcess();
    // 100 ms is too short for the real reader to unpack the 120 MiB part.
    process.milliseconds = 100;
    const OpenedSheet opened = ReadSheetInReaderProcess(bigPart_, process);
    QVERIFY(!opened.sheet);
    QCOMPARE(opened.error,
             QStringLiteral("the reader took too long on this workbook (more than 0.1 seconds)"));
}

QTEST_GUILESS_MAIN(SheetReadersTest)
#include "tst_sheet_readers.moc"
