/*
 * Builds a document entry from the values on screen and the display settings, writes a colour's
 * values as lines of text, and reads an entry's stored values back as L*a*b*.
 */
#include "EntryTexts.h"

#include "ListLines.h"

namespace hueloom {

// FixedText cuts each value to 10 characters and the item text to 81, and pads shorter text with
// blanks.
ColorRecord StoreEntryFromScreen(const ScreenEntry& screen, const DisplayParams& view,
                                 const DisplayRgb& rgb) {
    ColorRecord record;
    record.ItemText = screen.itemText;
    record.System = view.ActiveSystem;
    record.Value1 = screen.values[0];
    record.Value2 = screen.values[1];
    record.Value3 = screen.values[2];
    record.R = rgb.R;
    record.G = rgb.G;
    record.B = rgb.B;
    record.Contrast = view.Contrast;
    record.Brightness = view.Brightness;
    record.HexText = rgb.HexText;
    record.HueCorrection = view.HueCorrection;
    record.LineEnd = LineBreak;
    return record;
}

QString ValueCopyText(const ValueCopySource& s) {
    QString text;
    // Without item text there is no number line at all; a current number of 0 gives ".Red" instead
    // of "12.Red".
    if (!s.itemText.isEmpty()) {
        if (s.currentNumber != 0)
            text += QString::number(s.currentNumber);
        text += QLatin1Char('.') + s.itemText + LineBreak;
    }
    // A system that SystemInfo does not know adds no value lines, but the RGB line still follows.
    if (const ColorSystemInfo* info = SystemInfo(s.system)) {
        const auto line = [&](std::size_t i, const QString& value) {
            text += QLatin1String(info->valueLabels[i]) + u'=' + value;
        };
        if (info->hueNotation) {
            line(0, s.munsell.MunsellHueText);
            text += LineBreak;
            line(1, SpacedNumberText(s.munsell.MunsellValue));
            text += LineBreak;
            line(2, SpacedNumberText(s.munsell.MunsellChroma));
        } else {
            line(0, SpacedNumberText(s.values.V1));
            text += LineBreak;
            line(1, SpacedNumberText(s.values.V2));
            text += LineBreak;
            line(2, SpacedNumberText(s.values.V3));
        }
    }
    // This opening break ends the third value line; when no value lines were written, it leaves an
    // empty line instead.
    text += LineBreak + QLatin1String("RGB=") + s.rgb.HexR + s.rgb.HexG + s.rgb.HexB +
            QLatin1String("(R=") + SpacedNumberText(int(s.rgb.R)) + QLatin1String(", G=") +
            SpacedNumberText(int(s.rgb.G)) + QLatin1String(", B=") +
            SpacedNumberText(int(s.rgb.B)) + QLatin1Char(')') + LineBreak;
    return text;
}

// The stored value texts go to EntryLab blanks and all, with the stored system.
std::optional<Lab> RecordLab(const ColorRecord& record) {
    return EntryLab(record.System, {record.Value1, record.Value2, record.Value3});
}

} // namespace hueloom
