/*
 * Turns an entry's three value texts into an 8-bit display colour with its hex texts, and also
 * measures checked entries as X, Y, Z and L*a*b*. ComputeDisplayColor reads RGB channels directly,
 * Munsell through its reader and the other systems as plain numbers. For every system but RGB,
 * DisplayColorOfValues then converts to tristimulus values, applies the display matrix, the gamma,
 * contrast and brightness, clamps, and rounds half to even. The gamut verdict is taken after the
 * gamma and before any correction. EntryMeasuredColor and EntryLab validate the entry first, then
 * convert without hue correction; RGB goes back through the inverse matrix.
 */
#include "DisplayPipeline.h"

#include "Munsell.h"
#include "TextFunctions.h"
#include "Translate.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace hueloom {

namespace {

// D65 white.
constexpr double Xn = 95.0444;
constexpr double Yn = 100;
constexpr double Zn = 108.9814;

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

using Tristimulus = Xyz;

// X, Y, Z (white Y = 1) to linear display channels, row by row.
constexpr std::array<double, 9> DisplayMatrix = {3.5064, -1.74,  -0.5441, -1.069, 1.9777,
                                                 0.0352, 0.0563, -0.197,  1.0511};

Tristimulus FromLab(double lightness, double a, double b) {
    const double f = (lightness + 16) / 116;
    Tristimulus t;
    t.X = std::pow(a / 500 + f, 3) * Xn / 100;
    t.Y = std::pow(f, 3) * Yn / 100;
    t.Z = std::pow(f - b / 200, 3) * Zn / 100;
    if (t.Y / (Yn / 100) <= 0.008856)
        t.Y = (Yn / 100) * (lightness / 903.29);
    return t;
}

// Turns a*, b* by the hue correction (3.6° a unit), keeping the chroma. Without a
// correction the entry's own a* and b* are used as they are.
void RotateHue(double& a, double& b, float hueCorrection) {
    // A zero correction leaves a* and b* exactly as entered, with no round trip through atan, cos
    // and sin.
    if (hueCorrection == 0)
        return;
    double h0;
    // atan covers only −90° to 90°. For a = 0 the angle is 90° or 270°, chosen by the sign of b.
    if (a != 0)
        h0 = std::atan(b / a);
    else
        h0 = b >= 0 ? Pi / 2 : Pi + Pi / 2;
    // One unit is 3.6°, so a correction of 25 turns the hue 90° and a correction of 100 turns it a
    // full circle.
    const double t = 3.6 * hueCorrection * Pi / 180;
    double h;
    // Brings h0 to the true hue angle. The first quadrant stays as it is, the fourth gains 2π, and
    // the second and third gain π. For example, a = −1, b = 1 gives h0 = −45°, then 135° + t.
    if (a >= 0 && h0 >= 0)
        h = h0 + t;
    else if (a >= 0)
        h = 2 * Pi + h0 + t;
    else
        h = Pi + h0 + t;
    const double chroma = std::pow(a * a + b * b, 0.5);
    a = chroma * std::cos(h);
    b = chroma * std::sin(h);
}

constexpr char hexDigits[] = "0123456789ABCDEF";

// The pairs 00 … FF in static storage: a display hands out three of them.
const QString& SharedHexPair(int channel) {
    struct Table {
        char16_t chars[256][2];
        std::array<QString, 256> texts;
    };
    // Built once, on the first call, and never deleted, so the chars handed to StaticText stay in
    // place for the program's life.
    static const Table* const table = [] {
        auto* t = new Table;
        for (int c = 0; c < 256; ++c) {
            t->chars[c][0] = char16_t(hexDigits[c >> 4]);
            t->chars[c][1] = char16_t(hexDigits[c & 15]);
            t->texts[std::size_t(c)] = StaticText(t->chars[c], 2);
        }
        return t;
    }();
    // The channel must be 0–255. HexPair tests this first; the other callers pass channels that
    // are already clamped or range-checked.
    return table->texts[std::size_t(channel)];
}

void FillRgb(DisplayRgb& rgb, int r, int g, int b) {
    rgb.R = static_cast<std::int16_t>(r);
    rgb.G = static_cast<std::int16_t>(g);
    rgb.B = static_cast<std::int16_t>(b);
    rgb.HexR = SharedHexPair(r);
    rgb.HexG = SharedHexPair(g);
    rgb.HexB = SharedHexPair(b);
    const char16_t hex[6] = {char16_t(hexDigits[r >> 4]), char16_t(hexDigits[r & 15]),
                             char16_t(hexDigits[g >> 4]), char16_t(hexDigits[g & 15]),
                             char16_t(hexDigits[b >> 4]), char16_t(hexDigits[b & 15])};
    // The same digits after "&h" in B, G, R order. R = 255, G = 128, B = 0 gives "FF8000" and
    // "&h0080FF", matching ColorValue's R + 256·G + 65536·B.
    const char16_t value[8] = {u'&', u'h', hex[4], hex[5], hex[2], hex[3], hex[0], hex[1]};
    rgb.HexText = QString(reinterpret_cast<const QChar*>(hex), 6);
    rgb.ColorValueText = QString(reinterpret_cast<const QChar*>(value), 8);
}

// Tristimulus values, white Y = 1, of values read in a system that is not L*a*b*-like.
// The linear light of an RGB entry's channel 0–255: gamma 2.2, no corrections.
double LinearOfChannel(double channel) {
    // A fixed 2.2 whatever DisplayGamma is: 128 gives (128/255)^2.2 ≈ 0.22.
    return std::pow(channel / 255, 2.2);
}

Tristimulus FromValues(const ColorSystemInfo& info, double v1, double v2, double v3) {
    // XYZ values are entered as percentages, so dividing by 100 gives a white of Y = 1.
    if (!info.chromaticity)
        return {v1 / 100, v2 / 100, v3 / 100};
    Tristimulus t; // x, y, Y
    // Converts x, y, Y to X = xY/y and Z = (1 − x − y)Y/y, each rounded to single precision like
    // the rest of the pipeline.
    t.X = ToSingle(v1 * v3 / v2 / 100);
    t.Z = ToSingle(v3 * (1 / v2 - v1 / v2 - 1) / 100);
    t.Y = ToSingle(v3 / 100);
    return t;
}

} // namespace

