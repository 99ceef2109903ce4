/*
 * Reads colour entries from sheet rows. LastDataRow finds where the data ends, ImportFirstRow and
 * AcceptImportRange check the range asked for, and ImportRows passes each row through ImportRow in
 * order. A row's item is in the chosen column, its type one column to the right and its three
 * values in the next three. ImportRow sends these through DisplayEntry under the row's system and
 * fills a ColorRecord. The display colour is carried from row to row, and import stops at the
 * first failing row.
 */
#include "ImportRows.h"

#include "Cp932.h"
#include "ListLines.h"
#include "RecordList.h"
#include "TextFunctions.h"

#include <cmath>
#include <cstdint>

namespace hueloom {

QString ImportFailureMessage(int row, const QString& lineBreak) {
    return QStringLiteral("このファイルにはデータがないか、不適なデータ構造です。または、取り込み列"
                          "の指定が誤っています。") +
           lineBreak + QStringLiteral("データ行No.") + SpacedNumberText(row) +
           QStringLiteral("のデータ読み込みに失敗しました。データを確認してください。");
}

int LastDataRow(const SheetReader& sheet, int column) {
    const int type = column + 1;
    // Data ends at two empty type cells in a row, and a single empty row is passed over: types in
    // rows 2, 3 and 5, with rows 4, 6 and 7 empty, give 5; empty rows 2 and 3 give 1, meaning no
    // data.
    bool emptyHere = sheet.CellText(2, type).isEmpty();
    for (int row = 2; row <= ImportScanLastRow; ++row) {
        const bool emptyNext = sheet.CellText(row + 1, type).isEmpty();
        if (emptyHere && emptyNext)
            return row - 1;
        emptyHere = emptyNext;
    }
    return ImportScanLastRow;
}

int ImportFirstRow(double from) {
    // A value below 1, NaN or past the int range gives 0, which AcceptImportRange refuses;
    // otherwise a fraction rounds up, so 2.5 gives 3.
    if (!(from >= 1) || from > 2147483647.0)
        return 0;
    return int(std::ceil(from));
}

bool AcceptImportRange(int column, int first, int last, int lastDataRow) {
    // The count is taken in 64 bits so a wide span cannot overflow int; a reversed range passes
    // and imports nothing.
    return column != 0 && first >= 1 && last <= lastDataRow &&
           qint64(last) - first + 1 <= RecordCapacity;
}

ImportedRow ImportRow(const SheetReader& sheet, int row, int column, const DisplayParams& params,
                      const DisplayRgb& rgb) {
    ImportedRow out;
    out.rgb = rgb;
    ColorRecord& entry = out.record;
    // Cut as a typed item is, so that the blanks after it end it for the lists and the search.
    const QString item = sheet.CellText(row, column);
    // The item keeps only the prefix that Cp932PrefixLength allows for ItemTextLimit.
    entry.ItemText = item.left(Cp932PrefixLength(item, ItemTextLimit));
    const QString type = NarrowText(sheet.CellText(row, column + 1));
    const std::optional<ColorSystem> system = SystemFromTypeText(type);
    // A type that is no name but reads as a number up to 5 counts when that number rounds
    // to a system's code ("1.2", " 3 "); anything else fails the row after its display, as
    // an empty type does.
    const double read = ReadNumber(type);
    const double number = RoundHalfEven(read);
    // A read above SystemRGB is refused even when it rounds down to it, and a read of 0 never
    // counts.
    const bool known =
        system || (read != 0 && read <= SystemRGB && number >= SystemXYZ && number <= SystemRGB);
    // A type number outside the int16 range shows as system 0. The shown system drives the display
    // even for an unknown type, but only a known one is stored.
    out.shownSystem = system                           ? *system
                      : std::fabs(number) <= INT16_MAX ? ColorSystem(number)
                                                       : ColorSystem(0);
    if (known)
        entry.System = out.shownSystem;

    const ValueTexts texts = {PrepareValueText(sheet.CellText(row, column + 2)),
                              PrepareValueText(sheet.CellText(row, column + 3)),
                              PrepareValueText(sheet.CellText(row, column + 4))};
    DisplayParams shown = params;
    shown.ActiveSystem = out.shownSystem;
    out.display = DisplayEntry(shown, texts);
    // A row that shows no colour keeps the colour passed in, which ImportRows takes from the row
    // before.
    if (out.display.shown())
        out.rgb = out.display.result.rgb;
    // The stored values are the texts as DisplayEntry leaves them, not the cells as read.
    const ValueTexts& after = out.display.texts();
    entry.Value1 = after[0];
    entry.Value2 = after[1];
    entry.Value3 = after[2];
    entry.HexText = out.rgb.HexText;
    entry.R = out.rgb.R;
    entry.G = out.rgb.G;
    entry.B = out.rgb.B;
    entry.LineEnd = QStringLiteral("\r\n");
    // A type or value cell too long for the reader to keep whole is no number.
    bool cut = false;
    // Only the type and value cells are checked; a long item was already cut above.
    for (int c = column + 1; c <= column + 4; ++c)
        cut = cut || sheet.CellTextCut(row, c);
    out.ok = out.display.valid() && known && !cut;
    return out;
}

ImportResult ImportRows(const SheetReader& sheet, int column, int first, int last,
                        const DisplayParams& params, const DisplayRgb& rgb,
                        const std::function<void(int, int, const ImportedRow&)>& progress) {
    ImportResult out;
    const int total = last >= first ? last - first + 1 : 0;
    out.records.reserve(std::size_t(total));
    out.last.rgb = rgb;
    for (int row = first; row <= last; ++row) {
        // Each row starts from the previous row's colour, and the first row starts from rgb.
        out.last = ImportRow(sheet, row, column, params, out.last.rgb);
        // The record is kept before the check, so a failing row is the last record and failedRow
        // names it.
        out.records.push_back(out.last.record);
        if (progress)
            progress(int(out.records.size()), total, out.last);
        if (!out.last.ok) {
            out.failedRow = row;
            return out;
        }
    }
    // An empty range fails at first.
    if (out.records.empty())
        out.failedRow = first;
    return out;
}

} // namespace hueloom
