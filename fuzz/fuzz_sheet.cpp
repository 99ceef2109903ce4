// Any bytes as a workbook chosen for import, read as the reader process reads them (the zip
// check, liborcus with only the kept rows reaching its document, the cells written in the
// reader's protocol) but in this process, taken in as the program takes in the reader's
// output, and walked as the import walks a sheet. Legacy workbooks are read by FreeXL, which
// is not safe on every damaged file and runs only in the reader process; they are left out.
// The reader's output must always follow its protocol; a workbook that cannot be read must
// say why; one that can must give a text for every cell asked.
#include "ImportRows.h"
#include "SheetCells.h"
#include "SheetFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QByteArray head(reinterpret_cast<const char*>(data),
                          qsizetype(std::min<std::size_t>(size, 128)));
    if (hueloom::DetectSheetFormat(head) == hueloom::SheetFormat::Xls)
        return 0;
    hueloom::SheetCellReceiver receiver;
    const int code = hueloom::ServeSheetCells(
        path, [&receiver](QByteArrayView bytes) { return receiver.feed(bytes); });
    if (!receiver.ended() || code == hueloom::SheetReaderOutOfMemory)
        std::abort();
    const std::unique_ptr<hueloom::SheetCells> sheet = receiver.take();
    if (!sheet) {
        if (code == 0 || receiver.error().isEmpty())
            std::abort();
        return 0;
    }
    if (code != 0)
        std::abort();
    // The scan stops at the first two empty type cells; a sheet of data in every row would
    // walk 32000 rows, so only its first rows are imported.
    const int last = std::min(hueloom::LastDataRow(*sheet, 1), 40);
    hueloom::ImportRows(*sheet, 1, 2, last, hueloom::DisplayParams{}, hueloom::DisplayRgb{});
    return 0;
}
