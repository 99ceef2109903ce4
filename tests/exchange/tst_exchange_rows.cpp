/*
 * Tests the exchange between colour records and sheets. The import side covers where the data end,
 * which ranges are accepted, how a row's type text picks a colour system, and how rows become
 * records, with progress calls and a failure reported at its row. The export side covers headers
 * per chosen item, the cells and swatch pictures written for each entry, search-result selection,
 * and refusals. FakeSheetReader serves texts placed with SetRow, or by its rule; FakeSheetWriter
 * keeps written values in `cells` keyed by (row, column) and placed swatches in `pictures`. Each
 * `_data` slot feeds the slot of the same name through QFETCH.
 */
#include "ExportRows.h"
#include "FakeSheets.h"
#include "Fixtures.h"
#include "ImportRows.h"
#include "Records.h"

#include <QTest>

#include <cmath>

using namespace hueloom;
using hueloom::test::FakeSheetReader;
using hueloom::test::FakeSheetWriter;
using hueloom::test::U;

namespace {

// The line end that imported records and the failure message are expected to carry.
const QString CrLf = QStringLiteral("\r\n");

// A sheet with a header in row 1 and an RGB entry in each of the given rows, from column c.
FakeSheetReader RgbRows(const QList<int>& rows, int c = 1) {
    // The header row names the five columns; the data rows give the item, RGB, and the row number
    // as the first value. Tests can therefore tell which rows went in: with rows 2 to 5 read,
    // records[3].Value1 is "5".
    FakeSheetReader sheet;
    sheet.SetRow(1, c, {"項目", "タイプ", "値1", "値2", "値3"});
    for (int r : rows)
        sheet.SetRow(r, c, {QStringLiteral("行%1").arg(r), "RGB", QString::number(r), "20", "30"});
    return sheet;
}

// Under these choices the export writes all eleven headers, as headers_data expects; tests copy
// this and clear single items from it.
ExportChoices AllItems() {
    return {0, -1, 0, 1, 1, 1, 1, 1, 1, 1};
}

// Reads `count` header texts from row 1, from `column` rightwards, so a test can compare the
// written header against an expected list.
QStringList HeaderRow(const FakeSheetWriter& sheet, int column, int count) {
    QStringList headers;
    for (int k = 0; k < count; ++k)
        headers.append(sheet.cells.value({1, column + k}).toString());
    return headers;
}

} // namespace

// Qt Test runs each private slot as one test, calling a slot's `_data` companion first and then
// the slot once per data row.
class ExchangeRowsTest : public QObject {
    Q_OBJECT
private slots:
    void lastDataRow_data();
    void lastDataRow();
    void lastDataRowStopsAtTheScanLimit();
    void acceptImportRange_data();
    void acceptImportRange();
    void typeRecognition_data();
    void typeRecognition();
    void importedEntry();
    void importFailsAtItsRow_data();
    void importFailsAtItsRow();
    void importKeepsTheColourWhenTheGammaIsRefused();

    void headers_data();
    void headers();
    void exportCells();
    void exportValueCells_data();
    void exportValueCells();
    void exportResultsMode();
    void exportEmptyRangeWritesOnlyTheHeader();
    void exportWithoutPicturesStillCopiesEachColour();
    void exportStopsAtARefusal();
    void pictureSize_data();
    void pictureSize();
    void acceptExportRange_data();
    void acceptExportRange();
};

void ExchangeRowsTest::lastDataRow_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("last");
    QTest::newRow("rows 2 to 11") << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 1 << 11;
    // Row 6 is the only gap here, so the data run on to row 9.
    QTest::newRow("one empty row does not end the data")
        << QList<int>{2, 3, 4, 5, 7, 8, 9} << 1 << 9;
    // Rows 4 and 5 are both empty, so the data end at 3 even though rows 6 and 7 hold entries.
    QTest::newRow("two empty rows do") << QList<int>{2, 3, 6, 7} << 1 << 3;
    // With no data row the answer is 1, the header row.
    QTest::newRow("no data") << QList<int>{} << 1 << 1;
    QTest::newRow("row 2 empty, data from row 3") << QList<int>{3, 4} << 1 << 4;
    QTest::newRow("from column C") << QList<int>{2, 3, 4} << 3 << 4;
}

