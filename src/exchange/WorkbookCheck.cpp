/*
 * Checks a workbook just written as a ZIP archive. The end record must close the bytes, and each
 * central directory entry must match its local header, found where the previous member's data
 * ended. Every member is inflated against its recorded size and CRC-32, while PartText counts the
 * sheet's rows and the drawing's picture anchors and checks that each XML part ends with its
 * root's end tag. The result is an empty string when everything agrees with the WorkbookCounts,
 * else a message of damage or of a write cut short.
 */
#include "WorkbookCheck.h"

#include <QByteArray>
#include <QByteArrayMatcher>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace hueloom {

namespace {

// The parts whose contents are compared with the counts; every member under MediaFolder counts as
// one stored picture.
constexpr char SheetPart[] = "xl/worksheets/sheet1.xml";
constexpr char DrawingPart[] = "xl/drawings/drawing1.xml";
constexpr char MediaFolder[] = "xl/media/";

// Fixed sizes and signatures of the ZIP records read here, whose fields are little-endian.
constexpr qsizetype EndRecordSize = 22;
constexpr qsizetype CentralHeaderSize = 46;
constexpr qsizetype LocalHeaderSize = 30;
constexpr quint32 EndRecordMark = 0x06054b50;
constexpr quint32 CentralHeaderMark = 0x02014b50;
constexpr quint32 LocalHeaderMark = 0x04034b50;
constexpr quint32 DescriptorMark = 0x08074b50;
constexpr quint32 HasDescriptor = 0x08; // sizes and CRC-32 follow the data

quint32 U16(const uchar* p) {
    return quint32(p[0]) | quint32(p[1]) << 8;
}

quint32 U32(const uchar* p) {
    return U16(p) | U16(p + 2) << 16;
}

// An XML part seen piece by piece as it is inflated: how often a pattern occurs, and the
// part's first and last bytes.
class PartText {
public:
    explicit PartText(const QByteArray& pattern) : pattern_(pattern), matcher_(pattern) {}

    // head_ keeps the first HeadBytes of the text and tail_ the last TailBytes, however small the
    // pieces are.
    void Feed(QByteArrayView piece) {
        if (head_.size() < HeadBytes)
            head_ += piece.first(std::min(HeadBytes - head_.size(), piece.size()));
        tail_ = piece.size() >= TailBytes ? piece.last(TailBytes).toByteArray()
                                          : QByteArray(tail_).append(piece).right(TailBytes);
        if (pattern_.isEmpty())
            return;
        // An occurrence across the last piece's end starts in its carried end.
        const qsizetype keep = pattern_.size() - 1;
        if (!carry_.isEmpty())
            count_ += Count(QByteArray(carry_).append(piece.first(std::min(keep, piece.size()))));
        count_ += Count(piece);
        carry_ = piece.size() >= keep ? piece.last(keep).toByteArray()
                                      : QByteArray(carry_).append(piece).right(keep);
    }

    qint64 count() const { return count_; }

    // Whether the text ends with the end tag of the element it starts with.
    bool EndsItsRoot() const {
        // The root is the first tag not opened by "<?" or "<!", and its name runs to a blank, "/"
        // or ">". For a head "<?xml …?><worksheet xmlns=…>", the tail, blanks aside, must end with
        // "</worksheet>". A name that runs to the end of the head gives false.
        qsizetype at = 0;
        // Past the declaration and any comment or processing instruction.
        while ((at = head_.indexOf('<', at)) >= 0 && at + 1 < head_.size() &&
               (head_[at + 1] == '?' || head_[at + 1] == '!'))
            ++at;
        if (at < 0)
            return false;
        qsizetype end = at + 1;
        while (end < head_.size() && !QByteArrayView(" \t\r\n/>").contains(head_[end]))
            ++end;
        if (end == head_.size())
            return false;
        const QByteArray close = "</" + head_.mid(at + 1, end - at - 1) + '>';
        return tail_.trimmed().endsWith(close);
    }

private:
    static constexpr qsizetype HeadBytes = 512;
    static constexpr qsizetype TailBytes = 128;

