/*
 * Checks a zip workbook before liborcus reads it, in a fixed order that stops at the first
 * failure. It finds the end record, walks the central directory into Part records, and checks each
 * part's local header against them and each part's place in the file. It then unpacks every part,
 * checking size and CRC and passing XML parts through XmlScan. One XmlTotals goes to every part's
 * scan, so whatever it accumulates spans the whole workbook. Part.data is set only by the
 * local-header pass, which the overlap check and CheckPartData rely on.
 */
#include "ZipCheck.h"

#include "XmlScan.h"

#include <QByteArray>
#include <QFile>
#include <QSet>

#include <zlib.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace hueloom {

namespace {

// Fixed lengths in bytes of the zip end record, central directory record and local file header,
// before their variable name, extra and comment fields.
constexpr qint64 EndRecordSize = 22;
constexpr qint64 DirectoryRecordSize = 46;
constexpr qint64 LocalHeaderSize = 30;
// A 32-bit size field of all ones means the real figure lives in a zip64 extra field, which is
// never read here, so such parts are refused.
constexpr quint32 Zip64Marker = 0xFFFFFFFFu;
constexpr quint16 FlagEncrypted = 0x0001;
// Bit 3: the checksum and sizes follow the data, so the local header may carry zeros for them (see
// agrees below).
constexpr quint16 FlagDataDescriptor = 0x0008;
constexpr quint16 MethodStored = 0;
constexpr quint16 MethodDeflated = 8;

// Little-endian read; each char goes through quint8 first so bytes of 0x80 and up are not
// sign-extended, e.g. 0x34 0x12 gives 0x1234.
quint32 U16(const char* at) {
    return quint32(quint8(at[0])) | quint32(quint8(at[1])) << 8;
}

// Little-endian 32-bit read from two 16-bit halves, low half first.
quint32 U32(const char* at) {
    return U16(at) | U16(at + 2) << 16;
}

// One part as the central directory describes it; header comes from the directory, data only from
// the local-header pass.
struct Part {
    QByteArray name;
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc = 0;
    // packed is the stored (compressed) length, size the unpacked length; both come straight from
    // the directory.
    quint32 packed = 0;
    quint32 size = 0;
    qint64 header = 0; // offset of the local header
    qint64 data = 0;   // offset of the data
};

QString Damaged(const QString& why) {
    return QStringLiteral("the workbook is damaged (%1)").arg(why);
}

QString DirectoryDamaged() {
    return Damaged(QStringLiteral("its zip directory does not fit"));
}

QString PartDamaged(const Part& part, const QString& why) {
    return Damaged(QString::fromUtf8(part.name) + QStringLiteral(": ") + why);
}

// The end record as liborcus finds it: the last match of its signature within the largest
// end record and comment from the file's end, searched backwards byte by byte with the
// match started afresh at a byte that breaks it.
std::optional<qint64> FindEndRecord(QFile& file, qint64 size) {
    // An end record is 22 bytes plus a comment of at most 0xFFFF bytes, so it cannot start further
    // back than this; smaller files are read whole.
    const qint64 tail = std::min<qint64>(size, EndRecordSize + 0xFFFF);
    if (!file.seek(size - tail))
        return std::nullopt;
    const QByteArray bytes = file.read(tail);
    if (bytes.size() != tail)
        return std::nullopt;
    // The signature's bytes in reverse order, since the scan runs from the last byte towards the
    // first.
    static const char reversed[] = {0x06, 0x05, 0x4b, 0x50};
    int matched = 0;
    // With a record and empty comment at the very end, the match completes at i = tail - 22,
    // giving size - 22.
    for (qint64 i = tail - 1; i >= 0; --i) {
        if (bytes[i] == reversed[matched]) {
            if (++matched == 4)
                return size - tail + i;
        } else {
            matched = 0;
        }
    }
    return std::nullopt;
}

// Reads XML parts (by their first bytes: '<' after an optional byte order mark and blanks)
// through XmlScan as they are unpacked.
class PartScan {
public:
    // Keeps references only: the Part and XmlTotals must outlive the scan.
    PartScan(const Part& part, XmlTotals& totals) : part_(part), totals_(totals) {}

