#include "SheetFiles.h"

#include "AtomicWrite.h"
#include "TextFunctions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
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

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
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

    unsigned rows() const { return rows_; }
    unsigned columns() const { return columns_; }

private:
    const void* handle_ = nullptr;
    unsigned int rows_ = 0;
    unsigned short columns_ = 0;
};

// The members of a zip workbook as its central directory declares them, checked before
// liborcus reads it: it sizes its buffers by these figures, so a damaged file claiming a
// member of gigabytes would have it take that much memory. Empty when the figures fit the
// file, else why not.
QString CheckZipMembers(const QString& path) {
    constexpr quint32 MaxMemberBytes = 256u << 20; // far beyond any workbook of 32000 rows
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const qint64 size = file.size();
    const qint64 tail = std::min<qint64>(size, 65536 + 22);
    file.seek(size - tail);
    const QByteArray end = file.read(tail);
    const qsizetype eocd = end.lastIndexOf(QByteArray("PK\x05\x06", 4));
    auto u16 = [](const QByteArray& b, qsizetype at) {
        return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8;
    };
    auto u32 = [&u16](const QByteArray& b, qsizetype at) {
        return u16(b, at) | u16(b, at + 2) << 16;
    };
    const QString damaged =
        QStringLiteral("the workbook is damaged (its zip directory does not fit)");
    if (eocd < 0 || eocd + 22 > end.size())
        return damaged;
    const quint32 count = u16(end, eocd + 10);
    const quint32 directorySize = u32(end, eocd + 12);
    const quint32 directoryOffset = u32(end, eocd + 16);
    if (qint64(directoryOffset) + directorySize > size)
        return damaged;
    file.seek(directoryOffset);
    const QByteArray directory = file.read(directorySize);
    qsizetype at = 0;
    for (quint32 k = 0; k < count; ++k) {
        if (at + 46 > directory.size() || directory.mid(at, 4) != QByteArray("PK\x01\x02", 4))
            return damaged;
        const quint32 packed = u32(directory, at + 20);
        const quint32 unpacked = u32(directory, at + 24);
        const quint32 local = u32(directory, at + 42);
        if (packed > size || local > size || unpacked > MaxMemberBytes)
            return damaged;
        at += 46 + u16(directory, at + 28) + u16(directory, at + 30) + u16(directory, at + 32);
    }
    return {};
}

// Escapes a cell text for the line protocol of the legacy reader: backslash, tab and the
// line ends.
QByteArray EscapedCell(const QString& text) {
    QByteArray out;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString UnescapedCell(const QByteArray& text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            c = next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        }
        out += c;
    }
    return QString::fromUtf8(out);
}

// A legacy workbook read by a child process: the library that reads the format is not
// safe on every damaged file, and what it does wrong must not take the program with it.
class ChildLegacySheet : public SheetReader {
public:
    QString Open(const QString& path) {
        QProcess child;
        child.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/hueloom-cli"));
        child.setArguments({LegacySheetReaderArgument, path});
        child.start(QIODevice::ReadOnly);
        const bool done = child.waitForStarted(10000) && child.waitForFinished(120000);
        if (!done) {
            child.kill();
            child.waitForFinished(5000);
        }
        const QByteArray output = child.readAllStandardOutput();
        if (!done || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            const QString reason = QString::fromUtf8(child.readAllStandardError()).trimmed();
            return reason.isEmpty() || !done || child.exitStatus() != QProcess::NormalExit
                       ? QStringLiteral("the legacy workbook is damaged or cannot be read")
                       : reason;
        }
        for (const QByteArray& line : output.split('\n')) {
            const qsizetype tab1 = line.indexOf('\t');
            const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf('\t', tab1 + 1);
            if (tab2 < 0)
                continue;
            bool rowOk = false, columnOk = false;
            const int row = line.first(tab1).toInt(&rowOk);
            const int column = line.sliced(tab1 + 1, tab2 - tab1 - 1).toInt(&columnOk);
            if (rowOk && columnOk)
                cells_.insert(Key(row, column), UnescapedCell(line.sliced(tab2 + 1)));
        }
        return {};
    }

