#pragma once

#include "ColorRecord.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace hueloom {

// The size of the print font until the print options choose another.
inline constexpr int DefaultPrintFontSize = 10;

// "Document=" and the document's path: the first line of every printed copy.
QString PrintHeaderText(const QString& documentPath);

// An entry line is printed as nine pieces, each followed by a tab to the column below
// (counted from 1 in average character widths of the printer font); the last ends the line.
inline constexpr int PrintPieceCount = 9;
inline constexpr std::array<int, PrintPieceCount - 1> PrintTabColumns = {21, 30, 40, 50,
                                                                         60, 70, 77, 84};

// The nine pieces of entry number n: "     1 :赤        ", " :XYZ   ", " :41.24 " …
std::array<QString, PrintPieceCount> PrintPieces(int number, const ColorRecord& record);

// Where a piece goes: the line below the line's first (0 for the first) and the distance
// from the left edge in the units of the widths.
struct PlacedPiece {
    int line = 0;
    double x = 0;
};

struct PrintLineLayout {
    std::array<PlacedPiece, PrintPieceCount> pieces;
    int lines = 1; // lines the entry takes
};

// Places the pieces one after the other, with a tab to its column after each: column n
// begins at (n - 1) character widths; a position already past it continues on the next
// line at that column. width(i) is the printed width of piece i.
PrintLineLayout LayOutPrintLine(const std::function<double(int)>& width, double charWidth);

} // namespace hueloom
