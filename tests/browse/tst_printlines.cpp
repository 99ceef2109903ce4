// The printed list without a printer: the header, the nine pieces of an entry line and the
// tab columns they are placed at.
#include "PrintLines.h"
#include "Records.h"

#include <QTest>

#include <limits>

// Lets ColorRecord be a QTest data column.
Q_DECLARE_METATYPE(hueloom::ColorRecord)

using namespace hueloom;

namespace {

// The pieces of entry 1 holding "fourteen chars", XYZ 41.2400 21.26 1.93, R 0 G 128 B 255.
const QStringList CutItemPieces = {QStringLiteral("     1 :fourteen c  "),
                                   QStringLiteral(" :XYZ   "),
                                   QStringLiteral(" :41.240"),
                                   QStringLiteral(" :21.26 "),
                                   QStringLiteral(" :1.93  "),
                                   QStringLiteral(" :0080FF"),
                                   QStringLiteral(" : 0"),
                                   QStringLiteral(" : 128"),
                                   QStringLiteral(" : 255")};

} // namespace

// Checks the printed texts and their placement with plain measuring functions, so neither a
// printer nor a font is needed.
class PrintLinesTest : public QObject {
    Q_OBJECT
private slots:
    void header() {
        QCOMPARE(PrintHeaderText(QStringLiteral("/home/色/見本.hl")),
                 QStringLiteral("Document=/home/色/見本.hl"));
        // An empty path still gives the "Document=" prefix.
        QCOMPARE(PrintHeaderText({}), QStringLiteral("Document="));
    }

    // The nine pieces are the number after five blanks followed by the item, the system name,
    // three value texts cut or padded to six characters, the stored hex text, then R, G and B each
    // after a blank that a minus sign replaces, B padded to six.
    void pieces_data() {
        QTest::addColumn<ColorRecord>("record");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("cut item, seven-character value, R 0 G 128 B 255")
            << test::StoredEntry(QStringLiteral("fourteen chars"), 1, QStringLiteral("41.2400"),
                                 QStringLiteral("21.26"), QStringLiteral("1.93"),
                                 QStringLiteral("0080FF"), 0, 128, 255)
            << 1 << CutItemPieces;
        // 32000 still follows the five blanks, and the five-character Japanese item is padded to
        // ten.
        QTest::newRow("padded Japanese item, Munsell, short last number")
            << test::StoredEntry(QStringLiteral("夕焼けの空"), 4, QStringLiteral("10YR"),
                                 QStringLiteral("4"), QStringLiteral("14"),
                                 QStringLiteral("BE0032"), 190, 0, 50)
            << 32000
            << QStringList{QStringLiteral("     32000 :夕焼けの空     "),
                           QStringLiteral(" :HVC"),
                           QStringLiteral(" :10YR  "),
                           QStringLiteral(" :4     "),
                           QStringLiteral(" :14    "),
                           QStringLiteral(" :BE0032"),
                           QStringLiteral(" : 190"),
                           QStringLiteral(" : 0"),
                           QStringLiteral(" : 50 ")};
        // At exactly ten characters the item gets no padding and the piece ends with it.
        QTest::newRow("item shown up to its two blanks, exactly ten characters")
            << test::StoredEntry(QStringLiteral("0123456789  rest"), 3, QStringLiteral("50"),
                                 QStringLiteral("-20"), QStringLiteral(".5"),
                                 QStringLiteral("808080"), 128, 128, 128)
            << 12
            << QStringList{QStringLiteral("     12 :0123456789"),
                           QStringLiteral(" :L*a*b*"),
                           QStringLiteral(" :50    "),
                           QStringLiteral(" :-20   "),
                           QStringLiteral(" :.5    "),
                           QStringLiteral(" :808080"),
                           QStringLiteral(" : 128"),
                           QStringLiteral(" : 128"),
                           QStringLiteral(" : 128")};
        // System 7 names no system, leaving just " :", and the red of −1 takes the minus sign in
        // place of the blank.
        QTest::newRow("xyY and RGB names, a system from elsewhere has none")
            << test::StoredEntry(QStringLiteral("x"), 7, QStringLiteral("1"), QStringLiteral("2"),
                                 QStringLiteral("3"), QStringLiteral("000000"), -1, 0, 0)
            << 2
            << QStringList{QStringLiteral("     2 :x         "),
                           QStringLiteral(" :"),
                           QStringLiteral(" :1     "),
                           QStringLiteral(" :2     "),
                           QStringLiteral(" :3     "),
                           QStringLiteral(" :000000"),
                           QStringLiteral(" :-1"),
                           QStringLiteral(" : 0"),
                           QStringLiteral(" : 0  ")};
    }
    void pieces() {
        QFETCH(ColorRecord, record);
        QFETCH(int, number);
        QFETCH(QStringList, expected);
        const auto pieces = PrintPieces(number, record);
        QCOMPARE(QStringList(pieces.begin(), pieces.end()), expected);
    }

