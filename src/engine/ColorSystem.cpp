#include "ColorSystem.h"

#include "TextFunctions.h"

#include <array>

namespace hueloom {

namespace {
constexpr std::array<const char*, 5> optionCaptions = {"1.XYZ", "2.xyY", "3.L*a*b*", "4.Munsell",
                                                       "5.RGB"};
constexpr std::array<const char*, 5> dataLabels = {"XYZ", "xyY", "L*a*b*", "HVC", "RGB"};
} // namespace

QString SystemOptionCaption(int code) {
    return IsKnownSystem(code) ? QString::fromLatin1(optionCaptions[code - 1]) : QString();
}

QString SystemDataLabel(int code) {
    return IsKnownSystem(code) ? QString::fromLatin1(dataLabels[code - 1]) : QString();
}

std::optional<ColorSystem> SystemFromTypeText(const QString& text) {
    const QString narrow = NarrowText(text);
    for (int code = SystemXYZ; code <= SystemRGB; ++code) {
        if (narrow == QLatin1String(dataLabels[code - 1]) || narrow == QString::number(code))
            return static_cast<ColorSystem>(code);
    }
    return std::nullopt;
}

} // namespace hueloom
