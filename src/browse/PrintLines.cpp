#include "PrintLines.h"

#include "ListLines.h"
#include "TextFunctions.h"

namespace hueloom {

namespace {

constexpr int ItemWidth = 10;
constexpr int ValueWidth = 6;
constexpr int LastPieceWidth = 4;
const QString Separator = QStringLiteral(" :");

QString FittedItemText(const QString& item) {
    if (item.size() > ItemWidth)
        return item.left(ItemWidth) + QStringLiteral("  ");
    return item.leftJustified(ItemWidth);
}

// XYZ and xyY are padded to six characters, HVC and RGB are not.
QString PrintedSystemName(int system) {
    static const std::array<QString, 5> names = {QStringLiteral("XYZ   "), QStringLiteral("xyY   "),
                                                 QStringLiteral("L*a*b*"), QStringLiteral("HVC"),
                                                 QStringLiteral("RGB")};
    return IsKnownSystem(system) ? names[std::size_t(system - 1)] : QString();
}

} // namespace

QString PrintHeaderText(const QString& documentPath) {
    return QStringLiteral("Document=") + documentPath;
}

std::array<QString, PrintPieceCount> PrintPieces(int number, const ColorRecord& r) {
    // A number printed as a number: a blank in place of the sign and a blank after it.
    const QString numberText = QStringLiteral("     ") + PlainNumberText(double(number)) + u' ';
    return {numberText + u':' + FittedItemText(ShownItemText(r)),
            Separator + PrintedSystemName(r.System),
            Separator + r.Value1.str().left(ValueWidth),
            Separator + r.Value2.str().left(ValueWidth),
            Separator + r.Value3.str().left(ValueWidth),
            Separator + r.HexText.str(),
            Separator + SpacedNumberText(int(r.R)),
            Separator + SpacedNumberText(int(r.G)),
            Separator +
                SpacedNumberText(int(r.B)).left(LastPieceWidth).leftJustified(LastPieceWidth)};
}

PrintLineLayout LayOutPrintLine(const std::function<double(int)>& width, double charWidth) {
    PrintLineLayout layout;
    int line = 0;
    double x = 0;
    for (int i = 0; i < PrintPieceCount; ++i) {
        layout.pieces[std::size_t(i)] = {line, x};
        x += width(i);
        if (i + 1 == PrintPieceCount)
            break;
        const double column = (PrintTabColumns[std::size_t(i)] - 1) * charWidth;
        if (x > column)
            ++line;
        x = column;
    }
    layout.lines = line + 1;
    return layout;
}

} // namespace hueloom