    // Systems 1 to 5 print as XYZ, xyY, L*a*b*, HVC and RGB; the first three are padded to six
    // characters, HVC and RGB are not.
    void systemNames() {
        const QStringList names = {QStringLiteral(" :XYZ   "), QStringLiteral(" :xyY   "),
                                   QStringLiteral(" :L*a*b*"), QStringLiteral(" :HVC"),
                                   QStringLiteral(" :RGB")};
        for (int system = 1; system <= 5; ++system) {
            const ColorRecord r = test::StoredEntry(
                QStringLiteral("a"), std::int16_t(system), QStringLiteral("1"), QStringLiteral("2"),
                QStringLiteral("3"), QStringLiteral("010203"), 1, 2, 3);
            QCOMPARE(PrintPieces(1, r)[1], names[system - 1]);
        }
    }

    // Widths in characters of one width: every piece begins at its column, or on the next
    // line at that column when the one before ran past it.
    void layout_data() {
        // The columns, in characters, are 0, 20, 29, 39, 49, 59, 69, 76 and 83. A piece ending
        // exactly at the next column keeps that one on the line (20 = 20 in the second row); one
        // ending past it sends the next piece to a new line at the same column, and the later
        // pieces follow there. In the last row the item ends at 21 > 20, then the hex piece from
        // 59 ends at 70 > 69, so R, G and B go to a third line.
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("every piece fits")
            << QList<int>{18, 8, 8, 8, 8, 8, 5, 5, 6} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QList<int>{0, 20, 29, 39, 49, 59, 69, 76, 83} << 1;
        QTest::newRow("a piece ending exactly at the column stays on the line")
            << QList<int>{20, 9, 10, 10, 10, 10, 7, 7, 4} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QList<int>{0, 20, 29, 39, 49, 59, 69, 76, 83} << 1;
        QTest::newRow("a long item moves the rest down at column 21")
            << QList<int>{28, 8, 8, 8, 8, 8, 5, 5, 6} << QList<int>{0, 1, 1, 1, 1, 1, 1, 1, 1}
            << QList<int>{0, 20, 29, 39, 49, 59, 69, 76, 83} << 2;
        QTest::newRow("two pieces past their columns")
            << QList<int>{21, 8, 8, 8, 8, 11, 5, 5, 6} << QList<int>{0, 1, 1, 1, 1, 1, 2, 2, 2}
            << QList<int>{0, 20, 29, 39, 49, 59, 69, 76, 83} << 3;
    }
    void layout() {
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, lines);
        QFETCH(QList<int>, columns);
        QFETCH(int, lineCount);
        // Each character measures 7.5, so x must be the column times 7.5, and the infinite line
        // width means only the columns can start a new line.
        const double charWidth = 7.5;
        std::array<QString, PrintPieceCount> pieces;
        for (int i = 0; i < PrintPieceCount; ++i)
            pieces[std::size_t(i)] = QString(widths[i], u'x');
        const PrintLineLayout l = LayOutPrintLine(
            pieces, [&](const QString& text) { return double(text.size()) * charWidth; }, charWidth,
            std::numeric_limits<double>::infinity());
        // Every piece yields exactly one placed text, in piece order.
        QCOMPARE(l.texts.size(), std::size_t(PrintPieceCount));
        for (int i = 0; i < PrintPieceCount; ++i) {
            QCOMPARE(l.texts[std::size_t(i)].piece, i);
            QCOMPARE(l.texts[std::size_t(i)].line, lines[i]);
            QCOMPARE(l.texts[std::size_t(i)].x, columns[i] * charWidth);
        }
        QCOMPARE(l.lines, lineCount);
    }

    // A line narrower than the columns, in characters of one width, drawn as the paper shows
    // it: whatever would pass the right edge goes on below at the type column (21) or the left
    // edge, and only blanks pass the edge.
    void narrowLine_data() {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<QStringList>("lines");
        // The same nine pieces as the first pieces row, now measured at one unit per character.
        const QStringList& entry = CutItemPieces;
        // The first line as far as it reaches: up to G, R or Value3.
        const QString toG = QStringLiteral("     1 :fourteen c   :XYZ     :41.240   :21.26    "
                                           ":1.93     :0080FF   : 0    : 128");
        // R ends at character 73 and the third value's visible text at 55, which gives these two
        // lengths.
        const QString toR = toG.left(73);
        const QString toValue3 = toG.left(55);
        // Pieces carried below are placed at the type column, 20, and their own leading blank puts
        // the colon at 21.
        const QString below = QString(21, u' ');
        // B runs from 83 to 89, so 89 is the narrowest width that keeps the line whole; at 88 only
        // B moves below.
        QTest::newRow("wide enough: one line")
            << entry << 89 << QStringList{toG + QStringLiteral("  : 255")};
        QTest::newRow("the last piece goes on at the type column")
            << entry << 88 << QStringList{toG, below + QStringLiteral(": 255")};
        // At 78, G, which ends at 82, passes the edge, so G and B move down together and keep
        // their distance of seven, landing at 20 and 27.
        QTest::newRow("G and B go on together, seven columns apart")
            << entry << 78 << QStringList{toR, below + QStringLiteral(": 128  : 255")};
        // The third value's visible text ends at 55, inside 56, and only its trailing blanks pass
        // the edge; the hex piece from 59 goes below with everything after it.
        QTest::newRow("blanks at a piece's end may pass the edge")
            << entry << 56
            << QStringList{toValue3, below + QStringLiteral(":0080FF   : 0    : 128  : 255")};
        QStringList wideRed = entry;
        // A red of −32768 makes R eight wide, ending at 77, past G's column 76, so G moves down by
        // the tab rule and, like any piece carried below, starts at the type column rather than
        // its own.
        wideRed[6] = QStringLiteral(" :-32768");
        QTest::newRow("a piece its tab moved down goes on at the type column")
            << wideRed << 80
            << QStringList{toG.left(69) + QStringLiteral(" :-32768"),
                           below + QStringLiteral(": 128  : 255")};
        // At 25 only the number, item and type fit; the type column leaves no room, so what
        // follows starts at the left edge, keeping the column spacing (41.240 and 21.26 stay ten
        // apart).
        QTest::newRow("no room at the type column: the left edge")
            << entry << 25
            << QStringList{toG.left(25), QStringLiteral(" :41.240   :21.26"),
                           QStringLiteral(" :1.93     :0080FF   : 0"),
                           QStringLiteral(" : 128  : 255")};
        // At 16 the 20-wide first piece cannot fit anywhere, so its five leading blanks are
        // dropped and it prints as "1 :fourteen c".
        QTest::newRow("a piece too wide for the line loses its leading blanks")
            << entry << 16
            << QStringList{QStringLiteral("1 :fourteen c"),  QStringLiteral(" :XYZ"),
                           QStringLiteral(" :41.240"),       QStringLiteral(" :21.26    :1.93"),
                           QStringLiteral(" :0080FF   : 0"), QStringLiteral(" : 128  : 255")};
        // At 4, pieces are split inside, and no split puts a blank at the start of a line: "een "
        // keeps its blank and "c" begins the next line.
        QTest::newRow("pieces broken between characters, never before a blank")
            << entry << 4
            << QStringList{QStringLiteral("1 :f"), QStringLiteral("ourt"), QStringLiteral("een"),
                           QStringLiteral("c"),    QStringLiteral(":XYZ"), QStringLiteral(":41."),
                           QStringLiteral("240"),  QStringLiteral(":21."), QStringLiteral("26"),
                           QStringLiteral(":1.9"), QStringLiteral("3"),    QStringLiteral(":008"),
                           QStringLiteral("0FF"),  QStringLiteral(" : 0"), QStringLiteral(": 12"),
                           QStringLiteral("8"),    QStringLiteral(": 25"), QStringLiteral("5")};
    }
    void narrowLine() {
        QFETCH(QStringList, pieces);
        QFETCH(int, lineWidth);
        QFETCH(QStringList, lines);
        std::array<QString, PrintPieceCount> texts;
        std::copy(pieces.begin(), pieces.end(), texts.begin());
        const PrintLineLayout l = LayOutPrintLine(
            texts, [](const QString& text) { return double(text.size()); }, 1, lineWidth);
        // One empty string per laid-out line.
        QStringList paper(l.lines);
        for (const PlacedText& t : l.texts) {
            QString& line = paper[t.line];
            // line still holds the previous text's trailing blanks, so a text may not start inside
            // them either.
            QVERIFY2(t.x >= line.size(), "texts overlap");
            // Each placed text is the from..length slice of its piece, written at x after padding
            // the line with blanks.
            line = line.leftJustified(qsizetype(t.x)) +
                   texts[std::size_t(t.piece)].mid(t.from, t.length);
        }
        for (QString& line : paper) {
            // Trailing blanks are trimmed before the width check, which is why blanks may pass the
            // edge while no other character may.
            while (line.endsWith(u' '))
                line.chop(1);
            QVERIFY(line.size() <= lineWidth);
        }
        QCOMPARE(paper, lines);
    }
};

// QTEST_GUILESS_MAIN gives a QCoreApplication, enough because layout takes its measuring function
// as an argument.
QTEST_GUILESS_MAIN(PrintLinesTest)
#include "tst_printlines.moc"
