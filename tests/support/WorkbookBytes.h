#pragma once

// Workbooks made byte by byte, for the tests of damaged and hostile files: a zip writer
// that says where each record lies (so that a test can make one of them lie), and the parts
// of the smallest .xlsx and .ods that liborcus reads.
#include <QByteArray>
#include <QString>

#include <vector>

namespace hueloom::test {

struct ZipPart {
    QByteArray name;
    QByteArray data;
    bool deflated = true;
};

struct BuiltZip {
    QByteArray bytes;
    std::vector<qsizetype> local;     // where each part's local header starts
    std::vector<qsizetype> directory; // where each part's directory record starts
    qsizetype end = 0;                // where the end record starts
};

BuiltZip BuildZip(const std::vector<ZipPart>& parts);

// Little-endian numbers written over bytes.
void PutU16(QByteArray& bytes, qsizetype at, quint16 value);
void PutU32(QByteArray& bytes, qsizetype at, quint32 value);
quint32 GetU32(const QByteArray& bytes, qsizetype at);

// An .xlsx of one sheet: sheetData is what goes inside <sheetData>, sharedStrings the
// <si> elements of the shared string table.
std::vector<ZipPart> XlsxParts(const QByteArray& sheetData, const QByteArray& sharedStrings = {});
// An .ods: tables is what goes inside <office:spreadsheet>.
std::vector<ZipPart> OdsParts(const QByteArray& tables);

// A <row> of cells from column A: each text a shared string index ("s3"), a number ("n2.5"),
// or a whole cell's inner XML and attributes after its reference ("> <f>A1</f><v>1</v>").
QByteArray XlsxRow(int row, const std::vector<QByteArray>& cells);

bool WriteZip(const QString& path, const std::vector<ZipPart>& parts);

} // namespace hueloom::test
