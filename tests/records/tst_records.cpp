// The colour record, the record list and the texts built from them.
#include "ColorRecord.h"
#include "EntryTexts.h"
#include "ListLines.h"
#include "RecordList.h"
#include "ViewSettings.h"

#include <QTest>

#include "Fixtures.h"
#include "Records.h"

using namespace hueloom;
using namespace hueloom::test;

// LeadMark values go through QTest data columns and QFETCH, which need the type registered as a
// metatype.
Q_DECLARE_METATYPE(hueloom::LeadMark)

namespace {

// Only the item text varies between these entries; the XYZ values are fixed.
ColorRecord Named(const QString& item) {
    return Entry(SystemXYZ, "1", "2", "3", item);
}

// The display colour is filled in the way the record code reads it. Each channel becomes two
// upper-case hex digits, zero-padded, so 10 gives "0A".
DisplayRgb Rgb(std::int16_t r, std::int16_t g, std::int16_t b) {
    DisplayRgb rgb;
    rgb.R = r;
    rgb.G = g;
    rgb.B = b;
    const auto hex = [](int v) {
        return QString::number(v, 16).toUpper().rightJustified(2, u'0');
    };
    rgb.HexR = hex(r);
    rgb.HexG = hex(g);
    rgb.HexB = hex(b);
    rgb.HexText = rgb.HexR + rgb.HexG + rgb.HexB;
    // The colour value text is "&h" followed by blue, green and red, in that order. For 190, 0, 50
    // it is "&h3200BE".
    rgb.ColorValueText = QStringLiteral("&h") + rgb.HexB + rgb.HexG + rgb.HexR;
    return rgb;
}

} // namespace

class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void spacedNumberText_data();
    void spacedNumberText();
    void spacedNumberTextSingleKeepsSevenDigits();
    void fixedText_data();
    void fixedText();
    void fixedTextReassignClearsTail();
    void shownItemText_data();
    void shownItemText();
    void leadingText_data();
    void leadingText();
    void valueSummaryLine_data();
    void valueSummaryLine();
    void itemListLine_data();
    void itemListLine();
    void recordListIsOneBased();
    void recordListInsertAt();
    void recordListRemoveAtKeepsSlot();
    void recordListCountIsWhatIsSet();
    void storeEntryFromScreen();
    void valueCopyText_data();
    void valueCopyText();
};

void TestRecords::spacedNumberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // A value that is not negative gets one leading blank, which a minus sign replaces when there
    // is one.
    QTest::newRow("whole") << 5.0 << " 5";
    QTest::newRow("zero") << 0.0 << " 0";
    // There is no leading zero before the point: 0.5 gives " .5".
    QTest::newRow("half, no leading zero") << 0.5 << " .5";
    QTest::newRow("negative: sign in the blank's place") << -2.5 << "-2.5";
    QTest::newRow("negative whole") << -3.0 << "-3";
    QTest::newRow("hundred") << 100.0 << " 100";
    QTest::newRow("decimals") << 41.24 << " 41.24";
}

void TestRecords::spacedNumberText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(SpacedNumberText(value), text);
    // The float overload must give the same text as the double one for every row.
    QCOMPARE(SpacedNumberText(float(value)), text);
}

void TestRecords::spacedNumberTextSingleKeepsSevenDigits() {
    // The value copy writes single-precision values: 0.1f must not show its binary tail.
    QCOMPARE(SpacedNumberText(0.1f), " .1");
    QCOMPARE(SpacedNumberText(1.93f), " 1.93");
    QCOMPARE(SpacedNumberText(255), " 255");
    QCOMPARE(SpacedNumberText(0), " 0");
}

void TestRecords::fixedText_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    // FixedText<10> pads with blanks to ten characters.
    QTest::newRow("padded") << "5R"
                            << "5R" + Blanks(8);
    QTest::newRow("exact") << "1234567890"
                           << "1234567890";
    // An eleventh character is dropped.
    QTest::newRow("tail cut") << "12345678901"
                              << "1234567890";
    QTest::newRow("empty") << "" << Blanks(10);
    // Each of these Japanese characters is one UTF-16 unit, so each counts as one of the ten
    // characters.
    QTest::newRow("Japanese counts one each") << "夕焼け"
                                              << "夕焼け" + Blanks(7);
    QTest::newRow("Japanese cut") << "あいうえおかきくけこさ"
                                  << "あいうえおかきくけこ";
}

