// Colour differences: CIEDE2000 on the published test data, CIE 1976 and 1994 on pairs
// worked by hand, and the symmetry the formulas promise.
#include "ColorDifference.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace hueloom;

// Registers Lab so it can be used as a column type in the data tables.
Q_DECLARE_METATYPE(hueloom::Lab)

class ColorDifferenceTest : public QObject {
    Q_OBJECT
private slots:
    void deltaE2000_data();
    void deltaE2000();
    void deltaE76And94_data();
    void deltaE76And94();
    void symmetry();
    void components();
};

// Sharma, Wu and Dalal (2005), Table 1: all 34 pairs, among them the pairs either side of
// the hue-angle discontinuity (7–16).
void ColorDifferenceTest::deltaE2000_data() {
    QTest::addColumn<Lab>("first");
    QTest::addColumn<Lab>("second");
    QTest::addColumn<double>("expected");
    struct Pair {
        Lab first, second;
        double dE;
    };
    const Pair pairs[] = {
        {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
        {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
        {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
        {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
        {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
        {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
        {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
        {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
        {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
        {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
        {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
        {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
        {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    // Rows are numbered from 1 in table order, matching the pair numbers in the comment above.
    int n = 0;
    for (const Pair& p : pairs)
        QTest::addRow("pair %d", ++n) << p.first << p.second << p.dE;
}

void ColorDifferenceTest::deltaE2000() {
    QFETCH(Lab, first);
    QFETCH(Lab, second);
    QFETCH(double, expected);
    // The table gives four decimals, so the result is rounded to four places before the exact
    // comparison. Checking both orders also confirms that each published value is the same
    // whichever colour comes first.
    QCOMPARE(std::round(DeltaE2000(first, second) * 10000) / 10000, expected);
    QCOMPARE(std::round(DeltaE2000(second, first) * 10000) / 10000, expected);
}

void ColorDifferenceTest::deltaE76And94_data() {
    QTest::addColumn<Lab>("first");
    QTest::addColumn<Lab>("second");
    QTest::addColumn<double>("de76");
    QTest::addColumn<double>("de94");
    // A neutral reference weighs chroma and hue by 1.
    QTest::newRow("from grey") << Lab{50, 0, 0} << Lab{50, 3, 4} << 5.0 << 5.0;
    // Same chroma, a quarter turn: all of it hue, weighed by 1 + 0.015 C.
    QTest::newRow("hue only") << Lab{50, 10, 0} << Lab{50, 0, 10} << 14.1421 << 12.2975;
    // ΔE*ab is √(25 + 25 + 25) = 8.6603. With C1 = 36.0555, SC = 2.6225 and SH = 1.5408. Then ΔC =
    // −0.7002 and ΔH² = 49.51, which gives √(25 + 0.0713 + 20.854) = 6.7768, with the weights
    // taken from the first colour.
    QTest::newRow("all three") << Lab{60, 20, 30} << Lab{55, 25, 25} << 8.6603 << 6.7768;
}

void ColorDifferenceTest::deltaE76And94() {
    QFETCH(Lab, first);
    QFETCH(Lab, second);
    QFETCH(double, de76);
    QFETCH(double, de94);
    QCOMPARE(std::round(DeltaE76(first, second) * 10000) / 10000, de76);
    QCOMPARE(std::round(DeltaE94(first, second) * 10000) / 10000, de94);
}

void ColorDifferenceTest::symmetry() {
    // A fixed seed makes the 2000 pairs the same on every run, so a failure can be repeated. L
    // falls in [0, 100) and a and b in [−128, 128).
    QRandomGenerator random(20261215);
    auto any = [&random] {
        return Lab{random.bounded(100.0), random.bounded(256.0) - 128, random.bounded(256.0) - 128};
    };
    for (int i = 0; i < 2000; ++i) {
        const Lab p = any(), q = any();
        QCOMPARE(DeltaE76(p, q), DeltaE76(q, p));
        // ΔE2000 is only checked within 1e-9 to allow for floating-point rounding, while ΔE76 must
        // match exactly.
        QVERIFY(std::fabs(DeltaE2000(p, q) - DeltaE2000(q, p)) < 1e-9);
        // Identical colours must give exactly zero, not a small rounding residue.
        QCOMPARE(DeltaE2000(p, p), 0.0);
    }
}

void ColorDifferenceTest::components() {
    // ΔL, ΔC and ΔH add up to ΔE*ab, ΔH taking the sign of the turn.
    const LabDifference d = DifferenceOf({50, 10, 0}, {55, 0, 12});
    QCOMPARE(d.dL, 5.0);
    QCOMPARE(d.dC, 2.0);
    QVERIFY(d.dH > 0);
    QVERIFY(std::fabs(std::sqrt(d.dL * d.dL + d.dC * d.dC + d.dH * d.dH) -
                      DeltaE76({50, 10, 0}, {55, 0, 12})) < 1e-12);
    // Swapping the two colours reverses the turn, so ΔH changes sign.
    QVERIFY(DifferenceOf({50, 0, 12}, {55, 10, 0}).dH < 0);
}

// The full application object is created.
QTEST_MAIN(ColorDifferenceTest)
#include "tst_colordifference.moc"