void ExchangeRowsTest::lastDataRow() {
    QFETCH(QList<int>, rows);
    QFETCH(int, column);
    QFETCH(int, last);
    const FakeSheetReader sheet = RgbRows(rows, column);
    QCOMPARE(LastDataRow(sheet, column), last);
    // Only the type column counts: past the five columns there is no data.
    QCOMPARE(LastDataRow(sheet, column + 4), 1);
}

// Every cell reads "1", so the data never end and only the scan limit stops the search.
void ExchangeRowsTest::lastDataRowStopsAtTheScanLimit() {
    FakeSheetReader sheet;
    int deepest = 0;
    // Records the deepest row asked for, so the test can show the scan reads at most one row past
    // ImportScanLastRow.
    sheet.rule = [&deepest](int row, int) {
        deepest = std::max(deepest, row);
        return QStringLiteral("1");
    };
    // The limit is 32001: a header row plus 32000 entries.
    QCOMPARE(LastDataRow(sheet, 1), ImportScanLastRow);
    QCOMPARE(ImportScanLastRow, 32001);
    QVERIFY(deepest <= 32002);
    QVERIFY(sheet.reads < 32100); // each cell once
}

void ExchangeRowsTest::acceptImportRange_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the proposal") << 1 << 2 << 11 << true;
    QTest::newRow("column 0") << 0 << 2 << 11 << false;
    QTest::newRow("first 0") << 1 << 0 << 11 << false;
    QTest::newRow("last past the data") << 1 << 2 << 12 << false;
    QTest::newRow("first 5 last 3: no row, still accepted") << 1 << 5 << 3 << true;
    QTest::newRow("a negative column") << -2 << 2 << 11 << true;
}

void ExchangeRowsTest::acceptImportRange() {
    QFETCH(int, column);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, accepted);
    // 11 plays the sheet's last data row. Per these rows, column 0, a first row of 0 and a last
    // row past 11 are refused, while a negative column and a first row after the last are
    // accepted.
    QCOMPARE(AcceptImportRange(column, first, last, 11), accepted);
    // A document holds 32000 entries: rows 2 to 32001 fit, 1 to 32001 do not.
    QVERIFY(AcceptImportRange(1, 2, 32001, 32001));
    QVERIFY(!AcceptImportRange(1, 1, 32001, 32001));
}

// Per these rows, the type text is a system name, in half or full width but not in lower case, or
// a number. The number is trimmed, must not exceed 5 and rounds to 1–5: 4.6 gives 5, while 0.3 and
// 5.4 give none. The three values are checked too.
void ExchangeRowsTest::typeRecognition_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("system"); // 0: the row fails
    const QStringList xyz{"41.24", "21.26", "1.93"};
    QTest::newRow("XYZ") << "XYZ" << xyz << 1;
    QTest::newRow("XYZ full width") << U(u"ＸＹＺ") << xyz << 1;
    QTest::newRow("the number 1") << "1" << xyz << 1;
    QTest::newRow("xyz in lower case") << "xyz" << xyz << 0;
    QTest::newRow("empty type") << "" << xyz << 0;
    QTest::newRow("6") << "6" << xyz << 0;
    QTest::newRow("xyY") << "xyY" << QStringList{"0.3127", "0.329", "50"} << 2;
    QTest::newRow("L*a*b*") << "L*a*b*" << QStringList{"50", "10", "-10"} << 3;
    QTest::newRow("HVC") << "HVC" << QStringList{"5R", "4", "14"} << 4;
    QTest::newRow("RGB") << "RGB" << QStringList{"255", "128", "0"} << 5;
    QTest::newRow("5 with blanks around") << " 5 " << QStringList{"255", "128", "0"} << 5;
    QTest::newRow("4.6 rounds to 5") << "4.6" << QStringList{"255", "128", "0"} << 5;
    QTest::newRow("5.4 is above 5") << "5.4" << QStringList{"255", "128", "0"} << 0;
    QTest::newRow("0.3 rounds to no system") << "0.3" << QStringList{"255", "128", "0"} << 0;
    QTest::newRow("-1") << "-1" << QStringList{"255", "128", "0"} << 0;
    QTest::newRow("a value out of range") << "RGB" << QStringList{"256", "4", "14"} << 0;
}