void TestRecords::fixedText() {
    QFETCH(QString, written);
    QFETCH(QString, read);
    const FixedText<10> text(written);
    QCOMPARE(text.str(), read);
    // Whatever was written, the text is always exactly ten characters long.
    QCOMPARE(text.str().size(), 10);
    FixedText<10> assigned;
    // A default FixedText holds ten blanks.
    QCOMPARE(assigned.str(), Blanks(10));
    assigned = written;
    QCOMPARE(QString(assigned), read);
}

void TestRecords::fixedTextReassignClearsTail() {
    FixedText<10> text(QStringLiteral("1234567890"));
    // Assigning a shorter text blanks the rest of the field; none of the old "34567890" remains.
    text = QStringLiteral("12");
    QCOMPARE(text.str(), "12" + Blanks(8));
}

void TestRecords::shownItemText_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Japanese") << "夕焼けの空"
                              << "夕焼けの空";
    QTest::newRow("single blanks kept") << "a b c"
                                        << "a b c";
    // The shown text is everything before the first pair of blanks.
    QTest::newRow("two blanks inside") << "赤  見本"
                                       << "赤";
    QTest::newRow("79 characters") << QString(79, u'x') << QString(79, u'x');
    // The item field holds 81 characters. With 80 x's only one fill blank follows, which is no
    // pair, so nothing is shown. With 79 x's two blanks follow and the x's are shown.
    QTest::newRow("80 characters: one fill blank is no pair") << QString(80, u'x') << "";
    QTest::newRow("81 characters, no pair") << QString(81, u'x') << "";
    QTest::newRow("empty") << ""
                           << "";
    // A pair at the very start leaves nothing before it.
    QTest::newRow("leading pair") << "  x"
                                  << "";
}

void TestRecords::shownItemText() {
    QFETCH(QString, item);
    QFETCH(QString, shown);
    // Named stores `item` in a record's item field, which is padded with blanks.
    QCOMPARE(ShownItemText(Named(item)), shown);
}

void TestRecords::leadingText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<LeadMark>("mark");
    QTest::addColumn<QString>("leading");
    // OneBlank takes the text up to its first blank, and TwoBlanks up to its first pair of blanks.
    QTest::newRow("one blank") << "5R        " << LeadMark::OneBlank << "5R";
    QTest::newRow("two blanks") << "10YR      " << LeadMark::TwoBlanks << "10YR";
    // The inner blank in "5 R" ends the text under OneBlank, while TwoBlanks keeps "5 R".
    QTest::newRow("inner blank, one-blank mark") << "5 R       " << LeadMark::OneBlank << "5";
    QTest::newRow("inner blank, two-blank mark") << "5 R       " << LeadMark::TwoBlanks << "5 R";
    // No mark at all: the whole text.
    QTest::newRow("ten characters, one-blank mark")
        << "1234567890" << LeadMark::OneBlank << "1234567890";
    QTest::newRow("ten characters, two-blank mark")
        << "1234567890" << LeadMark::TwoBlanks << "1234567890";
    // A single trailing blank is no pair, so the whole text comes back, blank included.
    QTest::newRow("single trailing blank, two-blank mark")
        << "123456789 " << LeadMark::TwoBlanks << "123456789 ";
    QTest::newRow("empty") << "" << LeadMark::OneBlank << "";
}

void TestRecords::leadingText() {
    QFETCH(QString, text);
    QFETCH(LeadMark, mark);
    QFETCH(QString, leading);
    QCOMPARE(LeadingText(text, mark), leading);
}

