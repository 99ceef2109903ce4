// CGATS measurement files: recognising them, reading a table, making entries of its sets,
// and a document written as CGATS and read back.
#include "Cgats.h"
#include "Cp932.h"
#include "DataFile.h"
#include "FakeSheets.h"
#include "Fixtures.h"
#include "Records.h"

#include <QTemporaryDir>
#include <QTest>

using namespace hueloom;
using hueloom::test::Fixture;
using hueloom::test::U;

namespace {

// A table's text from its lines, joined with the given line end.
QByteArray Lines(const QStringList& lines, const QString& end = QStringLiteral("\n")) {
    // Every line, the last one included, ends with the given line end, so {"a", "b"} joined with
    // "\r\n" gives "a\r\nb\r\n"; the text is then encoded as UTF-8.
    return (lines.join(end) + end).toUtf8();
}

// A CGATS file with the given fields and data lines.
QByteArray Table(const QString& fields, const QStringList& sets,
                 const QString& end = QStringLiteral("\n")) {
    QStringList lines = {"CGATS.17", "BEGIN_DATA_FORMAT", fields, "END_DATA_FORMAT", "BEGIN_DATA"};
    lines += sets;
    lines.append("END_DATA");
    return Lines(lines, end);
}

// A parse error is only logged, not failed on, so the test goes on with whatever table came back
// and the later checks show the effect.
CgatsTable Parsed(const QByteArray& bytes) {
    const CgatsRead read = ParseCgats(bytes);
    if (!read.ok())
        qWarning("%s", qPrintable(read.error));
    return read.table;
}

// What an entry shows of itself: item, system and values.
QStringList Shown(const ColorRecord& entry) {
    // Item and values are trimmed because stored entries keep padded text (see
    // longItemsKeptAsTyped); the system is shown as its number.
    return {entry.ItemText.str().trimmed(), QString::number(entry.System),
            entry.Value1.str().trimmed(), entry.Value2.str().trimmed(),
            entry.Value3.str().trimmed()};
}

} // namespace

class ExchangeCgatsTest : public QObject {
    Q_OBJECT
private slots:
    void recognised_data();
    void recognised();
    void measuringToolFile();
    void entries_data();
    void entries();
    void brokenFiles_data();
    void brokenFiles();
    void refused_data();
    void refused();
    void failsAtItsRow_data();
    void failsAtItsRow();
    void roundTrip();
    void writtenHeader();
    void limits_data();
    void limits();
    void stopsAfterADocumentsWorth();
    void encodingOfWhatIsRead_data();
    void encodingOfWhatIsRead();
    void longItemsKeptAsTyped();
    void keywordsKeptUpToTheirLimit();
    void toldByTheFirstBytes_data();
    void toldByTheFirstBytes();

private:
    // Lives as long as the test object, so files written by toldByTheFirstBytes stay until every
    // row has run.
    QTemporaryDir dir_;
};

void ExchangeCgatsTest::recognised_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cgats");
    // The same data format follows every head, so only the head decides the answer.
    const auto withFormat = [](const QByteArray& head) -> QByteArray {
        return head + "\nBEGIN_DATA_FORMAT\nSAMPLE_ID\nEND_DATA_FORMAT\n";
    };
    for (const char* type : {"CGATS.17", "CTI1", "CTI3", "IT8.7/2", "ECI2002", "LGOROWLENGTH"})
        QTest::newRow(type) << withFormat(type) << true;
    // Blank lines, comment lines and a comment after the first token are passed over, with CRLF
    // line ends.
    QTest::newRow("comments and blank lines first")
        << QByteArray("\r\n# measured today\r\n   \r\nCGATS.17  # v17\r\nBEGIN_DATA_FORMAT\r\n")
        << true;
    // The literal is split so that the hex escape ends at the mark; the "C" after it is itself a
    // hex digit and would otherwise join the escape.
    QTest::newRow("byte order mark") << withFormat("\xEF\xBB\xBF"
                                                   "CGATS.17")
                                     << true;
    // BEGIN_DATA alone is not enough; a BEGIN_DATA_FORMAT keyword is required.
    QTest::newRow("no data format") << QByteArray("CGATS.17\nBEGIN_DATA\nEND_DATA\n") << false;
    QTest::newRow("data format only in a comment")
        << QByteArray("CGATS.17\n# BEGIN_DATA_FORMAT\n") << false;
    QTest::newRow("quoted first token") << withFormat("\"CGATS.17\"") << false;
    QTest::newRow("digit first") << withFormat("17CGATS") << false;
    QTest::newRow("CSV header") << withFormat("item,type,v1,v2,v3") << false;
    // The length is given because the bytes hold NULs, at which the literal would otherwise end.
    QTest::newRow("zip") << withFormat(QByteArray("PK\x03\x04\x14\0\0\0", 8)) << false;
    QTest::newRow("compound file") << withFormat("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void ExchangeCgatsTest::recognised() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cgats);
    QCOMPARE(IsCgatsText(bytes), cgats);
}