void ExchangeRowsTest::typeRecognition() {
    QFETCH(QString, type);
    QFETCH(QStringList, values);
    QFETCH(int, system);
    FakeSheetReader sheet;
    // Row 4 from column 2: item, type, then the three values.
    sheet.SetRow(4, 2, QStringList{"item", type} + values);
    const ImportedRow row = ImportRow(sheet, 4, 2, DisplayParams{}, DisplayRgb{});
    // A recognised system must appear both in the stored record and as the system shown
    // afterwards.
    QCOMPARE(row.ok, system != 0);
    if (system != 0) {
        QCOMPARE(int(row.record.System), system);
        QCOMPARE(int(row.shownSystem), system);
    }
}

void ExchangeRowsTest::importedEntry() {
    FakeSheetReader sheet;
    // Full-width digits narrowed; trailing blanks, tabs and control characters removed;
    // a Munsell hue rewritten by the check.
    sheet.SetRow(2, 3, {"橙色の見本", "RGB", "255  ", U(u"１２８\t"), QStringLiteral("0\u0001")});
    sheet.SetRow(3, 3, {"", "HVC", U(u"５Ｒ"), "4", "14"});
    // Column 3, rows 2 to 3.
    const ImportResult result = ImportRows(sheet, 3, 2, 3, DisplayParams{}, DisplayRgb{});
    QVERIFY(result.ok());
    QCOMPARE(result.records.size(), std::size_t(2));

    // StoredEntry builds the record as the import should store it, with its padded fields and
    // computed hex and RGB.
    ColorRecord rgb =
        test::StoredEntry("橙色の見本", SystemRGB, "255", "128", "0", "FF8000", 255, 128, 0);
    QCOMPARE(result.records[0], rgb);
    const ColorRecord& munsell = result.records[1];
    // An empty item becomes a field of ItemTextWidth blanks.
    QCOMPARE(munsell.ItemText.str(), test::Blanks(ItemTextWidth));
    QCOMPARE(munsell.System, SystemMunsell);
    // Values are padded to their field: "5R" plus 8 blanks.
    QCOMPARE(munsell.Value1.str(), "5R" + test::Blanks(8));
    QCOMPARE(munsell.HexText.str(), "BE0032");
    QCOMPARE(munsell.LineEnd.str(), CrLf);
    // result.last carries the display state of the last imported row.
    QCOMPARE(result.last.rgb.HexText, "BE0032");
    QCOMPARE(result.last.shownSystem, SystemMunsell);
}

// Expected counts include the failing row. Rows 2 to 6 give five records and five progress calls,
// and records[3] is row 5. A first row after the last reads nothing, yet reports the first row, 5,
// as failed; 0 means no failure.
void ExchangeRowsTest::importFailsAtItsRow_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("failedRow");
    QTest::addColumn<int>("handled");
    QTest::newRow("rows 2-5 and 7-9, the empty row 6")
        << QList<int>{2, 3, 4, 5, 7, 8, 9} << 2 << 9 << 6 << 5;
    QTest::newRow("first 5 last 3: no row") << QList<int>{2, 3, 4, 5} << 5 << 3 << 5 << 0;
    QTest::newRow("all rows good") << QList<int>{2, 3, 4} << 3 << 4 << 0 << 2;
}

void ExchangeRowsTest::importFailsAtItsRow() {
    QFETCH(QList<int>, rows);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, failedRow);
    QFETCH(int, handled);
    const FakeSheetReader sheet = RgbRows(rows);
    // Each progress call is given the running count n and the total; the test keeps both to check
    // the last n.
    QList<QPair<int, int>> progress;
    const ImportResult result = ImportRows(sheet, 1, first, last, DisplayParams{}, DisplayRgb{},
                                           [&](int n, int total, const ImportedRow&) {
                                               progress.append({n, total});
                                           });
    QCOMPARE(result.failedRow, failedRow);
    QCOMPARE(int(result.records.size()), handled);
    QCOMPARE(progress.size(), handled);
    if (handled > 0)
        QCOMPARE(progress.last().first, handled);
    if (failedRow == 6) {
        QCOMPARE(ImportFailureMessage(failedRow, CrLf),
                 U(u"このファイルにはデータがないか、不適なデータ構造です。または、取り込み列の指定"
                   u"が誤っています。"
                   u"\r\nデータ行No. 6のデータ読み込みに失敗しました。データを確認してください。"));
        // The rows before the failing one are whole entries.
        QCOMPARE(result.records[3].Value1.str().trimmed(), "5");
    }
}

