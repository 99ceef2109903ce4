#include "OrcusSheet.h"

#include "Sheet.h"
#include "ZipCheck.h"

#include <QFile>

#include <ixion/address.hpp>
#include <ixion/cell_access.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/spreadsheet/sheet.hpp>
#include <orcus/spreadsheet/view.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace hueloom {

namespace {

namespace ss = orcus::spreadsheet;
namespace iface = orcus::spreadsheet::iface;

constexpr std::int64_t MaxKeptCells = SheetKeptBytes / 16;
constexpr std::uint32_t CutFlag = 0x80000000u;
constexpr int ColumnBits = 14; // SheetMaxColumns

// Raised inside liborcus's reading when the kept rows hold more cells than can be kept.
struct TooManyCells : std::runtime_error {
    TooManyCells()
        : std::runtime_error(QStringLiteral("the sheet holds more than %1 cells in the rows the "
                                            "import reads (1 to %2)")
                                 .arg(MaxKeptCells)
                                 .arg(SheetKeptRows)
                                 .toStdString()) {}
};

// The texts of the workbook's strings, kept as KeepCellText keeps a cell's text, in one
// block; liborcus's document gets a string only once a kept cell shows it.
class KeptStrings : public iface::import_shared_strings {
public:
    explicit KeptStrings(iface::import_shared_strings& document) : document_(document) {}

    std::size_t append(std::string_view s) override { return keep(s, false); }
    std::size_t add(std::string_view s) override { return keep(s, false); }

    // Formatting is not read; the segments of a rich text make one string.
    void set_segment_font(std::size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                                ss::color_elem_t) override {}
    void append_segment(std::string_view s) override {
        // Past the longest whole text in UTF-8 only whether anything but blanks follows
        // still counts.
        constexpr std::size_t enough = 3 * SheetWholeCellChars + 4;
        const std::size_t room = enough - std::min(enough, segments_.size());
        segments_.append(s.substr(0, room));
        if (s.size() > room)
            beyond_ = beyond_ || std::any_of(s.begin() + std::ptrdiff_t(room), s.end(),
                                             [](char c) { return quint8(c) > 0x20; });
    }
    std::size_t commit_segments() override {
        const std::size_t id = keep(segments_, beyond_);
        segments_.clear();
        beyond_ = false;
        return id;
    }

    // The string of the id in the document's own pool, and whether it was cut; nullopt for
    // an id of no string.
    std::optional<std::pair<std::size_t, bool>> document(std::size_t id) {
        if (id >= at_.size())
            return std::nullopt;
        const auto [offset, size] = at_[id];
        const bool cut = size & CutFlag;
        if (id >= inDocument_.size())
            inDocument_.resize(at_.size(), NotInDocument);
        if (inDocument_[id] == NotInDocument)
            inDocument_[id] =
                document_.add(std::string_view(block_.data() + offset, size & ~CutFlag));
        return std::pair(inDocument_[id], cut);
    }
    // Its kept form, for a text met outside the string table (a formula's result).
    std::pair<std::string, bool> kept(std::string_view s, bool beyond) const {
        if (s.size() <= std::size_t(SheetWholeCellChars) && !beyond)
            return {std::string(s), false};
        const KeptText kept =
            KeepCellText(QString::fromUtf8(s.data(), qsizetype(s.size())), beyond);
        return {kept.text.toStdString(), kept.cut};
    }

private:
    std::size_t keep(std::string_view s, bool beyond) {
        const auto [text, cut] = kept(s, beyond);
        at_.emplace_back(std::uint32_t(block_.size()),
                         std::uint32_t(text.size()) | (cut ? CutFlag : 0));
        block_.append(text);
        return at_.size() - 1;
    }

    iface::import_shared_strings& document_;
    std::string block_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> at_; // offset, size (top bit: cut)
    // The id in the document's pool of each string a kept cell has shown.
    static constexpr std::size_t NotInDocument = std::size_t(-1);
    std::vector<std::size_t> inDocument_;
    std::string segments_;
    bool beyond_ = false;
};

// The cells the sheets keep: their places by sheet, within the count all may keep.
class KeptPlaces {
public:
    // Whether the cell (0-based) lies in the kept rows; raises TooManyCells past the count.
    bool take(ss::sheet_t sheet, ss::row_t row, ss::col_t column, bool cut = false) {
        if (row < 0 || row >= SheetKeptRows || column < 0 || column >= SheetMaxColumns ||
            sheet < 0 || sheet > 0xFFFF)
            return false;
        if (++count_ > MaxKeptCells)
            throw TooManyCells();
        if (std::size_t(sheet) >= places_.size())
            places_.resize(std::size_t(sheet) + 1);
        places_[std::size_t(sheet)].push_back(std::uint32_t(row + 1) << ColumnBits |
                                              std::uint32_t(column) | (cut ? CutFlag : 0));
        return true;
    }