// Reads the fixture file on disk; the expected keyword texts and lines below are what that file
// holds.
void ExchangeCgatsTest::measuringToolFile() {
    const CgatsRead read = ParseCgats(Fixture("measurements.cgats"));
    QVERIFY2(read.ok(), qPrintable(read.error));
    const CgatsTable& table = read.table;
    QCOMPARE(table.fileType, "CGATS.17");
    QCOMPARE(table.Keyword("ORIGINATOR"), "Colour Lab Kyoto, bench 2");
    QCOMPARE(table.Keyword("CREATED"), "2026-10-02T14:31:07");
    // A quoted keyword value keeps the tabs inside it.
    QCOMPARE(table.Keyword("MEASUREMENT_SOURCE"), "Illumination=D50\tObserverAngle=2\tFilter=No");
    QCOMPARE(table.Keyword("OPERATOR"), "M. Sato");
    QCOMPARE(table.fields.size(), 8);
    // Only the first table is read; the comment line is no set.
    QCOMPARE(table.SetCount(), 4);
    QCOMPARE(table.setLines, (std::vector<int>{15, 16, 18, 19}));

    const ImportResult result = ImportCgats(table, DisplayParams{}, DisplayRgb{});
    QVERIFY(result.ok());
    QCOMPARE(int(result.records.size()), 4);
    const QList<QStringList> expected = {
        {"Brick red", "1", "21.16", "13.62", "5.83"},
        {"Moss \"green\" #2", "1", "14.3", "18.5", "0.583"},
        {U(u"夕焼け  No.3"), "1", "45.2", "35.01", "12"},
        {"Ochre", "1", "38.9", "37.66", "9.3"},
    };
    for (int n = 0; n < 4; ++n) {
        const ColorRecord& entry = result.records[std::size_t(n)];
        QCOMPARE(Shown(entry), expected[n]);
        // Each entry takes the display colour of its own values.
        DisplayParams params;
        // Entries are imported with default parameters, yet their colour matches one worked out
        // with XYZ as the active system, because each entry is shown in its own system (1 here).
        params.ActiveSystem = SystemXYZ;
        const EntryDisplay display =
            DisplayEntry(params, {expected[n][2], expected[n][3], expected[n][4]});
        QCOMPARE(entry.HexText.str(), display.result.rgb.HexText);
        QCOMPARE(entry.LineEnd.str(), "\r\n");
    }
}

