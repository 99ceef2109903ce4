#include "DataFile.h"

#include "Cp932.h"
#include "TextFunctions.h"

#include <QFile>

#include <bit>
#include <cstring>

namespace hueloom {

namespace {

template <typename T> void Put(char* bytes, int offset, T value) {
    // Little-endian on disk; this program only builds for little-endian machines.
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(bytes + offset, &value, sizeof value);
}

template <typename T> T Get(const char* bytes, int offset) {
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

template <int N> void PutText(char* bytes, int offset, const FixedText<N>& text) {
    EncodeCp932Field(text.data(), N, bytes + offset, N);
}

template <int N> void GetText(const char* bytes, int offset, FixedText<N>& text) {
    DecodeCp932Field(bytes + offset, N, text.data());
}

} // namespace

void EncodeRecord(const ColorRecord& r, char* bytes) {
    PutText(bytes, 0, r.ItemText);
    Put(bytes, 81, r.System);
    PutText(bytes, 83, r.Value1);
    PutText(bytes, 93, r.Value2);
    PutText(bytes, 103, r.Value3);
    PutText(bytes, 113, r.HexText);
    Put(bytes, 119, r.R);
    Put(bytes, 121, r.G);
    Put(bytes, 123, r.B);
    Put(bytes, 125, r.Contrast);
    Put(bytes, 129, r.Brightness);
    Put(bytes, 133, r.HueCorrection);
    PutText(bytes, 137, r.LineEnd);
    bytes[139] = 0;
}

ColorRecord DecodeRecord(const char* bytes) {
    ColorRecord r;
    GetText(bytes, 0, r.ItemText);
    r.System = Get<std::int16_t>(bytes, 81);
    GetText(bytes, 83, r.Value1);
    GetText(bytes, 93, r.Value2);
    GetText(bytes, 103, r.Value3);
    GetText(bytes, 113, r.HexText);
    r.R = Get<std::int16_t>(bytes, 119);
    r.G = Get<std::int16_t>(bytes, 121);
    r.B = Get<std::int16_t>(bytes, 123);
    r.Contrast = Get<float>(bytes, 125);
    r.Brightness = Get<float>(bytes, 129);
    r.HueCorrection = Get<float>(bytes, 133);
    GetText(bytes, 137, r.LineEnd);
    return r;
}

ColorRecord DecodeRecordAt(const QByteArray& bytes, qint64 index) {
    const qint64 offset = index * RecordSize;
    if (offset + RecordSize <= bytes.size())
        return DecodeRecord(bytes.constData() + offset);
    // A last record partly past the end reads its missing bytes as zeros.
    char record[RecordSize] = {};
    if (offset < bytes.size())
        std::memcpy(record, bytes.constData() + offset, std::size_t(bytes.size() - offset));
    return DecodeRecord(record);
}

qint64 RecordCountOfLength(qint64 length) {
    return static_cast<qint64>(RoundHalfEven(double(length) / RecordSize));
}

bool IsDataFileName(const QString& path) {
    return path.contains(QLatin1String(".hl"), Qt::CaseInsensitive);
}

DataFileContents DecodeDataFile(const QByteArray& bytes, qint64 maxRecords) {
    DataFileContents out;
    out.fileCount = RecordCountOfLength(bytes.size());
    const qint64 count = std::min(out.fileCount, std::max<qint64>(maxRecords, 0));
    if (count == 0) {
        out.outcome = DataFileOutcome::NoData;
        return out;
    }
    out.records.reserve(std::size_t(count));
    for (qint64 k = 0; k < count; ++k) {
        out.records.push_back(DecodeRecordAt(bytes, k));
        if (out.records.back().System == 0) {
            out.outcome = DataFileOutcome::NoData;
            out.records.clear();
            return out;
        }
    }
    return out;
}

DataFileContents ReadDataFile(const QString& path, qint64 maxRecords) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DataFileContents out;
        out.outcome = DataFileOutcome::CannotRead;
        out.error = file.errorString();
        return out;
    }
    const qint64 fileCount = RecordCountOfLength(file.size());
    const qint64 count = std::min(fileCount, std::max<qint64>(maxRecords, 0));
    // Only the records asked for are read, however long the file is.
    const qint64 wanted = std::min<qint64>(count * RecordSize, file.size());
    QByteArray bytes(wanted, Qt::Uninitialized);
    qint64 got = 0;
    while (got < wanted) {
        const qint64 n = file.read(bytes.data() + got, wanted - got);
        if (n <= 0)
            break;
        got += n;
    }
    if (got < wanted) {
        DataFileContents out;
        out.outcome = DataFileOutcome::CannotRead;
        out.error = file.errorString();
        return out;
    }
    DataFileContents out = DecodeDataFile(bytes, count);
    out.fileCount = fileCount;
    return out;
}

DataFileContents OpenDataFile(const QString& path) {
    if (!IsDataFileName(path)) {
        DataFileContents out;
        out.outcome = DataFileOutcome::WrongType;
        return out;
    }
    DataFileContents out = ReadDataFile(path, RecordCapacity);
    if (out.outcome == DataFileOutcome::Ok && out.fileCount > RecordCapacity) {
        out.outcome = DataFileOutcome::TooMany;
        out.records.clear();
    }
    return out;
}

QString DataFileMessage(const DataFileContents& contents) {
    switch (contents.outcome) {
    case DataFileOutcome::Ok:
        break;
    case DataFileOutcome::WrongType:
        return MessageWrongFileType;
    case DataFileOutcome::NoData:
        return MessageNoData;
    case DataFileOutcome::TooMany:
        return MessageTooManyRecords;
    case DataFileOutcome::CannotRead:
        return contents.error;
    }
    return {};
}

QByteArray EncodeRecords(const RecordList& list) {
    QByteArray bytes(qsizetype(list.RecordCount()) * RecordSize, '\0');
    for (int n = 1; n <= list.RecordCount(); ++n)
        EncodeRecord(list[n], bytes.data() + qsizetype(n - 1) * RecordSize);
    return bytes;
}

WriteResult WriteDataFile(const QString& path, const RecordList& list) {
    return WriteFileAtomically(path, EncodeRecords(list));
}

WriteResult WriteBackupFile(const QString& path, const RecordList& list) {
    return WriteFileAtomically(path, EncodeRecords(list), StaleTemporaries::Remove);
}

} // namespace hueloom
