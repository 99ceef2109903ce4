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

double DeltaE2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double meanC = (c1 + c2) / 2;
    const double meanC7 = std::pow(meanC, 7);
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b), cp2 = std::hypot(a2, second.b);
    const double hp1 = HueAngle(a1, first.b), hp2 = HueAngle(a2, second.b);

    const double dL = second.L - first.L;
    const double dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

    const double meanL = (first.L + second.L) / 2;
    const double meanCp = (cp1 + cp2) / 2;
    double meanH = hp1 + hp2;
    if (cp1 * cp2 != 0) {
        if (std::fabs(hp1 - hp2) <= 180)
            meanH /= 2;
        else
            meanH = hp1 + hp2 < 360 ? (meanH + 360) / 2 : (meanH - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) +
                     0.24 * std::cos(Radians(2 * meanH)) + 0.32 * std::cos(Radians(3 * meanH + 6)) -
                     0.20 * std::cos(Radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-((meanH - 275) / 25) * ((meanH - 275) / 25));
    const double meanCp7 = std::pow(meanCp, 7);
    const double rC = 2 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7)));
    const double l50 = (meanL - 50) * (meanL - 50);
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * meanCp;
    const double sH = 1 + 0.015 * meanCp * t;
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

} // namespace hueloom
