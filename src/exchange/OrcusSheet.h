#pragma once

#include "SheetCells.h"
#include "SheetFiles.h"

namespace hueloom {

// The .xlsx or .ods workbook at path read by liborcus in this process, after CheckZipMembers:
// the cells the import can use of its active sheet where it records one, else its first,
// written to out. Formulas are not recalculated: a formula cell gives the result the file
// stores, or nothing. Only the kept rows reach liborcus's document, at most SheetKeptBytes /
// 16 cells of them. Empty when the cells are written (or out refused them), else why the
// workbook cannot be read.
QString WriteOrcusCells(const QString& path, SheetFormat format, SheetCellWriter& out);

} // namespace hueloom