    QString CellText(int row, int column) const override { return cells_.value(Key(row, column)); }

private:
    static qint64 Key(int row, int column) { return (qint64(row) << 32) | quint32(column); }
    QHash<qint64, QString> cells_;
};

constexpr quint32 PngDotsPerMeter = 3780; // 96 dpi

std::optional<QRgb> SolidColor(const QImage& pixels) {
    const QRgb first = pixels.pixel(0, 0);
    const int width = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (std::any_of(line, line + width, [first](QRgb pixel) { return pixel != first; }))
            return std::nullopt;
    }
    return first;
}

QByteArray EncodedPng(const QImage& pixels) {
    QImage marked = pixels;
    marked.setDotsPerMeterX(PngDotsPerMeter);
    marked.setDotsPerMeterY(PngDotsPerMeter);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return marked.save(&buffer, "PNG") ? png : QByteArray();
}

quint32 Crc32(const QByteArray& data) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> out{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            out[n] = c;
        }
        return out;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The compressed image data of SolidPng: zlib's stream of a filter byte and the zero bits
// of each line.
QByteArray SolidPngData(const QSize& size) {
    const qsizetype line = 1 + (size.width() + 7) / 8;
    return qCompress(QByteArray(line * size.height(), '\0')).mid(4);
}

// A picture of one colour as a PNG of one bit a pixel over a palette of that colour: its
// image data (all zeros, compressed) are the same for every colour of a size.
QByteArray SolidPng(const QSize& size, QRgb color, const QByteArray& data) {
    auto big = [](quint32 value) {
        const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        return QByteArray(bytes, 4);
    };
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&](const char* type, const QByteArray& body) {
        const QByteArray typed = QByteArray(type, 4) + body;
        png += big(quint32(body.size())) + typed + big(Crc32(typed));
    };
    chunk("IHDR", big(quint32(size.width())) + big(quint32(size.height())) +
                      QByteArray("\x01\x03\x00\x00\x00", 5)); // depth 1, palette
    // The workbook scales a picture by the resolution it is marked with: 96 dpi keeps one
    // pixel a screen pixel.
    chunk("pHYs", big(PngDotsPerMeter) + big(PngDotsPerMeter) + QByteArray("\x01", 1));
    const char rgb[3] = {char(qRed(color)), char(qGreen(color)), char(qBlue(color))};
    chunk("PLTE", QByteArray(rgb, 3));
    chunk("IDAT", data);
    chunk("IEND", {});
    return png;
}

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
        auto sheet = std::make_unique<ChildLegacySheet>();
        out.error = sheet->Open(path);
        if (out.error.isEmpty())
            out.sheet = std::move(sheet);
        return out;
    }
    case SheetFormat::Xlsx:
    case SheetFormat::Ods:
        out.error = CheckZipMembers(path);
        if (!out.error.isEmpty())
            return out;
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
    }
    lxw_image_options options{};
    options.x_scale = 1;
    options.y_scale = 1;
    return Check(worksheet_insert_image_opt(book_->sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                            found->second.constData(), &options));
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

int WriteLegacySheetCells(const QString& path) {
    FreexlSheet sheet;
    const QString error = sheet.Open(path);
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    if (!error.isEmpty()) {
        err.write(error.toUtf8() + '\n');
        return 1;
    }
    QByteArray lines;
    for (unsigned row = 1; row <= sheet.rows(); ++row)
        for (unsigned column = 1; column <= sheet.columns(); ++column) {
            const QString text = sheet.CellText(int(row), int(column));
            if (text.isEmpty())
                continue;
            lines += QByteArray::number(row) + '\t' + QByteArray::number(column) + '\t' +
                     EscapedCell(text) + '\n';
            if (lines.size() > (1 << 16)) {
                out.write(lines);
                lines.clear();
            }
        }
    out.write(lines);
    return out.flush() ? 0 : 1;
}

} // namespace hueloom