// RgbRows({2}) gives the values 2, 20, 30, yet a gamma of 0 is refused. The record keeps the hex
// text and R of `before` rather than a colour computed from those values.
void ExchangeRowsTest::importKeepsTheColourWhenTheGammaIsRefused() {
    const FakeSheetReader sheet = RgbRows({2});
    DisplayParams params;
    params.DisplayGamma = 0;
    DisplayRgb before;
    before.HexText = "123456";
    before.R = 0x12;
    const ImportedRow row = ImportRow(sheet, 2, 1, params, before);
    QVERIFY(row.ok); // the entry itself is valid
    QCOMPARE(row.display.messages, QStringList{U(u"γ値が不正です。正の値を指定してください。")});
    QCOMPARE(row.record.HexText.str(), "123456");
    QCOMPARE(int(row.record.R), 0x12);
}

void ExchangeRowsTest::headers_data() {
    QTest::addColumn<ExportChoices>("choices");
    QTest::addColumn<QStringList>("headers");
    const QStringList all{U(u"データNo."), U(u"カラー"), U(u"項目"), U(u"タイプ"),
                          U(u"値1"),       U(u"値2"),    U(u"値3"),  "RGB(16)",
                          "R(10)",         "G(10)",      "B(10)"};
    QTest::newRow("all eleven") << AllItems() << all;
    // Clearing these two choices drops exactly the カラー and 項目 headers; the rest keep their order.
    ExportChoices noColorNoItem = AllItems();
    noColorNoItem[ExportColor] = 0;
    noColorNoItem[ExportItem] = 0;
    QTest::newRow("colour and item cleared")
        << noColorNoItem
        << QStringList{U(u"データNo."), U(u"タイプ"), U(u"値1"), U(u"値2"), U(u"値3"),
                       "RGB(16)",       "R(10)",      "G(10)",   "B(10)"};
    // Every choice from ExportNumber to ExportDecimal cleared: no header at all.
    ExportChoices none = AllItems();
    for (int i = ExportNumber; i <= ExportDecimal; ++i)
        none[std::size_t(i)] = 0;
    QTest::newRow("nothing chosen") << none << QStringList{};
}

void ExchangeRowsTest::headers() {
    QFETCH(ExportChoices, choices);
    QFETCH(QStringList, headers);
    QCOMPARE(ExportHeaders(choices), headers);
    FakeSheetWriter sheet;
    const RecordList list = test::SampleList(1);
    const std::vector<int> numbers{1};
    // The start column is 3, so the header begins at column 3 of row 1.
    QVERIFY(WriteExport(sheet, list, numbers, 3, choices).ok);
    QCOMPARE(HeaderRow(sheet, 3, int(headers.size())), headers);
    // Nothing left of the start column, nothing after the last item.
    QVERIFY(!sheet.cells.contains({1, 2}));
    QVERIFY(!sheet.cells.contains({1, 3 + int(headers.size())}));
    QVERIFY(!sheet.cells.contains({2, 3 + int(headers.size())}));
}

