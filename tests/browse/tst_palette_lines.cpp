/*
 * Checks the palette window's calculations without any window: which entry each position shows,
 * how window height and scrolling follow the entry count, where swatches and labels lie in twips,
 * and the texts of a label and of a copied entry. PaletteSequence reads a SearchState and picks
 * the whole list or the results by its ResultsMode. The scrolling helpers take a scroll value
 * together with the count it must fit.
 */
#include "Palette.h"
#include "Records.h"

#include <QTest>

// Lets ColorRecord be a QTest data column.
Q_DECLARE_METATYPE(hueloom::ColorRecord)

using namespace hueloom;

namespace {

// Builds a state in results mode whose count matches its numbers; the sequence test then breaks
// that match on purpose.
SearchState Results(std::vector<std::int16_t> numbers) {
    SearchState s;
    s.ResultsMode = 1;
    s.ResultCount = std::int32_t(numbers.size());
    s.Results = std::move(numbers);
    return s;
}

} // namespace

class PaletteLinesTest : public QObject {
    Q_OBJECT
private slots:
    void sequence();
    void windowSize_data();
    void windowSize();
    void designGeometry();
    void scrollAndRelabelFirst_data();
    void scrollAndRelabelFirst();
    void labels_data();
    void labels();
    void copyText_data();
    void copyText();
};

void PaletteLinesTest::sequence() {
    // The whole list: position p is entry p.
    SearchState off = Results({2, 5, 9});
    off.ResultsMode = 0;
    // The second argument is the list's record count; with the mode off, the stored results are
    // ignored and positions outside 1 to 4 give 0.
    const PaletteSequence whole(off, 4);
    QVERIFY(!whole.results());
    QCOMPARE(whole.count(), 4);
    QCOMPARE(whole.EntryAt(1), 1);
    QCOMPARE(whole.EntryAt(4), 4);
    QCOMPARE(whole.EntryAt(5), 0);
    QCOMPARE(whole.EntryAt(0), 0);

    // The results: position p is the p-th result; a result past a shortened list is gone,
    // and a count larger than the list it counts reads nothing past that list.
    SearchState found = Results({2, 5, 9});
    const PaletteSequence results(found, 9);
    QVERIFY(results.results());
    QCOMPARE(results.count(), 3);
    QCOMPARE(results.EntryAt(2), 5);
    QCOMPARE(results.EntryAt(3), 9);
    QCOMPARE(results.EntryAt(4), 0);
    // Result 9 lies past a list of 8 entries, so position 3 gives 0.
    QCOMPARE(PaletteSequence(found, 8).EntryAt(3), 0);
    // A count of 7 over three stored numbers: position 4 gives 0 instead of a read past the
    // vector.
    found.ResultCount = 7;
    QCOMPARE(PaletteSequence(found, 9).EntryAt(4), 0);

    // Read afresh: the same sequence follows a change of the mode.
    found.ResultsMode = 0;
    // results was built on found and reads it on each call, so with the mode now off it counts the
    // list's 9 entries; the state must outlive the sequence.
    QCOMPARE(results.count(), 9);
    QCOMPARE(results.EntryAt(3), 3);
}

// The width stays 1812; the height grows with the count up to 10 entries, then stays at 6417 and a
// scroll bar appears whose maximum is count − 9, so 11 entries give 2 and 25 give 16.
void PaletteLinesTest::windowSize_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<int>("maximum");
    QTest::newRow("1") << 1 << 1017 << false << 0;
    QTest::newRow("3") << 3 << 2205 << false << 0;
    QTest::newRow("10") << 10 << 6417 << false << 0;
    QTest::newRow("11") << 11 << 6417 << true << 2;
    QTest::newRow("25") << 25 << 6417 << true << 16;
}

void PaletteLinesTest::windowSize() {
    QFETCH(int, count);
    QFETCH(int, height);
    QFETCH(bool, scrolls);
    QFETCH(int, maximum);
    QCOMPARE(PaletteWindowSize(count).width, 1812);
    QCOMPARE(PaletteWindowSize(count).height, height);
    QCOMPARE(PaletteScrolls(count), scrolls);
    if (scrolls)
        QCOMPARE(PaletteScrollMaximum(count), maximum);
}

// Label tops step by 600 twips, and each label but the last must end above the next swatch's top;
// for the first, 480 + 150 = 630 stays under 720.
void PaletteLinesTest::designGeometry() {
    const int tops[] = {120, 720, 1308, 1920, 2520, 3120, 3720, 4320, 4920, 5520};
    for (int k = 0; k < PaletteSwatches; ++k) {
        const PaletteRect swatch = PaletteSwatchTwips(k);
        const PaletteRect label = PaletteLabelTwips(k);
        QCOMPARE(swatch.top, tops[k]);
        QCOMPARE(label.top, 480 + 600 * k);
        QCOMPARE(swatch.left, 120);
        QCOMPARE(label.left, 120);
        QCOMPARE(swatch.width, 1452);
        QCOMPARE(swatch.height, 372);
        QCOMPARE(label.height, 150);
        // No label reaches the next swatch.
        if (k + 1 < PaletteSwatches)
            QVERIFY(label.top + label.height < PaletteSwatchTwips(k + 1).top);
    }
}

