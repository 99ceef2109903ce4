// Munsell hue-angle tables and the Munsell to L*a*b* conversion.
#include "Munsell.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace hueloom;

namespace {

// The expected angles are built with the same constant so they match the conversion to single
// precision. Only hueCorrectionTurnsEveryHue uses the exact π, to wrap an angle difference.
constexpr double pi = 3.1415926; // the value the conversion uses

// Gap from |x| to the next single above it, e.g. 2^-23 ≈ 1.19e-7 at 1.
float Ulp(float x) {
    const float a = std::fabs(x);
    return std::nextafter(a, INFINITY) - a;
}

// Within n units in the last place of a single, or within an absolute floor near 0.
bool SingleClose(double actual, double expected, int n, double floor = 0) {
    const double diff = std::fabs(actual - expected);
    // The tolerance is n gaps at the larger of the two magnitudes. The optional floor covers
    // results near 0, where a relative gap is too tight.
    return diff <= n * double(Ulp(float(std::max(std::fabs(actual), std::fabs(expected))))) ||
           diff <= floor;
}

// The angle of one segment: start + slope·offset, held in single precision.
float Segment(float start, float slope, double offset) {
    // Computed in double and rounded once to single, mirroring how a table segment's angle is
    // expected to be held.
    return float(double(slope) * offset + double(start));
}

} // namespace

// Tests the hue-angle tables, MunsellHueAngle and MunsellToLab against expectations rebuilt from
// the table numbers and per-family chroma factor lines.
class TestMunsell : public QObject {
    Q_OBJECT

private slots:
    void tablesAreContinuous();
    void tablesCloseTheCircle();
    void hueAngle_data();
    void hueAngle();
    void toLab_data();
    void toLab();
    void redFigure();
    void hueCorrectionTurnsEveryHue();
    void neutral();
    void rewrittenTexts_data();
    void rewrittenTexts();
};

void TestMunsell::tablesAreContinuous() {
    // Both tables hold 41 entries. The loop below and the tests read entries 1 to 40.
    QCOMPARE(HueAngleStart.size(), std::size_t(41));
    QCOMPARE(HueAngleSlope.size(), std::size_t(41));
    // Every segment ends where the next begins, across family borders too; entry 39
    // runs past 100 and is carried into entry 40.
    for (int i = 1; i <= 39; ++i) {
        // Each segment spans 2.5 hue steps, so it ends at start + 2.5·slope and must meet the next
        // start within two single steps.
        const double end = double(HueAngleStart[i]) + 2.5 * double(HueAngleSlope[i]);
        // Angles are in percent of a turn, so the start of entry 40 is compared after adding the
        // 100 that entry 39 runs past.
        const double next = double(HueAngleStart[i + 1]) + (i == 39 ? 100.0 : 0.0);
        QVERIFY2(SingleClose(end, next, 2),
                 qPrintable(QStringLiteral("segment %1 ends at %2, segment %3 starts at %4")
                                .arg(i)
                                .arg(end, 0, 'g', 10)
                                .arg(i + 1)
                                .arg(next, 0, 'g', 10)));
    }
}

void TestMunsell::tablesCloseTheCircle() {
    // Entry 39 ends at 100.5335786, one full turn above the start of entry 40. Entry 40 in turn
    // ends at the start of entry 1.
    const double end39 = double(HueAngleStart[39]) + 2.5 * double(HueAngleSlope[39]);
    QVERIFY(SingleClose(end39, 100.5335786, 2));
    QCOMPARE(HueAngleStart[40], 0.5335786f);
    const double end40 = double(HueAngleStart[40]) + 2.5 * double(HueAngleSlope[40]);
    QVERIFY(SingleClose(end40, HueAngleStart[1], 2));
    QCOMPARE(HueAngleStart[1], 2.941463f);
    // 10RP and the first R angle coincide exactly through the angle function.
    QCOMPARE(MunsellHueAngle(10, 10), HueAngleStart[1]);
}

