/*
 * Tells a workbook's format from its first bytes and runs the writing side of the cell protocol.
 * In the reader process, RunSheetReader moves standard output aside and points the original
 * descriptor at /dev/null. ServeSheetCells then picks the FreeXL or liborcus writer and closes the
 * stream with an end line or a reason line. In the importing process, OpenSheetFile checks the
 * format itself before it starts the reader process.
 */
#include "SheetFiles.h"

#include "AtomicWrite.h"
#include "LegacySheet.h"
#include "OrcusSheet.h"
#include "SheetCells.h"
#include "SheetProcess.h"

#include <QFile>

#include <new>

#include <fcntl.h>
#include <unistd.h>

namespace hueloom {

namespace {

const QString NotASpreadsheet = QStringLiteral("not a spreadsheet (.xlsx, .ods or .xls)");

// Where the reader process writes its cells: standard output as it was at the start.
int protocolOutput = -1;

// Installed as the new-handler, so a failed allocation exits at once with the out-of-memory code,
// without unwinding or flushing.
void OutOfMemory() {
    _exit(SheetReaderOutOfMemory);
}

bool WriteOut(QByteArrayView bytes) {
    return WriteAll(protocolOutput, bytes) == 0;
}

SheetFormat FormatOf(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return SheetFormat::Unknown;
    }
    // 128 bytes cover every offset that DetectSheetFormat reads, up to byte 84.
    const SheetFormat format = DetectSheetFormat(file.read(128));
    if (format == SheetFormat::Unknown)
        error = NotASpreadsheet;
    return format;
}

} // namespace

// The zip case looks at the first local entry. Its name starts at byte 30 and, for an 8-byte name
// with no extra field, its stored content starts at byte 38. Any other zip is taken as xlsx.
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

int ServeSheetCells(const QString& path, const std::function<bool(QByteArrayView)>& write) {
    SheetCellWriter out(write);
    QString error;
    try {
        const SheetFormat format = FormatOf(path, error);
        if (format == SheetFormat::Xls)
            error = WriteLegacyCells(path, out);
        else if (format != SheetFormat::Unknown)
            error = WriteOrcusCells(path, format, out);
    } catch (const std::bad_alloc&) {
        // A bad_alloc that reaches here yields the out-of-memory code without a reason line.
        return SheetReaderOutOfMemory;
    }
    if (!error.isEmpty()) {
        out.refuse(error);
        return 1;
    }
    return out.finish() ? 0 : 1;
}

int RunSheetReader(const QString& path) {
    // The libraries' own notes on standard output would break the cells' lines.
    protocolOutput = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    // Any failure here returns 1 before a line is written.
    if (protocolOutput < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0)
        return 1;
    close(null);
    std::set_new_handler(OutOfMemory);
    return ServeSheetCells(path, WriteOut);
}

OpenedSheet OpenSheetFile(const QString& path) {
    QString error;
    // Refuses a file that is not a spreadsheet here, without starting a process.
    if (FormatOf(path, error) == SheetFormat::Unknown)
        return {nullptr, error};
    return ReadSheetInReaderProcess(path, DefaultSheetReaderProcess());
}

} // namespace hueloom