// Only entry 2 is exported, from column 2. Its columns are then: number 2, picture 3, item 4, type
// 5, values 6 to 8, bracketed hex 9, and R, G, B at 10 to 12.
void ExchangeRowsTest::exportCells() {
    RecordList list = test::ListOf(
        {test::SampleRecord(1),
         test::StoredEntry("空色", SystemXYZ, "61.6", "69.5", "93.4", "87CEEB", 0x87, 0xCE, 0xEB)});
    FakeSheetWriter sheet;
    const std::vector<int> numbers{2};
    const ExportResult result = WriteExport(sheet, list, numbers, 2, AllItems());
    QVERIFY(result.ok);
    QCOMPARE(result.rowsWritten, 1);
    auto cell = [&sheet](int column) {
        return sheet.cells.value({2, column});
    };
    QCOMPARE(cell(2), QVariant(2.0));
    QVERIFY(!sheet.cells.contains({2, 3})); // the picture's cell holds no value
    // The item without its field's blanks, the values as numbers.
    QCOMPARE(cell(4), QVariant(U(u"空色")));
    QCOMPARE(cell(5), QVariant("XYZ"));
    QCOMPARE(cell(6), QVariant(61.6));
    QCOMPARE(cell(7), QVariant(69.5));
    QCOMPARE(cell(8), QVariant(93.4));
    QCOMPARE(cell(9), QVariant("[87CEEB]"));
    QCOMPARE(cell(10), QVariant(double(0x87)));
    QCOMPARE(cell(12), QVariant(double(0xEB)));

    QCOMPARE(sheet.pictures.size(), 1);
    const test::FakePicture& picture = sheet.pictures.first();
    QCOMPARE(picture.row, 2);
    QCOMPARE(picture.column, 3);
    // 67 × 24 pixels is the size pictureSize expects for a 15-high, 48-wide cell.
    QCOMPARE(picture.image.size(), QSize(67, 24));
    QCOMPARE(picture.image.pixelColor(10, 10), QColor(0x87, 0xCE, 0xEB));
    // What the export leaves behind.
    QCOMPARE(result.lastNumber, 2);
    // The colour value text holds the bytes in B, G, R order: 87CEEB becomes &hEBCE87.
    QCOMPARE(result.lastRgb.ColorValueText, "&hEBCE87");
    // 15 / 2.5 gives 6 mm; the width is 48 / 2.8 mm, about 17.14.
    QCOMPARE(result.lastPicture.SwatchHeightMm, 6.0f);
    QCOMPARE(result.lastPicture.SwatchWidthMm, float(48 / 2.8));
}

void ExchangeRowsTest::exportValueCells_data() {
    // A value that reads as a number is a number cell, when the import reads it back as the
    // same number in a form the entry check takes alike; anything else is its text without
    // the field's blanks. A double in `cell` is a number cell, a text a text cell.
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("cell");
    const auto number = [](double v) {
        return QVariant(v);
    };
    const auto text = [](const char* t) {
        return QVariant(QString::fromUtf8(t));
    };
    QTest::newRow("decimal") << int(SystemXYZ) << "41.24" << number(41.24);
    QTest::newRow("trailing zeros") << int(SystemXYZ) << "41.240" << number(41.24);
    QTest::newRow("negative") << int(SystemLab) << "-10" << number(-10);
    QTest::newRow("no zero before the point") << int(SystemXyY) << ".3127" << number(0.3127);
    QTest::newRow("minus and point") << int(SystemLab) << "-.5" << number(-0.5);
    QTest::newRow("point at the end") << int(SystemLab) << "50." << number(50);
    QTest::newRow("leading zeros") << int(SystemRGB) << "007" << number(7);
    QTest::newRow("blank before it") << int(SystemXYZ) << " 5" << number(5);
    QTest::newRow("ten digits") << int(SystemXYZ) << "9999999999" << number(9999999999.0);
    QTest::newRow("smallest without exponent") << int(SystemXyY) << "0.0001" << number(0.0001);
    // 0.00001 would read back in exponent form, so it stays text, while 0.0001 becomes a number.
    QTest::newRow("would come back with an exponent")
        << int(SystemXyY) << "0.00001" << text("0.00001");
    QTest::newRow("minus zero is zero") << int(SystemLab) << "-0.0" << number(0);
    QTest::newRow("minus zero in RGB") << int(SystemRGB) << "-0" << number(0);
    // RGB takes whole numbers only, so 5.0 stays text although it reads as a number.
    QTest::newRow("point in RGB") << int(SystemRGB) << "5.0" << text("5.0");
    QTest::newRow("whole RGB") << int(SystemRGB) << "255" << number(255);
    QTest::newRow("Munsell hue") << int(SystemMunsell) << "5R" << text("5R");
    QTest::newRow("neutral hue") << int(SystemMunsell) << "N" << text("N");
    QTest::newRow("Munsell chroma") << int(SystemMunsell) << "14" << number(14);
    QTest::newRow("exponent") << int(SystemMunsell) << "1E-05" << text("1E-05");
    QTest::newRow("small exponent") << int(SystemXYZ) << "1e3" << text("1e3");
    QTest::newRow("plus sign") << int(SystemXYZ) << "+5" << text("+5");
    QTest::newRow("blank inside") << int(SystemXYZ) << "1 2" << text("1 2");
    QTest::newRow("minus inside") << int(SystemXYZ) << "5-3" << text("5-3");
    QTest::newRow("two points") << int(SystemXYZ) << "1.2.3" << text("1.2.3");
    QTest::newRow("point alone") << int(SystemXYZ) << "." << text(".");
    QTest::newRow("minus alone") << int(SystemXYZ) << "-" << text("-");
    QTest::newRow("hexadecimal") << int(SystemXYZ) << "&H10" << text("&H10");
    QTest::newRow("full-width digits") << int(SystemXYZ) << "５" << text("５");
    QTest::newRow("tab before it") << int(SystemXYZ) << "\t5" << text("\t5");
    QTest::newRow("empty") << int(SystemLab) << "" << text("");
}