// A negative channel becomes −(−x)^(1/γ): −0.01 at γ = 2.2 gives about −0.123, which keeps it
// below the gamut's lower bound.
double ChannelAfterGamma(double linear, double gamma) {
    const double exponent = 1.0 / gamma;
    if (linear > 0)
        return std::pow(linear, exponent);
    if (linear < 0)
        return -std::pow(-linear, exponent);
    return 0;
}

// Blue is rounded to single precision because DisplayColorOfValues holds blue as a float.
std::array<double, 3> ChannelsAfterGamma(const std::array<double, 3>& linear, double gamma) {
    return {ChannelAfterGamma(linear[0], gamma), ChannelAfterGamma(linear[1], gamma),
            double(ToSingle(ChannelAfterGamma(linear[2], gamma)))};
}

bool InGamut(const std::array<double, 3>& afterGamma) {
    return std::all_of(afterGamma.begin(), afterGamma.end(), ChannelInGamut);
}

// Names only the channels outside the gamut, each with its distance below 0 or above 1 to four
// decimals. A channel at −0.001 still lies within −0.5/255 and gets no part.
QString GamutTip(const std::array<double, 3>& afterGamma) {
    static const char16_t names[3] = {u'R', u'G', u'B'};
    QStringList parts;
    for (std::size_t i = 0; i < 3; ++i) {
        const double c = afterGamma[i];
        if (ChannelInGamut(c))
            continue;
        const bool below = c < 0;
        parts.append((below ? Tr("%1 が 0 を %2 下回り") : Tr("%1 が 1 を %2 上回り"))
                         .arg(QChar(names[i]))
                         .arg(QString::number(below ? -c : c - 1, 'f', 4)));
    }
    if (parts.isEmpty())
        return {};
    return Tr("%1ます").arg(parts.join(Tr("、")));
}

QString GamutTip(const DisplayResult& result) {
    return result.done() ? GamutTip(result.afterGamma) : QString();
}

