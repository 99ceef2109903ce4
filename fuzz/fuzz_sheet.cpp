// Any bytes as a workbook chosen for import: told apart by their first bytes, read by
// liborcus, and walked as the import walks a sheet. Legacy workbooks are read by FreeXL in a
// child process, which a damaged file may end as it likes; they are left out here. A workbook that
// cannot be read must say why; one that can must give a text for every cell asked.
#include "ImportRows.h"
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
    const hueloom::OpenedSheet opened = hueloom::OpenSheetFile(path);
    if (!opened.sheet) {
        if (opened.error.isEmpty())
            std::abort();
        return 0;
    }
    // The scan stops at the first two empty type cells; a sheet of data in every row would
    // walk 32000 rows, so only its first rows are imported.
    const int last = std::min(hueloom::LastDataRow(*opened.sheet, 1), 40);
    hueloom::ImportRows(*opened.sheet, 1, 2, last, hueloom::DisplayParams{}, hueloom::DisplayRgb{});
    return 0;
}
