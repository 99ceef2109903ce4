// The display colour pipeline, checked against its worked figures and against an
// independent model of its formulas; and the check-then-display sequence with its messages.
#include "DisplayPipeline.h"
#include "EntryDisplay.h"

#include <QLocale>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace hueloom;

namespace {

// Kept identical to the pipeline's constant, so the model's hue turn agrees to within the margins
// used below.
constexpr double pi = 3.1415926; // the value the pipeline uses
// White reference of the L*a*b* model. The same figures are the "XYZ D65 white" row, which must
// display FFFFFF.
constexpr double Xn = 95.0444, Yn = 100, Zn = 108.9814;

// Auto picks the rule by the 0.008856 threshold; Cube and Linear force one rule, so lightnessRule
// can show that the two differ.
enum class LightnessRule { Auto, Cube, Linear };

// Independent recomputation of the display steps, keeping intermediate channels so tests can
// inspect them as well as the final 8-bit values.
struct Model {
    double r = 0, g = 0;
    float b = 0;             // blue is held in single precision throughout
    double linear[3]{};      // the matrix's channels, before anything cuts them
    double beforeClamp[3]{}; // the channels just before the clamp
    int R = 0, G = 0, B = 0;
    // Two upper-case hex digits per channel, in R, G, B order: 255, 128, 0 → "FF8000".
    QString hex() const {
        return QStringLiteral("%1%2%3")
            .arg(R, 2, 16, QLatin1Char('0'))
            .arg(G, 2, 16, QLatin1Char('0'))
            .arg(B, 2, 16, QLatin1Char('0'))
            .toUpper();
    }
};

// Aggregate order is gamma, contrast, brightness, hue, as in Settings{2.2f, 0, 50, 0}. Contrast
// and brightness are percentages.
struct Settings {
    float gamma = 2.2f;
    float contrast = 0;
    float brightness = 0;
    float hue = 0;
};

// a*, b* turned by the hue correction (3.6° a unit), the chroma kept.
void Rotate(double& a, double& b, float hue) {
    const double t = 3.6 * double(hue) * pi / 180;
    const double h = std::atan2(b, a) + t;
    const double c = std::sqrt(a * a + b * b);
    a = c * std::cos(h);
    b = c * std::sin(h);
}

// The display colour from tristimulus values (white Y = 1): matrix, gamma, contrast, brightness.
Model FromTristimulus(double X, double Y, double Z, const Settings& s) {
    Model m;
    m.r = 3.5064 * X - 1.74 * Y - 0.5441 * Z;
    m.g = -1.069 * X + 1.9777 * Y + 0.0352 * Z;
    // Blue is rounded to single here and after every later step, to mirror the pipeline.
    m.b = float(0.0563 * X - 0.197 * Y + 1.0511 * Z);
    m.linear[0] = m.r;
    m.linear[1] = m.g;
    m.linear[2] = m.b;
    // Negative channels are cut to 0 before the gamma, so pow never sees a negative base.
    m.r = m.r < 0 ? 0 : m.r;
    m.g = m.g < 0 ? 0 : m.g;
    m.b = m.b < 0 ? 0 : m.b;
    const double e = 1.0 / double(s.gamma);
    if (m.r > 0)
        m.r = std::pow(m.r, e);
    if (m.g > 0)
        m.g = std::pow(m.g, e);
    if (m.b > 0)
        m.b = float(std::pow(double(m.b), e));
    // Contrast acts only when all three channels differ pairwise; two equal channels skip it
    // entirely.
    if (m.r != m.g && m.g != m.b && m.r != m.b) {
        double sorted[3] = {m.r, m.g, double(m.b)};
        std::sort(sorted, sorted + 3, [](double x, double y) { return x > y; });
        // Sorting does not change the mean; only the mean is taken from it.
        const double mean = (sorted[0] + sorted[1] + sorted[2]) / 3;
        // Each channel moves by contrast percent of its distance from the mean. Contrast 50, a
        // channel of 0.6 and a mean of 0.4 give 0.7.
        m.r += s.contrast * (m.r - mean) / 100;
        m.g += s.contrast * (m.g - mean) / 100;
        m.b = float(m.b + s.contrast * (m.b - mean) / 100);
    }
    // Brightness adds half its percentage to every channel: 50 adds 0.25.
    m.r += 0.5 * s.brightness / 100;
    m.g += 0.5 * s.brightness / 100;
    m.b = float(m.b + 0.5 * s.brightness / 100);
    m.beforeClamp[0] = m.r;
    m.beforeClamp[1] = m.g;
    m.beforeClamp[2] = m.b;
    // Channels are clamped to [0, 1] only after all corrections.
    const auto clamp = [](double c) {
        return c > 1 ? 1.0 : (c < 0 ? 0.0 : c);
    };
    m.r = clamp(m.r);
    m.g = clamp(m.g);
    m.b = float(clamp(m.b));
    // nearbyint follows the current rounding mode, round-half-to-even by default, the rule
    // rgbRoundsHalfToEven expects of the pipeline.
    m.R = int(std::nearbyint(255 * m.r));
    m.G = int(std::nearbyint(255 * m.g));
    m.B = int(std::nearbyint(255 * double(m.b)));
    return m;
}

Model FromLab(float L, double a, double b, const Settings& s,
              LightnessRule rule = LightnessRule::Auto) {
    // X, Y and Z come from the cubes, scaled so the white gives Y = 1.
    const double f = (double(L) + 16) / 116;
    const double X = std::pow(a / 500 + f, 3) * Xn / 100;
    double Y = std::pow(f, 3) * Yn / 100;
    const double Z = std::pow(f - b / 200, 3) * Zn / 100;
    // The linear rule replaces only Y, while X and Z keep the cube form. L* 5 gives f³ ≈ 0.00593,
    // below the threshold, so Y = 5/903.29 ≈ 0.00554.
    const bool linear = rule == LightnessRule::Linear ||
                        (rule == LightnessRule::Auto && Y / (Yn / 100) <= 0.008856);
    if (linear)
        Y = (Yn / 100) * (double(L) / 903.29);
    return FromTristimulus(X, Y, Z, s);
}

// The hue correction turns a*, b* before the conversion.
Model LabModel(float L, float a, float b, const Settings& s) {
    double ra = a, rb = b;
    Rotate(ra, rb, s.hue);
    return FromLab(L, ra, rb, s);
}

Model XyyModel(float x, float y, float Y, const Settings& s) {
    // X = xY/y and Z = Y(1 − x − y)/y, each divided by 100 and rounded to single.
    const float X = float(double(x) * Y / y / 100);
    const float Z = float(double(Y) * (1 / double(y) - double(x) / y - 1) / 100);
    return FromTristimulus(X, float(double(Y) / 100), Z, s);
}

// Only the system and the four settings are set; every other DisplayParams field keeps its
// default.
DisplayParams View(int system, const Settings& s) {
    DisplayParams view;
    view.ActiveSystem = static_cast<ColorSystem>(system);
    view.DisplayGamma = s.gamma;
    view.Contrast = s.contrast;
    view.Brightness = s.brightness;
    view.HueCorrection = s.hue;
    return view;
}

DisplayResult Run(int system, const ValueTexts& texts, const Settings& s = {}) {
    return ComputeDisplayColor(View(system, s), texts);
}

// Hex plus the three channels, so a mismatch message shows both forms.
QString Describe(const DisplayResult& r) {
    return QStringLiteral("%1 (%2, %3, %4)")
        .arg(r.rgb.HexText)
        .arg(r.rgb.R)
        .arg(r.rgb.G)
        .arg(r.rgb.B);
}

bool NoNaN(const DisplayResult& r) {
    return !std::isnan(r.values.V1) && !std::isnan(r.values.V2) && !std::isnan(r.values.V3);
}

} // namespace