void ExchangeCgatsTest::entries_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QStringList>>("expected");
    // Values are written back normalised: 50.00 becomes "50" and -0.0 becomes "0"; SAMPLE_NAME is
    // taken over SAMPLE_ID for the item.
    QTest::newRow("L*a*b* with LF")
        << Table("SAMPLE_ID SAMPLE_NAME LAB_L LAB_A LAB_B", {"A1 \"Grey 50\" 50.00 0 -0.0"})
        << QList<QStringList>{{"Grey 50", "3", "50", "0", "0"}};
    QTest::newRow("RGB 0-255 with CR")
        << Table("SAMPLE_ID RGB_R RGB_G RGB_B", {"1 255 128.0 0", "2 12 34 56"}, "\r")
        << QList<QStringList>{{"1", "5", "255", "128", "0"}, {"2", "5", "12", "34", "56"}};
    // Once any value has a fraction, the whole table is read as 0-100 and scaled by 2.55 with
    // rounding: 50 gives 127.5 and so 128, 0.5 gives 1, 10 gives 26, 99.9 gives 255; the first set
    // has no fraction but is scaled too.
    QTest::newRow("RGB 0-100 when a value has a fraction")
        << Table("SAMPLE_ID RGB_R RGB_G RGB_B", {"1 100 50 0", "2 0.5 10 99.9"}, "\r\n")
        << QList<QStringList>{{"1", "5", "255", "128", "0"}, {"2", "5", "1", "26", "255"}};
    // In a CTI3 file the 0-100 scale is used even when every value is whole.
    QTest::newRow("RGB 0-100 in a CTI3 file")
        << QByteArray("CTI3\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\n"
                      "BEGIN_DATA\n1 100 50 0\nEND_DATA\n")
        << QList<QStringList>{{"1", "5", "255", "128", "0"}};
    // In a CGATS.17 file, whole values that all stay within 100 are still taken as 0-255.
    QTest::newRow("RGB whole numbers up to 100 stay 0-255")
        << Table("SAMPLE_ID RGB_R RGB_G RGB_B", {"1 100 50 0"})
        << QList<QStringList>{{"1", "5", "100", "50", "0"}};
    // With all three systems present, XYZ is chosen (system 1) and its three values are kept.
    QTest::newRow("XYZ first, then L*a*b*, then RGB")
        << Table("SAMPLE_ID RGB_R RGB_G RGB_B LAB_L LAB_A LAB_B XYZ_X XYZ_Y XYZ_Z",
                 {"1 10 20 30 50 1 2 20 30 40"})
        << QList<QStringList>{{"1", "1", "20", "30", "40"}};
    // XYZ_Z is missing, so XYZ is incomplete and L*a*b* (system 3) is used.
    QTest::newRow("a missing XYZ field leaves L*a*b*")
        << Table("SAMPLE_ID XYZ_X XYZ_Y LAB_L LAB_A LAB_B", {"1 20 30 60 5 5"})
        << QList<QStringList>{{"1", "3", "60", "5", "5"}};
    QTest::newRow("field names in any case") << Table("sample_name Lab_L Lab_a Lab_b", {"x 60 5 5"})
                                             << QList<QStringList>{{"x", "3", "60", "5", "5"}};
    QTest::newRow("no sample fields: empty item")
        << Table("LAB_L LAB_A LAB_B", {"60 5 5"}) << QList<QStringList>{{"", "3", "60", "5", "5"}};
    // The system is chosen set by set: empty quoted XYZ values make set a fall to L*a*b*, and
    // empty L*a*b* values leave set b with XYZ.
    QTest::newRow("empty values leave the set to the next system")
        << Table("SAMPLE_NAME XYZ_X XYZ_Y XYZ_Z LAB_L LAB_A LAB_B",
                 {"a \"\" \"\" \"\" 60 5 5", "b 20 30 40 \"\" \"\" \"\""})
        << QList<QStringList>{{"a", "3", "60", "5", "5"}, {"b", "1", "20", "30", "40"}};
    // The quoted bytes are not UTF-8, so the table is read as code page 932 and gives the expected
    // item.
    QTest::newRow("code page 932")
        << QByteArray("CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_NAME LAB_L LAB_A LAB_B\n"
                      "END_DATA_FORMAT\nBEGIN_DATA\n\"\x90\xd4\" 50 60 30\nEND_DATA\n")
        << QList<QStringList>{{U(u"赤"), "3", "50", "60", "30"}};
}

