#include "ExportRows.h"
#include "FileSizeLimit.h"
#include "Fixtures.h"
#include "ImportRows.h"
#include "Records.h"
#include "SheetFiles.h"
#include "WorkbookCheck.h"
#include "XlsxSheetWriter.h"
#include "ZipMembers.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <xlsxwriter.h>

using namespace hueloom;
using hueloom::test::U;

Q_DECLARE_METATYPE(hueloom::WorkbookCounts)

namespace {

const ExportChoices AllItems = {0, -1, 0, 1, 1, 1, 1, 1, 1, 1};

// Entries as the screen stores them: each through the display request.
RecordList DisplayedEntries() {
    struct Typed {
        const char16_t* item;
        ColorSystem system;
        ValueTexts values;
    };
    const Typed typed[] = {
        {u"白", SystemXYZ, {"95.0444", "100", "108.9814"}},
        {u"淡い青", SystemXyY, {"0.25", "0.3", "40"}},
        {u"", SystemLab, {"50", "10", "-10"}},
        {u"赤 (5R 4/14)", SystemMunsell, {"5R", "4", "14"}},
        {u"橙", SystemRGB, {"255", "128", "0"}},
        {u"橙 もう一度", SystemRGB, {"255", "128", "0"}},
    };
    std::vector<ColorRecord> entries;
    for (const Typed& t : typed) {
        DisplayParams params;
        params.ActiveSystem = t.system;
        const EntryDisplay shown = DisplayEntry(params, t.values);
        const DisplayRgb& rgb = shown.result.rgb;
        entries.push_back(test::StoredEntry(U(t.item), t.system, shown.texts()[0], shown.texts()[1],
                                            shown.texts()[2], rgb.HexText, rgb.R, rgb.G, rgb.B));
    }
    return test::ListOf(entries);
}

// One colour, the size of an export row's picture.
QImage Swatch(QRgb color) {
    QImage image(67, 24, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// What a workbook of a kind holds: numbers in three columns, long texts, or pictures alone;
// each kind makes its own part of the workbook large while the workbook itself stays small.
enum class WorkbookKind { Numbers, Texts, Pictures };

bool FillWorkbook(XlsxSheetWriter& sheet, WorkbookKind kind, int rows) {
    bool ok = true;
    for (int row = 1; row <= rows && ok; ++row) {
        switch (kind) {
        case WorkbookKind::Numbers:
            ok = sheet.WriteNumber(row, 1, row) && sheet.WriteNumber(row, 2, row * 0.5) &&
                 sheet.WriteNumber(row, 3, 255);
            break;
        case WorkbookKind::Texts:
            ok = sheet.WriteText(row, 1, QString::number(row) + QString(2000, u'x'));
            break;
        case WorkbookKind::Pictures:
            ok = sheet.InsertPicture(row, 2, Swatch(qRgb(0x87, 0xCE, 0xEB)));
            break;
        }
    }
    return ok;
}

} // namespace

class ExchangeFilesTest : public QObject {
    Q_OBJECT
private slots:
    void exportThenImport();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void activeSheet();
    void openDocumentSheet();
    void legacySheetCells_data();
    void legacySheetCells();
    void savedWorkbookImport_data();
    void savedWorkbookImport();
    void formatByContent_data();
    void formatByContent();
    void unreadableWorkbooks_data();
    void unreadableWorkbooks();
    void damagedLegacyWorkbook();
    void writerPicturesDecodeAsGiven();
    void writerLeavesNoFileUnclosed();
    void writerRefusesCellsOutsideTheSheet();
    void writerCutByFileSizeLimit_data();
    void writerCutByFileSizeLimit();
    void writerWritesNoPictureFiles();
    void writtenWorkbookCheck_data();
    void writtenWorkbookCheck();

private:
    QTemporaryDir dir_;
};

void ExchangeFilesTest::exportThenImport() {
    const RecordList list = DisplayedEntries();
    const int count = list.RecordCount();
    const QString path = dir_.filePath("out.xlsx");
    {
        XlsxSheetWriter sheet(path);
        const std::vector<int> numbers = ExportEntryNumbers(SearchState{}, 1, count);
        QVERIFY(WriteExport(sheet, list, numbers, 2, AllItems).ok);
        QVERIFY(!QFile::exists(path));
        QVERIFY2(sheet.Close(), qPrintable(sheet.error()));
    }
    QVERIFY(QFile::exists(path));

    OpenedSheet opened = OpenSheetFile(path);
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    const SheetReader& sheet = *opened.sheet;
    QCOMPARE(sheet.CellText(1, 2), U(u"データNo."));
    QCOMPARE(sheet.CellText(1, 12), "B(10)");
    QCOMPARE(sheet.CellText(1, 13), "");
    QCOMPARE(sheet.CellText(3, 2), "2");
    QCOMPARE(sheet.CellText(3, 4), U(u"淡い青")); // without the field's blanks
    QCOMPARE(sheet.CellText(3, 5), "xyY");
    QCOMPARE(sheet.CellText(3, 6), "0.25");
    QCOMPARE(test::SheetCellType(path, "F3"), "n");
    QCOMPARE(sheet.CellText(6, 9), "[FF8000]");
    QCOMPARE(sheet.CellText(6, 10), "255");
    QCOMPARE(sheet.CellText(6, 3), ""); // the picture's cell

    // The exported workbook is an importable sheet from column 4 (item, type, values).
    QCOMPARE(LastDataRow(sheet, 4), count + 1);
    const ImportResult back = ImportRows(sheet, 4, 2, count + 1, DisplayParams{}, DisplayRgb{});
    QVERIFY(back.ok());
    QCOMPARE(back.records, list.Entries());

    // One picture anchored in the colour column of each entry row, 67 × 24 pixels;
    // the two entries of the same colour share one stored image.
    const QString drawing = test::ZipMember(path, "xl/drawings/drawing1.xml");
    static const QRegularExpression anchor(
        QStringLiteral("<xdr:from><xdr:col>(\\d+)</xdr:col><xdr:colOff>0</xdr:colOff>"
                       "<xdr:row>(\\d+)</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>"));
    QStringList cells;
    for (auto it = anchor.globalMatch(drawing); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        cells.append(m.captured(1) + ',' + m.captured(2));
    }
    QCOMPARE(cells, (QStringList{"2,1", "2,2", "2,3", "2,4", "2,5", "2,6"}));
    // The PNG's 3780 dots a metre read as 96.01 dpi: a whole pixel after rounding.
    static const QRegularExpression extent(QStringLiteral("<a:ext cx=\"(\\d+)\" cy=\"(\\d+)\"/>"));
    const QRegularExpressionMatch size = extent.match(drawing);
    QVERIFY2(size.hasMatch(), qPrintable(drawing.left(1200)));
    QCOMPARE(qRound(size.captured(1).toDouble() / 9525), 67);
    QCOMPARE(qRound(size.captured(2).toDouble() / 9525), 24);
    const QString rels = test::ZipMember(path, "xl/drawings/_rels/drawing1.xml.rels");
    QCOMPARE(rels.count(QStringLiteral("../media/image")), 5);
    QVERIFY(rels.contains(QStringLiteral("../media/image5.png")));
    QVERIFY(!rels.contains(QStringLiteral("../media/image6.png")));
    QCOMPARE(test::ZipMember(path, "xl/workbook.xml").count(QStringLiteral("<sheet ")), 1);
    QVERIFY(test::ZipMember(path, "xl/workbook.xml").contains(QStringLiteral("name=\"Sheet1\"")));
}

void ExchangeFilesTest::valuesRoundTrip_data() {
    // Entries as the screen stores them, exported and imported again: a value written as a
    // number comes back as the import's text of that number, one written as text as it was.
    QTest::addColumn<int>("system");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("cellTypes"); // of the value cells: n number, s text, "" none
    QTest::addColumn<QStringList>("back");
    QTest::newRow("Munsell") << int(SystemMunsell) << QStringList{"5R", "4", "14"}
                             << QStringList{"s", "n", "n"} << QStringList{"5R", "4", "14"};
    // The screen leaves a neutral's chroma empty: no cell, and empty again.
    QTest::newRow("neutral Munsell") << int(SystemMunsell) << QStringList{"N", "9.5", "0"}
                                     << QStringList{"s", "n", ""} << QStringList{"N", "9.5", ""};
    QTest::newRow("Munsell chroma with an exponent")
        << int(SystemMunsell) << QStringList{"10YR", "5", "1e-5"} << QStringList{"s", "n", "s"}
        << QStringList{"10YR", "5", "1E-05"};
    QTest::newRow("XYZ") << int(SystemXYZ) << QStringList{"41.240", "21.26", "0.00001"}
                         << QStringList{"n", "n", "s"} << QStringList{"41.24", "21.26", "0.00001"};
    QTest::newRow("L*a*b* with minus zero")
        << int(SystemLab) << QStringList{"-0.0", ".5", "-10."} << QStringList{"n", "n", "n"}
        << QStringList{"0", "0.5", "-10"};
    QTest::newRow("xyY") << int(SystemXyY) << QStringList{"0.3127", "0.329", "50"}
                         << QStringList{"n", "n", "n"} << QStringList{"0.3127", "0.329", "50"};
    QTest::newRow("RGB") << int(SystemRGB) << QStringList{"255", "007", "-0"}
                         << QStringList{"n", "n", "n"} << QStringList{"255", "7", "0"};
}

void ExchangeFilesTest::valuesRoundTrip() {
    QFETCH(int, system);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, cellTypes);
    QFETCH(QStringList, back);
    DisplayParams params;
    params.ActiveSystem = ColorSystem(system);
    const EntryDisplay shown = DisplayEntry(params, {typed[0], typed[1], typed[2]});
    QVERIFY(shown.shown());
    const DisplayRgb& rgb = shown.result.rgb;
    const ColorRecord entry =
        test::StoredEntry(U(u"測定 1"), ColorSystem(system), shown.texts()[0], shown.texts()[1],
                          shown.texts()[2], rgb.HexText, rgb.R, rgb.G, rgb.B);
    const QString path =
        dir_.filePath(QStringLiteral("values %1.xlsx").arg(QTest::currentDataTag()));
    {
        XlsxSheetWriter sheet(path);
        const std::vector<int> numbers{1};
        QVERIFY(WriteExport(sheet, test::ListOf({entry}), numbers, 1, AllItems).ok);
        QVERIFY2(sheet.Close(), qPrintable(sheet.error()));
    }
    const QStringList types = {test::SheetCellType(path, "E2"), test::SheetCellType(path, "F2"),
                               test::SheetCellType(path, "G2")};
    QCOMPARE(types, cellTypes);

    const OpenedSheet opened = OpenSheetFile(path);
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    const ImportResult imported = ImportRows(*opened.sheet, 3, 2, 2, DisplayParams{}, DisplayRgb{});
    QVERIFY(imported.ok());
    ColorRecord expected = entry;
    expected.Value1 = back[0];
    expected.Value2 = back[1];
    expected.Value3 = back[2];
    QCOMPARE(imported.records.front(), expected);
}

void ExchangeFilesTest::activeSheet() {
    // A workbook whose second sheet is the active one is read there.
    const QString path = dir_.filePath("two sheets.xlsx");
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook* book = workbook_new(name.constData());
    lxw_worksheet* first = workbook_add_worksheet(book, "first");
    lxw_worksheet* second = workbook_add_worksheet(book, "second");
    worksheet_write_string(first, 0, 0, "on the first sheet", nullptr);
    worksheet_write_number(second, 0, 0, 0.25, nullptr);
    worksheet_activate(second);
    QCOMPARE(workbook_close(book), LXW_NO_ERROR);
    const OpenedSheet opened = OpenSheetFile(path);
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    QCOMPARE(opened.sheet->CellText(1, 1), "0.25");
}

void ExchangeFilesTest::openDocumentSheet() {
    // Saved as a spreadsheet program saves it; its first sheet is read, not the second.
    const OpenedSheet opened = OpenSheetFile(test::FixturePath("sheet.ods"));
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    const SheetReader& sheet = *opened.sheet;
    QCOMPARE(sheet.CellText(1, 2), U(u"タイプ"));
    QCOMPARE(sheet.CellText(2, 2), U(u"ＸＹＺ"));
    QCOMPARE(sheet.CellText(3, 2), "5"); // a number as its text
    QCOMPARE(sheet.CellText(2, 5), "108.9814");
    QCOMPARE(sheet.CellText(3, 5), "0"); // a text cell
    QCOMPARE(sheet.CellText(2, 6), "");
    QCOMPARE(sheet.CellText(5, 1), "");
}

void ExchangeFilesTest::legacySheetCells_data() {
    // A legacy workbook of two sheets; only the first is read. Texts come from the shared
    // string table in both of its forms, numbers from NUMBER and RK cells.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("Japanese header") << 1 << 2 << U(u"タイプ");
    QTest::newRow("Japanese item") << 3 << 1 << U(u"淡い青");
    QTest::newRow("mixed item") << 4 << 1 << U(u"灰 L*a*b*");
    QTest::newRow("one-byte text") << 2 << 2 << "XYZ";
    QTest::newRow("fraction") << 3 << 3 << "0.25";
    QTest::newRow("many digits") << 2 << 5 << "108.9814";
    QTest::newRow("number as the type") << 4 << 2 << "3";
    QTest::newRow("zero") << 4 << 4 << "0";
    QTest::newRow("whole RK number") << 5 << 3 << "255";
    QTest::newRow("text with trailing blanks") << 5 << 5 << "0  ";
    QTest::newRow("past the last column") << 2 << 6 << "";
    QTest::newRow("past the last row") << 6 << 1 << "";
    QTest::newRow("row 0") << 0 << 1 << "";
    QTest::newRow("column 0") << 1 << 0 << "";
}

void ExchangeFilesTest::legacySheetCells() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    const OpenedSheet opened = OpenSheetFile(test::FixturePath("sheet.xls"));
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    QCOMPARE(opened.sheet->CellText(row, column), text);
}

