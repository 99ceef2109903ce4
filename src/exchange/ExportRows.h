#pragma once

#include "DisplayPipeline.h"
#include "RecordList.h"
#include "SearchState.h"
#include "Sheet.h"

#include <QColor>
#include <QSize>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace hueloom {

inline const QString QuestionExport = QStringLiteral("エクセルデータに書き出します。");
inline const QString MessageExportRangeInvalid = QStringLiteral("値の指定が不適です");
inline const QString MessageExportDone = QStringLiteral("書き出しを完了しました。");

// The three-line message of a failed export.
QString ExportFailureMessage(const QString& lineBreak);

// The output-items choices, 1-based as the options dialog keeps them: 1 all items, 2 the
// chosen ones, then 1 for each item written.
using ExportChoices = std::array<std::int16_t, 10>;
inline constexpr int ExportAll = 1;
inline constexpr int ExportSelect = 2;
inline constexpr int ExportNumber = 3;
inline constexpr int ExportColor = 4;
inline constexpr int ExportItem = 5;
inline constexpr int ExportType = 6;
inline constexpr int ExportValues = 7;
inline constexpr int ExportHex = 8;
inline constexpr int ExportDecimal = 9;
// At program start: all items.
inline constexpr ExportChoices DefaultExportChoices = {0, -1, 0, 1, 1, 1, 1, 1, 1, 1};

// The header row's texts, one a column, for the chosen items in their order.
QStringList ExportHeaders(const ExportChoices& choices);

// The entries that the export offers: the whole list, or the search results in results mode.
int ExportCount(const SearchState& search, int recordCount);

// Whether the range dialog's answer may be written.
bool AcceptExportRange(int column, double first, int last, int count);

// The entry numbers of positions first to last: position p is entry p, or the p-th result in
// results mode. A fractional first position starts at the next whole number.
std::vector<int> ExportEntryNumbers(const SearchState& search, double first, int last);

// An entry's display colour as the export sets it: the hexadecimal parts from its HexText,
// R, G and B as stored.
DisplayRgb ExportDisplayRgb(const ColorRecord& entry);

// A stored text as its cell holds it: without the blanks that fill the rest of its field.
QString ExportCellText(const QString& stored);

// The number that a value's cell holds, or none when the value is written as text. A number
// is a plain decimal ("41.24", "-5", ".5", "007"; blanks around it) whose number the import
// reads back as the same value in a form the entry check takes alike: not when that form has
// an exponent ("0.00001" comes back as "1E-05", which only a Munsell value takes), and not
// with a point in a system that refuses one (RGB: "5.0" would come back as "5"). Minus zero
// is written as 0. Munsell hues, exponents ("1e3"), "+5", "1 2", "." stay texts.
std::optional<double> ExportValueNumber(const QString& stored, int system);

// The colour picture of a row, sized from its cell's measures in points.
struct ExportPicture {
    float SwatchHeightMm = 0;
    float SwatchWidthMm = 0;
    QSize pixels; // at 96 dpi
    QColor color;
};
ExportPicture ExportPictureFor(double cellHeightPt, double cellWidthPt, const DisplayRgb& rgb);

// What the export leaves behind: how far it got, and the last entry written.
struct ExportResult {
    bool ok = true; // false: the writer refused a cell, or an entry number is out of the list
    int rowsWritten = 0;
    int lastNumber = 0; // 0 when no entry row was written
    ExportPicture lastPicture;
    DisplayRgb lastRgb;
};

// The header row at row 1 from column on, then a row for each entry number; onEntry sees
// every entry's picture (the clipboard copy), written or not. Stops at the first refusal of
// the writer.
ExportResult WriteExport(SheetWriter& sheet, const RecordList& records,
                         std::span<const int> numbers, int column, const ExportChoices& choices,
                         const std::function<void(int number, const ExportPicture&)>& onEntry = {});

} // namespace hueloom