    // Counts matches that do not overlap, since the search resumes after each whole match.
    qint64 Count(QByteArrayView text) const {
        qint64 n = 0;
        for (qsizetype at = matcher_.indexIn(text); at >= 0;
             at = matcher_.indexIn(text, at + pattern_.size()))
            ++n;
        return n;
    }

    QByteArray pattern_;
    QByteArrayMatcher matcher_;
    QByteArray carry_;
    QByteArray head_;
    QByteArray tail_;
    qint64 count_ = 0;
};

// Inflates a member's data into text; whether they give exactly size bytes of that CRC-32.
bool Inflated(QByteArrayView data, quint32 method, quint32 size, quint32 crc,
              std::vector<uchar>& window, PartText& text) {
    // A stored member (method 0) is fed whole and compared directly; any method other than deflate
    // fails.
    const auto* in = reinterpret_cast<const Bytef*>(data.data());
    if (method == 0) {
        text.Feed(data);
        return data.size() == qsizetype(size) && crc32_z(0, in, std::size_t(data.size())) == crc;
    }
    if (method != Z_DEFLATED)
        return false;
    z_stream z{};
    // Negative window bits, because ZIP members hold raw deflate data without a zlib header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = const_cast<Bytef*>(in);
    z.avail_in = uInt(data.size());
    uLong sum = crc32(0, nullptr, 0);
    quint64 total = 0;
    int result = Z_OK;
    // The window is refilled on each pass. The loop ends at stream end or any error, or as soon as
    // more than size bytes have come out, so an over-long member is never fed or summed past its
    // size.
    while (result == Z_OK) {
        z.next_out = window.data();
        z.avail_out = uInt(window.size());
        result = inflate(&z, Z_NO_FLUSH); // Z_BUF_ERROR: the data end before the stream
        const std::size_t produced = window.size() - z.avail_out;
        total += produced;
        if (total > size)
            break;
        sum = crc32_z(sum, window.data(), produced);
        text.Feed(QByteArrayView(window.data(), qsizetype(produced)));
    }
    // Whole only when the stream ended, used all its input, and gave exactly size bytes of the
    // recorded CRC-32.
    const bool whole = result == Z_STREAM_END && z.avail_in == 0 && total == size && sum == crc;
    inflateEnd(&z);
    return whole;
}

QString Damaged(const QString& what) {
    return QStringLiteral("the written workbook is damaged: ") + what;
}

QString Incomplete(const QString& what) {
    return QStringLiteral("the workbook was not written whole (the disk may be full or the file "
                          "size limit reached): ") +
           what;
}

} // namespace