void ExchangeFilesTest::savedWorkbookImport_data() {
    // The first sheet of each workbook, imported from row 2 to its last data row.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<std::vector<ColorRecord>>("expected");
    const ColorRecord white = test::StoredEntry(U(u"白"), SystemXYZ, "95.0444", "100", "108.9814",
                                                "FFFFFF", 255, 255, 255);
    const ColorRecord orange =
        test::StoredEntry(U(u"橙"), SystemRGB, "255", "128", "0", "FF8000", 255, 128, 0);
    const ColorRecord red =
        test::StoredEntry(U(u"赤"), SystemMunsell, "5R", "4", "14", "BE0032", 0xBE, 0x00, 0x32);
    QTest::newRow("OpenDocument") << "sheet.ods" << std::vector<ColorRecord>{white, orange, red};
    // The same entries: shared strings (one in two runs of rich text), a formula's result.
    QTest::newRow("Office Open XML")
        << "sheet.xlsx" << std::vector<ColorRecord>{white, orange, red};
    QTest::newRow("legacy") << "sheet.xls"
                            << std::vector<ColorRecord>{
                                   white,
                                   test::StoredEntry(U(u"淡い青"), SystemXyY, "0.25", "0.3", "40",
                                                     "6AB2C6", 0x6A, 0xB2, 0xC6),
                                   test::StoredEntry(U(u"灰 L*a*b*"), SystemLab, "50", "0", "0",
                                                     "767676", 118, 118, 118),
                                   orange};
}

