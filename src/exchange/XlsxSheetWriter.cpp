#include "XlsxSheetWriter.h"

#include "AtomicWrite.h"
#include "PngEncoding.h"
#include "ScratchFolder.h"
#include "WorkbookCheck.h"

#include <QByteArray>
#include <QFile>
#include <QSize>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace hueloom {

namespace {

// A picture as the workbook stores it once: one colour by its size and colour, any other
// by all of its pixels.
struct PictureKey {
    int width = 0;
    int height = 0;
    bool solid = false;
    QRgb color = 0;
    QByteArray pixels;

    bool operator<(const PictureKey& other) const {
        return std::tie(width, height, solid, color, pixels) <
               std::tie(other.width, other.height, other.solid, other.color, other.pixels);
    }
};

// The whole file behind fd; null with the reason when it cannot be read.
QByteArray ReadWhole(int fd, QString& error) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        error = WriteErrorReason(errno);
        return {};
    }
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, std::size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n == 0 ? QStringLiteral("the workbook ended early") : WriteErrorReason(errno);
            return {};
        }
        done += n;
    }
    return bytes;
}

} // namespace

struct XlsxSheetWriter::Workbook {
    // libxlsxwriter's scratch files, and the workbook as it writes it, unnamed where the
    // file system allows: a killed export leaves at most the folder, which the next one
    // removes.
    ScratchFolder folder{QStringLiteral("hueloom-xlsx")};
    QByteArray temporaries; // the folder's path as the library takes it
    ScratchFolder::File file;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;

    // The PNG of each distinct picture, handed to the workbook from memory and kept until
    // it is closed, as the library asks of a buffer.
    std::map<PictureKey, QByteArray> pictures;
    // The compressed image data of a one-colour picture of the last size encoded.
    QSize solidSize;
    QByteArray solidData;

    std::vector<bool> rowHasCell; // by row number
    WorkbookCounts counts;

    ~Workbook() {
        // Closing is the only way to free the workbook; what it writes goes with the
        // scratch folder.
        if (book)
            workbook_close(book);
        if (file.fd >= 0)
            ::close(file.fd);
    }
};

XlsxSheetWriter::XlsxSheetWriter(const QString& path)
    : book_(std::make_unique<Workbook>()), path_(path) {
    Workbook& w = *book_;
    if (!w.folder.isValid()) {
        Fail(w.folder.error());
        return;
    }
    w.file = w.folder.CreateFile("book.xlsx");
    if (w.file.fd < 0) {
        Fail(QStringLiteral("cannot create the workbook in ") + QFile::decodeName(w.folder.path()) +
             QStringLiteral(": ") + WriteErrorReason(errno));
        return;
    }
    w.temporaries = w.folder.path();
    lxw_workbook_options options{};
    options.tmpdir = w.temporaries.data();
    w.book = workbook_new_opt(w.file.name.constData(), &options);
    if (w.book)
        w.sheet = workbook_add_worksheet(w.book, "Sheet1");
    if (!w.sheet)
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
    if (!book_ || !book_->sheet)
        return Fail(!book_ || error_.isEmpty()
                        ? QStringLiteral("the workbook is closed or was never created")
                        : error_);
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
    Workbook& w = *book_;
    const QImage pixels = picture.format() == QImage::Format_RGB32
                              ? picture
                              : picture.convertToFormat(QImage::Format_RGB32);
    const std::optional<QRgb> solid = SolidColor(pixels);
    PictureKey key{pixels.width(), pixels.height(), solid.has_value(), solid.value_or(0), {}};
    if (!solid)
        key.pixels =
            QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes());
    auto found = w.pictures.find(key);
    if (found == w.pictures.end()) {
        if (solid && pixels.size() != w.solidSize) {
            w.solidData = SolidPngData(pixels.size());
            w.solidSize = pixels.size();
        }
        QByteArray png = solid ? SolidPng(pixels.size(), *solid, w.solidData) : EncodedPng(pixels);
        if (png.isEmpty())
            return Fail(QStringLiteral("the picture could not be encoded"));
        found = w.pictures.emplace(std::move(key), std::move(png)).first;
        w.counts.images = qint64(w.pictures.size());
    }
    lxw_image_options options{};
    options.x_scale = 1;
    options.y_scale = 1;
    const QByteArray& png = found->second;
    if (!Check(worksheet_insert_image_buffer_opt(
            w.sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
            reinterpret_cast<const unsigned char*>(png.constData()), std::size_t(png.size()),
            &options)))
        return false;
    ++w.counts.pictures;
    return true;
}

double XlsxSheetWriter::CellHeight(int, int) const {
    return DefaultRowHeightPt;
}

double XlsxSheetWriter::CellWidth(int, int) const {
    return DefaultColumnWidthPt;
}

bool XlsxSheetWriter::Close() {
    if (!book_ || !book_->book)
        return Fail(error_.isEmpty() ? QStringLiteral("the workbook is already closed") : error_);
    Workbook& w = *book_;
    lxw_workbook* book = std::exchange(w.book, nullptr);
    w.sheet = nullptr;
    const int closed = workbook_close(book);
    QString unread;
    const QByteArray bytes = closed == LXW_NO_ERROR ? ReadWhole(w.file.fd, unread) : QByteArray();
    const WorkbookCounts counts = w.counts;
    book_.reset(); // the scratch folder and the pictures are not needed any more
    if (!Check(closed))
        return false;
    if (bytes.isNull())
        return Fail(unread);
    // The library writes the parts of the workbook through scratch files whose write
    // errors it never sees: a full disk or the file size limit leaves a part cut short in
    // a zip that is itself sound.
    const QString broken = CheckWrittenWorkbook(bytes, counts);
    if (!broken.isEmpty())
        return Fail(broken);
    // Only this export's writer uses path's temporaries: a killed one's are removed.
    const WriteResult result = WriteFileAtomically(path_, bytes, StaleTemporaries::Remove);
    return result.ok || Fail(result.error);
}

} // namespace hueloom
