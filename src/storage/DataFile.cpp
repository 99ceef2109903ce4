#include "DataFile.h"

#include "BinaryLayout.h"
#include "PathRules.h"
#include "TextFunctions.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace hueloom {

namespace {

// The fields of a record in their order on disk; Record is const for writing.
template <typename Layout, typename Record> void RecordFields(Layout& io, Record& r) {
    io.field(r.ItemText);
    io.field(r.System);
    io.field(r.Value1);
    io.field(r.Value2);
    io.field(r.Value3);
    io.field(r.HexText);
    io.field(r.R);
    io.field(r.G);
    io.field(r.B);
    io.field(r.Contrast);
    io.field(r.Brightness);
    io.field(r.HueCorrection);
    io.field(r.LineEnd);
}

// A record from bytes of which only the first available are there; the rest read as zeros.
ColorRecord Decode(const char* bytes, qsizetype available) {
    LayoutReader in(bytes, available, RecordSize);
    ColorRecord r;
    RecordFields(in, r);
    return r; // the spare byte means nothing
}

// Compares a whole record of the file with an entry field by field, in the file's layout,
// without decoding what is plain ASCII. The fields the change check leaves out are skipped.
class RecordComparer {
public:
    RecordComparer(const char* bytes, const ColorRecord& entry) : bytes_(bytes), entry_(entry) {}

    template <typename T> void field(const T& value) {
        if (same_ && compared(&value)) {
            T stored;
            std::memcpy(&stored, bytes_ + pos_, sizeof(T));
            same_ = stored == value;
        }
        pos_ += int(sizeof(T));
    }

    template <int N> void field(const FixedText<N>& text) {
        if (same_ && compared(&text))
            same_ = SameText(bytes_ + pos_, text);
        pos_ += N;
    }

    bool same() const { return same_; }

private:
    bool compared(const void* member) const {
        return member != &entry_.System && member != &entry_.HexText && member != &entry_.R &&
               member != &entry_.G && member != &entry_.B && member != &entry_.LineEnd;
    }

    template <int N> static bool SameText(const char* bytes, const FixedText<N>& text) {
        const char16_t* chars = text.data();
        const auto* u = reinterpret_cast<const unsigned char*>(bytes);
        std::uint16_t high = 0, differ = 0;
        // Whole blocks of 8 first: a loop of a fixed count the compiler can vectorise.
        constexpr int blocks = N / 8 * 8;
        for (int i = 0; i < blocks; ++i) {
            high |= u[i];
            differ |= std::uint16_t(chars[i] ^ u[i]);
        }
        for (int i = blocks; i < N; ++i) {
            high |= u[i];
            differ |= std::uint16_t(chars[i] ^ u[i]);
        }
        // Plain ASCII decodes a character a byte, to the same code points.
        return high < 0x80 ? differ == 0 : Cp932FieldEquals(bytes, N, chars);
    }

    const char* bytes_;
    const ColorRecord& entry_;
    int pos_ = 0;
    bool same_ = true;
};

} // namespace

bool RecordMatchesEntry(const char* bytes, const ColorRecord& entry) {
    RecordComparer comparer(bytes, entry);
    RecordFields(comparer, entry);
    return comparer.same();
}

void EncodeRecord(const ColorRecord& r, char* bytes) {
    LayoutWriter out(bytes, RecordSize);
    RecordFields(out, r);
    out.number(std::uint8_t(0)); // spare
}

ColorRecord DecodeRecord(const char* bytes) {
    return Decode(bytes, RecordSize);
}

ColorRecord DecodeRecordAt(const QByteArray& bytes, qint64 index) {
    const qint64 offset = index * RecordSize;
    // A last record partly past the end reads its missing bytes as zeros.
    return Decode(bytes.constData() + std::min<qint64>(offset, bytes.size()),
                  std::max<qint64>(bytes.size() - offset, 0));
}

qint64 RecordCountOfLength(qint64 length) {
    return static_cast<qint64>(RoundHalfEven(double(length) / RecordSize));
}

bool IsDataFileName(const QString& path) {
    return path.contains(QLatin1String(".hl"), Qt::CaseInsensitive);
}

QString DataFileSavePath(const QString& path) {
    // The folders do not count: "old.hl/notes" is still a name without an extension.
    const QString name = QFileInfo(path).fileName();
    if (path.isEmpty() || IsDataFileName(name))
        return path;
    return path + (name.endsWith(u'.') ? QStringLiteral("hl") : QStringLiteral(".hl"));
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
    QFile file;
    if (const QString error = OpenInputFile(file, path); !error.isEmpty()) {
        DataFileContents out;
        out.outcome = DataFileOutcome::CannotRead;
        out.error = error;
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
    return WriteFileAtomically(path, EncodeRecords(list), StaleTemporaries::Remove,
                               TargetLink::Refuse);
}

} // namespace hueloom