void ExchangeCgatsTest::entries() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QStringList>, expected);
    const CgatsTable table = Parsed(bytes);
    // A table that is refused would never be imported, so an empty refusal is checked before
    // importing.
    QCOMPARE(CgatsRefusal(table), QString());
    const ImportResult result = ImportCgats(table, DisplayParams{}, DisplayRgb{});
    QVERIFY(result.ok());
    QList<QStringList> shown;
    for (const ColorRecord& entry : result.records)
        shown.append(Shown(entry));
    QCOMPARE(shown, expected);
}

void ExchangeCgatsTest::brokenFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("quote left open")
        << Lines({"CGATS.17", "BEGIN_DATA_FORMAT", "SAMPLE_NAME \"LAB_L", "END_DATA_FORMAT"})
        << U(u"3行目: 引用符が閉じていません。");
    QTest::newRow("no END_DATA") << Lines({"CGATS.17", "BEGIN_DATA_FORMAT", "LAB_L LAB_A LAB_B",
                                           "END_DATA_FORMAT", "BEGIN_DATA", "50 0 0"})
                                 << U(u"END_DATA がありません。");
    QTest::newRow("no END_DATA_FORMAT") << Lines({"CGATS.17", "BEGIN_DATA_FORMAT", "LAB_L"})
                                        << U(u"END_DATA_FORMAT がありません。");
    // All three keywords on one line are still told apart, so the only thing missing is
    // BEGIN_DATA.
    QTest::newRow("no BEGIN_DATA") << Lines({"CGATS.17", "BEGIN_DATA_FORMAT LAB_L END_DATA_FORMAT"})
                                   << U(u"BEGIN_DATA がありません。");
    QTest::newRow("no data format")
        << Lines({"CGATS.17", "ORIGINATOR x"}) << U(u"BEGIN_DATA_FORMAT がありません。");
    QTest::newRow("data before its format")
        << Lines({"CGATS.17", "BEGIN_DATA", "1", "END_DATA"})
        << U(u"2行目: BEGIN_DATA_FORMAT の前に BEGIN_DATA があります。");
    // Text that is not recognised as CGATS is rejected before any structure is looked at.
    QTest::newRow("not CGATS") << QByteArray("item,type\n")
                               << U(u"CGATS のファイルではありません。");
}

void ExchangeCgatsTest::brokenFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QCOMPARE(ParseCgats(bytes).error, error);
}

void ExchangeCgatsTest::refused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // XYZ_X and XYZ_Y are present but XYZ_Z is not, so only spectral fields could give a colour,
    // and those are refused.
    QTest::newRow("spectral only")
        << Table("SAMPLE_ID SPECTRAL_NM380 SPECTRAL_NM390 XYZ_X XYZ_Y", {"1 0.1 0.2 20 30"})
        << MessageCgatsSpectralOnly;
    QTest::newRow("no colour fields")
        << Table("SAMPLE_ID D_RED D_GREEN D_BLUE", {"1 0.1 0.2 0.3"}) << MessageCgatsNoColorFields;
    // A document holds 32000 entries: one sample more is refused before any is made, as the
    // spreadsheet import refuses a range of more rows.
    for (int count : {32000, 32001}) {
        QStringList sets;
        for (int n = 1; n <= count; ++n)
            sets.append(QString::number(n) + QStringLiteral(" 50 0 0"));
        // The expected message comes from RecordCapacity, so the row at capacity passes and the
        // row one past it is refused.
        QTest::addRow("%d samples", count)
            << Table("SAMPLE_ID LAB_L LAB_A LAB_B", sets)
            << (count > RecordCapacity ? MessageTooManyRecords : QString());
    }
}

void ExchangeCgatsTest::refused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QCOMPARE(CgatsRefusal(Parsed(bytes)), message);
}