void ExchangeFilesTest::savedWorkbookImport() {
    QFETCH(QString, fixture);
    QFETCH(std::vector<ColorRecord>, expected);
    const OpenedSheet opened = OpenSheetFile(test::FixturePath(fixture));
    QVERIFY2(opened.sheet, qPrintable(opened.error));
    const int last = LastDataRow(*opened.sheet, 1);
    QCOMPARE(last, int(expected.size()) + 1);
    const ImportResult result =
        ImportRows(*opened.sheet, 1, 2, last, DisplayParams{}, DisplayRgb{});
    QVERIFY(result.ok());
    QCOMPARE(result.records, expected);
}

void ExchangeFilesTest::formatByContent_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("format");
    QByteArray ods("PK\x03\x04", 4);
    ods += QByteArray(26, '\0') + "mimetypeapplication/vnd.oasis.opendocument.spreadsheet";
    QByteArray odt("PK\x03\x04", 4);
    odt += QByteArray(26, '\0') + "mimetypeapplication/vnd.oasis.opendocument.text";
    QTest::newRow("compound document")
        << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1xx", 10) << int(SheetFormat::Xls);
    QTest::newRow("OpenDocument spreadsheet") << ods << int(SheetFormat::Ods);
    QTest::newRow("another zip") << odt << int(SheetFormat::Xlsx);
    QTest::newRow("text") << QByteArray("項目,タイプ\n") << int(SheetFormat::Unknown);
    QTest::newRow("empty") << QByteArray() << int(SheetFormat::Unknown);
}

