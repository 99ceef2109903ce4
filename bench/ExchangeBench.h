#pragma once

// The workbooks of the exchange benchmarks and what the two libraries do alone with them:
// liborcus loading a workbook as the import's reader loads it, and libxlsxwriter writing
// the export's cells without pictures.
#include "BenchSupport.h"
#include "ColorSystem.h"
#include "ExportRows.h"
#include "RecordList.h"
#include "SheetFiles.h"
#include "XlsxSheetWriter.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/view.hpp>
#include <xlsxwriter.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace bench {

// A sheet of a full document to import: a header row, then item, type and three values in
// every row, all five systems in turn with values that pass the entry check. Types are
// names, numbers and full-width names; values are numbers except the Munsell hue.
inline bool WriteImportSheet(const QString& path) {
    using namespace hueloom;
    XlsxSheetWriter sheet(path);
    const QString headers[] = {QStringLiteral("項目"), QStringLiteral("タイプ"),
                               QStringLiteral("値1"), QStringLiteral("値2"), QStringLiteral("値3")};
    bool ok = true;
    for (int c = 0; c < 5; ++c)
        ok = ok && sheet.WriteText(1, c + 1, headers[c]);
    for (int n = 1; n <= RecordCapacity && ok; ++n) {
        const int row = n + 1;
        const double step = (n % 100) / 100.0;
        ok = sheet.WriteText(row, 1,
                             n % 3 == 0 ? QStringLiteral("夕焼けの空 %1 番").arg(n)
                                        : QStringLiteral("sample %1 measured under D65").arg(n));
        auto numbers = [&](double a, double b, double c) {
            return sheet.WriteNumber(row, 3, a) && sheet.WriteNumber(row, 4, b) &&
                   sheet.WriteNumber(row, 5, c);
        };
        switch (n % 5) {
        case 0:
            ok = ok && sheet.WriteText(row, 2, QStringLiteral("XYZ")) &&
                 numbers(41.24 + step, 21.26, 1.93);
            break;
        case 1:
            ok = ok && sheet.WriteNumber(row, 2, 2) && numbers(0.3 + step / 4, 0.33, 21.26);
            break;
        case 2:
            ok = ok && sheet.WriteText(row, 2, QStringLiteral("L*a*b*")) &&
                 numbers(53.24, 80.09 - step, 67.2);
            break;
        case 3:
            ok = ok && sheet.WriteText(row, 2, QStringLiteral("ＨＶＣ")) &&
                 sheet.WriteText(row, 3, QStringLiteral("5R")) && sheet.WriteNumber(row, 4, 4) &&
                 sheet.WriteNumber(row, 5, 2 + n % 12);
            break;
        default:
            ok = ok && sheet.WriteText(row, 2, QStringLiteral("RGB")) && numbers(255, n % 256, 0);
            break;
        }
    }
    return ok && sheet.Close();
}

// liborcus loading an .xlsx into its document as the import's reader does, freed again;
// false when it threw.
inline bool OrcusLoadAlone(const std::string& path) {
    namespace ss = orcus::spreadsheet;
    try {
        ss::document doc(ss::range_size_t{1048576, 16384});
        ss::view view(doc);
        ss::import_factory factory(doc, view);
        factory.set_recalc_formula_cells(true);
        orcus::orcus_xlsx loader(&factory);
        loader.read_file(path);
        return doc.get_sheet_count() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// The cells an export of every item writes, pictures left out (their column stays empty):
// numbers and UTF-8 texts by row, the header row first.
using BareCell = std::variant<std::monostate, double, std::string>;
using BareRows = std::vector<std::vector<BareCell>>;

inline BareRows ExportCellsWithoutPictures(const hueloom::RecordList& list) {
    BareRows rows;
    rows.push_back({std::string("データNo."), std::string("カラー"), std::string("項目"),
                    std::string("タイプ"), std::string("値1"), std::string("値2"),
                    std::string("値3"), std::string("RGB(16)"), std::string("R(10)"),
                    std::string("G(10)"), std::string("B(10)")});
    for (int n = 1; n <= list.RecordCount(); ++n) {
        const hueloom::ColorRecord& r = list[n];
        auto utf8 = [](const QString& text) {
            return text.toUtf8().toStdString();
        };
        // A value as the export writes it: a number, or its text without the field's blanks.
        auto value = [&r, &utf8](const QString& stored) -> BareCell {
            if (const std::optional<double> number = hueloom::ExportValueNumber(stored, r.System))
                return *number;
            return utf8(hueloom::ExportCellText(stored));
        };
        rows.push_back({double(n), std::monostate{}, utf8(hueloom::ExportCellText(r.ItemText)),
                        utf8(hueloom::SystemDataLabel(r.System)), value(r.Value1), value(r.Value2),
                        value(r.Value3),
                        utf8(QStringLiteral("[") + r.HexText.str() + QStringLiteral("]")),
                        double(r.R), double(r.G), double(r.B)});
    }
    return rows;
}

// libxlsxwriter writing those cells into a new workbook at path; with pictures, also the
// PNG pictures[r - 1] (its bytes, kept until the workbook is closed) at column 2 of each row
// r after the header, from memory as the export inserts them.
inline bool XlsxWriteAlone(const std::string& path, const BareRows& rows,
                           const std::vector<const QByteArray*>& pictures = {}) {
    lxw_workbook* book = workbook_new(path.c_str());
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
    bool ok = sheet != nullptr;
    lxw_image_options options{};
    options.x_scale = 1;
    options.y_scale = 1;
    for (std::size_t r = 1; r < rows.size() && r <= pictures.size() && ok; ++r) {
        const QByteArray& png = *pictures[r - 1];
        ok = worksheet_insert_image_buffer_opt(
                 sheet, lxw_row_t(r), 1, reinterpret_cast<const unsigned char*>(png.constData()),
                 std::size_t(png.size()), &options) == LXW_NO_ERROR;
    }
    for (std::size_t r = 0; r < rows.size() && ok; ++r) {
        for (std::size_t c = 0; c < rows[r].size() && ok; ++c) {
            const BareCell& cell = rows[r][c];
            const auto row = lxw_row_t(r);
            const auto column = lxw_col_t(c);
            if (const double* number = std::get_if<double>(&cell))
                ok = worksheet_write_number(sheet, row, column, *number, nullptr) == LXW_NO_ERROR;
            else if (const std::string* text = std::get_if<std::string>(&cell))
                ok = worksheet_write_string(sheet, row, column, text->c_str(), nullptr) ==
                     LXW_NO_ERROR;
        }
    }
    return workbook_close(book) == LXW_NO_ERROR && ok;
}

} // namespace bench