void ExchangeCgatsTest::failsAtItsRow_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("failedRow");
    QTest::addColumn<QStringList>("messages");
    const QString fields = QStringLiteral("SAMPLE_NAME LAB_L LAB_A LAB_B");
    const QString invalid = QStringLiteral("値が誤っています。確認してください。");
    // The failing row counts sets from 1: the second set fails, and only the first set before it
    // became a record.
    QTest::newRow("a value that is no number")
        << Table(fields, {"a 50 0 0", "b 50 abc 0", "c 50 0 0"}) << 2 << QStringList{invalid};
    // A comma is not taken as a decimal point, so "50,5" is not a number.
    QTest::newRow("a decimal comma") << Table(fields, {"a 50,5 0 0"}) << 1 << QStringList{invalid};
    QTest::newRow("a value missing")
        << Table(fields, {"a 50 0 0", "b 50 0 0", "c 50 0"}) << 3 << QStringList{invalid};
    // A set with more values than the data format has fields fails just as one with fewer does.
    QTest::newRow("a value too many") << Table(fields, {"a 50 0 0 7"}) << 1 << QStringList{invalid};
    // In a 0-255 table, 255 is accepted and 256 fails.
    QTest::newRow("RGB past 255") << Table("SAMPLE_NAME RGB_R RGB_G RGB_B",
                                           {"a 255 0 0", "b 256 0 0"})
                                  << 2 << QStringList{invalid};
    // With no sets at all, the failure falls on row 1, no record is made and no message is
    // checked.
    QTest::newRow("no sets") << Table(fields, {}) << 1 << QStringList{};
}

void ExchangeCgatsTest::failsAtItsRow() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, failedRow);
    QFETCH(QStringList, messages);
    int seen = 0;
    const ImportResult result =
        ImportCgats(Parsed(bytes), DisplayParams{}, DisplayRgb{},
                    [&seen](int handled, int, const ImportedRow&) { QCOMPARE(handled, ++seen); });
    QCOMPARE(result.failedRow, failedRow);
    QCOMPARE(int(result.records.size()), seen);
    // Rows that fail with no display messages are not checked for them.
    if (!messages.isEmpty())
        QCOMPARE(result.last.display.messages, messages);
}

void ExchangeCgatsTest::roundTrip() {
    // A document of every system as the spreadsheet import makes it, with items that need
    // quoting, written as CGATS and read back entry for entry.
    test::FakeSheetReader sheet;
    const QList<QStringList> rows = {
        {"Brick red", "XYZ", "21.16", "13.62", "5.83"},
        {"Moss \"green\" #2", "xyY", "0.3127", "0.329", "50"},
        {U(u"夕焼け  No.3"), "L*a*b*", "65.73", "31.2", "-40.07"},
        {"", "HVC", "5R", "4", "14"},
        {"tab\there", "RGB", "255", "128", "0"},
    };
    // Sheet rows and columns start at 1, matching the first row and column given to ImportRows
    // below.
    for (int r = 0; r < rows.size(); ++r)
        sheet.SetRow(r + 1, 1, rows[r]);
    const ImportResult document =
        ImportRows(sheet, 1, 1, int(rows.size()), DisplayParams{}, DisplayRgb{});
    QVERIFY(document.ok());

    // A fixed time keeps the written text the same on every run.
    const QDateTime created(QDate(2026, 12, 15), QTime(9, 30, 5));
    const QByteArray text = CgatsText(document.records, created, U(u"秋の見本"));
    QVERIFY(IsCgatsText(text));
    const CgatsRead read = ParseCgats(text);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(CgatsRefusal(read.table), QString());
    const ImportResult back = ImportCgats(read.table, DisplayParams{}, DisplayRgb{});
    QVERIFY(back.ok());
    // Records must match field for field, so quoting, the tab inside an item, the empty item and
    // the HVC values all survive writing and reading.
    QCOMPARE(back.records, document.records);
}