void TestMunsell::hueAngle_data() {
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("family");
    QTest::addColumn<double>("expected");
    // The family column is a number; the row names show 1 = R, 3 = Y, 5 = G, 7 = B, 9 = P and 10 =
    // RP.
    QTest::addColumn<double>("tolerance"); // half a unit of the last digit given

    QTest::newRow("5Y") << 5.0 << 3 << 26.2325 << 5e-6;
    QTest::newRow("5G") << 5.0 << 5 << 45.80827 << 5e-6;
    QTest::newRow("5B") << 5.0 << 7 << 64.45512 << 5e-6;
    QTest::newRow("5P") << 5.0 << 9 << 88.02499 << 5e-6;
    QTest::newRow("10RP") << 10.0 << 10 << 2.941463 << 5e-7;
    QTest::newRow("5R") << 5.0 << 1 << 7.686584 << 5e-7;
    // Hue 2.5 closes segment 1 at 5.165074, while 2.6 starts segment 2: its start 5.1650743 plus
    // 0.1 of its slope.
    QTest::newRow("2.5R ends segment 1") << 2.5 << 1 << 5.165074 << 5e-7;
    QTest::newRow("2.6R in segment 2") << 2.6 << 1 << 5.1650743 + 0.1 * 1.0086038 << 5e-7;
    // 7.5RP lands past 100 and is returned as is, not reduced into 0–100.
    QTest::newRow("7.5RP not reduced") << 7.5 << 10 << 100.5336 << 5e-5;
    // The smallest positive R hue gives the 10RP angle. Hue 0, a negative hue or one above 10 give
    // 0 exactly, hence the zero tolerance.
    QTest::newRow("smallest positive") << 1e-9 << 1 << 2.941463 << 5e-7;
    QTest::newRow("0") << 0.0 << 1 << 0.0 << 0.0;
    QTest::newRow("negative") << -2.5 << 4 << 0.0 << 0.0;
    QTest::newRow("above 10") << 10.01 << 2 << 0.0 << 0.0;
    QTest::newRow("far above 10") << 1e300 << 2 << 0.0 << 0.0;
}

void TestMunsell::hueAngle() {
    QFETCH(double, h);
    QFETCH(int, family);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const float angle = MunsellHueAngle(h, family);
    // The single result is compared in double against the expected figure.
    QVERIFY2(std::fabs(angle - expected) <= tolerance, qPrintable(QString::number(angle, 'g', 10)));
}

void TestMunsell::toLab_data() {
    QTest::addColumn<QString>("hue");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<QString>("chromaText");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("chroma");
    QTest::addColumn<float>("hueCorrection");
    QTest::addColumn<float>("angle");   // percent of a turn, from the tables
    // The chroma factor is a linear line in the hue number for each family, with P, PB and RP
    // switching lines past 2.5 as the row names say.
    QTest::addColumn<double>("factor"); // CIE chroma of Munsell chroma 12

    const auto row = [](const char* name, const QString& hue, float v, float c, float hc,
                        float angle, double factor) {
        // Value and chroma texts are made from the same floats, so the text read and the
        // expectation agree.
        QTest::newRow(name) << hue << QString::number(v) << QString::number(c) << v << c << hc
                            << angle << factor;
    };
    // 5R lies 2.5 into the second R segment, and its factor is 53.3672254 + 5·1.224318033 ≈
    // 59.4888.
    const float r5 = Segment(5.1650743f, 1.0086038f, 2.5);
    const double fR5 = 53.3672254 + 1.224318033 * 5;
    row("5R 4/14", "5R", 4, 14, 0, r5, fR5);
    row("5R 4/14 hue +10", "5R", 4, 14, 10, r5, fR5);
    row("5R 4/14 hue -10", "5R", 4, 14, -10, r5, fR5);
    row("5R 4/14 hue 2.5", "5R", 4, 14, 2.5f, r5, fR5);
    row("5R 5.5/0.5", "5R", 5.5f, 0.5f, 0, r5, fR5);
    row("1YR", "1YR", 6, 8, 0, Segment(13.255721f, 1.0529461f, 1), 65.61040573 + 1.417801043 * 1);
    row("3Y", "3Y", 8, 10, 0, Segment(23.650011f, 1.0329952f, 0.5), 79.78841616 + 2.056118746 * 3);
    row("6GY", "6GY", 7, 9, 0, Segment(30.966543f, 1.5767004f, 1), 100.3496036 - 2.51374061 * 6);
    row("8G", "8G", 5, 6, 0, Segment(47.364902f, 0.5763676f, 0.5), 75.21219756 - 1.07096292 * 8);
    row("10BG", "10BG", 5, 6, 0, Segment(55.09935f, 1.092993f, 2.5), 64.50256836 - 0.78436955 * 10);
    row("0.5B", "0.5B", 4, 7, 0, Segment(57.831833f, 1.1260796f, 0.5),
        56.65887287 - 0.80795032 * 0.5);
    row("2.5PB first formula", "2.5PB", 5, 12, 0, Segment(70.4322f, 1.3763444f, 2.5),
        48.5793697 - 0.1500252 * 2.5);
    // Just past 2.5 in PB, the second segment (offset 0.1) and the second factor line apply
    // together.
    row("2.6PB second formula", "2.6PB", 5, 12, 0, Segment(73.87306f, 1.1091332f, 0.1),
        48.20430671 + 0.500483837 * 2.6);
    row("2.5P first formula", "2.5P", 5, 12, 0, Segment(83.824455f, 0.9392408f, 2.5),
        51.95793549 + 0.155155598 * 2.5);
    row("4P second formula", "4P", 5, 12, 0, Segment(86.172554f, 0.7409735f, 1.5),
        52.34582448 - 0.06568995 * 4);
    row("2.5RP first formula", "2.5RP", 5, 12, 0, Segment(92.53069f, 0.9828751f, 2.5),
        51.82577442 + 0.12127309 * 2.5);
    // 7.5RP's angle runs past 100, checking that the conversion does not reduce it.
    row("7.5RP past a full turn", "7.5RP", 5, 12, 0, Segment(98.18962f, 0.9375838f, 2.5),
        51.52259171 + 0.154145097 * 7.5);
    // 10RP uses the closing angle, while its factor still comes from the RP line at 10.
    row("10RP", "10RP", 6, 8, 0, 2.941463f, 51.52259171 + 0.154145097 * 10);
    // A hue number of 0 falls in no segment, yet the family's factor still applies.
    row("0R", "0R", 5, 12, 0, 0, 53.3672254);
    // Hue 11 is outside every segment, so the angle is 0, yet the R factor line is applied at 11.
    row("11R", "11R", 5, 12, 0, 0, 53.3672254 + 1.224318033 * 11);
    // An unknown or lower-case family has no factor, so a* and b* are expected near 0 and only the
    // floor in SingleClose holds.
    row("unknown family", "5X", 5, 12, 0, 0, 0);
    row("lower-case family", "5r", 5, 12, 0, 0, 0);
    QTest::newRow("full-width") << QString::fromUtf16(u"５Ｒ") << QString::fromUtf16(u"４")
                                << QString::fromUtf16(u"１４") << 4.0f << 14.0f << 0.0f << r5
                                << fR5;
}

