#pragma once

#include "SheetCells.h"

namespace hueloom {

// The legacy (.xls) workbook at path read by FreeXL in this process: the cells the import
// can use of its first sheet, written to out. FreeXL is not safe on every damaged file, so
// this runs only in the reader process. Empty when the cells are written (or out refused
// them), else why the workbook cannot be read.
QString WriteLegacyCells(const QString& path, SheetCellWriter& out);

} // namespace hueloom