    // The sheet's kept cells in order, each once, with whether its text was cut the last
    // time it was set.
    std::vector<std::uint32_t> sorted(ss::sheet_t sheet) {
        if (sheet < 0 || std::size_t(sheet) >= places_.size())
            return {};
        std::vector<std::uint32_t> places = std::move(places_[std::size_t(sheet)]);
        std::stable_sort(places.begin(), places.end(), [](std::uint32_t a, std::uint32_t b) {
            return (a & ~CutFlag) < (b & ~CutFlag);
        });
        std::vector<std::uint32_t> out;
        for (std::size_t k = 0; k < places.size(); ++k) {
            if (k + 1 < places.size() && (places[k] & ~CutFlag) == (places[k + 1] & ~CutFlag))
                continue;
            out.push_back(places[k]);
        }
        return out;
    }

private:
    std::vector<std::vector<std::uint32_t>> places_;
    std::int64_t count_ = 0;
};

// Where the kept cells of one sheet go: the document's sheet, with its string pool.
struct KeptCells {
    iface::import_sheet& document;
    iface::import_shared_strings& pool;
    KeptStrings& strings;
    KeptPlaces& places;
    ss::sheet_t sheet;

    bool take(ss::row_t row, ss::col_t column, bool cut = false) {
        return places.take(sheet, row, column, cut);
    }
    // A text as KeptStrings::kept gives it.
    void text(ss::row_t row, ss::col_t column, const std::pair<std::string, bool>& kept) {
        if (take(row, column, kept.second))
            document.set_string(row, column, ss::string_id_t(pool.add(kept.first)));
    }
};

// A formula's place and the result the file stores for it; the formula itself is not read.
class KeptFormula : public iface::import_formula {
public:
    explicit KeptFormula(KeptCells& cells) : cells_(cells) {}

    void set_position(ss::row_t row, ss::col_t column) override {
        row_ = row;
        column_ = column;
        result_ = std::monostate{};
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(std::size_t) override {}
    void set_result_string(std::string_view value) override { result_ = std::string(value); }
    void set_result_value(double value) override { result_ = value; }
    void set_result_bool(bool value) override { result_ = value; }
    void set_result_empty() override { result_ = std::monostate{}; }
    void commit() override { store(row_, column_, result_); }

    // One cell of a formula's result in a kept row; NaN (a formula without a stored result)
    // leaves it empty.
    void store(ss::row_t row, ss::col_t column,
               const std::variant<std::monostate, std::string, double, bool>& result) {
        if (const auto* value = std::get_if<double>(&result)) {
            if (!std::isnan(*value) && cells_.take(row, column))
                cells_.document.set_value(row, column, *value);
        } else if (const auto* b = std::get_if<bool>(&result)) {
            if (cells_.take(row, column))
                cells_.document.set_bool(row, column, *b);
        } else if (const auto* s = std::get_if<std::string>(&result)) {
            cells_.text(row, column, cells_.strings.kept(*s, false));
        }
    }

private:
    KeptCells& cells_;
    ss::row_t row_ = 0;
    ss::col_t column_ = 0;
    std::variant<std::monostate, std::string, double, bool> result_;
};

// An array formula gives a stored result for each cell of its range, placed from the
// range's first cell.
class KeptArrayFormula : public iface::import_array_formula {
public:
    explicit KeptArrayFormula(KeptFormula& cells) : cells_(cells) {}

    void set_range(const ss::range_t& range) override { first_ = range.first; }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_result_string(ss::row_t row, ss::col_t column, std::string_view value) override {
        store(row, column, std::string(value));
    }
    void set_result_value(ss::row_t row, ss::col_t column, double value) override {
        store(row, column, value);
    }
    void set_result_bool(ss::row_t row, ss::col_t column, bool value) override {
        store(row, column, value);
    }
    void set_result_empty(ss::row_t, ss::col_t) override {}
    void commit() override { first_ = {0, 0}; }

private:
    void store(ss::row_t row, ss::col_t column,
               const std::variant<std::monostate, std::string, double, bool>& result) {
        if (row >= 0 && column >= 0 && row < SheetKeptRows && column < SheetMaxColumns)
            cells_.store(first_.row + row, first_.column + column, result);
    }

