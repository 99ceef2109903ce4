/*
 * Holds the single table of colour-system rows and the lookups over it. The rows sit in code
 * order, so a code from 1 to 5 indexes row code − 1. SystemInfo returns null for any other code,
 * and the caption and label helpers turn that null into an empty text. SystemFromTypeText scans
 * the rows, accepting a narrowed text that equals a row's data label or its code's digit.
 */
#include "ColorSystem.h"

#include "TextFunctions.h"

namespace hueloom {

namespace {

constexpr ValueRange any{};
// Open at 0, so the XYZ values must be above 0, not merely at least 0.
constexpr ValueRange positive{0, true};
// Above 0 and up to 1, which is the range of the chromaticities x and y.
constexpr ValueRange fraction{0, true, 1};

// clang-format off
constexpr std::array<ColorSystemInfo, 5> systems = {{
    {SystemXYZ, "1.XYZ", "XYZ", nullptr, {"X", "Y", "Z"}, {positive, positive, positive},
     false, false, false, false, false},
    {SystemXyY, "2.xyY", "xyY", nullptr, {"x", "y", "Y"},
     {fraction, fraction, ValueRange{0, true, 120}},
     false, true, false, false, false},
    {SystemLab, "3.L*a*b*", "L*a*b*", "Lab", {"L*", "a*", "b*"}, {ValueRange{0}, any, any},
     true, false, false, false, false},
    {SystemMunsell, "4.Munsell", "HVC", "Munsell", {"H", "V", "C"},
     {any, ValueRange{0, false, 10}, ValueRange{0, false, 18}},
     true, false, true, false, true},
    {SystemRGB, "5.RGB", "RGB", nullptr, {"R", "G", "B"},
     {ValueRange{0, false, 255}, ValueRange{0, false, 255}, ValueRange{0, false, 255}},
     false, false, false, true, true},
}};
// clang-format on

} // namespace

std::span<const ColorSystemInfo> ColorSystems() {
    return systems;
}

const ColorSystemInfo* SystemInfo(int code) {
    // Row order follows the codes, so code 3 gives systems[2]; the IsKnownSystem test keeps the
    // index inside the table.
    return IsKnownSystem(code) ? &systems[std::size_t(code - 1)] : nullptr;
}

QString SystemOptionCaption(int code) {
    const ColorSystemInfo* info = SystemInfo(code);
    return info ? QString::fromLatin1(info->optionCaption) : QString();
}

QString SystemDataLabel(int code) {
    const ColorSystemInfo* info = SystemInfo(code);
    return info ? QString::fromLatin1(info->dataLabel) : QString();
}

std::optional<ColorSystem> SystemFromTypeText(const QString& text) {
    const QString narrow = NarrowText(text);
    for (const ColorSystemInfo& info : systems) {
        // The match is exact after narrowing: "xyY" or "2" gives SystemXyY, while "XYY" gives
        // nothing.
        if (narrow == QLatin1String(info.dataLabel) || narrow == QString::number(info.code))
            return info.code;
    }
    return std::nullopt;
}

} // namespace hueloom