void TestRecords::valueSummaryLine_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("v1");
    QTest::addColumn<QString>("v2");
    QTest::addColumn<QString>("v3");
    QTest::addColumn<LeadMark>("mark");
    QTest::addColumn<QString>("line");
    const auto one = LeadMark::OneBlank;
    const auto two = LeadMark::TwoBlanks;
    // Systems are given by number, as the row names show: 1 XYZ, 2 xyY, 3 L*a*b*, 4 Munsell, 5
    // RGB.
    QTest::newRow("XYZ") << 1 << 1 << "41.24"
                         << "21.26"
                         << "1.93" << one << "1. X= 41.24 Y= 21.26 Z= 1.93";
    // The line starts with the number and a dot. Each value is then re-read as a number and
    // written spaced, so ".3127" becomes " .3127".
    QTest::newRow("xyY") << 12 << 2 << ".3127"
                         << ".329"
                         << "100" << one << "12. x= .3127 y= .329 Y= 100";
    // "0.5" comes out as " .5", and "-20" puts its sign in the blank's place after "a*=".
    QTest::newRow("Lab") << 1 << 3 << "50"
                         << "-20"
                         << "0.5" << one << "1. L*= 50 a*=-20 b*= .5";
    // The Munsell hue is kept as text, cut by the lead mark, not read as a number.
    QTest::newRow("Munsell") << 3 << 4 << "5R"
                             << "4"
                             << "14" << one << "3. H=5R V= 4 C= 14";
    // The first RGB value follows "R=" as stored text with no blank, while G and B are spaced
    // numbers.
    QTest::newRow("RGB: first value as stored") << 4 << 5 << "255"
                                                << "128"
                                                << "0" << one << "4. R=255 G= 128 B= 0";
    // Leading blanks in a stored value do not stop it being read as the number 7.
    QTest::newRow("leading blanks read as a number") << 2 << 1 << "  7"
                                                     << "0"
                                                     << "0" << one << "2. X= 7 Y= 0 Z= 0";
    QTest::newRow("Munsell after an append") << 5 << 4 << "10YR"
                                             << "8.5"
                                             << "2" << two << "5. H=10YR V= 8.5 C= 2";
    // The lead mark decides whether the hue text stops at the inner blank, giving "5", or at a
    // pair of blanks, giving "5 R".
    QTest::newRow("inner blank, one-blank mark") << 6 << 4 << "5 R"
                                                 << "4"
                                                 << "14" << one << "6. H=5 V= 4 C= 14";
    QTest::newRow("inner blank, two-blank mark") << 6 << 4 << "5 R"
                                                 << "4"
                                                 << "14" << two << "6. H=5 R V= 4 C= 14";
    QTest::newRow("ten characters, no blank") << 7 << 5 << "1234567890"
                                              << "1"
                                              << "2" << one << "7. R=1234567890 G= 1 B= 2";
    // A code from elsewhere: the code in brackets and the bare values.
    QTest::newRow("system 9") << 8 << 9 << "1"
                              << "-2"
                              << "3" << one << "8. (9) 1 -2 3";
    QTest::newRow("system 0") << 9 << 0 << "1"
                              << "2"
                              << "3" << one << "9. (0) 1 2 3";
    // Empty value texts read as 0.
    QTest::newRow("system -1") << 10 << -1 << ""
                               << ""
                               << "" << two << "10. (-1) 0 0 0";
}

void TestRecords::valueSummaryLine() {
    QFETCH(int, number);
    QFETCH(int, system);
    QFETCH(QString, v1);
    QFETCH(QString, v2);
    QFETCH(QString, v3);
    QFETCH(LeadMark, mark);
    QFETCH(QString, line);
    QCOMPARE(ValueSummaryLine(number, Entry(ColorSystem(system), v1, v2, v3), mark), line);
}

void TestRecords::itemListLine_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("line");
    QTest::newRow("Japanese") << 7 << "夕焼けの空"
                              << "7.夕焼けの空";
    QTest::newRow("two blanks inside") << 1 << "赤  見本"
                                       << "1.赤";
    // No pair of blanks in the field means an empty shown item, leaving just "3.".
    QTest::newRow("no pair of blanks") << 3 << QString(81, u'x') << "3.";
    // 32000 is the record capacity, so the largest number fits in the prefix.
    QTest::newRow("empty") << 32000 << ""
                           << "32000.";
}

void TestRecords::itemListLine() {
    QFETCH(int, number);
    QFETCH(QString, item);
    QFETCH(QString, line);
    QCOMPARE(ItemListLine(number, Named(item)), line);
}

void TestRecords::recordListIsOneBased() {
    QCOMPARE(RecordCapacity, 32000);
    RecordList list;
    QCOMPARE(list.RecordCount(), 0);
    QVERIFY(list.Entries().empty());
    // Records are addressed 1 to RecordCount(); this test never uses index 0.
    list.SetRecordCount(2);
    list[1] = Named("A");
    list[2] = Named("B");
    // Entries() returns the records from 1 to the count, in order.
    const std::vector<ColorRecord> entries = list.Entries();
    QCOMPARE(entries.size(), 2u);
    QCOMPARE(ShownItemText(entries[0]), "A");
    QCOMPARE(ShownItemText(entries[1]), "B");
}

