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

// Where a run of a piece's characters goes: the line below the line's first (0 for the
// first) and the distance from the left edge in the units of the widths. A piece is one run
// unless it is wider than a whole line.
struct PlacedText {
    int piece = 0;
    qsizetype from = 0;
    qsizetype length = 0;
    int line = 0;
    double x = 0;
};

struct PrintLineLayout {
    std::vector<PlacedText> texts; // in the order of the pieces
    int lines = 1;                 // lines the entry takes
};

// Places the pieces one after the other, with a tab to its column after each: column n
// begins at (n - 1) character widths; a position already past it continues on the next line
// at that column. A piece that would pass the right edge (lineWidth; blanks at its end may)
// continues on the next line at the type column (piece 2's), or at the left edge when it
// does not fit there either, and the columns after it move with it. A piece wider than a
// whole line is broken before the characters that would pass the edge, each part at the left
// edge of a line of its own, without the blanks it would begin with. width(text) is the
// printed width of a text.
PrintLineLayout LayOutPrintLine(const std::array<QString, PrintPieceCount>& pieces,
                                const std::function<double(const QString&)>& width,
                                double charWidth, double lineWidth);

} // namespace hueloom
