/*
 * Reads single members of a zip file through liborcus and looks up cell types in a written .xlsx's
 * first sheet; any std::exception from opening or reading the archive gives an empty result.
 */
#include "ZipMembers.h"

#include <QFile>
#include <QRegularExpression>

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <exception>
#include <vector>

namespace hueloom::test {

QByteArray ZipBytes(const QString& path, const char* name) {
    try {
        const QByteArray encoded = QFile::encodeName(path);
        // encodeName gives the path in the local 8-bit encoding the file stream opens.
        orcus::zip_archive_stream_fd stream(encoded.constData());
        orcus::zip_archive archive(&stream);
        archive.load();
        std::vector<unsigned char> bytes;
        if (!archive.read_file_entry(name, bytes))
            return {};
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    } catch (const std::exception&) {
        return {};
    }
}

QString ZipMember(const QString& path, const char* name) {
    return QString::fromUtf8(ZipBytes(path, name));
}

QString SheetCellType(const QString& path, const QString& reference) {
    const QString sheet = ZipMember(path, "xl/worksheets/sheet1.xml");
    // The first cell element whose r matches is taken; group 1 keeps the rest of its attributes,
    // where the type is looked for. The reference is used as a pattern as it stands.
    const QRegularExpression cell(QStringLiteral("<c r=\"%1\"([^>]*)>").arg(reference));
    const QRegularExpressionMatch found = cell.match(sheet);
    if (!found.hasMatch())
        return {};
    static const QRegularExpression type(QStringLiteral(" t=\"([^\"]*)\""));
    const QRegularExpressionMatch typed = type.match(found.captured(1));
    return typed.hasMatch() ? typed.captured(1) : QStringLiteral("n"); // n unless said
}

} // namespace hueloom::test
