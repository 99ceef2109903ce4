#pragma once

#include "EntryTypes.h"

#include <array>

namespace hueloom {

// Piecewise-linear hue map, 1-based: index 4·(family − 1) + segment. Angles are percent
// of a full turn, slopes percent per hue step. Index 0 is unused.
extern const std::array<float, 41> HueAngleStart;
extern const std::array<float, 41> HueAngleSlope;

// Family number 1–10 (R … RP) of an exact family name, 0 for anything else (N included).
int MunsellFamilyNumber(QStringView family);

// Chroma factor F(h) of a family 1–10: the CIE chroma of Munsell chroma 12.
double MunsellChromaFactor(double hueNumber, int family);

// Hue angle in percent of a turn; 0 for a hue number outside 0 < h ≤ 10.
float MunsellHueAngle(double hueNumber, int family);

struct MunsellLab {
    EntryValues values;   // L*, a*, b* (hue correction applied)
    MunsellParts munsell; // as read from the texts
    ValueTexts texts;     // the rewritten hue, value and chroma texts
    double hueNumber = 0;
};

// Reads a hue notation, value and chroma (any text) and converts them to L*a*b*,
// turning the hue by hueCorrection (one unit is 3.6°).
MunsellLab MunsellToLab(const ValueTexts& texts, float hueCorrection);

// Position of the first character of a hue text that is a family letter (single-byte code
// 64 or above); the text's length when there is none.
qsizetype MunsellFamilyStart(const QString& hueText);

} // namespace hueloom
