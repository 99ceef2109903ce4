/*
 * Works out what the palette window shows. PaletteSequence maps each position to an entry number,
 * over the whole list or the search results. The geometry functions give the swatch, label and
 * window rectangles in twips, and the text functions build a swatch's label and its copied value
 * text.
 */
#include "Palette.h"

#include "ListLines.h"
#include "TextFunctions.h"

#include <algorithm>
#include <array>

namespace hueloom {

namespace {

constexpr int SwatchLeft = 120;
constexpr int SwatchWidth = 1452;
constexpr int SwatchHeight = 372;
constexpr int LabelHeight = 150;
// Unlike the labels, which step from FirstLabelTop by LabelPitch, the swatch tops are listed one
// by one; k must be 0 to 9 because it indexes this array.
constexpr std::array<int, PaletteSwatches> SwatchTops = {120,  720,  1308, 1920, 2520,
                                                         3120, 3720, 4320, 4920, 5520};
constexpr int FirstLabelTop = 480;
constexpr int LabelPitch = 600;

} // namespace

int PaletteSequence::count() const {
    // A negative count, from the results or from the list, is read as 0.
    return results() ? std::max(search_.ResultCount, 0) : std::max(recordCount_, 0);
}

int PaletteSequence::EntryAt(int position) const {
    if (position < 1 || position > count())
        return 0;
    const int number = results() ? search_.EntryAt(position) : position;
    // A result number past the current record count gives 0.
    return number >= 1 && number <= recordCount_ ? number : 0;
}

PaletteRect PaletteSwatchTwips(int k) {
    return {SwatchLeft, SwatchTops[std::size_t(k)], SwatchWidth, SwatchHeight};
}

PaletteRect PaletteLabelTwips(int k) {
    return {SwatchLeft, FirstLabelTop + LabelPitch * k, SwatchWidth, LabelHeight};
}

PaletteWindowTwips PaletteWindowSize(int count) {
    // For example, a count of 3 gives last = 2, so the height is 1308 + 372 + 525 = 2205 and the
    // width is 1452 + 360 = 1812. A count of 0 is treated as 1.
    const int last = std::clamp(count, 1, PaletteSwatches) - 1;
    const PaletteRect swatch = PaletteSwatchTwips(last);
    // Three and a half label heights below the last swatch: the label and a margin.
    const int height = swatch.top + swatch.height + LabelHeight * 7 / 2;
    return {SwatchWidth + 3 * SwatchLeft, height};
}

int PaletteScrollFirst(int value, int count) {
    // With 15 positions, a value of 6 gives 6 (6 + 9 = 15), and a value of 7 gives 0.
    return value >= 1 && value + (PaletteSwatches - 1) <= count ? value : 0;
}

int PaletteRelabelFirst(int scrollValue, int count) {
    // The max keeps the first position at 1 or more when the scroll bar reads 0.
    return PaletteScrolls(count) ? std::max(scrollValue, 1) : 1;
}

QString PaletteLabelText(int number, const ColorRecord& record, int mode) {
    QString text = PlainNumberText(double(number)) + u'.';
    switch (mode) {
    // Any mode other than hex or decimal falls through to the item field.
    case LabelHex:
        return text + record.HexText.str();
    case LabelDecimal:
        return text + SpacedNumberText(int(record.R)) + SpacedNumberText(int(record.G)) +
               SpacedNumberText(int(record.B));
    default:
        return text + record.ItemText.str();
    }
}

QString PaletteCopyText(int number, const ColorRecord& record, const QString& lineBreak) {
    QString text = PlainNumberText(double(number)) + u'.' + ShownItemText(record) + lineBreak;
    // An entry of a system outside 1–5 (only from a file made elsewhere) has no value
    // labels: its value lines are left out.
    if (const ColorSystemInfo* info = SystemInfo(record.System)) {
        const QString values[] = {record.Value1.str(), record.Value2.str(), record.Value3.str()};
        for (std::size_t i = 0; i < 3; ++i)
            text += QLatin1String(info->valueLabels[i]) + u'=' + values[i] + lineBreak;
    }
    text += QStringLiteral("RGB=") + record.HexText.str() + QStringLiteral("(R=") +
            SpacedNumberText(int(record.R)) + QStringLiteral(", G=") +
            SpacedNumberText(int(record.G)) + QStringLiteral(", B=") +
            SpacedNumberText(int(record.B)) + u')' + lineBreak;
    return text;
}

} // namespace hueloom
