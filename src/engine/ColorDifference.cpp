#include "ColorDifference.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hueloom {

namespace {

constexpr double Pi = std::numbers::pi;

double Degrees(double radians) {
    return radians * 180 / Pi;
}
double Radians(double degrees) {
    return degrees * Pi / 180;
}

// The hue angle in degrees, 0 ≤ h < 360; 0 for a neutral colour.
double HueAngle(double a, double b) {
    if (a == 0 && b == 0)
        return 0;
    const double h = Degrees(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
}

} // namespace

LabDifference DifferenceOf(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double da = second.a - first.a, db = second.b - first.b;
    const double dC = c2 - c1;
    // ΔH² = Δa² + Δb² − ΔC², signed by the turn from the first hue to the second.
    const double dH2 = std::max(0.0, da * da + db * db - dC * dC);
    const double turn = first.a * second.b - first.b * second.a;
    return {second.L - first.L, dC, std::copysign(std::sqrt(dH2), turn)};
}

double DeltaE76(const Lab& first, const Lab& second) {
    return std::sqrt((second.L - first.L) * (second.L - first.L) +
                     (second.a - first.a) * (second.a - first.a) +
                     (second.b - first.b) * (second.b - first.b));
}

double DeltaE94(const Lab& first, const Lab& second) {
    const LabDifference d = DifferenceOf(first, second);
    const double c1 = std::hypot(first.a, first.b);
    const double sC = 1 + 0.045 * c1;
    const double sH = 1 + 0.015 * c1;
    return std::sqrt(d.dL * d.dL + (d.dC / sC) * (d.dC / sC) + (d.dH / sH) * (d.dH / sH));
}

namespace {

// √(C⁷ / (C⁷ + 25⁷)): how far a chroma weighs in G and R_C. Powers by multiplication: this
// runs for every pair.
double ChromaWeight(double chroma) {
    constexpr double Pow25To7 = 6103515625.0;
    const double c2 = chroma * chroma;
    const double c7 = c2 * c2 * c2 * chroma;
    return std::sqrt(c7 / (c7 + Pow25To7));
}

// The four cosines of T from one sine and cosine of the mean hue, by the angle addition
// formulas.
double HueWeightT(double meanHue) {
    static const double cos6 = std::cos(Radians(6)), sin6 = std::sin(Radians(6));
    static const double cos63 = std::cos(Radians(63)), sin63 = std::sin(Radians(63));
    constexpr double cos30 = 0.86602540378443864676, sin30 = 0.5;
    const double h = Radians(meanHue);
    const double s1 = std::sin(h), c1 = std::cos(h);
    const double c2 = 2 * c1 * c1 - 1, s2 = 2 * s1 * c1;
    const double c3 = c2 * c1 - s2 * s1, s3 = s2 * c1 + c2 * s1;
    const double c4 = 2 * c2 * c2 - 1, s4 = 2 * s2 * c2;
    return 1 - 0.17 * (c1 * cos30 + s1 * sin30) + 0.24 * c2 + 0.32 * (c3 * cos6 - s3 * sin6) -
           0.20 * (c4 * cos63 + s4 * sin63);
}

} // namespace

double DeltaE2000(const Lab& first, const Lab& second) {
    const double c1 = std::sqrt(first.a * first.a + first.b * first.b);
    const double c2 = std::sqrt(second.a * second.a + second.b * second.b);
    const double g = 0.5 * (1 - ChromaWeight((c1 + c2) / 2));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double cp1 = std::sqrt(a1 * a1 + first.b * first.b);
    const double cp2 = std::sqrt(a2 * a2 + second.b * second.b);
    const double hp1 = HueAngle(a1, first.b), hp2 = HueAngle(a2, second.b);

    const double dL = second.L - first.L;
    const double dC = cp2 - cp1;
    // ΔH' = 2·√(C'1·C'2)·sin(Δh'/2) without the sine: ΔH'² = Δa'² + Δb² − ΔC'² (exactly 0
    // for equal colours), signed by the turn from the first hue to the second; a half turn
    // takes the sign of h'2 − h'1.
    const double da = a2 - a1, db = second.b - first.b;
    const double cross = a1 * second.b - first.b * a2;
    const double dH = std::copysign(std::sqrt(std::max(0.0, da * da + db * db - dC * dC)),
                                    cross != 0 ? cross : hp2 - hp1);

    const double meanL = (first.L + second.L) / 2;
    const double meanCp = (cp1 + cp2) / 2;
    double meanH = hp1 + hp2;
    if (cp1 * cp2 != 0) {
        if (std::fabs(hp1 - hp2) <= 180)
            meanH /= 2;
        else
            meanH = hp1 + hp2 < 360 ? (meanH + 360) / 2 : (meanH - 360) / 2;
    }
    const double t = HueWeightT(meanH);
    const double dTheta = 30 * std::exp(-((meanH - 275) / 25) * ((meanH - 275) / 25));
    const double rC = 2 * ChromaWeight(meanCp);
    const double l50 = (meanL - 50) * (meanL - 50);
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * meanCp;
    const double sH = 1 + 0.015 * meanCp * t;
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

} // namespace hueloom