// Lets Settings be used as a QTest data column.
Q_DECLARE_METATYPE(Settings)

class TestPipeline : public QObject {
    Q_OBJECT

private slots:
    void workedFigures_data();
    void workedFigures();
    void whiteBeforeClamp();
    void matchesModel_data();
    void matchesModel();
    void hueCorrectionOfLab();
    void lightnessRule_data();
    void lightnessRule();
    void contrastNeedsThreeDifferentChannels();
    void clamp();
    void rgbIgnoresSettings_data();
    void rgbIgnoresSettings();
    void rgbRoundsHalfToEven();
    void gammaNotPositive_data();
    void gammaNotPositive();
    void overflowLeavesNoNaN_data();
    void overflowLeavesNoNaN();
    void displayEntryMessages_data();
    void displayEntryMessages();
    void displayEntryShowsNormalisedEntry();
    void gamutTip_data();
    void gamutTip();
};

// The colour value text lists the channels as B, G, R after "&h": FF8000 becomes &h0080FF.
void TestPipeline::workedFigures_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<QString>("t3");
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("colorValue");

    QTest::newRow("XYZ D65 white") << int(SystemXYZ) << "95.0444"
                                   << "100"
                                   << "108.9814" << Settings{} << "FFFFFF"
                                   << "&hFFFFFF";
    QTest::newRow("L*a*b* 50 0 0") << int(SystemLab) << "50"
                                   << "0"
                                   << "0" << Settings{} << "767676"
                                   << "&h767676";
    QTest::newRow("L*a*b* 50 0 0 brightness 50") << int(SystemLab) << "50"
                                                 << "0"
                                                 << "0" << Settings{2.2f, 0, 50, 0} << "B6B6B6"
                                                 << "&hB6B6B6";
    QTest::newRow("RGB 255 128 0") << int(SystemRGB) << "255"
                                   << "128"
                                   << "0" << Settings{} << "FF8000"
                                   << "&h0080FF";
    QTest::newRow("RGB empty reads 0") << int(SystemRGB) << "255"
                                       << ""
                                       << "0" << Settings{} << "FF0000"
                                       << "&h0000FF";
}

