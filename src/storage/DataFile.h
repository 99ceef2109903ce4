#pragma once

#include "AtomicWrite.h"
#include "ColorRecord.h"
#include "RecordList.h"

#include <vector>

namespace hueloom {

inline constexpr int RecordSize = 140;

inline const QString MessageNoData =
    QStringLiteral("データがありません。またはファイル形式が違います。");
inline const QString MessageWrongFileType = QStringLiteral("そのファイルはタイプが違います");
inline const QString MessageTooManyRecords =
    QStringLiteral("最大処理数を越えてしまいます。その操作はできません。");
inline const QString DataFileFilter = QStringLiteral("hl Files (*.hl)|*.hl|All Files (*.*)|*.*");

// The 140 bytes of a record on disk.
void EncodeRecord(const ColorRecord& record, char* bytes);
ColorRecord DecodeRecord(const char* bytes);

// Whether a whole record of the file (RecordSize bytes) holds the entry's item and value
// texts and corrections; system, colour and line end are not compared.
bool RecordMatchesEntry(const char* bytes, const ColorRecord& entry);

// Record index (from 0) of a file's bytes.
ColorRecord DecodeRecordAt(const QByteArray& bytes, qint64 index);

// Records in a file of that many bytes: length / 140, halves to the even neighbour.
qint64 RecordCountOfLength(qint64 length);

// A path is taken as a data file when it contains ".hl" anywhere, in any case.
bool IsDataFileName(const QString& path);

// The file a document saved under path is written to: a file name without ".hl" in it
// ("small", "my.data") gets ".hl" added ("small." only "hl"), so that 開く takes the file
// back; any other name stays as it is. An empty path stays empty.
QString DataFileSavePath(const QString& path);

enum class DataFileOutcome {
    Ok,
    WrongType,  // the name holds no ".hl": refused before it is read
    NoData,     // no record, or a record with System 0
    TooMany,    // more records than a document holds
    CannotRead, // the file system refused
};

struct DataFileContents {
    DataFileOutcome outcome = DataFileOutcome::Ok;
    qint64 fileCount = 0;             // records the file holds by its length
    std::vector<ColorRecord> records; // the records read, at most the limit asked for
    QString error;                    // CannotRead: why
};

// Reads records 1 to min(count, maxRecords) of a data file (a regular file only: anything
// else is CannotRead with OpenInputFile's reason). A last record that lies partly
// past the end reads its missing bytes as zeros. Memory stays bounded by maxRecords.
DataFileContents ReadDataFile(const QString& path, qint64 maxRecords = RecordCapacity);

// The same from the bytes of a file already in memory.
DataFileContents DecodeDataFile(const QByteArray& bytes, qint64 maxRecords = RecordCapacity);

// Reads a document as the Open command takes it: a name without ".hl" is refused unread
// (WrongType), a file without data gives NoData, and a file of more than RecordCapacity
// records, when its first RecordCapacity records hold data, gives TooMany (with fileCount).
// Only Ok comes with records.
DataFileContents OpenDataFile(const QString& path);

// The program's message for a file that OpenDataFile refused: MessageWrongFileType,
// MessageNoData, MessageTooManyRecords or the file system's reason; empty for Ok.
QString DataFileMessage(const DataFileContents& contents);

// Writes entries 1 to the count as exactly count × 140 bytes, replacing the file whole.
WriteResult WriteDataFile(const QString& path, const RecordList& list);

// The same for the backup file, whose fixed name is rewritten again and again: the
// temporaries of earlier writes that were killed are removed first, and a symbolic link in
// its place is left alone (the write fails). An empty list gives a file of 0 bytes.
WriteResult WriteBackupFile(const QString& path, const RecordList& list);
QByteArray EncodeRecords(const RecordList& list);

} // namespace hueloom
