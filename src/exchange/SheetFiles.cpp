#include "SheetFiles.h"

#include "LegacySheet.h"
#include "OrcusSheet.h"
#include "ZipCheck.h"

#include <QFile>

namespace hueloom {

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, file.errorString()};
    const SheetFormat format = DetectSheetFormat(file.read(128));
    file.close();
    switch (format) {
    case SheetFormat::Unknown:
        return {nullptr, QStringLiteral("not a spreadsheet (.xlsx, .ods or .xls)")};
    case SheetFormat::Xls:
        return OpenLegacySheet(path);
    case SheetFormat::Xlsx:
    case SheetFormat::Ods:
        if (QString error = CheckZipMembers(path); !error.isEmpty())
            return {nullptr, error};
        return OpenOrcusSheet(path, format);
    }
    return {nullptr, QStringLiteral("not a spreadsheet (.xlsx, .ods or .xls)")};
}

} // namespace hueloom