void TestPipeline::workedFigures() {
    QFETCH(int, system);
    QFETCH(QString, t1);
    QFETCH(QString, t2);
    QFETCH(QString, t3);
    QFETCH(Settings, settings);
    QFETCH(QString, hex);
    QFETCH(QString, colorValue);

    const DisplayResult r = Run(system, {t1, t2, t3}, settings);
    QVERIFY(r.done());
    QCOMPARE(r.rgb.HexText, hex);
    QCOMPARE(r.rgb.ColorValueText, colorValue);
    QCOMPARE(r.rgb.HexR + r.rgb.HexG + r.rgb.HexB, hex);
    // Each channel integer, printed as two upper-case hex digits, must match its slice of the hex
    // text.
    QCOMPARE(QString::number(r.rgb.R, 16).rightJustified(2, u'0').toUpper(), hex.left(2));
    QCOMPARE(QString::number(r.rgb.G, 16).rightJustified(2, u'0').toUpper(), hex.mid(2, 2));
    QCOMPARE(QString::number(r.rgb.B, 16).rightJustified(2, u'0').toUpper(), hex.mid(4, 2));
    QCOMPARE(r.WhitePoint, QStringLiteral("D65"));
    // The reported values are the texts read as C-locale floats, an empty text reading 0.
    QCOMPARE(r.values, (EntryValues{QLocale::c().toFloat(t1.isEmpty() ? "0" : t1),
                                    QLocale::c().toFloat(t2.isEmpty() ? "0" : t2),
                                    QLocale::c().toFloat(t3.isEmpty() ? "0" : t3)}));
}

// Pins the model's own figures, so the comparisons with the pipeline rest on known numbers.
void TestPipeline::whiteBeforeClamp() {
    // The model puts the white just past 1 in green and blue, as the pipeline must clamp.
    const Model m = FromTristimulus(95.0444f / 100.0, 1.0, 108.9814f / 100.0, Settings{});
    // Red stays just under 1: 0.99985·255 ≈ 254.96 still rounds to 255. Green and blue reach FF
    // through the clamp.
    QVERIFY(std::fabs(m.beforeClamp[0] - 0.99985) < 5e-6);
    QVERIFY(std::fabs(m.beforeClamp[1] - 1.00002) < 5e-6);
    QVERIFY(std::fabs(m.beforeClamp[2] - 1.00091) < 5e-6);
    QCOMPARE(m.hex(), QStringLiteral("FFFFFF"));
    // L*a*b* 50, 0, 0: three slightly different greys after the gamma.
    const Model grey = FromLab(50, 0, 0, Settings{});
    // The grey is not exactly neutral: 0.4634·255 ≈ 118.2 gives 0x76. Its three unequal channels
    // mean contrast would act on it.
    QVERIFY(std::fabs(grey.r - 0.4634) < 5e-5);
    QVERIFY(std::fabs(grey.g - 0.4635) < 5e-5);
    QVERIFY(std::fabs(grey.b - 0.4639) < 5e-5);
}

