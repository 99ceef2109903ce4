/*
 * Reads a Munsell notation (hue text, value, chroma) and converts it to L*a*b*. ReadMunsellEntry
 * splits the hue text at its first family letter and maps the family to 1–10, with 0 for N or
 * unknown letters. It rewrites the three texts in normal form and passes the numbers to
 * MunsellLabValues. That function scales the chroma by the family's factor and takes the hue angle
 * from the piecewise-linear tables. Family names and common hue texts are built once into static
 * tables and handed out shared.
 */
#include "Munsell.h"

#include "TextFunctions.h"

#include <algorithm>
#include <cmath>

namespace hueloom {

// clang-format off
const std::array<float, 41> HueAngleStart = {0.0f,
    2.941463f,  5.1650743f, 7.686584f,  10.109664f,  // R
    13.255721f, 15.888086f, 18.176474f, 20.312265f,  // YR
    22.123756f, 23.650011f, 26.2325f,   26.969368f,  // Y
    28.079065f, 28.779226f, 30.966543f, 34.908295f,  // GY
    38.641697f, 43.1699f,   45.808266f, 47.364902f,  // G
    48.80582f,  50.579098f, 52.943478f, 55.09935f,   // BG
    57.831833f, 60.647034f, 64.455124f, 67.72393f,   // B
    70.4322f,   73.87306f,  76.64589f,  80.90769f,   // PB
    83.824455f, 86.172554f, 88.02499f,  90.32963f,   // P
    92.53069f,  94.98788f,  98.18962f,  0.5335786f}; // RP

const std::array<float, 41> HueAngleSlope = {0.0f,
    0.88944453f, 1.0086038f, 0.96923226f, 1.2584226f,  // R
    1.0529461f,  0.915355f,  0.8543164f,  0.72459674f, // YR
    0.6105022f,  1.0329952f, 0.2947469f,  0.44387886f, // Y
    0.2800649f,  0.8749265f, 1.5767004f,  1.4933604f,  // GY
    1.8112819f,  1.0553467f, 0.62265396f, 0.5763676f,  // G
    0.70931005f, 0.9457526f, 0.8623496f,  1.092993f,   // BG
    1.1260796f,  1.5232363f, 1.3075216f,  1.0833081f,  // B
    1.3763444f,  1.1091332f, 1.704721f,   1.1667036f,  // PB
    0.9392408f,  0.7409735f, 0.9218563f,  0.8804243f,  // P
    0.9828751f,  1.2806962f, 0.9375838f,  0.9631537f}; // RP
// clang-format on

const QString& MunsellFamilyText(int family) {
    // Built on the first call only. Index 0 holds N and 1–10 hold the families in
    // MunsellFamilyNames order, so callers must pass 0–10.
    static const std::array<QString, 11> names = [] {
        std::array<QString, 11> table;
        const auto text = [](std::u16string_view name) {
            return StaticText(name.data(), qsizetype(name.size()));
        };
        table[0] = text(MunsellNeutralName);
        for (std::size_t i = 0; i < MunsellFamilyNames.size(); ++i)
            table[i + 1] = text(MunsellFamilyNames[i]);
        return table;
    }();
    return names[std::size_t(family)];
}

namespace {

// Compared inline, character by character: this runs for every Munsell colour shown.
bool SameName(QStringView text, std::u16string_view name) {
    // Exact, case-sensitive match of UTF-16 units: "r" and "Yr" are not names.
    return text.size() == qsizetype(name.size()) &&
           std::equal(name.begin(), name.end(), text.utf16());
}

} // namespace

int MunsellFamilyNumber(QStringView family) {
    // Every family name has one or two letters, so other lengths are rejected before the loop.
    if (family.size() < 1 || family.size() > 2)
        return 0;
    for (std::size_t i = 0; i < MunsellFamilyNames.size(); ++i) {
        if (SameName(family, MunsellFamilyNames[i]))
            return int(i) + 1;
    }
    return 0;
}

bool IsMunsellHueName(QStringView letters) {
    return SameName(letters, MunsellNeutralName) || MunsellFamilyNumber(letters) > 0;
}

// Linear in h for families 1–7; families 8–10 switch to a second line above h = 2.5. Family 0 and
// anything outside 1–10 give 0, which removes all chroma. Example: Y (3) at h = 5 gives 79.788 +
// 2.056·5 ≈ 90.07.
double MunsellChromaFactor(double h, int family) {
    switch (family) {
    case 1:
        return 53.3672254 + 1.224318033 * h;
    case 2:
        return 65.61040573 + 1.417801043 * h;
    case 3:
        return 79.78841616 + 2.056118746 * h;
    case 4:
        return 100.3496036 - 2.51374061 * h;
    case 5:
        return 75.21219756 - 1.07096292 * h;
    case 6:
        return 64.50256836 - 0.78436955 * h;
    case 7:
        return 56.65887287 - 0.80795032 * h;
    case 8:
        return h <= 2.5 ? 48.5793697 - 0.1500252 * h : 48.20430671 + 0.500483837 * h;
    case 9:
        return h <= 2.5 ? 51.95793549 + 0.155155598 * h : 52.34582448 - 0.06568995 * h;
    case 10:
        return h <= 2.5 ? 51.82577442 + 0.12127309 * h : 51.52259171 + 0.154145097 * h;
    default:
        return 0;
    }
}

float MunsellHueAngle(double h, int family) {
    if (family < 1 || family > 10)
        return 0;
    int segment;
    // The 0–10 range is cut into four segments of 2.5, each open at its lower end: 2.5 falls in
    // segment 1 and 2.6 in segment 2. A hue number of 0 or above 10 gets angle 0.
    if (h > 0 && h <= 2.5)
        segment = 1;
    else if (h > 2.5 && h <= 5)
        segment = 2;
    else if (h > 5 && h <= 7.5)
        segment = 3;
    else if (h > 7.5 && h <= 10)
        segment = 4;
    else
        return 0;
    // Example: Y (3) at h = 5 is segment 2, index 4·2 + 2 = 10, angle 1.0329952·2.5 + 23.650011 ≈
    // 26.2325, the start of the next segment.
    const int i = 4 * (family - 1) + segment;
    return ToSingle(double(HueAngleSlope[i]) * (h - 2.5 * (segment - 1)) +
                    double(HueAngleStart[i]));
}

qsizetype MunsellFamilyStart(const QString& hueText) {
    for (qsizetype p = 0; p < hueText.size(); ++p) {
        // With no such character the whole text is the number and the family is empty.
        if (SingleByteCode(hueText[p]) >= 64)
            return p;
    }
    return hueText.size();
}

namespace {

// The normal notations of the hue numbers 0.1 … 10 in tenths in every family, in static
// storage: the notations that entries mostly hold cost nothing to hand on.
const QString* CommonHueText(double hueNumber, int family) {
    constexpr int steps = 100;
    struct Table {
        // Ten families by tenths 1–100, with index 0 unused. Six units hold the longest text, such
        // as "9.9YR". The texts point into chars and the table is never freed, so they stay valid.
        char16_t chars[10][steps + 1][6] = {};
        std::array<std::array<QString, steps + 1>, 10> texts;
    };
    static const Table* const table = [] {
        auto* t = new Table;
        for (int f = 1; f <= 10; ++f) {
            for (int k = 1; k <= steps; ++k) {
                const QString text = NumberText(k / 10.0) + MunsellFamilyText(f);
                char16_t* chars = t->chars[f - 1][k];
                std::copy_n(reinterpret_cast<const char16_t*>(text.constData()), text.size(),
                            chars);
                t->texts[std::size_t(f - 1)][std::size_t(k)] = StaticText(chars, text.size());
            }
        }
        return t;
    }();
    if (family < 1 || family > 10 || !(hueNumber > 0 && hueNumber <= 10))
        return nullptr;
    // Keeps the nearest tenth only when it is the number itself. 2.5 → 25 comes from the table,
    // while 2.51 → 25 gives 2.5 ≠ 2.51, so null.
    const int k = int(hueNumber * 10 + 0.5);
    if (k / 10.0 != hueNumber)
        return nullptr;
    return &table->texts[std::size_t(family - 1)][std::size_t(k)];
}

} // namespace

QString NormalHueText(const QString& hueText, double hueNumber, const QString& family) {
    const int number = MunsellFamilyNumber(family);
    // N takes no hue number, so its text is "N" alone. Unknown families fall through with number
    // 0.
    if (number == 0 && SameName(family, MunsellNeutralName))
        return family;
    if (const QString* common = CommonHueText(hueNumber, number))
        return *common;
    // A notation already in its normal form keeps its own text.
    const QStringView text(hueText);
    // "7.125R" is not a tenth but is already in number form, so it is kept. "7.1250R" fails on its
    // trailing zero and becomes "7.125R".
    if (text.endsWith(family) && IsNumberTextForm(text.chopped(family.size())))
        return hueText;
    return NumberText(hueNumber) + family;
}

double ReadMunsellEntry(const ValueTexts& texts, float hueCorrection, EntryValues& values,
                        MunsellParts& m, ValueTexts& normal) {
    QString narrowed;
    // Narrows into a local copy only when needed; otherwise it refers to the entry's own text.
    // narrowed is declared first so that the reference outlives its use.
    const QString& hueText =
        NeedsNarrowing(texts[0]) ? (narrowed = NarrowText(texts[0])) : texts[0];
    m.MunsellValue = ToSingle(ReadNarrowedNumber(texts[1]));
    m.MunsellChroma = ToSingle(ReadNarrowedNumber(texts[2]));

    const qsizetype p = MunsellFamilyStart(hueText);
    const QStringView familyView = QStringView(hueText).mid(p);
    const int family = MunsellFamilyNumber(familyView);
    // Known families get the shared name text; anything else, N included, keeps its letters as
    // typed.
    m.MunsellFamily = family > 0 ? MunsellFamilyText(family) : familyView.toString();
    const double h = ReadNumber(QStringView(hueText).left(p));

    const bool neutral = family == 0 && SameName(m.MunsellFamily, MunsellNeutralName);
    normal = {NormalHueText(hueText, h, m.MunsellFamily),
              NormalNumberText(texts[1], m.MunsellValue),
              neutral ? QString() : NormalNumberText(texts[2], m.MunsellChroma)};
    // The narrowed hue text, shared with the normal one when they are the same.
    m.MunsellHueText = hueText == normal[0] ? normal[0] : hueText;

    // Family 0 (N or unknown letters) gives factor 0, so a* and b* come out 0.
    values = MunsellLabValues(h, family, m.MunsellValue, m.MunsellChroma, hueCorrection);
    return h;
}

MunsellLab MunsellToLab(const ValueTexts& texts, float hueCorrection) {
    MunsellLab out;
    out.hueNumber = ReadMunsellEntry(texts, hueCorrection, out.values, out.munsell, out.texts);
    return out;
}

EntryValues MunsellLabValues(double hueNumber, int family, float value, float chroma,
                             float hueCorrection) {
    // Value 5 gives L* 50.
    const float lightness = ToSingle(10.0 * value);
    const double factor = MunsellChromaFactor(hueNumber, family);
    const double angle = MunsellHueAngle(hueNumber, family);
    // The angle in percent over 100 gives turns. Each correction unit adds a hundredth of a turn
    // (3.6°). Example: 26.2325 % with no correction is 94.44°.
    const double theta = Pi * 2 * (angle / 100 + hueCorrection * 3.6 / 360);
    // Munsell chroma 12 maps to the factor itself. Y 5 with chroma 6 gives 90.07·6/12 ≈ 45.03, so
    // a* ≈ −3.48 and b* ≈ 44.90.
    const double cieChroma = chroma * factor / 12;
    return {lightness, ToSingle(cieChroma * std::cos(theta)),
            ToSingle(cieChroma * std::sin(theta))};
}

} // namespace hueloom
