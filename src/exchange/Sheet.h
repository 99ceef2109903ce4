#pragma once

#include "TextFunctions.h"

#include <QImage>
#include <QString>

namespace hueloom {

// The text an import reads from a number cell of any workbook.
inline QString NumberCellText(double value) {
    return NumberText(value);
}

// The sheet sizes of current workbooks.
inline constexpr int SheetMaxRows = 1048576;
inline constexpr int SheetMaxColumns = 16384;

inline bool InSheet(int row, int column) {
    return row >= 1 && row <= SheetMaxRows && column >= 1 && column <= SheetMaxColumns;
}

// The sheet of a workbook that an import reads; rows and columns count from 1.
class SheetReader {
public:
    virtual ~SheetReader() = default;
    // The cell's text: empty for an empty cell and for one outside the sheet, a number as
    // its NumberCellText ("3", "0.25").
    virtual QString CellText(int row, int column) const = 0;
    // Whether the cell's text was too long to keep whole: CellText then gives only what the
    // item field takes of it.
    virtual bool CellTextCut(int /*row*/, int /*column*/) const { return false; }
};

// The first sheet of a new workbook that an export fills; rows and columns count from 1.
// Each call answers false when the workbook refused it.
class SheetWriter {
public:
    virtual ~SheetWriter() = default;
    virtual bool WriteText(int row, int column, const QString& text) = 0;
    virtual bool WriteNumber(int row, int column, double value) = 0;
    // The picture's top-left corner goes to the cell's, at the picture's own size.
    virtual bool InsertPicture(int row, int column, const QImage& picture) = 0;
    // The cell's measures in points.
    virtual double CellHeight(int row, int column) const = 0;
    virtual double CellWidth(int row, int column) const = 0;
};

} // namespace hueloom