QString HexPair(int channel) {
    if (channel >= 0 && channel < 256)
        return SharedHexPair(channel);
    // Outside 0–255 the text comes from QString::number instead: 256 gives "100", and a negative
    // channel keeps its sign.
    return QString::number(channel, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

namespace {

// Steps from the values read to the display colour, for all but the RGB system.
void DisplayColorOfValues(const DisplayParams& params, const ColorSystemInfo* info,
                          DisplayResult& out) {
    const double v1 = out.values.V1, v2 = out.values.V2, v3 = out.values.V3;
    // Non-finite values read from the texts stop the run before any conversion.
    if (!AllFinite({v1, v2, v3})) {
        out.status = PipelineStatus::Overflow;
        return;
    }

    Tristimulus t; // an unknown system has none: black
    if (info && info->labLike) {
        // A Munsell entry arrives turned already.
        double a = v2, b = v3;
        if (!info->hueNotation)
            RotateHue(a, b, params.HueCorrection);
        t = FromLab(v1, a, b);
    } else if (info) {
        t = FromValues(*info, v1, v2, v3);
    }

    const std::array<double, 9>& m = DisplayMatrix;
    double r = m[0] * t.X + m[1] * t.Y + m[2] * t.Z;
    double g = m[3] * t.X + m[4] * t.Y + m[5] * t.Z;
    // Blue is held as a float and rounded after every step, while red and green stay in double
    // precision.
    float b = ToSingle(m[6] * t.X + m[7] * t.Y + m[8] * t.Z);
    if (!AllFinite({r, g, b})) {
        out.status = PipelineStatus::Overflow;
        return;
    }

    // The linear and after-gamma channels are recorded before the clamp at 0, so the gamut verdict
    // still sees negative channels.
    out.linear = {r, g, double(b)};
    out.afterGamma = ChannelsAfterGamma(out.linear, double(params.DisplayGamma));
    out.inGamut = InGamut(out.afterGamma);
    // Clamping at 0 first means the gamma's pow below never gets a negative base.
    r = std::max(r, 0.0);
    g = std::max(g, 0.0);
    b = std::max(b, 0.0f);

    const double exponent = 1.0 / double(params.DisplayGamma);
    if (r > 0)
        r = std::pow(r, exponent);
    if (g > 0)
        g = std::pow(g, exponent);
    if (b > 0)
        b = ToSingle(std::pow(double(b), exponent));

    // Contrast applies only when all three channels differ, so greys and any equal pair skip it.
    // With distinct channels, the middle one is whichever is neither largest nor smallest. For r =
    // 0.8, g = 0.5, b = 0.2, the mean is 0.5, and contrast 10 moves r to 0.83 and b to 0.17.
    if (r != g && g != b && r != b) {
        // Summed largest first, as the channels sorted.
        const double bd = b;
        const double largest = std::max({r, g, bd}), smallest = std::min({r, g, bd});
        const double middle = r != largest && r != smallest   ? r
                              : g != largest && g != smallest ? g
                                                              : bd;
        const double mean = (largest + middle + smallest) / 3;
        const double k = params.Contrast;
        r = r + k * (r - mean) / 100;
        g = g + k * (g - mean) / 100;
        b = ToSingle(b + k * (b - mean) / 100);
    }

    // Brightness 100 adds 0.5 to every channel, and −100 takes 0.5 away.
    const double lift = 0.5 * params.Brightness / 100;
    r = r + lift;
    g = g + lift;
    b = ToSingle(b + lift);

    r = std::clamp(r, 0.0, 1.0);
    g = std::clamp(g, 0.0, 1.0);
    b = std::clamp(b, 0.0f, 1.0f);
    // std::clamp hands a NaN back unchanged, so finiteness is tested again after the clamp.
    if (!AllFinite({r, g, b})) {
        out.status = PipelineStatus::Overflow;
        return;
    }

    // Rounds half to even: a channel of 0.5 gives 127.5, which rounds to 128.
    FillRgb(out.rgb, int(RoundHalfEven(255 * r)), int(RoundHalfEven(255 * g)),
            int(RoundHalfEven(255 * double(b))));
}

} // namespace

DisplayResult ComputeDisplayColor(const DisplayParams& params, const ValueTexts& texts) {
    DisplayResult out;
    // The negated test also refuses a NaN gamma. The texts are still copied so that the caller
    // keeps them.
    if (!(params.DisplayGamma > 0)) {
        out.status = PipelineStatus::GammaNotPositive;
        out.texts = texts;
        return out;
    }
    out.WhitePoint = QStringLiteral("D65");
    const ColorSystemInfo* info = SystemInfo(params.ActiveSystem);

    if (info && info->displayChannels) {
        out.texts = texts;
        const double r = ReadNumber(texts[0]);
        const double g = ReadNumber(texts[1]);
        const float b = ToSingle(ReadNumber(texts[2]));
        // Each channel is rounded half to even before the range test. 255.4 passes as 255, 255.5
        // rounds to 256 and overflows, −0.5 rounds to 0, and a NaN fails the comparison.
        const double channels[3] = {RoundHalfEven(r), RoundHalfEven(g), RoundHalfEven(b)};
        // Unchecked texts can carry any number; only a channel 0–255 has a colour.
        for (double c : channels) {
            if (!(c >= 0 && c <= 255)) {
                out.status = PipelineStatus::Overflow;
                return out;
            }
        }
        // The values keep the numbers as read, while the colour and the linear light use the
        // rounded channels.
        out.values = {ToSingle(r), ToSingle(g), b};
        out.linear = {LinearOfChannel(channels[0]), LinearOfChannel(channels[1]),
                      LinearOfChannel(channels[2])};
        out.afterGamma = ChannelsAfterGamma(out.linear, double(params.DisplayGamma));
        out.inGamut = InGamut(out.afterGamma);
        FillRgb(out.rgb, int(channels[0]), int(channels[1]), int(channels[2]));
        return out;
    }

    if (info && info->hueNotation) {
        // ReadMunsellEntry, given the hue correction, fills the values, the Munsell parts and the
        // rewritten texts.
        ReadMunsellEntry(texts, params.HueCorrection, out.values, out.munsell, out.texts);
    } else {
        out.texts = texts;
        out.values = {ToSingle(ReadNumber(texts[0])), ToSingle(ReadNumber(texts[1])),
                      ToSingle(ReadNumber(texts[2]))};
    }
    DisplayColorOfValues(params, info, out);
    return out;
}

DisplayResult ComputeDisplayColor(const DisplayParams& params, const EntryCheck& checked) {
    const ColorSystemInfo* info = SystemInfo(params.ActiveSystem);
    // The shortcut is taken only for a valid Munsell entry already in normal form, with a positive
    // gamma. Every other case goes through the text path, which reports a bad gamma itself.
    if (!(params.DisplayGamma > 0 && checked.valid() && checked.normalForm && info &&
          info->hueNotation))
        return ComputeDisplayColor(params, checked.texts);
    // The check has read these very texts: reading them again would give the same parts.
    DisplayResult out;
    out.WhitePoint = QStringLiteral("D65");
    const MunsellParts& m = checked.munsell;
    out.munsell = m;
    out.texts = checked.texts;
    const int family = MunsellFamilyNumber(m.MunsellFamily);
    if (family == 0)
        out.texts[2] = QString(); // N has no chroma text
    out.values = MunsellLabValues(checked.hueNumber, family, m.MunsellValue, m.MunsellChroma,
                                  params.HueCorrection);
    DisplayColorOfValues(params, info, out);
    return out;
}

namespace {

// The CIE constants of L*a*b*'s linear part near black.
constexpr double Epsilon = 216.0 / 24389;
constexpr double Kappa = 24389.0 / 27;

// CIE L*a*b* of tristimulus values scaled to a white of Y = 1.
Lab LabOf(const Tristimulus& t) {
    auto f = [](double ratio) {
        // Above Epsilon f is the cube root; below it is the linear segment. Both give 6/29 at
        // Epsilon, so f is continuous. A white of Y = 1 gives L* = 100.
        return ratio > Epsilon ? std::cbrt(ratio) : (Kappa * ratio + 16) / 116;
    };
    const double fx = f(t.X / (Xn / 100)), fy = f(t.Y / (Yn / 100)), fz = f(t.Z / (Zn / 100));
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

} // namespace

Xyz XyzOfLinearRgb(double r, double g, double b) {
    // Computed once, as the adjugate of DisplayMatrix over its determinant, so the two matrices
    // stay inverses up to rounding.
    static const std::array<double, 9> inverse = [] {
        const std::array<double, 9>& m = DisplayMatrix;
        const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                           m[2] * (m[3] * m[7] - m[4] * m[6]);
        return std::array<double, 9>{
            (m[4] * m[8] - m[5] * m[7]) / det, (m[2] * m[7] - m[1] * m[8]) / det,
            (m[1] * m[5] - m[2] * m[4]) / det, (m[5] * m[6] - m[3] * m[8]) / det,
            (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det,
            (m[3] * m[7] - m[4] * m[6]) / det, (m[1] * m[6] - m[0] * m[7]) / det,
            (m[0] * m[4] - m[1] * m[3]) / det};
    }();
    const auto& i = inverse;
    return {i[0] * r + i[1] * g + i[2] * b, i[3] * r + i[4] * g + i[5] * b,
            i[6] * r + i[7] * g + i[8] * b};
}

namespace {

// X, Y, Z of L*a*b* values by the CIE inverse, white Y = 1.
Xyz XyzOfLab(const Lab& lab) {
    const double fy = (lab.L + 16) / 116;
    const double fx = fy + lab.a / 500, fz = fy - lab.b / 200;
    auto ratio = [&](double f) {
        const double cube = f * f * f;
        return cube > Epsilon ? cube : (116 * f - 16) / Kappa;
    };
    const double yr = lab.L > Kappa * Epsilon ? fy * fy * fy : lab.L / Kappa;
    return {ratio(fx) * Xn / 100, yr * Yn / 100, ratio(fz) * Zn / 100};
}

// Both forms of a checked entry; either may have left the finite numbers.
std::optional<MeasuredColor> MeasureEntry(ColorSystem system, const ValueTexts& texts) {
    // Only the texts the check returns are read, and a Munsell entry uses the parts the check
    // found.
    const EntryCheck checked = ValidateEntry(system, texts);
    const ColorSystemInfo* info = SystemInfo(system);
    if (!checked.valid() || !info)
        return std::nullopt;
    const double v1 = ReadNumber(checked.texts[0]), v2 = ReadNumber(checked.texts[1]),
                 v3 = ReadNumber(checked.texts[2]);
    MeasuredColor color;
    if (info->displayChannels) {
        // Channels become linear light at gamma 2.2, then go through the inverse matrix, so white
        // (255, 255, 255) maps to the display white.
        color.xyz = XyzOfLinearRgb(LinearOfChannel(v1), LinearOfChannel(v2), LinearOfChannel(v3));
        color.lab = LabOf(color.xyz);
    } else if (info->labLike) {
        if (info->hueNotation) {
            const MunsellParts& m = checked.munsell;
            // The hue correction is 0 here: the measured colour ignores the screen's corrections.
            const EntryValues values =
                MunsellLabValues(checked.hueNumber, MunsellFamilyNumber(m.MunsellFamily),
                                 m.MunsellValue, m.MunsellChroma, 0);
            color.lab = {values.V1, values.V2, values.V3};
        } else {
            color.lab = {v1, v2, v3};
        }
        color.xyz = XyzOfLab(color.lab);
    } else {
        color.xyz = FromValues(*info, v1, v2, v3);
        color.lab = LabOf(color.xyz);
    }
    return color;
}

bool Finite(const Lab& lab) {
    return AllFinite({lab.L, lab.a, lab.b});
}

bool Finite(const Xyz& xyz) {
    return AllFinite({xyz.X, xyz.Y, xyz.Z});
}

} // namespace

std::optional<MeasuredColor> EntryMeasuredColor(ColorSystem system, const ValueTexts& texts) {
    const std::optional<MeasuredColor> color = MeasureEntry(system, texts);
    // If either form has left the finite numbers, the whole result is dropped.
    if (!color || !Finite(color->lab) || !Finite(color->xyz))
        return std::nullopt;
    return color;
}

std::optional<Lab> EntryLab(ColorSystem system, const ValueTexts& texts) {
    const std::optional<MeasuredColor> color = MeasureEntry(system, texts);
    // Only the L*a*b* must be finite here, so an entry whose X, Y, Z overflowed still yields its
    // L*a*b*.
    if (!color || !Finite(color->lab))
        return std::nullopt;
    return color->lab;
}

} // namespace hueloom
