#include "LegacySheet.h"

#include "TextFunctions.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>

#include <freexl.h>

namespace hueloom {

namespace {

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

} // namespace

OpenedSheet OpenLegacySheet(const QString& path) {
    OpenedSheet out;
    auto sheet = std::make_unique<ChildLegacySheet>();
    out.error = sheet->Open(path);
    if (out.error.isEmpty())
        out.sheet = std::move(sheet);
    return out;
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