void ExchangeRowsTest::exportValueCells() {
    QFETCH(int, system);
    QFETCH(QString, stored);
    QFETCH(QVariant, cell);
    const RecordList list = test::ListOf(
        {test::StoredEntry("x", ColorSystem(system), stored, stored, stored, "000000", 0, 0, 0)});
    FakeSheetWriter sheet;
    const std::vector<int> numbers{1};
    QVERIFY(WriteExport(sheet, list, numbers, 1, AllItems()).ok);
    // With start column 1, the value cells of row 2 are columns 5 to 7.
    for (int c = 5; c <= 7; ++c) {
        const QVariant written = sheet.cells.value({2, c});
        // The types are compared first, so a text cell can never pass where a number cell is
        // expected.
        QCOMPARE(written.typeId(), cell.typeId());
        QCOMPARE(written, cell);
        // -0.0 == 0.0 in C++, so only the sign bit can show that minus zero was written as plain
        // zero.
        if (cell.typeId() == QMetaType::Double) // no minus zero
            QCOMPARE(std::signbit(written.toDouble()), std::signbit(cell.toDouble()));
    }
}

void ExchangeRowsTest::exportResultsMode() {
    const RecordList list = test::SampleList(12);
    SearchState search;
    search.ResultsMode = 1;
    // In results mode the range counts positions in Results, not entry numbers.
    search.Results = {4, 9, 12};
    search.ResultCount = 3;
    QCOMPARE(ExportCount(search, list.RecordCount()), 3);
    // Positions 2 to 3 of {4, 9, 12} are entries 9 and 12.
    const std::vector<int> numbers = ExportEntryNumbers(search, 2, 3);
    QCOMPARE(numbers, (std::vector<int>{9, 12}));
    FakeSheetWriter sheet;
    QVERIFY(WriteExport(sheet, list, numbers, 1, AllItems()).ok);
    QCOMPARE(sheet.cells.value({2, 1}), QVariant(9.0));
    QCOMPARE(sheet.cells.value({3, 1}), QVariant(12.0));
    // Item at column 3: number at 1, no picture cell, item at 3.
    QCOMPARE(sheet.cells.value({3, 3}).toString().trimmed(), U(u"見本12"));
    QVERIFY(!sheet.cells.contains({4, 1}));

    // Outside results mode, the range is entry numbers in the whole list, and the count is the
    // list's record count.
    search.ResultsMode = 0;
    QCOMPARE(ExportCount(search, list.RecordCount()), 12);
    QCOMPARE(ExportEntryNumbers(search, 2, 3), (std::vector<int>{2, 3}));
    // A first of 1.5 starts at entry 2.
    QCOMPARE(ExportEntryNumbers(search, 1.5, 3), (std::vector<int>{2, 3}));
}

void ExchangeRowsTest::exportEmptyRangeWritesOnlyTheHeader() {
    const RecordList list = test::SampleList(6);
    // First 5, last 3: no entry numbers at all.
    const std::vector<int> numbers = ExportEntryNumbers(SearchState{}, 5, 3);
    QVERIFY(numbers.empty());
    FakeSheetWriter sheet;
    const ExportResult result = WriteExport(sheet, list, numbers, 1, AllItems());
    QVERIFY(result.ok);
    QCOMPARE(result.rowsWritten, 0);
    // 11 cells: the full header row and nothing else.
    QCOMPARE(sheet.cells.size(), 11);
    QVERIFY(sheet.pictures.isEmpty());
}