    // False when the part is refused.
    bool feed(const char* bytes, qint64 n) {
        // Sniffing goes on over successive pieces until one holds a non-blank byte; the byte order
        // mark is skipped only at the start of the very first piece.
        if (!sniffed_) {
            qint64 at = 0;
            if (first_ && n >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF')
                at = 3;
            first_ = false;
            while (at < n && (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' ||
                              bytes[at] == '\n'))
                ++at;
            if (at < n) {
                sniffed_ = true;
                if (bytes[at] == '<') {
                    const QByteArray lower = part_.name.toLower();
                    // The scan is told whether the lowercased name ends in .xml or .rels; pieces
                    // fed before this one, being all blank, never reach it.
                    scan_.emplace(totals_, lower.endsWith(".xml") || lower.endsWith(".rels"));
                }
            }
        }
        // Parts that do not start with '<' are passed through unscanned and never refused here.
        return !scan_ || scan_->feed(bytes, std::size_t(n));
    }
    bool finish() { return !scan_ || scan_->finish(); }
    // Refused once the scan has recorded an error text.
    bool refused() const { return scan_ && !scan_->error().isEmpty(); }

    // Dereferences scan_, so call only after refused() or a failed finish().
    QString error() const {
        const QString where = QString::fromUtf8(part_.name) + QStringLiteral(": ") + scan_->error();
        // A scan stopped by a limit is reported as too much to read, any other scan error as
        // damage.
        return scan_->overLimit()
                   ? QStringLiteral("the workbook holds more than the import reads (%1)").arg(where)
                   : Damaged(where);
    }

private:
    const Part& part_;
    XmlTotals& totals_;
    std::optional<XmlScan> scan_;
    bool first_ = true;
    bool sniffed_ = false;
};

// Unpacks the part piece by piece: its data must fill exactly the size the directory gives,
// end where its packed size ends and match its checksum.
QString CheckPartData(QFile& file, const Part& part, XmlTotals& totals) {
    // part.data must already have been set by the local-header pass in CheckZipMembers.
    if (!file.seek(part.data))
        return PartDamaged(part, file.errorString());
    // 64 KiB pieces, for reading packed data and for each inflate output buffer.
    constexpr qint64 Piece = 1 << 16;
    PartScan scan(part, totals);
    quint64 produced = 0;
    uLong crc = crc32(0, nullptr, 0);
    // Packed bytes not yet read; reads never go past the directory's packed size.
    qint64 left = part.packed;
    QByteArray in;
    // Takes n unpacked bytes; false when the part is refused on the way.
    auto take = [&](const char* bytes, qint64 n) {
        produced += quint64(n);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes), uInt(n));
        // Fails as soon as output passes the directory's size, so a part that unpacks to far more
        // than it claims is never fully inflated.
        return produced <= part.size && scan.feed(bytes, n);
    };
    auto read = [&]() {
        in = file.read(std::min(left, Piece));
        left -= in.size();
        return !in.isEmpty();
    };

    // Stored data have no end marker, so they count as ended; their length is checked by produced
    // below.
    bool ended = true;
    if (part.method == MethodStored) {
        while (left > 0) {
            if (!read())
                return PartDamaged(part, QStringLiteral("its data run past the file's end"));
            // A refusal only breaks the loop; the reason is picked up by the checks after it.
            if (!take(in.constData(), in.size()))
                break;
        }
    } else {
        z_stream z{};
        // Negative window bits select raw deflate, with no zlib header or trailer, as zip stores
        // it.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return QStringLiteral("cannot unpack the workbook: out of memory");
        QByteArray out(Piece, Qt::Uninitialized);
        int status = Z_OK;
        bool full = false; // the last call filled its output: more may be waiting
        bool refused = false;
        // Input is refilled only once zlib has used all of it; with no input left and the last
        // output not full, nothing more can come, so the loop ends without Z_STREAM_END and the
        // part counts as cut short.
        while (status != Z_STREAM_END) {
            if (z.avail_in == 0 && left > 0) {
                if (!read())
                    break;
                z.next_in = reinterpret_cast<Bytef*>(in.data());
                z.avail_in = uInt(in.size());
            } else if (z.avail_in == 0 && !full) {
                break;
            }
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            status = inflate(&z, Z_NO_FLUSH);
            // Z_BUF_ERROR only means no progress on this call; the checks at the top end the loop
            // if none can follow.
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                break;
            full = z.avail_out == 0;
            if (!take(out.constData(), out.size() - qint64(z.avail_out))) {
                refused = true;
                break;
            }
        }
        // Packed bytes still buffered or still in the file after the stream's end.
        const bool trailing = z.avail_in > 0 || left > 0;
        inflateEnd(&z);
        ended = status == Z_STREAM_END;
        // A refused part skips these two so its refusal is what gets reported below.
        if (!refused && !ended)
            return PartDamaged(part, QStringLiteral("its packed data are damaged or cut short"));
        if (!refused && trailing)
            return PartDamaged(part, QStringLiteral("its packed data go on after their end"));
    }
    // Over-size is tested first because take stops early, leaving the scan and checksum
    // incomplete.
    if (produced > part.size)
        return PartDamaged(part, QStringLiteral("its data unpack to more than its size"));
    // finish is asked only when the whole part has been produced, so the scan never closes a
    // document that was cut short.
    if (scan.refused() || (produced == part.size && !scan.finish()))
        return scan.error();
    if (produced != part.size)
        return PartDamaged(part, QStringLiteral("its data unpack to less than its size"));
    // The checksum covers every unpacked byte, including any past the stated size.
    if (crc != part.crc)
        return PartDamaged(part, QStringLiteral("its checksum does not match"));
    return {};
}