    KeptFormula& cells_;
    ss::address_t first_{0, 0};
};

// A sheet whose cells reach liborcus's document only in the kept rows; everything else
// (views, properties, formats) goes to the document's sheet as it is.
class KeptSheet : public iface::import_sheet {
public:
    explicit KeptSheet(const KeptCells& cells)
        : cells_(cells), formula_(cells_), array_(formula_) {}

    iface::import_sheet_view* get_sheet_view() override { return document().get_sheet_view(); }
    iface::import_sheet_properties* get_sheet_properties() override {
        return document().get_sheet_properties();
    }
    iface::import_data_table* get_data_table() override { return document().get_data_table(); }
    iface::import_auto_filter* get_auto_filter() override { return document().get_auto_filter(); }
    iface::import_table* get_table() override { return document().get_table(); }
    iface::import_conditional_format* get_conditional_format() override {
        return document().get_conditional_format();
    }
    iface::import_named_expression* get_named_expression() override {
        return document().get_named_expression();
    }
    iface::import_array_formula* get_array_formula() override { return &array_; }
    iface::import_formula* get_formula() override { return &formula_; }

    void set_auto(ss::row_t row, ss::col_t column, std::string_view s) override {
        const auto kept = cells_.strings.kept(s, false);
        // A text too long to keep whole is no number.
        if (kept.second)
            cells_.text(row, column, kept);
        else if (cells_.take(row, column))
            document().set_auto(row, column, kept.first);
    }
    void set_string(ss::row_t row, ss::col_t column, ss::string_id_t id) override {
        const auto string = cells_.strings.document(id);
        if (string && cells_.take(row, column, string->second))
            document().set_string(row, column, ss::string_id_t(string->first));
    }
    void set_value(ss::row_t row, ss::col_t column, double value) override {
        if (cells_.take(row, column))
            document().set_value(row, column, value);
    }
    void set_bool(ss::row_t row, ss::col_t column, bool value) override {
        if (cells_.take(row, column))
            document().set_bool(row, column, value);
    }
    void set_date_time(ss::row_t row, ss::col_t column, int year, int month, int day, int hour,
                       int minute, double second) override {
        if (cells_.take(row, column))
            document().set_date_time(row, column, year, month, day, hour, minute, second);
    }
    void set_format(ss::row_t row, ss::col_t column, std::size_t xf) override {
        document().set_format(row, column, xf);
    }
    void set_format(ss::row_t row, ss::col_t column, ss::row_t rowEnd, ss::col_t columnEnd,
                    std::size_t xf) override {
        document().set_format(row, column, rowEnd, columnEnd, xf);
    }
    void fill_down_cells(ss::row_t row, ss::col_t column, ss::row_t count) override {
        if (row < 0 || row >= SheetKeptRows - 1 || column < 0 || column >= SheetMaxColumns)
            return;
        const ss::row_t kept = std::min<ss::row_t>(count, SheetKeptRows - 1 - row);
        for (ss::row_t k = 1; k <= kept; ++k)
            cells_.take(row + k, column);
        if (kept > 0)
            document().fill_down_cells(row, column, kept);
    }
    ss::range_size_t get_sheet_size() const override { return cells_.document.get_sheet_size(); }

private:
    iface::import_sheet& document() { return cells_.document; }

    KeptCells cells_;
    KeptFormula formula_;
    KeptArrayFormula array_;
};

// liborcus's own factory, with the strings and sheets above in front of its document.
class KeptFactory : public iface::import_factory {
public:
    explicit KeptFactory(ss::import_factory& document)
        : document_(document), strings_(*document.get_shared_strings()) {}

