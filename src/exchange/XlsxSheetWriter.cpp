#include "XlsxSheetWriter.h"

#include "AtomicWrite.h"
#include "PngEncoding.h"
#include "WorkbookCheck.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace hueloom {

struct XlsxSheetWriter::Workbook {
    QTemporaryDir folder;
    QByteArray file;
    QByteArray temporaries; // the workbook's own scratch files go here too
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    std::vector<bool> rowHasCell; // by row number
    WorkbookCounts counts;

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

void XlsxSheetWriter::CountRow(int row) {
    std::vector<bool>& rows = book_->rowHasCell;
    if (std::size_t(row) >= rows.size())
        rows.resize(std::min(std::max(std::size_t(row) + 1, 2 * rows.size()),
                             std::size_t(SheetMaxRows) + 1));
    if (!rows[std::size_t(row)]) {
        rows[std::size_t(row)] = true;
        ++book_->counts.rows;
    }
}

bool XlsxSheetWriter::WriteText(int row, int column, const QString& text) {
    if (!InCells(row, column))
        return false;
    const QByteArray utf8 = text.toUtf8();
    if (!Check(worksheet_write_string(book_->sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                      utf8.constData(), nullptr)))
        return false;
    // An empty text makes no cell.
    if (!utf8.isEmpty())
        CountRow(row);
    return true;
}

bool XlsxSheetWriter::WriteNumber(int row, int column, double value) {
    if (!InCells(row, column))
        return false;
    if (!Check(worksheet_write_number(book_->sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                      value, nullptr)))
        return false;
    CountRow(row);
    return true;
}

bool XlsxSheetWriter::InsertPicture(int row, int column, const QImage& picture) {
    if (!InCells(row, column))
        return false;
    if (picture.isNull())
        return Fail(QStringLiteral("an empty picture"));
    const QImage pixels = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    // A picture of one colour (every export row's) is known by its size and colour; any
    // other by all of its pixels.
    const std::optional<QRgb> solid = SolidColor(pixels);
    QByteArray key = QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height());
    if (solid)
        key += '#' + QByteArray::number(*solid, 16);
    else
        key += ':' +
               QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
        if (solid && pixels.size() != solidSize_) {
            solidData_ = SolidPngData(pixels.size());
            solidSize_ = pixels.size();
        }
        const QByteArray png =
            solid ? SolidPng(pixels.size(), *solid, solidData_) : EncodedPng(pixels);
        if (png.isEmpty())
            return Fail(QStringLiteral("the picture could not be encoded"));
        // The workbook reads a picture given by name only when it is closed: each one is
        // written once beside it, however many cells show it.
        const QByteArray name = book_->temporaries + "/picture" +
                                QByteArray::number(qulonglong(pictures_.size())) + ".png";
        QFile file(QFile::decodeName(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.flush())
            return Fail(file.errorString());
        found = pictures_.emplace(std::move(key), name).first;
        book_->counts.images = qint64(pictures_.size());
    }
    lxw_image_options options{};
    options.x_scale = 1;
    options.y_scale = 1;
    if (!Check(worksheet_insert_image_opt(book_->sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                          found->second.constData(), &options)))
        return false;
    ++book_->counts.pictures;
    return true;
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
    const QByteArray bytes = written.readAll();
    // The library writes the parts of the workbook through scratch files whose write
    // errors it never sees: a full disk or the file size limit leaves a part cut short in
    // a zip that is itself sound.
    const QString broken = CheckWrittenWorkbook(bytes, book_->counts);
    if (!broken.isEmpty())
        return Fail(broken);
    const WriteResult result = WriteFileAtomically(path_, bytes);
    return result.ok || Fail(result.error);
}

} // namespace hueloom
