/*
 * Turns entries into sheet rows. ExportHeaders builds the header row from the Layout table and the
 * choices, and ExportEntryNumbers maps positions to entry numbers. WriteExport writes the headers
 * at row 1 and one row per number from row 2 through a SheetWriter. Each row's cells follow
 * Layout's order, so headers and cells line up column for column. For each row it also works out
 * the display colour and a swatch picture, hands them to onEntry before the cells are written, and
 * keeps the last of them in ExportResult.
 */
#include "ExportRows.h"

#include "SwatchBitmap.h"
#include "TextFunctions.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace hueloom {

namespace {

constexpr double PictureDpi = 96;

// One item of the sheet layout: its choice and its header texts.
struct ExportColumn {
    // An index into ExportChoices: one of the Export item constants.
    int choice;
    // Slots left out are null by aggregate initialisation, and ExportHeaders skips them; an item
    // with three headers also writes three cells per row.
    std::array<const char16_t*, 3> headers;
};

// This order is the column order of both the header row and every entry row.
constexpr ExportColumn Layout[] = {
    {ExportNumber, {u"データNo."}},
    {ExportColor, {u"カラー"}},
    {ExportItem, {u"項目"}},
    {ExportType, {u"タイプ"}},
    {ExportValues, {u"値1", u"値2", u"値3"}},
    {ExportHex, {u"RGB(16)"}},
    {ExportDecimal, {u"R(10)", u"G(10)", u"B(10)"}},
};

bool Chosen(const ExportChoices& choices, int index) {
    // Only a stored 1 chooses an item; any other value, such as the -1 in DefaultExportChoices,
    // does not.
    return choices[std::size_t(index)] == 1;
}

// Digits with at most one point and a minus only in front: the only number the entry check
// takes in every system.
bool IsPlainDecimal(QStringView text, bool pointAllowed) {
    // One leading minus is dropped before the scan, so "--5" fails on its second minus.
    if (text.startsWith(u'-'))
        text = text.mid(1);
    bool digit = false, point = false;
    for (const QChar ch : text) {
        if (ch >= u'0' && ch <= u'9')
            digit = true;
        else if (ch == u'.' && pointAllowed && !point)
            point = true;
        else
            return false;
    }
    // At least one digit is needed: "", "-" and "." are no numbers, while ".5" and "5." are.
    return digit;
}

} // namespace

QString ExportCellText(const QString& stored) {
    qsizetype end = stored.size();
    // Only trailing blanks are dropped; leading ones stay in the cell.
    while (end > 0 && stored[end - 1] == u' ')
        --end;
    return stored.left(end);
}

std::optional<double> ExportValueNumber(const QString& stored, int system) {
    QStringView text(stored);
    while (text.startsWith(u' '))
        text = text.mid(1);
    while (text.endsWith(u' '))
        text.chop(1);
    const ColorSystemInfo* info = SystemInfo(system);
    // A point is refused for a system whose info has display channels; a system with no info
    // allows one.
    if (!IsPlainDecimal(text, !(info && info->displayChannels)))
        return std::nullopt;
    // Adding 0.0 turns -0 into +0, so "-0" is written as 0.
    const double value = ReadNumber(text) + 0.0; // no minus zero
    const QString back = NumberCellText(value);
    // The value must come back through NumberCellText as a plain decimal equal to it: "007" reads
    // 7, comes back "7" and passes; a digit string too long to be finite stays text.
    if (!std::isfinite(value) || !IsPlainDecimal(back, true) || ReadNumber(back) != value)
        return std::nullopt;
    return value;
}

QString ExportFailureMessage(const QString& lineBreak) {
    return QStringLiteral("インストールされているエクセルのバージョンが不適です。") + lineBreak +
           QStringLiteral("または書き出しが中止されました。") + lineBreak +
           QStringLiteral("書き出しは失敗しました。");
}

QStringList ExportHeaders(const ExportChoices& choices) {
    QStringList headers;
    for (const ExportColumn& item : Layout) {
        if (!Chosen(choices, item.choice))
            continue;
        for (const char16_t* header : item.headers)
            if (header)
                headers.append(QString::fromUtf16(header));
    }
    return headers;
}

int ExportCount(const SearchState& search, int recordCount) {
    // ResultsMode 1 counts the search results; any other mode counts the whole list.
    return search.ResultsMode == 1 ? search.ResultCount : recordCount;
}

bool AcceptExportRange(int column, double first, int last, int count) {
    // first is not compared with last here; a reversed range gives ExportEntryNumbers no numbers,
    // so only the header row is written.
    return column != 0 && first >= 1 && last <= count;
}

std::vector<int> ExportEntryNumbers(const SearchState& search, double first, int last) {
    std::vector<int> numbers;
    // Written as a negation so that a NaN first also returns empty.
    if (!(first <= last))
        return numbers;
    // Example: first 2.3 and last 5 give positions 3, 4 and 5. Because last is whole, first <=
    // last makes start <= last, so the reserve count is at least 1.
    const int start = int(std::ceil(first));
    numbers.reserve(std::size_t(last - start + 1));
    for (int p = start; p <= last; ++p)
        numbers.push_back(search.ResultsMode == 1 ? search.EntryAt(p) : p);
    return numbers;
}