void TestMunsell::toLab() {
    QFETCH(QString, hue);
    QFETCH(QString, valueText);
    QFETCH(QString, chromaText);
    QFETCH(float, value);
    QFETCH(float, chroma);
    QFETCH(float, hueCorrection);
    QFETCH(float, angle);
    QFETCH(double, factor);

    // Angle in percent of a turn to radians, plus 3.6° per hue-correction unit. For 5R with no
    // correction, θ = 2π·0.07686584 ≈ 0.48297.
    const double theta = pi * 2 * (double(angle) / 100 + double(hueCorrection) * 3.6 / 360);
    // The factor is the CIE chroma at Munsell chroma 12, scaled linearly. 5R 4/14 gives
    // 14·59.4888/12 ≈ 69.40.
    const double cieChroma = double(chroma) * factor / 12;

    const MunsellLab lab = MunsellToLab({hue, valueText, chromaText}, hueCorrection);
    // L* is exactly ten times the Munsell value.
    QCOMPARE(lab.values.V1, float(10.0 * double(value)));
    QVERIFY2(SingleClose(lab.values.V2, cieChroma * std::cos(theta), 2, 1e-5),
             qPrintable(QString::number(lab.values.V2, 'g', 9)));
    QVERIFY2(SingleClose(lab.values.V3, cieChroma * std::sin(theta), 2, 1e-5),
             qPrintable(QString::number(lab.values.V3, 'g', 9)));
}

void TestMunsell::redFigure() {
    // From the numbers above: 69.40·cos 0.48297 ≈ 61.47 and 69.40·sin 0.48297 ≈ 32.23.
    const MunsellLab lab = MunsellToLab({"5R", "4", "14"}, 0);
    QCOMPARE(lab.values.V1, 40.0f);
    QVERIFY(std::fabs(lab.values.V2 - 61.47) < 0.005);
    QVERIFY(std::fabs(lab.values.V3 - 32.23) < 0.005);
    QCOMPARE(lab.munsell.MunsellFamily, QStringLiteral("R"));
    QCOMPARE(lab.munsell.MunsellValue, 4.0f);
    QCOMPARE(lab.munsell.MunsellChroma, 14.0f);
    QCOMPARE(lab.hueNumber, 5.0);
}