// Rows spread across systems and settings, including a hue correction under XYZ, which must have
// no effect.
void TestPipeline::matchesModel_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<float>("v1");
    QTest::addColumn<float>("v2");
    QTest::addColumn<float>("v3");
    QTest::addColumn<Settings>("settings");

    const int xyz = SystemXYZ, xyy = SystemXyY, lab = SystemLab;
    QTest::newRow("xyz mid") << xyz << 41.24f << 21.26f << 1.93f << Settings{};
    QTest::newRow("xyz gamma 1") << xyz << 20.0f << 30.0f << 40.0f << Settings{1, 0, 0, 0};
    QTest::newRow("xyz contrast 99") << xyz << 20.0f << 30.0f << 40.0f << Settings{2.2f, 99, 0, 0};
    QTest::newRow("xyz contrast -99 brightness 20")
        << xyz << 20.0f << 30.0f << 40.0f << Settings{2.2f, -99, 20, 0};
    QTest::newRow("xyz hue correction ignored")
        << xyz << 20.0f << 30.0f << 40.0f << Settings{2.2f, 0, 0, 10};
    QTest::newRow("xyy D65") << xyy << 0.3127f << 0.329f << 100.0f << Settings{};
    QTest::newRow("xyy blue") << xyy << 0.15f << 0.06f << 5.0f << Settings{1.8f, 30, -10, 0};
    QTest::newRow("xyy green") << xyy << 0.3f << 0.6f << 40.0f << Settings{2.2f, 40, 0, 0};
    QTest::newRow("lab 0 0 0") << lab << 0.0f << 0.0f << 0.0f << Settings{};
    QTest::newRow("lab red") << lab << 50.0f << 60.0f << 40.0f << Settings{};
    QTest::newRow("lab red contrast 50")
        << lab << 50.0f << 60.0f << 40.0f << Settings{2.2f, 50, 0, 0};
    QTest::newRow("lab hue +10, a>0 b=0")
        << lab << 50.0f << 20.0f << 0.0f << Settings{2.2f, 0, 0, 10};
    QTest::newRow("lab hue +10, a<0 b=0")
        << lab << 50.0f << -20.0f << 0.0f << Settings{2.2f, 0, 0, 10};
    QTest::newRow("lab hue +10, a=0 b>0")
        << lab << 50.0f << 0.0f << 20.0f << Settings{2.2f, 0, 0, 10};
    QTest::newRow("lab hue +10, a=0 b<0")
        << lab << 50.0f << 0.0f << -20.0f << Settings{2.2f, 0, 0, 10};
    QTest::newRow("lab hue +5, a>0 b<0")
        << lab << 60.0f << 15.0f << -15.0f << Settings{2.2f, 0, 0, 5};
    QTest::newRow("lab hue -7.5, a<0 b<0")
        << lab << 40.0f << -15.0f << -15.0f << Settings{2.2f, 0, 0, -7.5f};
    QTest::newRow("lab hue 3, a<0 b>0")
        << lab << 70.0f << -30.0f << 25.0f << Settings{2.2f, 20, 5, 3};
    QTest::newRow("lab hue -10, vivid")
        << lab << 55.0f << 70.0f << 60.0f << Settings{2.0f, -50, -20, -10};
    QTest::newRow("lab L 150") << lab << 150.0f << 0.0f << 0.0f << Settings{};
}

void TestPipeline::matchesModel() {
    QFETCH(int, system);
    QFETCH(float, v1);
    QFETCH(float, v2);
    QFETCH(float, v3);
    QFETCH(Settings, settings);

    Model m;
    // XYZ inputs are divided by 100, so white has Y = 1 as FromTristimulus expects.
    if (system == SystemXYZ)
        m = FromTristimulus(v1 / 100.0, v2 / 100.0, v3 / 100.0, settings);
    else if (system == SystemXyY)
        m = XyyModel(v1, v2, v3, settings);
    else
        m = LabModel(v1, v2, v3, settings);

    // Nine significant digits are enough to read the same single back, so pipeline and model start
    // from identical values.
    const DisplayResult r =
        Run(system,
            {QString::number(v1, 'g', 9), QString::number(v2, 'g', 9), QString::number(v3, 'g', 9)},
            settings);
    QVERIFY(r.done());
    QCOMPARE(r.values, (EntryValues{v1, v2, v3})); // the values read, not the turned ones
    QCOMPARE(Describe(r),
             QStringLiteral("%1 (%2, %3, %4)").arg(m.hex()).arg(m.R).arg(m.G).arg(m.B));
    // After the hue correction, before the gamma and the other corrections (the model turns
    // the hue with the exact π, hence the margin).
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::fabs(r.linear[std::size_t(i)] - m.linear[i]) < 1e-6,
                 qPrintable(QString::number(i)));
}

// Compares the pipeline with the model, and also with an entry typed with the already-turned
// values and no correction.
void TestPipeline::hueCorrectionOfLab() {
    // L*a*b* 50, 20, 0 turned by 36°: a* ≈ 16.18, b* ≈ 11.76.
    double a = 20, b = 0;
    Rotate(a, b, 10);
    QVERIFY(std::fabs(a - 16.18) < 0.005);
    QVERIFY(std::fabs(b - 11.76) < 0.005);

    const DisplayResult plain = Run(SystemLab, {"50", "20", "0"});
    const DisplayResult turned = Run(SystemLab, {"50", "20", "0"}, Settings{2.2f, 0, 0, 10});
    QCOMPARE(plain.rgb.HexText, LabModel(50, 20, 0, Settings{}).hex());
    QCOMPARE(turned.rgb.HexText, FromLab(50, a, b, Settings{}).hex());
    QVERIFY(plain.rgb.HexText != turned.rgb.HexText);
    QCOMPARE(turned.values, (EntryValues{50, 20, 0}));
    // The turned entry looks like the entry typed with the turned values.
    QCOMPARE(
        Run(SystemLab, {"50", QString::number(a, 'g', 9), QString::number(b, 'g', 9)}).rgb.HexText,
        turned.rgb.HexText);
}