// When the list shrinks under the bar (20 entries allow a maximum of 11), PaletteScrollFirst gives
// 0 while relabelling still starts at value 16; without a bar, relabelling starts at 1 whatever
// the value.
void PaletteLinesTest::scrollAndRelabelFirst_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("scrollFirst");
    QTest::addColumn<int>("relabelFirst");
    QTest::newRow("11 at 2") << 2 << 11 << 2 << 2;
    QTest::newRow("25 at its maximum") << 16 << 25 << 16 << 16;
    QTest::newRow("list shortened under the bar") << 16 << 20 << 0 << 16;
    QTest::newRow("no scroll bar") << 5 << 10 << 0 << 1;
}

void PaletteLinesTest::scrollAndRelabelFirst() {
    QFETCH(int, value);
    QFETCH(int, count);
    QFETCH(int, scrollFirst);
    QFETCH(int, relabelFirst);
    QCOMPARE(PaletteScrollFirst(value, count), scrollFirst);
    QCOMPARE(PaletteRelabelFirst(value, count), relabelFirst);
}

// The item label is the number and the whole stored 81-character item field, blanks included; a
// decimal label writes each channel after a blank that a minus sign takes instead, so 0 128 255
// gives "7. 0 128 255" and −1 2 3 gives "12.-1 2 3".
void PaletteLinesTest::labels_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<ColorRecord>("record");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label");
    const ColorRecord twoWords = test::StoredEntry(QStringLiteral("赤  見本"), SystemRGB, "0",
                                                   "128", "255", "0080FF", 0, 128, 255);
    QTest::newRow("item: the whole field")
        << 7 << twoWords << int(LabelItem) << QStringLiteral("7.赤  見本") + QString(81 - 5, u' ');
    QTest::newRow("hex") << 7 << twoWords << int(LabelHex) << "7.0080FF";
    QTest::newRow("decimal") << 7 << twoWords << int(LabelDecimal) << "7. 0 128 255";
    QTest::newRow("decimal of a negative channel")
        << 12 << test::StoredEntry("", SystemRGB, "1", "2", "3", "010203", -1, 2, 3)
        << int(LabelDecimal) << "12.-1 2 3";
}

void PaletteLinesTest::labels() {
    QFETCH(int, number);
    QFETCH(ColorRecord, record);
    QFETCH(int, mode);
    QFETCH(QString, label);
    QCOMPARE(PaletteLabelText(number, record, mode), label);
}

// The number and line ending come from the caller; each value line shows its text ten characters
// wide, the item line only its first word, the RGB line the hex text with the channels in the
// sign-slot form, and system 9 gets no value lines.
void PaletteLinesTest::copyText_data() {
    QTest::addColumn<ColorRecord>("record");
    QTest::addColumn<QString>("text");
    QTest::newRow("XYZ: stored texts with their blanks")
        << test::StoredEntry(QStringLiteral("夕焼け"), SystemXYZ, "41.24", "21.26", "1.93",
                             "FF8000", 255, 128, 0)
        << "5.夕焼け\r\nX=41.24     \r\nY=21.26     \r\nZ=1.93      \r\n"
           "RGB=FF8000(R= 255, G= 128, B= 0)\r\n";
    QTest::newRow("xyY") << test::StoredEntry("", SystemXyY, ".3127", ".329", "100", "FFFFFF", 255,
                                              255, 255)
                         << "5.\r\nx=.3127     \r\ny=.329      \r\nY=100       \r\n"
                            "RGB=FFFFFF(R= 255, G= 255, B= 255)\r\n";
    QTest::newRow("L*a*b*: the first word only")
        << test::StoredEntry(QStringLiteral("赤  見本"), SystemLab, "50", "-20", ".5", "7F5E73",
                             127, 94, 115)
        << "5.赤\r\nL*=50        \r\na*=-20       \r\nb*=.5        \r\n"
           "RGB=7F5E73(R= 127, G= 94, B= 115)\r\n";
    QTest::newRow("Munsell: the stored hue text")
        << test::StoredEntry("", SystemMunsell, "10YR", "4", "14", "A0522D", 160, 82, 45)
        << "5.\r\nH=10YR      \r\nV=4         \r\nC=14        \r\n"
           "RGB=A0522D(R= 160, G= 82, B= 45)\r\n";
    QTest::newRow("RGB") << test::StoredEntry("", SystemRGB, "0", "128", "255", "0080FF", 0, 128,
                                              255)
                         << "5.\r\nR=0         \r\nG=128       \r\nB=255       \r\n"
                            "RGB=0080FF(R= 0, G= 128, B= 255)\r\n";
    QTest::newRow("a system from elsewhere: no value lines")
        << test::StoredEntry("", 9, "1", "2", "3", "010203", 1, 2, 3)
        << "5.\r\nRGB=010203(R= 1, G= 2, B= 3)\r\n";
}

void PaletteLinesTest::copyText() {
    QFETCH(ColorRecord, record);
    QFETCH(QString, text);
    QCOMPARE(PaletteCopyText(5, record, QStringLiteral("\r\n")), text);
}

QTEST_APPLESS_MAIN(PaletteLinesTest)
#include "tst_palette_lines.moc"
