#include "EntryTexts.h"

#include "ListLines.h"

namespace hueloom {

ColorRecord StoreEntryFromScreen(const ScreenEntry& screen, const ViewSettings& view,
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
    if (!s.itemText.isEmpty()) {
        if (s.currentNumber != 0)
            text += QString::number(s.currentNumber);
        text += QLatin1Char('.') + s.itemText + LineBreak;
    }
    const auto block = [&](const char* l1, const char* l2, const char* l3) {
        text += QLatin1String(l1) + SpacedNumberText(s.values.V1) + LineBreak + QLatin1String(l2) +
                SpacedNumberText(s.values.V2) + LineBreak + QLatin1String(l3) +
                SpacedNumberText(s.values.V3);
    };
    switch (s.system) {
    case SystemXYZ:
        block("X=", "Y=", "Z=");
        break;
    case SystemXyY:
        block("x=", "y=", "Y=");
        break;
    case SystemLab:
        block("L*=", "a*=", "b*=");
        break;
    case SystemMunsell:
        text += QLatin1String("H=") + s.munsell.MunsellHueText + LineBreak + QLatin1String("V=") +
                SpacedNumberText(s.munsell.MunsellValue) + LineBreak + QLatin1String("C=") +
                SpacedNumberText(s.munsell.MunsellChroma);
        break;
    case SystemRGB:
        block("R=", "G=", "B=");
        break;
    default:
        break;
    }
    text += LineBreak + QLatin1String("RGB=") + s.rgb.HexR + s.rgb.HexG + s.rgb.HexB +
            QLatin1String("(R=") + SpacedNumberText(int(s.rgb.R)) + QLatin1String(", G=") +
            SpacedNumberText(int(s.rgb.G)) + QLatin1String(", B=") +
            SpacedNumberText(int(s.rgb.B)) + QLatin1Char(')') + LineBreak;
    return text;
}

} // namespace hueloom
