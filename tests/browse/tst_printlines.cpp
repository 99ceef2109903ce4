// The printed list without a printer: the header, the nine pieces of an entry line and the
// tab columns they are placed at.
#include "PrintLines.h"
#include "Records.h"

#include <QTest>

Q_DECLARE_METATYPE(hueloom::ColorRecord)

using namespace hueloom;

class PrintLinesTest : public QObject {
    Q_OBJECT
private slots:
    void header() {
        QCOMPARE(PrintHeaderText(QStringLiteral("/home/色/見本.hl")),
                 QStringLiteral("Document=/home/色/見本.hl"));
        QCOMPARE(PrintHeaderText({}), QStringLiteral("Document="));
    }

    void pieces_data() {
        QTest::addColumn<ColorRecord>("record");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("cut item, seven-character value, R 0 G 128 B 255")
            << test::StoredEntry(QStringLiteral("fourteen chars"), 1, QStringLiteral("41.2400"),
                                 QStringLiteral("21.26"), QStringLiteral("1.93"),
                                 QStringLiteral("0080FF"), 0, 128, 255)
            << 1
            << QStringList{QStringLiteral("     1 :fourteen c  "),
                           QStringLiteral(" :XYZ   "),
                           QStringLiteral(" :41.240"),
                           QStringLiteral(" :21.26 "),
                           QStringLiteral(" :1.93  "),
                           QStringLiteral(" :0080FF"),
                           QStringLiteral(" : 0"),
                           QStringLiteral(" : 128"),
                           QStringLiteral(" : 255")};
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
        const double charWidth = 7.5;
        const PrintLineLayout l =
            LayOutPrintLine([&](int i) { return widths[i] * charWidth; }, charWidth);
        for (int i = 0; i < PrintPieceCount; ++i) {
            QCOMPARE(l.pieces[std::size_t(i)].line, lines[i]);
            QCOMPARE(l.pieces[std::size_t(i)].x, columns[i] * charWidth);
        }
        QCOMPARE(l.lines, lineCount);
    }
};

QTEST_GUILESS_MAIN(PrintLinesTest)
#include "tst_printlines.moc"