void ExchangeCgatsTest::writtenHeader() {
    const std::vector<ColorRecord> entries = {
        test::StoredEntry("a", SystemLab, "50", "0", "0", "777777", 119, 119, 119),
        test::StoredEntry("b", SystemLab, "60", "1", "2", "919191", 145, 145, 145)};
    const QDateTime created(QDate(2026, 12, 15), QTime(9, 30, 5));
    // The written text uses CRLF, so splitting on it leaves an empty last element after the final
    // line end.
    const QStringList lines = QString::fromUtf8(CgatsText(entries, created)).split("\r\n");
    // With no name given, ORIGINATOR is "Hueloom"; sets are numbered from 1, names are quoted, and
    // the RGB fields come from each entry's stored colour.
    QCOMPARE(lines,
             (QStringList{"CGATS.17", "ORIGINATOR\t\"Hueloom\"", "CREATED\t\"2026-12-15T09:30:05\"",
                          "NUMBER_OF_FIELDS\t8", "BEGIN_DATA_FORMAT",
                          "SAMPLE_ID\tSAMPLE_NAME\tLAB_L\tLAB_A\tLAB_B\tRGB_R\tRGB_G\tRGB_B",
                          "END_DATA_FORMAT", "NUMBER_OF_SETS\t2", "BEGIN_DATA",
                          "1\t\"a\"\t50\t0\t0\t119\t119\t119", "2\t\"b\"\t60\t1\t2\t145\t145\t145",
                          "END_DATA", ""}));
}

void ExchangeCgatsTest::limits_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QByteArray fields = "SAMPLE_NAME LAB_L LAB_A LAB_B";
    // With the leading "#", this line is exactly TextLineLimit bytes long and is still accepted.
    const QByteArray atLimit(TextLineLimit - 1, 'c');
    QTest::newRow("a comment line at the limit")
        << Table(fields, {"#" + atLimit, "a 50 0 0"}) << QString();
    QTest::newRow("a comment line past it") << Table(fields, {"a 50 0 0", "#" + atLimit + "c"})
                                            << U(u"7行目: 行が長すぎます（1048576 バイトまで）。");
    // The value limit applies only to colour fields, so a 300-byte item is read without error.
    QTest::newRow("an item past the value limit")
        << Table(fields, {QByteArray(300, 'n') + " 50 0 0"}) << QString();
    QTest::newRow("a colour value at the limit")
        << Table(fields, {"a 50 0 0." + QByteArray(CgatsValueLimit - 2, '0')}) << QString();
    QTest::newRow("a colour value past it")
        << Table(fields, {"a 50 0 0", "b 50 0 0." + QByteArray(CgatsValueLimit - 1, '0')})
        << U(u"7行目: LAB_B: 値が長すぎます（128 バイトまで）。");
    // NOTE is no colour field, so 5000 bytes in it pass.
    QTest::newRow("a long value of another field")
        << Table("SAMPLE_NAME NOTE LAB_L LAB_A LAB_B", {"a " + QByteArray(5000, 'x') + " 50 0 0"})
        << QString();
    QByteArray manyFields = "CGATS.17\nBEGIN_DATA_FORMAT\n";
    // Fields are added until the whole text is 100 bytes past CgatsFormatLimit, which puts the
    // data format itself past its limit.
    for (int k = 0; manyFields.size() < CgatsFormatLimit + 100; ++k)
        manyFields += "SPECTRAL_NM" + QByteArray::number(k) + '\n';
    // The line number in this message depends on where the limit is crossed, so limits() checks
    // only the text after it.
    QTest::newRow("a data format past its limit")
        << manyFields + "END_DATA_FORMAT\n"
        << U(u"行目: データ形式が長すぎます（1048576 バイトまで）。");
}

void ExchangeCgatsTest::limits() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const CgatsRead read = ParseCgats(bytes);
    // An expected error that begins with the line word carries no number, so only its ending is
    // compared.
    if (error.startsWith(U(u"行目")))
        QVERIFY2(read.error.endsWith(error), qPrintable(read.error));
    else
        QCOMPARE(read.error, error);
    // Every table read without error must also import without error.
    if (error.isEmpty())
        QVERIFY(ImportCgats(read.table, DisplayParams{}, DisplayRgb{}).ok());
}