DisplayRgb ExportDisplayRgb(const ColorRecord& entry) {
    DisplayRgb rgb;
    // HexText is split two characters a part as R, G, B; a shorter text leaves the later parts
    // short or empty.
    rgb.HexText = entry.HexText.str();
    rgb.HexR = rgb.HexText.mid(0, 2);
    rgb.HexG = rgb.HexText.mid(2, 2);
    rgb.HexB = rgb.HexText.mid(4, 2);
    // The parts go in B, G, R order after "&h": HexText "FF8000" gives "&h0080FF".
    rgb.ColorValueText = QStringLiteral("&h") + rgb.HexB + rgb.HexG + rgb.HexR;
    rgb.R = entry.R;
    rgb.G = entry.G;
    rgb.B = entry.B;
    return rgb;
}

ExportPicture ExportPictureFor(double cellHeightPt, double cellWidthPt, const DisplayRgb& rgb) {
    ExportPicture picture;
    // Points become millimetres by fixed divisors, in single precision: a cell 15 pt high and 56
    // pt wide gives 6 mm by 20 mm.
    picture.SwatchHeightMm = ToSingle(cellHeightPt / 2.5);
    picture.SwatchWidthMm = ToSingle(cellWidthPt / 2.8);
    picture.pixels = SwatchBitmapPixels(picture.SwatchWidthMm, picture.SwatchHeightMm,
                                        QSize(int(PictureDpi), int(PictureDpi)));
    // The colour the copy command paints: the colour value read from its text.
    const double value = ReadNumber(rgb.ColorValueText);
    // A value that is not finite or lies outside 0 to 0xFFFFFF paints black.
    const int bgr = std::isfinite(value) && value >= 0 && value <= 0xFFFFFF ? int(value) : 0;
    // The low byte is red, the next green and the high byte blue, undoing the B, G, R order of the
    // text.
    picture.color = QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    return picture;
}

ExportResult WriteExport(SheetWriter& sheet, const RecordList& records,
                         std::span<const int> numbers, int column, const ExportChoices& choices,
                         const std::function<void(int, const ExportPicture&)>& onEntry) {
    ExportResult out;
    // Each refusal returns what was done so far with ok false; rowsWritten counts only rows
    // written whole.
    auto refused = [&out] {
        out.ok = false;
        return out;
    };
    int k = 0;
    // k is the column offset; each header takes one column from column on.
    for (const QString& header : ExportHeaders(choices))
        if (!sheet.WriteText(1, column + k++, header))
            return refused();

    int row = 2;
    for (const int number : numbers) {
        // Entry numbers are 1-based; a number outside the list stops the export before any cell of
        // its row is written.
        if (number < 1 || number > records.RecordCount())
            return refused();
        const ColorRecord& entry = records[number];
        // The colour, picture and number are set and handed to onEntry before the cells, so a row
        // that fails afterwards still leaves them as the last.
        out.lastRgb = ExportDisplayRgb(entry);
        out.lastPicture = ExportPictureFor(sheet.CellHeight(row, column),
                                           sheet.CellWidth(row, column), out.lastRgb);
        out.lastNumber = number;
        if (onEntry)
            onEntry(number, out.lastPicture);

        k = 0;
        // Each cell, whether text, number or picture, takes the next column, which keeps every
        // cell under the header in the same position.
        auto text = [&](const QString& cell) {
            return sheet.WriteText(row, column + k++, cell);
        };
        auto figure = [&](double number) {
            return sheet.WriteNumber(row, column + k++, number);
        };
        auto value = [&](const QString& stored) {
            const std::optional<double> number = ExportValueNumber(stored, entry.System);
            // A value cell is a number when ExportValueNumber accepts it, else the stored text
            // without trailing blanks.
            return number ? figure(*number) : text(ExportCellText(stored));
        };
        bool written = true;
        for (const ExportColumn& item : Layout) {
            // After a refused cell no further item is tried.
            if (!written)
                break;
            if (!Chosen(choices, item.choice))
                continue;
            switch (item.choice) {
            case ExportNumber:
                written = figure(number);
                break;
            case ExportColor: {
                // A blank image of the swatch size, filled with the colour worked out above.
                QImage picture(out.lastPicture.pixels, QImage::Format_RGB32);
                picture.fill(out.lastPicture.color);
                written = sheet.InsertPicture(row, column + k++, picture);
                break;
            }
            case ExportItem:
                written = text(ExportCellText(entry.ItemText.str()));
                break;
            case ExportType:
                written = text(SystemDataLabel(entry.System));
                break;
            case ExportValues:
                // The && chain stops at the first refused value and leaves the rest unwritten.
                written = value(entry.Value1.str()) && value(entry.Value2.str()) &&
                          value(entry.Value3.str());
                break;
            case ExportHex:
                // The hexadecimal text is bracketed, as in "[FF8000]".
                written = text(QStringLiteral("[") + entry.HexText.str() + QStringLiteral("]"));
                break;
            case ExportDecimal:
                written = figure(entry.R) && figure(entry.G) && figure(entry.B);
                break;
            }
        }
        if (!written)
            return refused();
        ++out.rowsWritten;
        ++row;
    }
    return out;
}

} // namespace hueloom
