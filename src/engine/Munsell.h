#pragma once

#include "EntryTypes.h"

#include <array>
#include <string_view>

namespace hueloom {

// Piecewise-linear hue map, 1-based: index 4·(family − 1) + segment. Angles are percent
// of a full turn, slopes percent per hue step. Index 0 is unused.
extern const std::array<float, 41> HueAngleStart;
extern const std::array<float, 41> HueAngleSlope;

// The ten hue families, family number 1–10, and the neutral grey's name.
inline constexpr std::array<std::u16string_view, 10> MunsellFamilyNames = {
    u"R", u"YR", u"Y", u"GY", u"G", u"BG", u"B", u"PB", u"P", u"RP"};
inline constexpr std::u16string_view MunsellNeutralName = u"N";

// Family number 1–10 (R … RP) of an exact family name, 0 for anything else (N included).
int MunsellFamilyNumber(QStringView family);

// The family name as a shared text: 1–10 for R … RP, 0 for N.
const QString& MunsellFamilyText(int family);

// Whether letters, compared exactly, are one of the eleven names a hue may carry: a
// family or N.
bool IsMunsellHueName(QStringView letters);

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

// L*, a*, b* of hue number h in family 1–10 (0: N or no family, no chroma), value and
// chroma, the hue turned by hueCorrection (one unit is 3.6°).
EntryValues MunsellLabValues(double hueNumber, int family, float value, float chroma,
                             float hueCorrection);

// Reads a hue notation, value and chroma (any text) and converts them to L*a*b*,
// turning the hue by hueCorrection (one unit is 3.6°).
MunsellLab MunsellToLab(const ValueTexts& texts, float hueCorrection);

// The normal form of a hue text with that hue number and family: the number in NumberText
// form followed by the family, or "N" alone. A text already in that form is handed back.
QString NormalHueText(const QString& hueText, double hueNumber, const QString& family);

// MunsellToLab writing into the caller's fields; gives the hue number.
double ReadMunsellEntry(const ValueTexts& texts, float hueCorrection, EntryValues& values,
                        MunsellParts& munsell, ValueTexts& normalTexts);

// Position of the first character of a hue text that is a family letter (single-byte code
// 64 or above); the text's length when there is none.
qsizetype MunsellFamilyStart(const QString& hueText);

} // namespace hueloom