void TestMunsell::hueCorrectionTurnsEveryHue() {
    // Ten correction units make 36°, expressed with the same truncated π as the conversion.
    const double turn = 2 * pi * 36 / 360;
    for (const char* hue : {"5R", "2.5YR", "7.5GY", "5BG", "10PB", "7.5RP", "10RP"}) {
        const MunsellLab plain = MunsellToLab({hue, "5", "10"}, 0);
        const MunsellLab turned = MunsellToLab({hue, "5", "10"}, 10);
        QCOMPARE(turned.values.V1, plain.values.V1);
        const double c0 = std::hypot(plain.values.V2, plain.values.V3);
        const double c1 = std::hypot(turned.values.V2, turned.values.V3);
        // The correction must keep chroma, and (row 460) lightness, unchanged.
        QVERIFY2(std::fabs(c1 - c0) < 1e-4, hue);
        double delta = std::atan2(turned.values.V3, turned.values.V2) -
                       std::atan2(plain.values.V3, plain.values.V2);
        // Wraps the angle difference into [−π, π], so hues whose angle crosses the full turn, such
        // as 7.5RP, compare correctly.
        delta = std::remainder(delta, 2 * std::numbers::pi);
        QVERIFY2(std::fabs(delta - turn) < 1e-5, qPrintable(QString::number(delta, 'g', 10)));
    }
}

void TestMunsell::neutral() {
    for (const char* chroma : {"", "7", "abc"}) {
        // N ignores both the chroma text and the hue correction: L* = 10·5, a* = b* = 0, and the
        // chroma text comes back empty.
        const MunsellLab lab = MunsellToLab({"N", "5", chroma}, 10);
        QCOMPARE(lab.values, (EntryValues{50, 0, 0}));
        QCOMPARE(lab.texts[0], QStringLiteral("N"));
        QCOMPARE(lab.texts[1], QStringLiteral("5"));
        QVERIFY(lab.texts[2].isEmpty());
        QCOMPARE(lab.munsell.MunsellFamily, QStringLiteral("N"));
    }
}

// Texts rewritten by MunsellToLab alone, with no check first: texts the check would refuse still
// convert.
void TestMunsell::rewrittenTexts_data() {
    QTest::addColumn<QString>("hue");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("chroma");
    QTest::addColumn<QString>("hueText");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<QString>("chromaText");
    QTest::addColumn<QString>("family");

    QTest::newRow("unchanged") << "5R"
                               << "4"
                               << "14"
                               << "5R"
                               << "4"
                               << "14"
                               << "R";
    QTest::newRow("5.0 and .5") << "5R"
                                << "5.0"
                                << ".5"
                                << "5R"
                                << "5"
                                << "0.5"
                                << "R";
    QTest::newRow("2.50YR") << "2.50YR"
                            << "5"
                            << "5"
                            << "2.5YR"
                            << "5"
                            << "5"
                            << "YR";
    QTest::newRow("full-width") << QString::fromUtf16(u"２．５ＰＢ") << QString::fromUtf16(u"４")
                                << QString::fromUtf16(u"１０") << "2.5PB"
                                << "4"
                                << "10"
                                << "PB";
    QTest::newRow("letters in value") << "5R"
                                      << "5abc"
                                      << "1 2"
                                      << "5R"
                                      << "5"
                                      << "12"
                                      << "R";
    // Without a check first any text passes: the family is all that follows the number.
    QTest::newRow("family first") << "R5"
                                  << "4"
                                  << "10"
                                  << "0R5"
                                  << "4"
                                  << "10"
                                  << "R5";
    QTest::newRow("unknown family") << "5X"
                                    << "4"
                                    << "10"
                                    << "5X"
                                    << "4"
                                    << "10"
                                    << "X";
    QTest::newRow("no family") << "5"
                               << "4"
                               << "10"
                               << "5"
                               << "4"
                               << "10"
                               << "";
    // Empty texts come back as "0", with an empty family.
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "0"
                           << "0"
                           << "0"
                           << "";
}

void TestMunsell::rewrittenTexts() {
    QFETCH(QString, hue);
    QFETCH(QString, value);
    QFETCH(QString, chroma);
    QFETCH(QString, hueText);
    QFETCH(QString, valueText);
    QFETCH(QString, chromaText);
    QFETCH(QString, family);

    const MunsellLab lab = MunsellToLab({hue, value, chroma}, 0);
    QCOMPARE(lab.texts[0], hueText);
    QCOMPARE(lab.texts[1], valueText);
    QCOMPARE(lab.texts[2], chromaText);
    QCOMPARE(lab.munsell.MunsellFamily, family);
}

QTEST_APPLESS_MAIN(TestMunsell)
#include "tst_munsell.moc"