void TestPipeline::lightnessRule_data() {
    QTest::addColumn<float>("L");
    QTest::addColumn<bool>("linear");

    // L* 5 and 9 lie on either side of the threshold: f³ ≈ 0.00593 and ≈ 0.01001.
    QTest::newRow("L* 5 linear") << 5.0f << true;
    QTest::newRow("L* 9 cube") << 9.0f << false;
}

void TestPipeline::lightnessRule() {
    QFETCH(float, L);
    QFETCH(bool, linear);

    const double f = (L + 16.0) / 116;
    // First confirms which side of the threshold the row is on. The next check shows the two rules
    // give different colours, so the row can tell which rule the pipeline used.
    QCOMPARE(f * f * f <= 0.008856, linear);
    const Model expected =
        FromLab(L, 0, 0, Settings{}, linear ? LightnessRule::Linear : LightnessRule::Cube);
    const Model other =
        FromLab(L, 0, 0, Settings{}, linear ? LightnessRule::Cube : LightnessRule::Linear);
    QVERIFY2(expected.hex() != other.hex(), "the case must tell the two rules apart");

    const DisplayResult r = Run(SystemLab, {QString::number(L), "0", "0"});
    QCOMPARE(r.rgb.HexText, expected.hex());
}

void TestPipeline::contrastNeedsThreeDifferentChannels() {
    // xyY 0.15, 0.06, 5: red and green are cut to 0, so two channels are equal and the
    // contrast has nothing to act on.
    const ValueTexts blue = {"0.15", "0.06", "5"};
    // Red and green are cut to 0 before the gamma, leaving two equal channels.
    const Model model = XyyModel(0.15f, 0.06f, 5, Settings{});
    QCOMPARE(model.r, 0.0);
    QCOMPARE(model.g, 0.0);
    const QString hex = Run(SystemXyY, blue).rgb.HexText;
    QCOMPARE(hex, model.hex());
    for (float k : {-99.0f, -50.0f, 50.0f, 99.0f})
        QCOMPARE(Run(SystemXyY, blue, Settings{2.2f, k, 0, 0}).rgb.HexText, hex);

    // Three different channels: the contrast spreads them about their mean.
    const ValueTexts red = {"50", "60", "40"};
    const DisplayResult flat = Run(SystemLab, red);
    const DisplayResult spread = Run(SystemLab, red, Settings{2.2f, 50, 0, 0});
    const DisplayResult pressed = Run(SystemLab, red, Settings{2.2f, -50, 0, 0});
    QVERIFY(spread.rgb.R > flat.rgb.R && flat.rgb.R > pressed.rgb.R);
    QVERIFY(spread.rgb.B < flat.rgb.B && flat.rgb.B < pressed.rgb.B);
}

// Each case drives a channel past an end of [0, 1]: +0.25 on the white, −0.25 on the dark grey,
// and a strong contrast pushing the channels apart.
void TestPipeline::clamp() {
    // Above 1: the white lifted by the brightness stays white.
    QCOMPARE(Run(SystemXYZ, {"95.0444", "100", "108.9814"}, Settings{2.2f, 0, 50, 0}).rgb.HexText,
             QStringLiteral("FFFFFF"));
    // Below 0: a dark grey pulled down by the brightness becomes black.
    QCOMPARE(Run(SystemLab, {"5", "0", "0"}, Settings{2.2f, 0, -50, 0}).rgb.HexText,
             QStringLiteral("000000"));
    // A strong contrast pushes one channel past each end.
    const Settings strong{2.2f, 99, 0, 0};
    // The model confirms the channels really cross both ends before the pipeline is compared with
    // it.
    const Model m = LabModel(70, 80, 30, strong);
    QVERIFY(*std::max_element(m.beforeClamp, m.beforeClamp + 3) > 1);
    QVERIFY(*std::min_element(m.beforeClamp, m.beforeClamp + 3) < 0);
    QCOMPARE(Run(SystemLab, {"70", "80", "30"}, strong).rgb.HexText, m.hex());
}

