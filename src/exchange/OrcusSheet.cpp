#include "OrcusSheet.h"

#include "TextFunctions.h"

#include <QFile>

#include <ixion/address.hpp>
#include <ixion/cell_access.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>
#include <orcus/spreadsheet/view.hpp>

#include <exception>

namespace hueloom {

namespace {

namespace ss = orcus::spreadsheet;

class OrcusSheet : public SheetReader {
public:
    OrcusSheet() : doc_(ss::range_size_t{SheetMaxRows, SheetMaxColumns}), view_(doc_) {}

    // Throws what the loader throws on a damaged file.
    void Load(const QString& path, SheetFormat format) {
        ss::import_factory factory(doc_, view_);
        factory.set_recalc_formula_cells(true);
        const std::string name = QFile::encodeName(path).toStdString();
        if (format == SheetFormat::Ods) {
            orcus::orcus_ods loader(&factory);
            loader.read_file(name);
        } else {
            orcus::orcus_xlsx loader(&factory);
            loader.read_file(name);
        }
        const ss::sheet_t active = view_.get_active_sheet();
        sheet_ = active >= 0 && std::size_t(active) < doc_.get_sheet_count() ? active : 0;
    }

    bool HasSheet() const { return doc_.get_sheet_count() > 0; }

    QString CellText(int row, int column) const override {
        if (!InSheet(row, column))
            return {};
        const ixion::cell_access cell = doc_.get_model_context().get_cell_access(
            ixion::abs_address_t(sheet_, row - 1, column - 1));
        switch (cell.get_value_type()) {
        case ixion::cell_value_t::string: {
            const std::string_view text = cell.get_string_value();
            return QString::fromUtf8(text.data(), qsizetype(text.size()));
        }
        case ixion::cell_value_t::numeric:
            return NumberText(cell.get_numeric_value());
        case ixion::cell_value_t::boolean:
            return cell.get_boolean_value() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        default:
            return {};
        }
    }

private:
    ss::document doc_;
    ss::view view_;
    ss::sheet_t sheet_ = 0;
};

} // namespace

OpenedSheet OpenOrcusSheet(const QString& path, SheetFormat format) {
    OpenedSheet out;
    try {
        auto sheet = std::make_unique<OrcusSheet>();
        sheet->Load(path, format);
        if (!sheet->HasSheet()) {
            out.error = QStringLiteral("the workbook holds no sheet");
            return out;
        }
        out.sheet = std::move(sheet);
    } catch (const std::exception& e) {
        out.error = QString::fromUtf8(e.what());
        if (out.error.isEmpty())
            out.error = QStringLiteral("the workbook is damaged");
    }
    return out;
}

} // namespace hueloom
