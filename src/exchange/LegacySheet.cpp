/*
 * Opens a legacy workbook through FreeXL, selects its first sheet and passes each readable cell of
 * the kept rows and columns to a SheetCellWriter as text, counting rows and columns from 1.
 * Workbook owns the FreeXL handle and closes it on every return path, so the early error returns
 * need no cleanup. CellText gives an integer as its decimal text, a double through NumberCellText,
 * and text or date kinds as the UTF-8 string FreeXL holds; any other kind is empty.
 */
#include "LegacySheet.h"

#include "Sheet.h"

#include <QFile>

#include <freexl.h>

#include <algorithm>
#include <new>

namespace hueloom {

namespace {

// A cell's text as the import takes it: a number as its text, texts and dates as FreeXL
// gives them.
QString CellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return NumberCellText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default:
        return {};
    }
}

// The destructor closes the handle only when open set one, so a failed open closes nothing.
class Workbook {
public:
    ~Workbook() {
        if (handle_)
            freexl_close(handle_);
    }
    // FreeXL's result of opening the workbook.
    int open(const QString& path) {
        return freexl_open(QFile::encodeName(path).constData(), &handle_);
    }
    const void* handle() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

} // namespace

QString WriteLegacyCells(const QString& path, SheetCellWriter& out) {
    Workbook workbook;
    const int opened = workbook.open(path);
    // Running out of memory is raised rather than reported as a damaged workbook.
    if (opened == FREEXL_INSUFFICIENT_MEMORY)
        throw std::bad_alloc();
    const void* handle = workbook.handle();
    if (opened != FREEXL_OK || !handle)
        return QStringLiteral("the legacy workbook is damaged or encrypted");
    unsigned int sheets = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return QStringLiteral("the workbook holds no sheet");
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return QStringLiteral("the first sheet cannot be read");
    // A sheet smaller than SheetKeptRows rows or SheetMaxColumns columns is read at its own size.
    const unsigned kept = std::min<unsigned>(rows, SheetKeptRows);
    const unsigned short width = std::min<unsigned short>(columns, SheetMaxColumns);
    for (unsigned row = 0; row < kept; ++row) {
        for (unsigned short column = 0; column < width; ++column) {
            FreeXL_CellValue cell;
            // A cell FreeXL cannot read is skipped, not taken as a failure.
            if (freexl_get_cell_value(handle, row, column, &cell) != FREEXL_OK)
                continue;
            // FreeXL counts from 0 and the writer from 1: cell (0, 0) goes out as (1, 1).
            if (!out.cell(int(row) + 1, int(column) + 1, CellText(cell)))
                return {};
        }
    }
    return {};
}

} // namespace hueloom
