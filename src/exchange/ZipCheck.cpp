#include "ZipCheck.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

namespace hueloom {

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

} // namespace hueloom