// Every row, extreme or combined, must leave an RGB entry unchanged.
void TestPipeline::rgbIgnoresSettings_data() {
    QTest::addColumn<Settings>("settings");

    QTest::newRow("defaults") << Settings{};
    QTest::newRow("gamma 1") << Settings{1, 0, 0, 0};
    QTest::newRow("gamma 0.1") << Settings{0.1f, 0, 0, 0};
    QTest::newRow("gamma 10") << Settings{10, 0, 0, 0};
    QTest::newRow("contrast 99") << Settings{2.2f, 99, 0, 0};
    QTest::newRow("contrast -99") << Settings{2.2f, -99, 0, 0};
    QTest::newRow("brightness 50") << Settings{2.2f, 0, 50, 0};
    QTest::newRow("brightness -50") << Settings{2.2f, 0, -50, 0};
    QTest::newRow("hue 10") << Settings{2.2f, 0, 0, 10};
    QTest::newRow("everything") << Settings{0.5f, -70, 33, -4.2f};
}

void TestPipeline::rgbIgnoresSettings() {
    QFETCH(Settings, settings);
    const DisplayResult r = Run(SystemRGB, {"255", "128", "0"}, settings);
    QVERIFY(r.done());
    QCOMPARE(r.rgb.HexText, QStringLiteral("FF8000"));
    QCOMPARE(r.rgb.ColorValueText, QStringLiteral("&h0080FF"));
    QCOMPARE(r.rgb.R, std::int16_t(255));
    QCOMPARE(r.rgb.G, std::int16_t(128));
    QCOMPARE(r.rgb.B, std::int16_t(0));
    // ColorValue packs R in the low byte and G in the next: 255 + 256·128 = 33023 when B is 0.
    QCOMPARE(r.rgb.ColorValue(), 255 + 256 * 128);
    QCOMPARE(r.values, (EntryValues{255, 128, 0}));
    QCOMPARE(r.WhitePoint, QStringLiteral("D65"));
}

// Halves go to the even neighbour: 0.5→0, 1.5→2, 2.5→2, 254.5→254, 3.5→4, 127.5→128. 9.6 simply
// rounds to 10.
void TestPipeline::rgbRoundsHalfToEven() {
    // The pipeline itself takes any text; halves go to the even neighbour.
    const DisplayResult low = Run(SystemRGB, {"0.5", "1.5", "2.5"});
    QCOMPARE(low.rgb.HexText, QStringLiteral("000202"));
    QCOMPARE(low.values, (EntryValues{0.5f, 1.5f, 2.5f}));
    const DisplayResult high = Run(SystemRGB, {"254.5", "3.5", "127.5"});
    QCOMPARE(high.rgb.HexText, QStringLiteral("FE0480"));
    QCOMPARE(Run(SystemRGB, {"15", "16", "9.6"}).rgb.HexText, QStringLiteral("0F100A"));
}

// Zero, negative zero, a negative value and NaN all count as not positive. The Munsell row uses
// texts a conversion would rewrite, to show none is rewritten.
void TestPipeline::gammaNotPositive_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<QString>("t3");
    QTest::addColumn<float>("gamma");

    QTest::newRow("xyz gamma 0") << int(SystemXYZ) << "50"
                                 << "50"
                                 << "50" << 0.0f;
    QTest::newRow("xyz gamma -0") << int(SystemXYZ) << "50"
                                  << "50"
                                  << "50" << -0.0f;
    QTest::newRow("lab gamma -2.2") << int(SystemLab) << "50"
                                    << "20"
                                    << "0" << -2.2f;
    QTest::newRow("munsell gamma 0") << int(SystemMunsell) << "2.50YR"
                                     << "5.0"
                                     << ".5" << 0.0f;
    QTest::newRow("xyz gamma NaN") << int(SystemXYZ) << "50"
                                   << "50"
                                   << "50" << std::numeric_limits<float>::quiet_NaN();
}

void TestPipeline::gammaNotPositive() {
    QFETCH(int, system);
    QFETCH(QString, t1);
    QFETCH(QString, t2);
    QFETCH(QString, t3);
    QFETCH(float, gamma);

    // Besides the status, values, colour texts and white point stay empty, and the typed texts
    // come back untouched.
    const DisplayResult r = Run(system, {t1, t2, t3}, Settings{gamma, 0, 0, 0});
    QCOMPARE(r.status, PipelineStatus::GammaNotPositive);
    QVERIFY(!r.done());
    QCOMPARE(r.values, EntryValues{});
    QVERIFY(r.rgb.HexText.isEmpty());
    QVERIFY(r.rgb.ColorValueText.isEmpty());
    QVERIFY(r.WhitePoint.isEmpty());
    // Nothing rewritten either: the Munsell texts stay as typed.
    QCOMPARE(r.texts, (ValueTexts{t1, t2, t3}));
}