void ExchangeFilesTest::formatByContent() {
    QFETCH(QByteArray, head);
    QFETCH(int, format);
    QCOMPARE(int(DetectSheetFormat(head)), format);
}

void ExchangeFilesTest::unreadableWorkbooks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // the file is left missing when null
    QTest::newRow("missing") << "missing.xlsx" << QByteArray();
    QTest::newRow("a text file named .xlsx") << "text.xlsx" << QByteArray("a,b,c\n");
    QTest::newRow("a damaged zip") << "damaged.xlsx" << QByteArray("PK\x03\x04garbage", 11);
    QTest::newRow("a damaged compound document")
        << "damaged.xls"
        << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 'x');
    // A kilobyte that declares a member of 1.4 GB (found by fuzzing): refused before the
    // reader sizes a buffer by it.
    QTest::newRow("a member past the file") << "oversized.ods" << test::Fixture("oversized.ods");
}

void ExchangeFilesTest::unreadableWorkbooks() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = dir_.filePath(name);
    if (!bytes.isNull())
        QVERIFY(test::WriteAll(path, bytes));
    const OpenedSheet opened = OpenSheetFile(path);
    QVERIFY(!opened.sheet);
    QVERIFY(!opened.error.isEmpty());
}

void ExchangeFilesTest::damagedLegacyWorkbook() {
    // A damaged file on which the legacy format's library writes outside its own buffers
    // (found by fuzzing): it is read in a child process, so whatever the library does ends
    // there, and this process gets cells or a reason.
    const OpenedSheet opened = OpenSheetFile(test::FixturePath("damaged.xls"));
    QVERIFY(opened.sheet || !opened.error.isEmpty());
    // The reader of this build answers as the child would.
    const OpenedSheet good = OpenSheetFile(test::FixturePath("sheet.xls"));
    QVERIFY2(good.sheet, qPrintable(good.error));
}

