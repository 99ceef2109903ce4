#pragma once

#include "ColorRecord.h"
#include "EntryDisplay.h"
#include "Sheet.h"

#include <functional>
#include <vector>

namespace hueloom {

inline const QString MessageImportColumnInvalid = QStringLiteral("列の値が不正です。");
inline const QString MessageImportRangeInvalid = QStringLiteral("行列の値が不正です。");

// The rows the last-data-row scan looks at, from row 2 on.
inline constexpr int ImportScanLastRow = 32001;

// The failure message naming the failing row (or the first row asked for when none was
// handled).
QString ImportFailureMessage(int row, const QString& lineBreak);

// The row before the first pair of empty type cells (column + 1) from row 2 on; 32001 when
// rows 2 to 32001 hold no such pair.
int LastDataRow(const SheetReader& sheet, int column);

// The first row of the row dialog's answer: a fractional row starts at the next whole row;
// below row 1 (or no number) it is 0, which is refused.
int ImportFirstRow(double from);

// Whether the row dialog's answer may be imported: a column, a first row of at least 1, a
// last row within the data, and no more rows than a document holds.
bool AcceptImportRange(int column, int first, int last, int lastDataRow);

// One sheet row made an entry, with what the main window shows afterwards.
struct ImportedRow {
    ColorRecord record;
    ColorSystem shownSystem = 0; // the system the row was displayed in
    EntryDisplay display;        // the display request, with its messages in order
    DisplayRgb rgb;              // the display colour afterwards
    bool ok = false;             // false: the import fails at this row
};

// Row r of the sheet from column c on: item, type and three values through the one display
// request in params (its ActiveSystem is the row's). The item is cut to ItemTextLimit bytes
// as a typed one is. rgb is the display colour before the
// row, kept when the row is shown nothing (a gamma of 0 or below).
ImportedRow ImportRow(const SheetReader& sheet, int row, int column, const DisplayParams& params,
                      const DisplayRgb& rgb);

struct ImportResult {
    std::vector<ColorRecord> records; // the rows handled, a failing last row included
    int failedRow = 0;                // the row named in the failure message; 0 on success
    ImportedRow last;                 // the last row handled
    bool ok() const { return failedRow == 0; }
};

// Rows first to last in order until one fails; no row handled is a failure at first.
// progress(handled, total, row) follows every row.
// Told of each row as it is made, with the count so far and the whole.
using ImportProgress = std::function<void(int handled, int total, const ImportedRow& row)>;

ImportResult ImportRows(const SheetReader& sheet, int column, int first, int last,
                        const DisplayParams& params, const DisplayRgb& rgb,
                        const ImportProgress& progress = {});

} // namespace hueloom