// The first three rows pass the check yet overflow in the arithmetic. The rest are refused by the
// check and are fed to the pipeline directly.
void TestPipeline::overflowLeavesNoNaN_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<QString>("t3");

    // Valid entries whose arithmetic runs past the single range.
    QTest::newRow("lab L 39 digits") << int(SystemLab) << "1" + QString(38, u'0') << "0"
                                     << "0";
    QTest::newRow("lab a 39 digits") << int(SystemLab) << "50"
                                     << "-" + QString(38, u'9') << "0";
    QTest::newRow("munsell hue 300 digits") << int(SystemMunsell) << QString(300, u'1') + "R"
                                            << "5"
                                            << "10";
    // Unchecked texts: no colour, but no NaN either.
    QTest::newRow("xyy y 0") << int(SystemXyY) << "0.3"
                             << "0"
                             << "50";
    QTest::newRow("lab 1e400") << int(SystemLab) << "1e400"
                               << "0"
                               << "0";
    QTest::newRow("rgb 1e400") << int(SystemRGB) << "1e400"
                               << "0"
                               << "0";
    QTest::newRow("munsell value 1e400") << int(SystemMunsell) << "5R"
                                         << "1e400"
                                         << "10";
}

void TestPipeline::overflowLeavesNoNaN() {
    QFETCH(int, system);
    QFETCH(QString, t1);
    QFETCH(QString, t2);
    QFETCH(QString, t3);

    // Tried both with defaults and with every correction active, so no later step may turn the
    // overflow into NaN or a colour.
    for (const Settings& s : {Settings{}, Settings{2.2f, 99, 50, 10}}) {
        const DisplayResult r = Run(system, {t1, t2, t3}, s);
        QCOMPARE(r.status, PipelineStatus::Overflow);
        QVERIFY(NoNaN(r));
        QVERIFY(r.rgb.HexText.isEmpty());
        QVERIFY(r.rgb.ColorValueText.isEmpty());
    }
}

void TestPipeline::displayEntryMessages_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<QString>("t3");
    QTest::addColumn<QStringList>("messages");

    // General message for any rejected entry. For Munsell it follows the check's own message.
    const QString invalid = QStringLiteral("値が誤っています。確認してください。");
    QTest::newRow("xyz X 0") << int(SystemXYZ) << "0"
                             << "100"
                             << "100" << QStringList{invalid};
    QTest::newRow("rgb point") << int(SystemRGB) << "128"
                               << "128.0"
                               << "0" << QStringList{invalid};
    QTest::newRow("munsell bad hue")
        << int(SystemMunsell) << "5X"
        << "4"
        << "10" << QStringList{QStringLiteral("色相が不正です"), invalid};
    QTest::newRow("munsell bad value")
        << int(SystemMunsell) << "5R"
        << "11"
        << "10" << QStringList{QStringLiteral("明度または彩度が不正です"), invalid};
    QTest::newRow("valid") << int(SystemLab) << "50"
                           << "0"
                           << "0" << QStringList{};
}

void TestPipeline::displayEntryMessages() {
    QFETCH(int, system);
    QFETCH(QString, t1);
    QFETCH(QString, t2);
    QFETCH(QString, t3);
    QFETCH(QStringList, messages);

    DisplayParams view;
    view.ActiveSystem = static_cast<ColorSystem>(system);
    // DisplayEntry runs the check, then the display. On any message, texts stay as typed and no
    // colour is produced.
    const EntryDisplay shown = DisplayEntry(view, {t1, t2, t3});
    QCOMPARE(shown.messages, messages);
    QCOMPARE(shown.shown(), messages.isEmpty());
    if (!messages.isEmpty()) {
        QCOMPARE(shown.texts(), (ValueTexts{t1, t2, t3}));
        QVERIFY(shown.result.rgb.HexText.isEmpty());
    }
}