void ExchangeCgatsTest::stopsAfterADocumentsWorth() {
    // Reading ends at the set after a document's worth: what follows (here an open quote
    // and no END_DATA) is never read, and the table is refused as too many.
    QStringList sets;
    for (int n = 1; n <= RecordCapacity + 1; ++n)
        sets.append(QString::number(n) + QStringLiteral(" 50 0 0"));
    QByteArray bytes = Table("SAMPLE_ID LAB_L LAB_A LAB_B", sets);
    // Only the closing END_DATA matches, because END_DATA_FORMAT has an underscore after END_DATA.
    bytes.replace("END_DATA\n", "\"open\n");
    const CgatsRead read = ParseCgats(bytes);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.table.SetCount(), RecordCapacity + 1);
    // Set n is on line n + 5, so the last set read, RecordCapacity + 1, is on line RecordCapacity
    // + 6.
    QCOMPARE(read.table.setLines.back(), RecordCapacity + 6);
    QCOMPARE(CgatsRefusal(read.table), MessageTooManyRecords);
}

void ExchangeCgatsTest::encodingOfWhatIsRead_data() {
    // UTF-8 when every line read is; the bytes after the first table are not read.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("keyword");
    const QByteArray red = U(u"赤").toUtf8();
    const QByteArray cp932Red = EncodeCp932(U(u"赤"));
    const auto file = [](const QByteArray& originator, const QByteArray& name,
                         const QByteArray& comment, const QByteArray& after) {
        // The comment after the set is on a line that is read, so its encoding counts toward the
        // table's encoding.
        return "CGATS.17\nORIGINATOR \"" + originator +
               "\"\nBEGIN_DATA_FORMAT\nSAMPLE_NAME LAB_L LAB_A "
               "LAB_B\nEND_DATA_FORMAT\nBEGIN_DATA\n\"" +
               name + "\" 50 0 0 # " + comment + "\nEND_DATA\n" + after;
    };
    QTest::newRow("UTF-8") << file(red, red, "", "") << U(u"赤") << U(u"赤");
    // The code page 932 bytes come after the first table's END_DATA, so they are never read and
    // the table stays UTF-8.
    QTest::newRow("code page 932 after the first table")
        << file(red, red, "", "CGATS.17 # " + cp932Red + "\n") << U(u"赤") << U(u"赤");
    QTest::newRow("code page 932 in a comment of the table")
        << file(cp932Red, cp932Red, cp932Red, "") << U(u"赤") << U(u"赤");
    // One line that is not UTF-8 makes the whole table code page 932, so the UTF-8 name and
    // keyword are read as code page 932 too.
    QTest::newRow("code page 932 in a comment, UTF-8 elsewhere")
        << file(red, red, cp932Red, "") << DecodeCp932(red) << DecodeCp932(red);
    // The byte order mark is skipped, and the first token is still CGATS.17.
    QTest::newRow("byte order mark")
        << "\xEF\xBB\xBF" + file(red, red, "", "") << U(u"赤") << U(u"赤");
}

void ExchangeCgatsTest::encodingOfWhatIsRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, item);
    QFETCH(QString, keyword);
    const CgatsTable table = Parsed(bytes);
    QCOMPARE(table.fileType, "CGATS.17");
    QCOMPARE(table.Keyword("ORIGINATOR"), keyword);
    const ImportResult result = ImportCgats(table, DisplayParams{}, DisplayRgb{});
    QVERIFY(result.ok());
    QCOMPARE(result.records[0].ItemText.str().trimmed(), item);
}

void ExchangeCgatsTest::longItemsKeptAsTyped() {
    // A name of 400 full-width characters keeps the first 39 (78 bytes), as the item field
    // keeps a typed one; the blanks after it end it in the lists.
    const QString name = U(u"あ").repeated(400);
    // The quoted name is 400 full-width characters long, far past what the item keeps.
    const CgatsTable table =
        Parsed(Table("SAMPLE_NAME LAB_L LAB_A LAB_B", {u'"' + name + QStringLiteral("\" 50 0 0")}));
    const ImportResult result = ImportCgats(table, DisplayParams{}, DisplayRgb{});
    QVERIFY(result.ok());
    // The item keeps 39 characters and pads them with the blanks from test::Blanks(42).
    QCOMPARE(result.records[0].ItemText.str(), U(u"あ").repeated(39) + test::Blanks(42));
}