QString CheckWrittenWorkbook(QByteArrayView zip, const WorkbookCounts& counts) {
    const auto* bytes = reinterpret_cast<const uchar*>(zip.data());
    const qsizetype size = zip.size();
    // The end record closes the file: the writer adds no comment.
    if (size < EndRecordSize || U32(bytes + size - EndRecordSize) != EndRecordMark)
        return Damaged(QStringLiteral("its end record is missing"));
    // Both disk numbers must be 0, the entries on this disk must equal the total, and the
    // directory must end exactly where the end record starts.
    const uchar* end = bytes + size - EndRecordSize;
    const quint32 entries = U16(end + 10);
    const qint64 directory = U32(end + 16);
    const qint64 directoryEnd = directory + U32(end + 12);
    if (U16(end + 4) != 0 || U16(end + 6) != 0 || U16(end + 8) != entries ||
        directoryEnd != size - EndRecordSize)
        return Damaged(QStringLiteral("its central directory does not fit"));

    std::vector<uchar> window(std::size_t(1) << 18);
    qint64 at = directory;
    qint64 next = 0; // the members follow each other from the start
    bool sheetSeen = false, drawingSeen = false;
    qint64 images = 0;
    for (quint32 k = 0; k < entries; ++k) {
        if (at + CentralHeaderSize > directoryEnd || U32(bytes + at) != CentralHeaderMark)
            return Damaged(QStringLiteral("its central directory does not fit"));
        const uchar* central = bytes + at;
        const quint32 method = U16(central + 10);
        const quint32 crc = U32(central + 16);
        const qint64 packed = U32(central + 20);
        const quint32 unpacked = U32(central + 24);
        const qint64 nameLength = U16(central + 28);
        const qint64 local = U32(central + 42);
        // Past the fixed header and the name, extra field and comment whose lengths it gives.
        at += CentralHeaderSize + nameLength + U16(central + 30) + U16(central + 32);
        if (at > directoryEnd)
            return Damaged(QStringLiteral("its central directory does not fit"));
        const QByteArrayView name(central + CentralHeaderSize, nameLength);
        const QString member = QString::fromUtf8(name);

        // Members must lie back to back in directory order, the first at offset 0, each header
        // before the directory.
        if (local != next || local + LocalHeaderSize > directory ||
            U32(bytes + local) != LocalHeaderMark)
            return Damaged(member + QStringLiteral(" has no local header where it should"));
        const uchar* header = bytes + local;
        const quint32 flags = U16(header + 6);
        const qint64 localName = U16(header + 26);
        const qint64 data = local + LocalHeaderSize + localName + U16(header + 28);
        // With a data descriptor the local CRC and sizes are not compared, since they follow the
        // data instead.
        if (U16(header + 8) != method || data > directory ||
            QByteArrayView(header + LocalHeaderSize, localName) != name ||
            (!(flags & HasDescriptor) && (U32(header + 14) != crc || U32(header + 18) != packed ||
                                          U32(header + 22) != unpacked)))
            return Damaged(member + QStringLiteral("'s local header differs from its directory"));
        next = data + packed;
        // The descriptor is 16 bytes when it starts with its signature and 12 when it does not.
        // Data at 50 packed to 100 ends at 150, and a signature there puts the next member at 166.
        if (flags & HasDescriptor)
            next += next + 4 <= directory && U32(bytes + next) == DescriptorMark ? 16 : 12;
        if (next > directory)
            return Damaged(member + QStringLiteral(" runs past the end of the data"));

        const bool sheet = name == QByteArrayView(SheetPart);
        const bool drawing = name == QByteArrayView(DrawingPart);
        // Rows are counted by "<row " in the sheet and pictures by their anchors in the drawing;
        // other members keep only their head and tail.
        PartText text(sheet     ? QByteArray("<row ")
                      : drawing ? QByteArray("<xdr:twoCellAnchor")
                                : QByteArray());
        if (!Inflated(zip.sliced(data, packed), method, unpacked, crc, window, text))
            return Damaged(member +
                           QStringLiteral(" does not inflate to its recorded size and CRC-32"));
        if (sheet && text.count() != counts.rows)
            return Incomplete(QStringLiteral("%1 holds %2 of %3 rows")
                                  .arg(member)
                                  .arg(text.count())
                                  .arg(counts.rows));
        if (drawing && text.count() != counts.pictures)
            return Incomplete(QStringLiteral("%1 holds %2 of %3 pictures")
                                  .arg(member)
                                  .arg(text.count())
                                  .arg(counts.pictures));
        // An XML or relationships part whose text stops before its root's end tag counts as a
        // write cut short.
        if ((name.endsWith(".xml") || name.endsWith(".rels")) && !text.EndsItsRoot())
            return Incomplete(member + QStringLiteral(" ends before its last element"));
        sheetSeen = sheetSeen || sheet;
        drawingSeen = drawingSeen || drawing;
        images += name.startsWith(MediaFolder);
    }
    // The last member's data must end exactly at the directory.
    if (next != directory)
        return Damaged(QStringLiteral("its members do not reach its central directory"));
    if (!sheetSeen)
        return Incomplete(QString::fromLatin1(SheetPart) + QStringLiteral(" is missing"));
    // The drawing part is needed only when pictures are expected.
    if (counts.pictures > 0 && !drawingSeen)
        return Incomplete(QString::fromLatin1(DrawingPart) + QStringLiteral(" is missing"));
    if (images != counts.images)
        return Incomplete(
            QStringLiteral("%1 of %2 pictures are stored").arg(images).arg(counts.images));
    return {};
}

} // namespace hueloom