void ExchangeFilesTest::writerPicturesDecodeAsGiven() {
    // One-colour pictures of sizes whose lines end inside a byte and a single pixel, and a
    // picture of two colours: each stored picture decodes to the pixels given, at 96 dpi.
    auto solid = [](int width, int height, QRgb color) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        return image;
    };
    QImage twoColours = solid(10, 4, qRgb(0x87, 0xCE, 0xEB));
    twoColours.setPixel(9, 3, qRgb(0, 0, 0));
    const QImage pictures[] = {solid(67, 24, qRgb(0xFF, 0x80, 0x00)),
                               solid(9, 3, qRgb(0x01, 0x02, 0x03)), solid(1, 1, qRgb(0, 0, 0)),
                               twoColours, solid(67, 24, qRgb(0xFF, 0xFF, 0xFE))};
    const QString path = dir_.filePath("pictures.xlsx");
    {
        XlsxSheetWriter sheet(path);
        int row = 1;
        for (const QImage& picture : pictures)
            QVERIFY2(sheet.InsertPicture(row++, 1, picture), qPrintable(sheet.error()));
        QVERIFY2(sheet.Close(), qPrintable(sheet.error()));
    }
    int n = 1;
    for (const QImage& picture : pictures) {
        const QByteArray name = "xl/media/image" + QByteArray::number(n++) + ".png";
        const QImage stored = QImage::fromData(test::ZipBytes(path, name.constData()), "PNG");
        QVERIFY2(!stored.isNull(), name.constData());
        QCOMPARE(stored.convertToFormat(QImage::Format_RGB32), picture);
        QCOMPARE(stored.dotsPerMeterX(), 3780);
        QCOMPARE(stored.dotsPerMeterY(), 3780);
    }
}