// Between the directory and the end record there is nothing, or what some writers put
// there whatever the archive's size: a zip64 end record and its locator, which liborcus
// passes over.
bool Zip64RecordsOnly(QFile& file, qint64 from, qint64 to) {
    constexpr qint64 LocatorSize = 20;
    if (from == to)
        return true;
    // from > to means the directory, as the end record places it, overlaps the end record.
    if (from > to || to - from > 0xFFFF || !file.seek(from))
        return false;
    const QByteArray gap = file.read(to - from);
    // A zip64 end record carries its 8-byte length after the 4-byte signature, counting what
    // follows the first 12 bytes.
    if (gap.size() < 12 + LocatorSize || !gap.startsWith(QByteArray("PK\x06\x06", 4)))
        return false;
    // E.g. a length field of 44 gives a 56-byte record, so the gap must be 76 bytes with the
    // locator's signature at offset 56.
    const quint64 recordSize =
        12 + (quint64(U32(gap.constData() + 8)) << 32 | U32(gap.constData() + 4));
    return recordSize + LocatorSize == quint64(gap.size()) &&
           gap.mid(qsizetype(recordSize), 4) == QByteArray("PK\x06\x07", 4);
}

} // namespace

// A file that cannot be opened returns QFile's error text as is.
QString CheckZipMembers(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const qint64 size = file.size();
    if (size < EndRecordSize)
        return DirectoryDamaged();
    const std::optional<qint64> endAt = FindEndRecord(file, size);
    // The record found must lie wholly inside the file.
    if (!endAt || *endAt + EndRecordSize > size || !file.seek(*endAt))
        return DirectoryDamaged();
    char end[EndRecordSize];
    if (file.read(end, EndRecordSize) != EndRecordSize)
        return DirectoryDamaged();
    // The parts on this disk and in all are one count, on one disk, and the directory lies
    // just before the end record.
    const quint32 disk = U16(end + 4);
    const quint32 directoryDisk = U16(end + 6);
    const quint32 countHere = U16(end + 8);
    const quint32 countAll = U16(end + 10);
    const qint64 directorySize = U32(end + 12);
    const qint64 directoryAt = U32(end + 16);
    // Zip64RecordsOnly also requires the directory to end exactly where the end record (or the
    // zip64 records before it) begins.
    if (disk != 0 || directoryDisk != 0 || countHere != countAll ||
        !Zip64RecordsOnly(file, directoryAt + directorySize, *endAt) || !file.seek(directoryAt))
        return DirectoryDamaged();
    const QByteArray directory = file.read(directorySize);
    if (directory.size() != directorySize)
        return DirectoryDamaged();

    // Walked as liborcus walks it: record after record while the signature is there.
    std::vector<Part> parts;
    QSet<QByteArray> names;
    qint64 at = 0;
    // Records are read while the signature is present; whatever follows must still be accounted
    // for by the test after the loop.
    while (at + 4 <= directory.size() && directory.mid(at, 4) == QByteArray("PK\x01\x02", 4)) {
        if (at + DirectoryRecordSize > directory.size())
            return DirectoryDamaged();
        const char* r = directory.constData() + at;
        Part part;
        part.flags = quint16(U16(r + 8));
        part.method = quint16(U16(r + 10));
        part.crc = U32(r + 16);
        part.packed = U32(r + 20);
        part.size = U32(r + 24);
        const qint64 nameSize = U16(r + 28);
        // A record's full length adds its name, extra field and comment lengths to the fixed 46
        // bytes.
        const qint64 recordSize = DirectoryRecordSize + nameSize + U16(r + 30) + U16(r + 32);
        const quint32 startDisk = U16(r + 34);
        part.header = U32(r + 42);
        // Empty names and parts starting on another disk are refused, as is a record running past
        // the directory.
        if (at + recordSize > directory.size() || nameSize == 0 || startDisk != 0)
            return DirectoryDamaged();
        part.name = directory.mid(at + DirectoryRecordSize, nameSize);
        // Names compare as raw bytes, so names differing only in case are both allowed.
        if (names.contains(part.name))
            return Damaged(
                QStringLiteral("it holds two parts named %1").arg(QString::fromUtf8(part.name)));
        names.insert(part.name);
        if (part.flags & FlagEncrypted)
            return QStringLiteral("the workbook is encrypted");
        if (part.packed == Zip64Marker || part.size == Zip64Marker)
            return QStringLiteral("the workbook is a zip64 archive, which cannot be read");
        if (part.method != MethodStored && part.method != MethodDeflated)
            return PartDamaged(part, QStringLiteral("packed with an unknown method"));
        if (part.method == MethodStored && part.packed != part.size)
            return PartDamaged(part, QStringLiteral("its stored data and size disagree"));
        // The size is rounded up to whole MiB for the message, e.g. 300 MiB plus one byte reads as
        // 301.
        if (part.size > ZipPartMaxBytes)
            return QStringLiteral("the workbook is too large to read (its part %1 unpacks to %2 "
                                  "MiB; the import reads parts of up to %3 MiB)")
                .arg(QString::fromUtf8(part.name))
                .arg((qint64(part.size) + (1 << 20) - 1) >> 20)
                .arg(ZipPartMaxBytes >> 20);
        parts.push_back(part);
        at += recordSize;
    }
    // Every directory byte must belong to a record, and the count must match the end record's.
    if (at != directory.size() || parts.size() != countHere)
        return DirectoryDamaged();

    // Each local header says what the directory says and leads to data within the file,
    // before the directory, overlapping no other part.
    for (Part& part : parts) {
        // The fixed header must end before the directory starts.
        if (part.header + LocalHeaderSize > directoryAt || !file.seek(part.header))
            return PartDamaged(part, QStringLiteral("its local header lies outside the parts"));
        char h[LocalHeaderSize];
        if (file.read(h, LocalHeaderSize) != LocalHeaderSize ||
            QByteArrayView(h, 4) != QByteArrayView("PK\x03\x04", 4))
            return PartDamaged(part, QStringLiteral("it has no local header"));
        const qint64 nameSize = U16(h + 26);
        const qint64 extraSize = U16(h + 28);
        // With a data descriptor, a zero in the local header stands for the directory's figure.
        const auto agrees = [&part](quint32 local, quint32 central) {
            return local == central || ((part.flags & FlagDataDescriptor) && local == 0);
        };
        // The name bytes read here follow the fixed header directly and must equal the directory's
        // name byte for byte.
        if (U16(h + 8) != part.method || (U16(h + 6) & FlagEncrypted) ||
            !agrees(U32(h + 14), part.crc) || !agrees(U32(h + 18), part.packed) ||
            !agrees(U32(h + 22), part.size) || file.read(nameSize) != part.name)
            return PartDamaged(part,
                               QStringLiteral("its local header disagrees with the directory"));
        // The local extra length may differ from the directory's, so the data offset is taken from
        // the local header.
        part.data = part.header + LocalHeaderSize + nameSize + extraSize;
        if (part.data + part.packed > directoryAt)
            return PartDamaged(part, QStringLiteral("its data run into the zip directory"));
    }
    // Sorted by header offset, each part must begin at or after the end of the data before it,
    // e.g. data at 100 with 50 packed bytes puts the next header at 150 or later.
    std::vector<const Part*> byPlace;
    for (const Part& part : parts)
        byPlace.push_back(&part);
    std::sort(byPlace.begin(), byPlace.end(),
              [](const Part* a, const Part* b) { return a->header < b->header; });
    for (std::size_t k = 1; k < byPlace.size(); ++k) {
        if (byPlace[k]->header < byPlace[k - 1]->data + byPlace[k - 1]->packed)
            return PartDamaged(
                *byPlace[k],
                QStringLiteral("it overlaps %1").arg(QString::fromUtf8(byPlace[k - 1]->name)));
    }

    // Shared by every part, so its running figures cover the whole workbook.
    XmlTotals totals;
    for (const Part& part : parts) {
        if (QString error = CheckPartData(file, part, totals); !error.isEmpty())
            return error;
    }
    return {};
}

} // namespace hueloom