void TestRecords::recordListInsertAt() {
    RecordList list;
    list.SetRecordCount(3);
    list[1] = Named("A");
    list[2] = Named("B");
    list[3] = Named("C");
    // InsertAt(2) moves records 2 and 3 up to 3 and 4 and raises the count. The opened slot still
    // holds its old record, as the final list, with "A" twice after InsertAt(1), shows.
    list.InsertAt(2);
    QCOMPARE(list.RecordCount(), 4);
    QCOMPARE(ShownItemText(list[1]), "A");
    QCOMPARE(ShownItemText(list[3]), "B");
    QCOMPARE(ShownItemText(list[4]), "C");
    list[2] = Named("new");
    // At count + 1 nothing moves: an append.
    list.InsertAt(5);
    QCOMPARE(list.RecordCount(), 5);
    list[5] = Named("end");
    list.InsertAt(1);
    QStringList items;
    for (const ColorRecord& r : list.Entries())
        items << ShownItemText(r);
    // Trace: after the first insert the list is A, new, B, C; the append adds "end"; InsertAt(1)
    // repeats "A" at the front.
    QCOMPARE(items, (QStringList{"A", "A", "new", "B", "C", "end"}));
}

void TestRecords::recordListRemoveAtKeepsSlot() {
    RecordList list;
    list.SetRecordCount(3);
    list[1] = Named("A");
    list[2] = Named("B");
    list[3] = Named("C");
    // RemoveAt(2) moves record 3 down into slot 2 and lowers the count to 2.
    list.RemoveAt(2);
    QCOMPARE(list.RecordCount(), 2);
    QCOMPARE(ShownItemText(list[1]), "A");
    QCOMPARE(ShownItemText(list[2]), "C");
    // The list is not shrunk: the old last slot keeps its entry.
    QCOMPARE(ShownItemText(list[3]), "C");
    list.RemoveAt(2);
    list.RemoveAt(1);
    // Removing down to a count of 0 leaves Entries() empty.
    QCOMPARE(list.RecordCount(), 0);
    QVERIFY(list.Entries().empty());
}

void TestRecords::recordListCountIsWhatIsSet() {
    RecordList list;
    list.SetRecordCount(5);
    for (int n = 1; n <= 5; ++n)
        list[n] = Named(QString::number(n));
    // Lowering the count only hides the slots above it; it does not clear them.
    list.SetRecordCount(2);
    QCOMPARE(list.RecordCount(), 2);
    QCOMPARE(list.Entries().size(), 2u);
    // Slots above the count keep their old contents.
    list.SetRecordCount(5);
    QCOMPARE(ShownItemText(list[5]), "5");
    // A negative count is taken as 0.
    list.SetRecordCount(-1);
    QCOMPARE(list.RecordCount(), 0);
    // Raising the count to the full capacity is allowed. Slot 3 still holds "3", and the last slot
    // holds a default record.
    list.SetRecordCount(RecordCapacity);
    QCOMPARE(list.RecordCount(), RecordCapacity);
    QCOMPARE(ShownItemText(list[3]), "3");
    QCOMPARE(list[RecordCapacity], ColorRecord());
}

void TestRecords::storeEntryFromScreen() {
    ScreenEntry screen;
    // The 85-character item is cut to the 81-character field.
    screen.itemText = QString(85, u'y');
    // The 11-character value is cut to 10, and the empty one becomes ten blanks.
    screen.values = {"10YR", "12345678901", ""};
    ViewSettings view;
    view.ActiveSystem = SystemMunsell;
    view.Contrast = 12.5f;
    view.Brightness = -3.25f;
    view.HueCorrection = 1.5f;
    // The stored contrast is taken from Contrast; SettingsContrast of 99 must not reach the
    // record.
    view.SettingsContrast = 99; // not the one in force
    const ColorRecord r = StoreEntryFromScreen(screen, view, Rgb(190, 0, 50));
    QCOMPARE(r.ItemText.str(), QString(81, u'y'));
    QCOMPARE(r.System, SystemMunsell);
    QCOMPARE(r.Value1.str(), "10YR" + Blanks(6));
    QCOMPARE(r.Value2.str(), "1234567890");
    QCOMPARE(r.Value3.str(), Blanks(10));
    // The hex text comes from the display colour: 190, 0, 50 gives BE, 00, 32.
    QCOMPARE(r.HexText.str(), "BE0032");
    QCOMPARE(r.R, 190);
    QCOMPARE(r.G, 0);
    QCOMPARE(r.B, 50);
    QCOMPARE(r.Contrast, 12.5f);
    QCOMPARE(r.Brightness, -3.25f);
    QCOMPARE(r.HueCorrection, 1.5f);
    // Every stored record ends with CR LF.
    QCOMPARE(r.LineEnd.str(), "\r\n");

    screen.itemText = QStringLiteral("夕焼け");
    const ColorRecord short_ = StoreEntryFromScreen(screen, view, Rgb(190, 0, 50));
    // The 3-character item is padded with 78 blanks to 81, and the shown text drops them again.
    QCOMPARE(short_.ItemText.str(), "夕焼け" + Blanks(78));
    QCOMPARE(ShownItemText(short_), "夕焼け");
}

