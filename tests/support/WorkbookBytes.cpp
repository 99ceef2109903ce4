/*
 * Writes zip archives byte by byte and supplies the members of minimal .xlsx and .ods workbooks to
 * put in them. BuildZip lays out every part's local header, name and data, then the central
 * directory and the end record, and reports the offset of each, so that a test can overwrite a
 * field with PutU16 or PutU32 and read one back with GetU32. XlsxParts and OdsParts give the part
 * lists, XlsxRow the rows a sheet's data is made of, and WriteZip puts a built archive in a file.
 */
#include "WorkbookBytes.h"

#include <QFile>

#include <zlib.h>

namespace hueloom::test {

namespace {

QByteArray RawDeflate(const QByteArray& data) {
    z_stream z{};
    // Negative window bits make a raw deflate stream, without the zlib header and checksum, which
    // is what a zip member of method 8 holds.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound sizes the buffer for the worst case, so the single Z_FINISH call below has room
    // to finish; the buffer is then cut to the bytes actually written.
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

void AppendU16(QByteArray& bytes, quint32 value) {
    // Low byte first, as zip numbers are little-endian; only the low 16 bits of value are written.
    bytes += char(value & 0xFF);
    bytes += char((value >> 8) & 0xFF);
}

void AppendU32(QByteArray& bytes, quint32 value) {
    AppendU16(bytes, value & 0xFFFF);
    AppendU16(bytes, value >> 16);
}

QByteArray ColumnName(int column) {
    QByteArray name;
    // Columns are counted from 1 in base 26 without a zero digit: column 28 gives B for (28 − 1) %
    // 26 = 1, then c = 27 / 26 = 1 gives A, so AB; column 26 gives Z alone.
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.prepend(char('A' + (c - 1) % 26));
    return name;
}

} // namespace

void PutU16(QByteArray& bytes, qsizetype at, quint16 value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

void PutU32(QByteArray& bytes, qsizetype at, quint32 value) {
    PutU16(bytes, at, quint16(value & 0xFFFF));
    PutU16(bytes, at + 2, quint16(value >> 16));
}

quint32 GetU32(const QByteArray& bytes, qsizetype at) {
    quint32 value = 0;
    // The bytes are read from the highest down, so 01 02 03 04 starting at at give 0x04030201.
    for (int k = 3; k >= 0; --k)
        value = value << 8 | quint8(bytes[at + k]);
    return value;
}

BuiltZip BuildZip(const std::vector<ZipPart>& parts) {
    BuiltZip zip;
    QByteArray directory;
    for (const ZipPart& part : parts) {
        // The checksum and the full size are of the original data, the packed size of what is
        // written; a part with deflated false is stored as it is, method 0.
        const QByteArray packed = part.deflated ? RawDeflate(part.data) : part.data;
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(part.data.constData()),
                                          uInt(part.data.size())));
        const quint16 method = part.deflated ? 8 : 0;
        zip.local.push_back(zip.bytes.size());
        QByteArray header("PK\x03\x04", 4);
        // Local header fields in order: version needed, flags, method, time and date, CRC, packed
        // size, full size, name length, extra length.
        AppendU16(header, 20);
        AppendU16(header, 0);
        AppendU16(header, method);
        AppendU32(header, 0x00210000); // 1980-01-01 00:00
        AppendU32(header, crc);
        AppendU32(header, quint32(packed.size()));
        AppendU32(header, quint32(part.data.size()));
        AppendU16(header, quint16(part.name.size()));
        AppendU16(header, 0);
        // The part's offset, the same as its entry in local, goes into its directory record below.
        const qsizetype at = zip.bytes.size();
        zip.bytes += header + part.name + packed;

        QByteArray record("PK\x01\x02", 4);
        AppendU16(record, 20);
        // The 26 bytes after the signature, from version needed to extra length, are the same in
        // both records; the 20 appended before them is the version made by.
        record += header.mid(4, 26);
        AppendU16(record, 0); // comment
        AppendU16(record, 0); // disk
        // Internal and external file attributes, both 0, then the offset of the part's local
        // header.
        AppendU16(record, 0);
        AppendU32(record, 0);
        AppendU32(record, quint32(at));
        zip.directory.push_back(directory.size()); // within the directory, for now
        directory += record + part.name;
    }
    // The directory starts right after the last part, so the offsets noted within it are moved by
    // this much.
    const qsizetype directoryAt = zip.bytes.size();
    for (qsizetype& at : zip.directory)
        at += directoryAt;
    zip.bytes += directory;
    zip.end = zip.bytes.size();
    // End record: this disk and the directory's disk, both 0, the part count twice, the
    // directory's size and offset, and a comment length of 0.
    QByteArray end("PK\x05\x06", 4);
    AppendU16(end, 0);
    AppendU16(end, 0);
    AppendU16(end, quint16(parts.size()));
    AppendU16(end, quint16(parts.size()));
    AppendU32(end, quint32(directory.size()));
    AppendU32(end, quint32(directoryAt));
    AppendU16(end, 0);
    zip.bytes += end;
    return zip;
}

std::vector<ZipPart> XlsxParts(const QByteArray& sheetData, const QByteArray& sharedStrings) {
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray packageRel = "http://schemas.openxmlformats.org/package/2006/relationships";
    // The package points to xl/workbook.xml, whose one sheet S uses rId1, which the workbook's
    // relations map to sheet1.xml while rId2 names the shared strings.
    return {
        {"[Content_Types].xml",
         xml + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
               "<Default Extension=\"rels\" ContentType=\"application/"
               "vnd.openxmlformats-package.relationships+xml\"/>"
               "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
               "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
               "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
               "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/"
               "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
               "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/"
               "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></Types>"},
        {"_rels/.rels", xml + "<Relationships xmlns=\"" + packageRel +
                            "\"><Relationship Id=\"rId1\" Type=\"" + rel +
                            "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", xml + "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel +
                                "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>"
                                "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         xml + "<Relationships xmlns=\"" + packageRel + "\"><Relationship Id=\"rId1\" Type=\"" +
             rel +
             "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
             "Type=\"" +
             rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", xml + "<worksheet xmlns=\"" + main + "\"><sheetData>" +
                                         sheetData + "</sheetData></worksheet>"},
        {"xl/sharedStrings.xml", xml + "<sst xmlns=\"" + main + "\">" + sharedStrings + "</sst>"},
    };
}

std::vector<ZipPart> OdsParts(const QByteArray& tables) {
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const QByteArray mime = "application/vnd.oasis.opendocument.spreadsheet";
    return {
        {"mimetype", mime, false},
        {"META-INF/manifest.xml",
         xml +
             "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:"
             "manifest:1.0\" manifest:version=\"1.2\"><manifest:file-entry "
             "manifest:full-path=\"/\" manifest:media-type=\"" +
             mime +
             "\"/><manifest:file-entry manifest:full-path=\"content.xml\" "
             "manifest:media-type=\"text/xml\"/></manifest:manifest>"},
        {"content.xml", xml +
                            "<office:document-content "
                            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                            "office:version=\"1.2\"><office:body><office:spreadsheet>" +
                            tables +
                            "</office:spreadsheet></office:body></office:document-content>"},
    };
}

QByteArray XlsxRow(int row, const std::vector<QByteArray>& cells) {
    const QByteArray number = QByteArray::number(row);
    QByteArray out = "<row r=\"" + number + "\">";
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const QByteArray& cell = cells[c];
        // Each reference is the column letters and the row number, so cells {"s0", "n2.5"} in row
        // 2 give <c r="A2" t="s"><v>0</v></c><c r="B2"><v>2.5</v></c>.
        out += "<c r=\"" + ColumnName(int(c) + 1) + number + "\"";
        if (cell.startsWith('s'))
            out += " t=\"s\"><v>" + cell.mid(1) + "</v>";
        else if (cell.startsWith('n'))
            out += "><v>" + cell.mid(1) + "</v>";
        else
            out += cell;
        out += "</c>";
    }
    return out + "</row>";
}

bool WriteZip(const QString& path, const std::vector<ZipPart>& parts) {
    QFile file(path);
    const QByteArray bytes = BuildZip(parts).bytes;
    // True only when the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace hueloom::test