void TestPipeline::displayEntryShowsNormalisedEntry() {
    DisplayParams view;
    view.ActiveSystem = SystemMunsell;

    // Full-width texts are normalised before display. The colour must match computing directly
    // from the normalised texts.
    const EntryDisplay red =
        DisplayEntry(view, {QString::fromUtf16(u"５Ｒ"), QString::fromUtf16(u"４"),
                            QString::fromUtf16(u"１４")});
    QVERIFY(red.shown());
    QCOMPARE(red.texts(), (ValueTexts{"5R", "4", "14"}));
    const DisplayResult direct = ComputeDisplayColor(view, {"5R", "4", "14"});
    QCOMPARE(red.result.rgb.HexText, direct.rgb.HexText);
    // From L*a*b* on, a Munsell colour takes the same path, without a second turn.
    const EntryValues& lab = red.result.values;
    // The hex equals the L*a*b* model with no hue correction, so the Munsell hue turn happens
    // once, in the conversion only.
    QCOMPARE(red.result.rgb.HexText, FromLab(lab.V1, lab.V2, lab.V3, Settings{}).hex());
    view.HueCorrection = 10;
    // With correction 10, the reported L*a*b* values are already turned, and the model applies no
    // further turn to them.
    const EntryDisplay turned = DisplayEntry(view, {"5R", "4", "14"});
    QCOMPARE(turned.result.rgb.HexText, FromLab(turned.result.values.V1, turned.result.values.V2,
                                                turned.result.values.V3, Settings{})
                                            .hex());
    QVERIFY(turned.result.rgb.HexText != red.result.rgb.HexText);

    // N: the value text "0" after the check, the chroma text empty after the conversion.
    view.HueCorrection = 0;
    // With N and an empty value, the value reads 0, so L* is 0 and the colour is black.
    const EntryDisplay grey = DisplayEntry(view, {"N", "", ""});
    QVERIFY(grey.shown());
    QCOMPARE(grey.texts(), (ValueTexts{"N", "0", ""}));
    QCOMPARE(grey.result.values, (EntryValues{0, 0, 0}));

    // An entry that passes the check but overflows is not shown: it counts as invalid,
    // and leaves the texts as checked.
    view.ActiveSystem = SystemLab;
    // 1E38 passes the check but overflows. The entry gets only the general message and keeps the
    // texts as checked.
    const EntryDisplay huge = DisplayEntry(view, {"1" + QString(38, u'0'), "0", "0"});
    QVERIFY(!huge.valid());
    QVERIFY(!huge.shown());
    QCOMPARE(huge.outcome, DisplayOutcome::Overflow);
    QCOMPARE(huge.messages, QStringList{MessageEntryInvalid});
    QCOMPARE(huge.result.status, PipelineStatus::Overflow);
    QCOMPARE(huge.texts(), (ValueTexts{"1" + QString(38, u'0'), "0", "0"}));
}

// The tip names each channel past an end with its excess to four decimals, joined in R, G, B
// order. Its text is empty when inside.
void TestPipeline::gamutTip_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("tip");

    // The clamp leaves a channel's 8-bit output alone from −0.5/255 (which rounds to 0) up to
    // just short of 255.5/255 (which would round to 256).
    const double lowest = -0.5 / 255, beyond = 255.5 / 255;
    // One representable step past each limit in the direction that moves outside, and one step
    // short of the upper limit on the inside.
    const double justBelow = std::nextafter(lowest, -1.0);
    const double justShort = std::nextafter(beyond, 0.0);
    QTest::newRow("inside") << 0.0 << 0.5 << 1.0 << true << QString();
    QTest::newRow("at -0.5/255") << lowest << 0.5 << 0.5 << true << QString();
    QTest::newRow("just below -0.5/255")
        << justBelow << 0.5 << 0.5 << false << QStringLiteral("R が 0 を 0.0020 下回ります");
    QTest::newRow("just short of 255.5/255") << 0.5 << justShort << 0.5 << true << QString();
    QTest::newRow("at 255.5/255") << 0.5 << 0.5 << beyond << false
                                  << QStringLiteral("B が 1 を 0.0020 上回ります");
    QTest::newRow("both ends at once")
        << 0.5 << justBelow << beyond << false
        << QStringLiteral("G が 0 を 0.0020 下回り、B が 1 を 0.0020 上回ります");
    QTest::newRow("below and above")
        << -0.0523 << 0.5 << 1.12 << false
        << QStringLiteral("R が 0 を 0.0523 下回り、B が 1 を 0.1200 上回ります");
    QTest::newRow("all three past")
        << -0.0021 << 1.0021 << 3.0 << false
        << QStringLiteral(
               "R が 0 を 0.0021 下回り、G が 1 を 0.0021 上回り、B が 1 を 2.0000 上回ります");
}

void TestPipeline::gamutTip() {
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    QFETCH(bool, inside);
    QFETCH(QString, tip);
    // InGamut and GamutTip must agree: an empty tip exactly when the channels are inside.
    QCOMPARE(InGamut({r, g, b}), inside);
    QCOMPARE(GamutTip({r, g, b}), tip);
}

// Runs the slots without constructing a QApplication.
QTEST_APPLESS_MAIN(TestPipeline)
#include "tst_pipeline.moc"