void ExchangeFilesTest::writerLeavesNoFileUnclosed() {
    const QString path = dir_.filePath("never.xlsx");
    {
        XlsxSheetWriter sheet(path);
        QVERIFY(sheet.WriteText(1, 1, "x"));
    }
    QVERIFY(!QFile::exists(path));

    // A failed close keeps what was there.
    const QString folder = dir_.filePath("no-such-folder/out.xlsx");
    XlsxSheetWriter sheet(folder);
    QVERIFY(sheet.WriteNumber(1, 1, 1));
    QVERIFY(!sheet.Close());
    QVERIFY(!sheet.error().isEmpty());
    QVERIFY(!sheet.WriteNumber(1, 1, 1));
}

void ExchangeFilesTest::writerRefusesCellsOutsideTheSheet() {
    XlsxSheetWriter sheet(dir_.filePath("edge.xlsx"));
    QVERIFY(!sheet.WriteText(0, 1, "x"));
    QVERIFY(!sheet.WriteNumber(1, 16385, 1));
    QVERIFY(!sheet.InsertPicture(1048577, 1, QImage(2, 2, QImage::Format_RGB32)));
    QVERIFY(sheet.WriteText(1048576, 16384, "corner"));
    QCOMPARE(sheet.CellHeight(5, 5), 15.0);
    QCOMPARE(sheet.CellWidth(5, 5), 48.0);
}

void ExchangeFilesTest::writerCutByFileSizeLimit_data() {
    QTest::addColumn<WorkbookKind>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("reason");
    // The library writes each part into a scratch file before it compresses it: under a
    // limit of 64 KiB the part is cut short, while the compressed workbook would fit.
    QTest::newRow("the sheet") << WorkbookKind::Numbers << 3000 << "xl/worksheets/sheet1.xml holds";
    QTest::newRow("the shared texts")
        << WorkbookKind::Texts << 200 << "xl/sharedStrings.xml ends before its last element";
    QTest::newRow("the drawing") << WorkbookKind::Pictures << 1000
                                 << "xl/drawings/drawing1.xml holds";
}

void ExchangeFilesTest::writerCutByFileSizeLimit() {
    QFETCH(WorkbookKind, kind);
    QFETCH(int, rows);
    QFETCH(QString, reason);
    const QString path = dir_.filePath("limited.xlsx");
    QVERIFY(test::WriteAll(path, "old workbook"));
    XlsxSheetWriter sheet(path);
    QVERIFY(FillWorkbook(sheet, kind, rows));
    {
        const test::FileSizeLimit limit(64 * 1024);
        QVERIFY(!sheet.Close());
    }
    QVERIFY2(sheet.error().contains(reason), qPrintable(sheet.error()));
    QCOMPARE(test::ReadAll(path), QByteArray("old workbook"));

    // Without the limit the same workbook is written whole.
    XlsxSheetWriter again(path);
    QVERIFY(FillWorkbook(again, kind, rows));
    QVERIFY2(again.Close(), qPrintable(again.error()));
    QVERIFY(test::ReadAll(path).size() < 64 * 1024);
}

