#include "SheetFiles.h"

#include "AtomicWrite.h"
#include "TextFunctions.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <freexl.h>
#include <ixion/address.hpp>
#include <ixion/cell_access.hpp>
#include <ixion/model_context.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>
#include <orcus/spreadsheet/view.hpp>
#include <xlsxwriter.h>

#include <exception>
#include <utility>

namespace hueloom {

namespace {

namespace ss = orcus::spreadsheet;

// The sheet sizes of current workbooks.
constexpr int MaxRows = 1048576;
constexpr int MaxColumns = 16384;

bool InSheet(int row, int column) {
    return row >= 1 && row <= MaxRows && column >= 1 && column <= MaxColumns;
}

class OrcusSheet : public SheetReader {
public:
    OrcusSheet() : doc_(ss::range_size_t{MaxRows, MaxColumns}), view_(doc_) {}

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

class FreexlSheet : public SheetReader {
public:
    ~FreexlSheet() override {
        if (handle_)
            freexl_close(handle_);
    }

    // Empty when the workbook's first sheet is ready to be read, else why not.
    QString Open(const QString& path) {
        if (freexl_open(QFile::encodeName(path).constData(), &handle_) != FREEXL_OK)
            return QStringLiteral("the legacy workbook is damaged or encrypted");
        unsigned int sheets = 0;
        if (freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
            return QStringLiteral("the workbook holds no sheet");
        if (freexl_select_active_worksheet(handle_, 0) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle_, &rows_, &columns_) != FREEXL_OK)
            return QStringLiteral("the first sheet cannot be read");
        return {};
    }

    QString CellText(int row, int column) const override {
        if (row < 1 || column < 1 || unsigned(row) > rows_ || unsigned(column) > columns_)
            return {};
        FreeXL_CellValue cell;
        if (freexl_get_cell_value(handle_, unsigned(row - 1),
                                  static_cast<unsigned short>(column - 1), &cell) != FREEXL_OK)
            return {};
        switch (cell.type) {
        case FREEXL_CELL_INT:
            return QString::number(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return NumberText(cell.value.double_value);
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

private:
    const void* handle_ = nullptr;
    unsigned int rows_ = 0;
    unsigned short columns_ = 0;
};

} // namespace

SheetFormat DetectSheetFormat(const QByteArray& head) {
    static const QByteArray compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (head.startsWith(compound))
        return SheetFormat::Xls;
    if (!head.startsWith("PK\x03\x04"))
        return SheetFormat::Unknown;
    // An OpenDocument package starts with the stored entry "mimetype" naming its kind.
    if (head.mid(30, 8) == "mimetype" &&
        head.mid(38, 46) == "application/vnd.oasis.opendocument.spreadsheet")
        return SheetFormat::Ods;
    return SheetFormat::Xlsx;
}

OpenedSheet OpenSheetFile(const QString& path) {
    OpenedSheet out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = file.errorString();
        return out;
    }
    const SheetFormat format = DetectSheetFormat(file.read(128));
    file.close();
    switch (format) {
    case SheetFormat::Unknown:
        out.error = QStringLiteral("not a spreadsheet (.xlsx, .ods or .xls)");
        return out;
    case SheetFormat::Xls: {
        auto sheet = std::make_unique<FreexlSheet>();
        out.error = sheet->Open(path);
        if (out.error.isEmpty())
            out.sheet = std::move(sheet);
        return out;
    }
    case SheetFormat::Xlsx:
    case SheetFormat::Ods:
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
    return out;
}

struct XlsxSheetWriter::Workbook {
    QTemporaryDir folder;
    QByteArray file;
    QByteArray temporaries; // the workbook's own scratch files go here too
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;

    ~Workbook() {
        // Closing is the only way to free the workbook; what it writes stays in the
        // temporary folder, which goes with it.
        if (book)
            workbook_close(book);
    }
};

XlsxSheetWriter::XlsxSheetWriter(const QString& path)
    : book_(std::make_unique<Workbook>()), path_(path) {
    if (!book_->folder.isValid()) {
        Fail(book_->folder.errorString());
        return;
    }
    book_->file = QFile::encodeName(book_->folder.filePath(QStringLiteral("book.xlsx")));
    book_->temporaries = QFile::encodeName(book_->folder.path());
    lxw_workbook_options options{};
    options.tmpdir = book_->temporaries.data();
    book_->book = workbook_new_opt(book_->file.constData(), &options);
    if (book_->book)
        book_->sheet = workbook_add_worksheet(book_->book, "Sheet1");
    if (!book_->sheet)
        Fail(QStringLiteral("the workbook could not be created"));
}

XlsxSheetWriter::~XlsxSheetWriter() = default;

bool XlsxSheetWriter::Fail(const QString& reason) {
    error_ = reason;
    return false;
}

bool XlsxSheetWriter::Check(int result) {
    if (result == LXW_NO_ERROR)
        return true;
    return Fail(QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(result))));
}

bool XlsxSheetWriter::InCells(int row, int column) {
    if (!book_->sheet)
        return Fail(QStringLiteral("the workbook is closed or was never created"));
    if (!InSheet(row, column))
        return Fail(QStringLiteral("cell (%1, %2) lies outside the sheet").arg(row).arg(column));
    return true;
}

bool XlsxSheetWriter::WriteText(int row, int column, const QString& text) {
    if (!InCells(row, column))
        return false;
    const QByteArray utf8 = text.toUtf8();
    return Check(worksheet_write_string(book_->sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                        utf8.constData(), nullptr));
}

bool XlsxSheetWriter::WriteNumber(int row, int column, double value) {
    if (!InCells(row, column))
        return false;
    return Check(worksheet_write_number(book_->sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                        value, nullptr));
}

bool XlsxSheetWriter::InsertPicture(int row, int column, const QImage& picture) {
    if (!InCells(row, column))
        return false;
    if (picture.isNull())
        return Fail(QStringLiteral("an empty picture"));
    const QImage pixels = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    QByteArray key(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    key.prepend(QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()) +
                ':');
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
        QImage marked = pixels;
        // The workbook scales a picture by the resolution it is marked with: 96 dpi keeps
        // one pixel a screen pixel.
        marked.setDotsPerMeterX(3780);
        marked.setDotsPerMeterY(3780);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!marked.save(&buffer, "PNG"))
            return Fail(QStringLiteral("the picture could not be encoded"));
        found = pictures_.emplace(std::move(key), std::move(png)).first;
    }
    const QByteArray& png = found->second;
    lxw_image_options options{};
    options.x_scale = 1;
    options.y_scale = 1;
    return Check(
        worksheet_insert_image_buffer_opt(book_->sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                          reinterpret_cast<const unsigned char*>(png.constData()),
                                          std::size_t(png.size()), &options));
}

double XlsxSheetWriter::CellHeight(int, int) const {
    return DefaultRowHeightPt;
}

double XlsxSheetWriter::CellWidth(int, int) const {
    return DefaultColumnWidthPt;
}

bool XlsxSheetWriter::Close() {
    if (!book_->book)
        return Fail(error_.isEmpty() ? QStringLiteral("the workbook is already closed") : error_);
    lxw_workbook* book = std::exchange(book_->book, nullptr);
    book_->sheet = nullptr;
    if (!Check(workbook_close(book)))
        return false;
    QFile written(QFile::decodeName(book_->file));
    if (!written.open(QIODevice::ReadOnly))
        return Fail(written.errorString());
    const WriteResult result = WriteFileAtomically(path_, written.readAll());
    return result.ok || Fail(result.error);
}

} // namespace hueloom