    iface::import_global_settings* get_global_settings() override {
        return document_.get_global_settings();
    }
    iface::import_shared_strings* get_shared_strings() override { return &strings_; }
    iface::import_named_expression* get_named_expression() override {
        return document_.get_named_expression();
    }
    iface::import_styles* get_styles() override { return document_.get_styles(); }
    iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t c) override {
        return document_.get_reference_resolver(c);
    }
    iface::import_pivot_cache_definition*
    create_pivot_cache_definition(ss::pivot_cache_id_t id) override {
        return document_.create_pivot_cache_definition(id);
    }
    iface::import_pivot_cache_records*
    create_pivot_cache_records(ss::pivot_cache_id_t id) override {
        return document_.create_pivot_cache_records(id);
    }
    iface::import_sheet* append_sheet(ss::sheet_t index, std::string_view name) override {
        return kept(document_.append_sheet(index, name), index);
    }
    iface::import_sheet* get_sheet(std::string_view name) override {
        return kept(document_.get_sheet(name), -1);
    }
    iface::import_sheet* get_sheet(ss::sheet_t index) override {
        return kept(document_.get_sheet(index), index);
    }
    void finalize() override { document_.finalize(); }

    KeptPlaces& places() { return places_; }

private:
    // The kept sheet in front of the document's sheet, made when it is first met.
    iface::import_sheet* kept(iface::import_sheet* sheet, ss::sheet_t index) {
        if (!sheet)
            return nullptr;
        for (const auto& [document, kept] : sheets_) {
            if (document == sheet)
                return kept.get();
        }
        if (index < 0)
            return nullptr;
        sheets_.emplace_back(
            sheet, std::make_unique<KeptSheet>(KeptCells{*sheet, *document_.get_shared_strings(),
                                                         strings_, places_, index}));
        return sheets_.back().second.get();
    }

    ss::import_factory& document_;
    KeptStrings strings_;
    KeptPlaces places_;
    std::vector<std::pair<iface::import_sheet*, std::unique_ptr<KeptSheet>>> sheets_;
};

} // namespace

QString WriteOrcusCells(const QString& path, SheetFormat format, SheetCellWriter& out) {
    if (QString error = CheckZipMembers(path); !error.isEmpty())
        return error;
    ss::document doc(ss::range_size_t{SheetMaxRows, SheetMaxColumns});
    ss::view view(doc);
    std::vector<std::uint32_t> places;
    ss::sheet_t sheet = 0;
    try {
        ss::import_factory document(doc, view);
        // The values the file stores are read: nothing is calculated.
        document.set_recalc_formula_cells(false);
        KeptFactory factory(document);
        const std::string name = QFile::encodeName(path).toStdString();
        if (format == SheetFormat::Ods) {
            // liborcus parses an OpenDocument sheet on a second thread that runs ahead of the
            // cells without bound, holding some 3 KB a row at once: it reads on this one.
            qputenv("ORCUS_ODS_USE_THREADS", "0");
            orcus::orcus_ods loader(&factory);
            loader.read_file(name);
        } else {
            orcus::orcus_xlsx loader(&factory);
            loader.read_file(name);
        }
        if (doc.get_sheet_count() == 0)
            return QStringLiteral("the workbook holds no sheet");
        const ss::sheet_t active = view.get_active_sheet();
        sheet = active >= 0 && std::size_t(active) < doc.get_sheet_count() ? active : 0;
        places = factory.places().sorted(sheet);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const TooManyCells& e) {
        return QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        // liborcus's own words, which name the part and place where they can.
        const QString reason = QString::fromUtf8(e.what());
        return reason.isEmpty() ? QStringLiteral("the workbook is damaged")
                                : QStringLiteral("the workbook is damaged (%1)").arg(reason);
    }

    const ixion::model_context& model = doc.get_model_context();
    for (const std::uint32_t place : places) {
        const int row = int((place & ~CutFlag) >> ColumnBits);
        const int column = int(place & ((1u << ColumnBits) - 1)) + 1;
        const ixion::cell_access cell =
            model.get_cell_access(ixion::abs_address_t(sheet, row - 1, column - 1));
        QString text;
        switch (cell.get_value_type()) {
        case ixion::cell_value_t::string: {
            const std::string_view s = cell.get_string_value();
            text = QString::fromUtf8(s.data(), qsizetype(s.size()));
            break;
        }
        case ixion::cell_value_t::numeric:
            if (!std::isnan(cell.get_numeric_value()))
                text = NumberCellText(cell.get_numeric_value());
            break;
        case ixion::cell_value_t::boolean:
            text = cell.get_boolean_value() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            break;
        default:
            break;
        }
        if (!out.cell(row, column, text, (place & CutFlag) != 0))
            return {};
    }
    return {};
}

} // namespace hueloom