void ExchangeFilesTest::writerWritesNoPictureFiles() {
    // The pictures go to the workbook from memory, and the workbook itself is an unnamed
    // file until it is read back: while it is filled its scratch folder stays empty.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString path = dir_.filePath("swatches.xlsx");
    {
        XlsxSheetWriter sheet(path);
        for (int n = 0; n < 200; ++n)
            QVERIFY(sheet.InsertPicture(n + 1, 1, Swatch(qRgb(n, 20, 30))));
        const QStringList during = test::EverythingUnder(temp.path());
        QCOMPARE(during.size(), 1);
        QVERIFY2(QDir::match(QStringLiteral("hueloom-xlsx-??????"), during[0]),
                 qPrintable(during[0]));
        QVERIFY2(sheet.Close(), qPrintable(sheet.error()));
        QCOMPARE(test::EverythingUnder(temp.path()), QStringList());
    }
    qputenv("TMPDIR", saved);
    QVERIFY(!test::ZipBytes(path, "xl/media/image200.png").isEmpty());
}

void ExchangeFilesTest::writtenWorkbookCheck_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<WorkbookCounts>("counts");
    QTest::addColumn<QString>("reason");
    // The workbook below: a header and three rows, a picture in each, two of one colour.
    const WorkbookCounts written{4, 3, 2};
    QTest::newRow("whole") << "" << written << "";
    QTest::newRow("a row more written")
        << "" << WorkbookCounts{5, 3, 2} << "xl/worksheets/sheet1.xml holds 4 of 5 rows";
    QTest::newRow("a picture more placed")
        << "" << WorkbookCounts{4, 4, 2} << "xl/drawings/drawing1.xml holds 3 of 4 pictures";
    QTest::newRow("an image more stored")
        << "" << WorkbookCounts{4, 3, 3} << "2 of 3 pictures are stored";
    QTest::newRow("cut short") << "cut" << written << "its end record is missing";
    QTest::newRow("a byte of the sheet changed")
        << "sheet byte" << written
        << "xl/worksheets/sheet1.xml does not inflate to its recorded size and CRC-32";
    QTest::newRow("a local header renamed")
        << "local name" << written << "local header differs from its directory";
    QTest::newRow("a member fewer in the directory")
        << "entries" << written << "its members do not reach its central directory";
}

void ExchangeFilesTest::writtenWorkbookCheck() {
    QFETCH(QString, damage);
    QFETCH(WorkbookCounts, counts);
    QFETCH(QString, reason);
    const QString path = dir_.filePath("checked.xlsx");
    {
        XlsxSheetWriter sheet(path);
        QVERIFY(sheet.WriteText(1, 1, U(u"項目")));
        const QRgb colours[] = {qRgb(1, 2, 3), qRgb(4, 5, 6), qRgb(1, 2, 3)};
        for (int row = 2; row <= 4; ++row) {
            QVERIFY(sheet.WriteNumber(row, 1, row - 1));
            QVERIFY(sheet.InsertPicture(row, 2, Swatch(colours[row - 2])));
        }
        QVERIFY2(sheet.Close(), qPrintable(sheet.error()));
    }
    QByteArray zip = test::ReadAll(path);
    const QByteArray sheetName = "xl/worksheets/sheet1.xml";
    const qsizetype local = zip.indexOf(sheetName) - 30; // its local header comes first
    QVERIFY(local > 0);
    if (damage == "cut") {
        zip.chop(100);
    } else if (damage == "sheet byte") {
        const qsizetype data = local + 30 + sheetName.size() + quint8(zip[local + 28]);
        zip[data + 20] = char(zip[data + 20] ^ 0x55);
    } else if (damage == "local name") {
        zip[local + 30] = 'X';
    } else if (damage == "entries") {
        const qsizetype end = zip.size() - 22;
        zip[end + 8] = char(zip[end + 8] - 1);
        zip[end + 10] = char(zip[end + 10] - 1);
    }
    const QString found = CheckWrittenWorkbook(zip, counts);
    if (reason.isEmpty())
        QCOMPARE(found, QString());
    else
        QVERIFY2(found.contains(reason), qPrintable(found));
}

QTEST_GUILESS_MAIN(ExchangeFilesTest)
#include "tst_exchange_files.moc"