void ExchangeCgatsTest::keywordsKeptUpToTheirLimit() {
    QStringList lines = {"CGATS.17", "FIRST \"kept\""};
    const QString filler = QString(1000, u'k');
    // Only the filler text is counted, not the "FILLER " names, and lines are added until that
    // count passes CgatsKeywordBytes, so the keyword store is full before LAST.
    for (qsizetype bytes = 0; bytes <= CgatsKeywordBytes; bytes += filler.size())
        lines.append("FILLER " + filler);
    lines += {"LAST \"dropped\"", "BEGIN_DATA_FORMAT", "LAB_L LAB_A LAB_B",
              "END_DATA_FORMAT",  "BEGIN_DATA",        "50 0 0",
              "END_DATA"};
    const CgatsRead read = ParseCgats(Lines(lines));
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.table.Keyword("FIRST"), "kept");
    // A keyword past the budget is dropped without an error, and the table after it is still read.
    QCOMPARE(read.table.Keyword("LAST"), QString());
    // Shows the store is bounded: about CgatsKeywordBytes / 1000 fillers fit, so far fewer than
    // 1100 entries are kept.
    QVERIFY(read.table.keywords.size() < 1100);
    QCOMPARE(read.table.SetCount(), 1);
}

void ExchangeCgatsTest::toldByTheFirstBytes_data() {
    // Only the first CgatsDetectBytes are looked at; a line they cut is left out.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cgats");
    QTest::addColumn<bool>("whole"); // whether all the bytes are CGATS text
    const QByteArray format = "BEGIN_DATA_FORMAT\nLAB_L LAB_A LAB_B\nEND_DATA_FORMAT\n";
    const auto comments = [](qsizetype size) {
        // The text is built to exactly size bytes: 80-byte comment lines while at least 82 bytes
        // remain, then one last comment line that takes up the rest.
        QByteArray text = "CGATS.17\n";
        while (text.size() + 82 <= size)
            text += "# " + QByteArray(77, 'c') + '\n';
        return text + "#" + QByteArray(size - text.size() - 2, 'c') + '\n';
    };
    // The data format's final line end falls exactly on the last byte looked at, so it is found.
    QTest::newRow("data format within them")
        << comments(CgatsDetectBytes - format.size()) + format << true << true;
    // The head holds only comments; the data format starts right after it, so the file is not
    // recognised, though the whole text is.
    QTest::newRow("data format after them") << comments(CgatsDetectBytes) + format << false << true;
    // "BEGIN_DATA_FORMAT" fits inside the head, but its line runs past the end and is left out;
    // read whole, the token is BEGIN_DATA_FORMATS, which is no keyword.
    QTest::newRow("a line cut by their end, read whole no data format")
        << comments(CgatsDetectBytes - 17) + "BEGIN_DATA_FORMATS\n"
        << false << false;
    // No complete line fits in the head, so nothing there is read; read whole, the first token is
    // CGATS.17 followed by a comment.
    QTest::newRow("a first line longer than them")
        << "CGATS.17 #" + QByteArray(CgatsDetectBytes, 'c') + "\n" + format << false << true;
}

void ExchangeCgatsTest::toldByTheFirstBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cgats);
    QFETCH(bool, whole);
    const QString path = dir_.filePath(QStringLiteral("head.txt"));
    QVERIFY(test::WriteAll(path, bytes));
    // IsCgatsFile reads only the head of the file on disk, while IsCgatsText sees all the bytes,
    // so rows where the two differ show where the cut falls.
    QCOMPARE(IsCgatsFile(path), cgats);
    QCOMPARE(IsCgatsText(bytes), whole);
}

// The test class is declared in this file, so its moc output is included here for Q_OBJECT; no GUI
// application is created.
QTEST_GUILESS_MAIN(ExchangeCgatsTest)
#include "tst_exchange_cgats.moc"