void TestRecords::valueCopyText_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("system");
    QTest::addColumn<float>("v1");
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("v3");
    QTest::addColumn<QString>("text");
    // The Munsell parts and the colour are the same in every row: each block shows only
    // what its system reads.
    QTest::newRow("XYZ with item") << 7 << "夕焼け" << 1 << 41.24f << 21.26f << 1.93f
                                   << "7.夕焼け\r\nX= 41.24\r\nY= 21.26\r\nZ= 1.93\r\n"
                                      "RGB=FF8000(R= 255, G= 128, B= 0)\r\n";
    // An empty item leaves out the item line altogether.
    QTest::newRow("no item line") << 7 << "" << 1 << 41.24f << 21.26f << 1.93f
                                  << "X= 41.24\r\nY= 21.26\r\nZ= 1.93\r\n"
                                     "RGB=FF8000(R= 255, G= 128, B= 0)\r\n";
    // Current number 0 gives no number, so the line starts with ".".
    QTest::newRow("current number 0") << 0 << "夕焼け" << 2 << 41.24f << 21.26f << 1.93f
                                      << ".夕焼け\r\nx= 41.24\r\ny= 21.26\r\nY= 1.93\r\n"
                                         "RGB=FF8000(R= 255, G= 128, B= 0)\r\n";
    // Unlike the list lines, the item is copied whole, blanks and "見本" included.
    QTest::newRow("item not cut at blanks") << 12 << "赤  見本" << 3 << 100.0f << -3.0f << 0.5f
                                            << "12.赤  見本\r\nL*= 100\r\na*=-3\r\n"
                                               "b*= .5\r\nRGB=FF8000(R= 255, G= 128, B= 0)\r\n";
    // Munsell ignores the three float values: H, V and C come from `source.munsell`, set the same
    // in every row.
    QTest::newRow("Munsell") << 3 << "" << 4 << 41.24f << 21.26f << 1.93f
                             << "H=5R\r\nV= 4\r\nC= 14\r\nRGB=FF8000(R= 255, G= 128, B= 0)\r\n";
    QTest::newRow("RGB") << 4 << "" << 5 << 255.0f << 128.0f << 0.0f
                         << "R= 255\r\nG= 128\r\nB= 0\r\n"
                            "RGB=FF8000(R= 255, G= 128, B= 0)\r\n";
    const QString item79(79, u'x');
    // A 79-character item is kept whole, with no trailing blanks added.
    QTest::newRow("79-character item") << 1 << item79 << 1 << 41.24f << 21.26f << 1.93f
                                       << "1." + item79 +
                                              "\r\nX= 41.24\r\nY= 21.26\r\nZ= 1.93\r\n"
                                              "RGB=FF8000(R= 255, G= 128, B= 0)\r\n";
}

void TestRecords::valueCopyText() {
    QFETCH(int, number);
    QFETCH(QString, item);
    QFETCH(int, system);
    QFETCH(float, v1);
    QFETCH(float, v2);
    QFETCH(float, v3);
    QFETCH(QString, text);
    ValueCopySource source;
    source.currentNumber = number;
    source.itemText = item;
    source.system = ColorSystem(system);
    source.values = {v1, v2, v3};
    source.munsell.MunsellHueText = QStringLiteral("5R");
    source.munsell.MunsellValue = 4;
    source.munsell.MunsellChroma = 14;
    // The closing RGB line is built from this one display colour in every row.
    source.rgb = Rgb(255, 128, 0);
    QCOMPARE(ValueCopyText(source), text);
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
