#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace hueloom {

// A colour-system code as stored with every entry (16 bits on disk). Files may carry
// any value, so this stays a plain integer rather than a closed enum.
using ColorSystem = std::int16_t;

inline constexpr ColorSystem SystemXYZ = 1;
inline constexpr ColorSystem SystemXyY = 2;
inline constexpr ColorSystem SystemLab = 3;
inline constexpr ColorSystem SystemMunsell = 4;
inline constexpr ColorSystem SystemRGB = 5;

inline constexpr bool IsKnownSystem(int code) {
    return code >= SystemXYZ && code <= SystemRGB;
}

// The values a checked entry may hold: low (excluded when lowOpen) to high.
struct ValueRange {
    double low = -std::numeric_limits<double>::infinity();
    bool lowOpen = false;
    double high = std::numeric_limits<double>::infinity();

    constexpr bool contains(double v) const { return (lowOpen ? v > low : v >= low) && v <= high; }
};

// Everything the program knows about one colour system, in one row.
struct ColorSystemInfo {
    ColorSystem code;
    const char* optionCaption;              // "1.XYZ": the options dialog's button
    const char* dataLabel;                  // "XYZ": Label_DATA, and the import's type name
    const char* otherName;                  // another name the command line takes, or null
    std::array<const char*, 3> valueLabels; // "X", "Y", "Z" in summary lines and copies
    std::array<ValueRange, 3> ranges;       // of the values of a valid entry
    bool labLike;      // L*a*b* values (Munsell after its conversion): the hue correction applies
    bool chromaticity; // x, y and Y rather than X, Y and Z
    bool hueNotation;  // the first value is a Munsell hue notation, the others free text
    bool displayChannels;  // the values are the display channels: whole numbers, no corrections
    bool firstValueAsText; // summary lines show the first value as stored, not as a number
};

// The five systems in code order.
std::span<const ColorSystemInfo> ColorSystems();

// The row of a code 1–5; null for any other code (files from elsewhere may carry one).
const ColorSystemInfo* SystemInfo(int code);

// True for L*a*b* and Munsell, whose hue the hue correction turns.
inline bool IsLabLike(int code) {
    const ColorSystemInfo* info = SystemInfo(code);
    return info && info->labLike;
}

// True for Munsell, whose first value is a hue notation.
inline bool HasHueNotation(int code) {
    const ColorSystemInfo* info = SystemInfo(code);
    return info && info->hueNotation;
}

// "1.XYZ" … "5.RGB"; empty for a code outside 1–5.
QString SystemOptionCaption(int code);

// "XYZ", "xyY", "L*a*b*", "HVC", "RGB"; empty for a code outside 1–5.
QString SystemDataLabel(int code);

// The spreadsheet import's type recognition: the narrowed text compared exactly with the
// data label or the digit of the code.
std::optional<ColorSystem> SystemFromTypeText(const QString& text);

} // namespace hueloom
