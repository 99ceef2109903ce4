#pragma once

namespace hueloom {

// A colour in CIE L*a*b* (D65).
struct Lab {
    double L = 0, a = 0, b = 0;
};

// The differences of lightness, chroma and hue between two colours (second minus first),
// CIE 1976.
struct LabDifference {
    double dL = 0, dC = 0, dH = 0;
};
LabDifference DifferenceOf(const Lab& first, const Lab& second);

// CIE 1976 ΔE*ab: the distance in L*a*b*.
double DeltaE76(const Lab& first, const Lab& second);
// CIE 1994 with the graphic arts weights (kL = kC = kH = 1, K1 = 0.045, K2 = 0.015), the
// first colour the reference. Not symmetric, as the formula is not.
double DeltaE94(const Lab& first, const Lab& second);
// CIEDE2000 with kL = kC = kH = 1.
double DeltaE2000(const Lab& first, const Lab& second);

} // namespace hueloom
