#pragma once

// Measurement files in CGATS text (CGATS.17 and the files of measuring tools built on it):
// reading the first data table, making entries of its samples through the spreadsheet
// import's rows, and writing a document as one table.
#include "AtomicWrite.h"
#include "ImportRows.h"
#include "TextLines.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace hueloom {

inline const QString MessageCgatsUnreadable =
    QStringLiteral("このファイルを測定データとして読み込めません。");
inline const QString MessageCgatsSpectralOnly =
    QStringLiteral("このファイルの測定データは分光データだけです。XYZ、L*a*b* または RGB "
                   "の値を含むファイルを選んでください。");
inline const QString MessageCgatsNoColorFields =
    QStringLiteral("このファイルには XYZ、L*a*b*、RGB のいずれの値もありません。");

// The first data table of a CGATS file. The sets' values are kept only in the fields the
// import reads (SAMPLE_NAME, SAMPLE_ID and the colour fields of ImportCgats), as the file's
// bytes, and decoded when asked for.
class CgatsTable {
public:
    QString fileType;                            // the first token: "CGATS.17", "CTI3" …
    QList<std::pair<QString, QString>> keywords; // header lines in order: name and value
    QStringList fields;                          // the data format's field names
    std::vector<int> setLines;                   // the file line of each set

    // The value of the first header line of that name; empty when there is none.
    QString Keyword(const QString& name) const;
    // The position of a field, names compared without regard to the case of ASCII letters;
    // -1 when absent.
    int FieldIndex(QStringView name) const;

    int SetCount() const { return int(setLines.size()); }
    // Whether set n (from 0) holds one value for each field.
    bool Complete(int set) const { return complete_[std::size_t(set)]; }
    // The value of set n in a field the import reads; empty when the set has no value
    // there, and in any other field.
    QString Value(int set, int field) const;
    bool HasValue(int set, int field) const { return !RawValue(set, field).isEmpty(); }

private:
    friend class CgatsParser;
    QByteArrayView RawValue(int set, int field) const;

    bool utf8_ = true;
    std::vector<int> kept_;          // the fields whose values are kept, in file order
    QByteArray values_;              // their values, set after set
    std::vector<quint32> valueEnds_; // where each kept value of each set ends in values_
    std::vector<bool> complete_;
};

struct CgatsRead {
    CgatsTable table;
    QString error; // why the file is no CGATS table; empty when it is one
    bool ok() const { return error.isEmpty(); }
};

// The bytes a first table may take, from the start of the file to its END_DATA line.
inline constexpr qint64 CgatsReadLimit = qint64(512) * 1024 * 1024;
// The start of a file that tells CGATS from other files.
inline constexpr qsizetype CgatsDetectBytes = 64 * 1024;
// The longest value of a colour field, and the bytes kept of an item: more than the
// ItemTextLimit bytes an item keeps, in either encoding.
inline constexpr qsizetype CgatsValueLimit = 128;
inline constexpr qsizetype CgatsItemBytes = 4 * 80;
// The keywords kept (their bytes, and CgatsEntryCost for each), and the longest data format
// (its field names' bytes, and one for each).
inline constexpr qsizetype CgatsKeywordBytes = 1024 * 1024;
inline constexpr qsizetype CgatsEntryCost = 64;
inline constexpr qsizetype CgatsFormatLimit = 1024 * 1024;

// Whether the bytes are CGATS text: the first token (after blank and comment lines) is a
// bare word naming the file type ("CGATS.17", "CTI3", "IT8.7/2", "ECI2002" …: a letter,
// then letters, digits, ".", "/", "_" or "-"), and a later line starts with
// BEGIN_DATA_FORMAT. Workbooks (zip or compound-file bytes) never pass the first test.
bool IsCgatsText(QByteArrayView bytes);
// The same for the first CgatsDetectBytes of a file (the line cut there left out); false
// when the file cannot be read.
bool IsCgatsFile(const QString& path);

// Reads the header keywords, the data format and the data lines up to END_DATA of the
// first table, line by line; a later table is not read. Lines end in CR LF, LF or CR and
// hold at most TextLineLimit bytes; "#" outside a quoted string starts a comment; a quoted
// string keeps its blanks and reads "" as one quote. Each data line is one set; reading
// stops at the set after RecordCapacity, which CgatsRefusal refuses. The text is UTF-8 (a
// leading byte order mark skipped) when every line read is, else code page 932. Keywords
// from the first past CgatsKeywordBytes on are read but not kept; a data format past
// CgatsFormatLimit, or a colour value past CgatsValueLimit bytes, refuses the file naming
// its line, and a first table that does not end within CgatsReadLimit bytes refuses it too.
CgatsRead ParseCgats(QByteArrayView bytes);
// The same for a file; a file that cannot be read gives its reason.
CgatsRead ReadCgatsFile(const QString& path);

// Why a table is refused before any entry is made: more sets than a document holds
// (MessageTooManyRecords), spectral fields without colour fields, or no colour fields at all.
// Empty when it may be imported.
QString CgatsRefusal(const CgatsTable& table);

// The scale the table's RGB fields are read on: 100 when every number in them is at most
// 100 and either one of them has a fractional part or the file is of the kinds CTI1, CTI2
// or CTI3 (which keep device values as percentages), else 255.
int CgatsRgbScale(const CgatsTable& table);

// The sets as entries: set n is row n of the spreadsheet import (the same check and display
// through DisplayEntry, the same failure naming the row, the same progress). The item is
// SAMPLE_NAME, or SAMPLE_ID when the file has no SAMPLE_NAME field. Each set takes the first
// system whose three fields the file has and the set fills (any of the three not empty):
// XYZ_X/Y/Z, LAB_L/A/B, XYY_X/Y/CAPY (xyY), MUNSELL_H/V/C, RGB_R/G/B. Number values are
// written with NumberText in single precision; RGB values are scaled to 0–255 (see
// CgatsRgbScale) and rounded half to even. A set whose value count differs from the field
// count, or that fills no system, fails at its row.
ImportResult ImportCgats(const CgatsTable& table, const DisplayParams& params,
                         const DisplayRgb& rgb, const ImportProgress& progress = {});

// A document as one CGATS.17 table (UTF-8, CR LF): ORIGINATOR "Hueloom", the DESCRIPTOR when
// given, CREATED (ISO 8601), NUMBER_OF_FIELDS and NUMBER_OF_SETS; the fields SAMPLE_ID (the
// entry number), SAMPLE_NAME (the item text without its trailing blanks), the fields of each
// system the document uses, in code order (XYZ_X/Y/Z, XYY_X/Y/CAPY, LAB_L/A/B, and
// MUNSELL_H/V/C, declared with KEYWORD), then RGB_R/G/B. Each set holds the entry's own value
// texts in its system's fields, "" in the others, and its stored display colour in RGB_R/G/B
// (an RGB entry: its own values, which are its display colour).
QByteArray CgatsText(std::span<const ColorRecord> entries, const QDateTime& created,
                     const QString& descriptor = {});
// Writes CgatsText whole or not at all.
WriteResult WriteCgatsFile(const QString& path, std::span<const ColorRecord> entries,
                           const QDateTime& created, const QString& descriptor = {});

// Whether an output name asks for CGATS: it ends in ".cgats" or ".txt", in any case.
bool IsCgatsFileName(const QString& path);

} // namespace hueloom