// Without the colour column no swatch is placed. The callback is still given each exported number
// and its picture, sized from a 30-high cell: 12 mm, 47 pixels.
void ExchangeRowsTest::exportWithoutPicturesStillCopiesEachColour() {
    const RecordList list = test::SampleList(3);
    ExportChoices choices = AllItems();
    choices[ExportColor] = 0;
    FakeSheetWriter sheet;
    sheet.height = 30;
    QList<int> copied;
    const std::vector<int> numbers{1, 2, 3};
    const ExportResult result = WriteExport(sheet, list, numbers, 1, choices,
                                            [&copied](int number, const ExportPicture& picture) {
                                                copied.append(number);
                                                QCOMPARE(picture.pixels, QSize(67, 47));
                                            });
    QVERIFY(result.ok);
    QCOMPARE(copied, (QList<int>{1, 2, 3}));
    QVERIFY(sheet.pictures.isEmpty());
    // Without the colour column, the item moves to column 2; row 4 holds entry 3.
    QCOMPARE(sheet.cells.value({4, 2}).toString().trimmed(), U(u"見本3"));
    QCOMPARE(result.lastPicture.SwatchHeightMm, 12.0f);
}

void ExchangeRowsTest::exportStopsAtARefusal() {
    const RecordList list = test::SampleList(3);
    const std::vector<int> numbers{1, 2, 3};
    FakeSheetWriter sheet;
    // 11 header cells, then 11 for the first entry, then the fifth write of the second row is
    // refused.
    sheet.refuseAt = 11 + 11 + 5; // inside the second entry's row
    const ExportResult result = WriteExport(sheet, list, numbers, 1, AllItems());
    QVERIFY(!result.ok);
    // Only whole rows count, and nothing reaches entry 3's row.
    QCOMPARE(result.rowsWritten, 1);
    QVERIFY(!sheet.cells.contains({4, 1}));

    // An entry number outside the list is no row to write.
    FakeSheetWriter other;
    const std::vector<int> outside{4};
    QVERIFY(!WriteExport(other, list, outside, 1, AllItems()).ok);
}

void ExchangeRowsTest::pictureSize_data() {
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    QTest::addColumn<QSize>("pixels");
    // height / 2.5 and width / 2.8 mm, 59 twips a mm, 15 twips a pixel at 96 dpi.
    QTest::newRow("default cell") << 15.0 << 48.0 << QSize(67, 24);
    QTest::newRow("a tall wide cell") << 30.0 << 96.0 << QSize(135, 47);
    // A zero-sized cell still gets a one-pixel picture.
    QTest::newRow("a hidden cell") << 0.0 << 0.0 << QSize(1, 1);
    // The width is capped at 4096 pixels and the height scaled with it: about 643 pixels × 4096 /
    // 140476 comes to 19.
    QTest::newRow("a huge cell") << 409.0 << 100000.0 << QSize(4096, 19);
}

void ExchangeRowsTest::pictureSize() {
    QFETCH(double, height);
    QFETCH(double, width);
    QFETCH(QSize, pixels);
    DisplayRgb rgb;
    rgb.ColorValueText = "&h0080FF";
    // The colour text is read in B, G, R order: &h0080FF gives red FF, green 80, blue 00.
    const ExportPicture picture = ExportPictureFor(height, width, rgb);
    QCOMPARE(picture.pixels, pixels);
    QCOMPARE(picture.color, QColor(0xFF, 0x80, 0x00));
}

void ExchangeRowsTest::acceptExportRange_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("whole list") << 1 << 1.0 << 7 << true;
    QTest::newRow("column 0") << 0 << 1.0 << 7 << false;
    QTest::newRow("first below 1") << 1 << 0.5 << 7 << false;
    QTest::newRow("last past the count") << 1 << 1.0 << 8 << false;
    QTest::newRow("5 to 3") << 1 << 5.0 << 3 << true;
}

void ExchangeRowsTest::acceptExportRange() {
    QFETCH(int, column);
    QFETCH(double, first);
    QFETCH(int, last);
    QFETCH(bool, accepted);
    // 7 plays the list's record count. First 5, last 3 is accepted and exports nothing, as
    // exportEmptyRangeWritesOnlyTheHeader shows.
    QCOMPARE(AcceptExportRange(column, first, last, 7), accepted);
}

// The Q_OBJECT class is defined in this .cpp, so its moc output is included here.
QTEST_GUILESS_MAIN(ExchangeRowsTest)
#include "tst_exchange_rows.moc"
