#pragma once

#include "ColorDifference.h"
#include "ColorSystem.h"
#include "EntryCheck.h"
#include "EntryTypes.h"

#include <array>
#include <cstdint>
#include <optional>

namespace hueloom {

// What the pipeline reads besides the texts: the entry's system, the display gamma and the
// three corrections.
struct DisplayParams {
    ColorSystem ActiveSystem = SystemXYZ;
    float DisplayGamma = 2.2f;
    float Contrast = 0;
    float Brightness = 0;
    float HueCorrection = 0;
};

struct DisplayRgb {
    std::int16_t R = 0;
    std::int16_t G = 0;
    std::int16_t B = 0;
    QString HexR, HexG, HexB;
    QString HexText;        // "FF8000"
    QString ColorValueText; // "&h0080FF"; empty before the first display
    // The colour as R + 256·G + 65536·B.
    int ColorValue() const { return R + 256 * G + 65536 * B; }
};

enum class PipelineStatus {
    Done,
    GammaNotPositive, // refused: the pipeline never runs with a gamma of 0 or below
    Overflow,         // a value past the range of its type; nothing is changed
};

// The display's gamut: a colour is inside when the clamp leaves its 8-bit output as it is,
// that is when each channel after the gamma, before the clamp, lies within −0.5/255 (kept:
// it rounds to 0) up to but not including 255.5/255 (it would round to 256).
inline constexpr double GamutLowest = -0.5 / 255;
inline constexpr double GamutBeyond = 255.5 / 255;

inline bool ChannelInGamut(double afterGamma) {
    return afterGamma >= GamutLowest && afterGamma < GamutBeyond;
}

// A linear channel after the gamma. A negative channel has no power of its own; it is taken
// as the mirror image of its magnitude's, so that it lies as far below 0 as the clamp moves
// the output.
double ChannelAfterGamma(double linear, double gamma);

// The channels after the gamma of three linear ones, blue in single precision as the
// pipeline holds it.
std::array<double, 3> ChannelsAfterGamma(const std::array<double, 3>& linear, double gamma);

bool InGamut(const std::array<double, 3>& afterGamma);

struct DisplayResult {
    PipelineStatus status = PipelineStatus::Done;
    // The linear channels of the display matrix before any clamp. An RGB entry's are
    // (channel / 255) ^ 2.2, the linear light the colour difference also takes for it,
    // whatever the gamma and corrections.
    std::array<double, 3> linear{};
    // Those after the gamma and before the contrast, the brightness and the clamp; the
    // verdict of InGamut on them. The corrections are the screen's, not the colour's: they
    // never move the verdict. An RGB entry, its own display colour, is always inside.
    std::array<double, 3> afterGamma{};
    bool inGamut = true;
    EntryValues values;
    DisplayRgb rgb;
    QString WhitePoint;
    ValueTexts texts;     // the value texts after the run (Munsell texts rewritten)
    MunsellParts munsell; // Munsell entries only

    bool done() const { return status == PipelineStatus::Done; }
};

// Turns the entry (system params.ActiveSystem, three value texts) into the display colour.
// Expects a checked entry; a non-Done status means nothing is to be applied.
DisplayResult ComputeDisplayColor(const DisplayParams& params, const ValueTexts& texts);

// The same on the texts of an entry that passed the check. When they were already in their
// normal form, the check's reading of them stands and they are not read again.
DisplayResult ComputeDisplayColor(const DisplayParams& params, const EntryCheck& checked);

// Tristimulus values (D65) scaled to a white of Y = 1.
struct Xyz {
    double X = 0, Y = 0, Z = 0;
};

// The display matrix's inverse: linear display channels back to X, Y, Z. Its columns,
// (1, 0, 0), (0, 1, 0) and (0, 0, 1), are the display's primaries; (1, 1, 1) is its white.
Xyz XyzOfLinearRgb(double r, double g, double b);

// An entry's colour as its values are measured, both ways: X, Y and Z as the pipeline
// computes them, without hue correction; an RGB entry through the inverse of the display
// matrix at gamma 2.2; L*a*b* and Munsell entries (through their L*a*b*) by the CIE inverse.
struct MeasuredColor {
    Xyz xyz;
    Lab lab;
};
// Nothing for an entry that fails the check or whose numbers do not stay finite.
std::optional<MeasuredColor> EntryMeasuredColor(ColorSystem system, const ValueTexts& texts);

// The L*a*b* (D65) of an entry as measured. Nothing for an entry that fails the check.
std::optional<Lab> EntryLab(ColorSystem system, const ValueTexts& texts);

// For a tool tip: each channel after the gamma that lies outside the gamut, how far below 0
// or above 1 ("G が 0 を 0.2582 下回り、B が 1 を 0.1604 上回ります"); empty when all are inside.
QString GamutTip(const std::array<double, 3>& afterGamma);
QString GamutTip(const DisplayResult& result);

// Two upper-case hexadecimal digits of a channel 0–255.
QString HexPair(int channel);

} // namespace hueloom
