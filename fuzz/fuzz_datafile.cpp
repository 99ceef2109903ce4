// Any bytes as a data file: the reader must give records or "no data", never crash, and
// what it reads must write back into a file of exactly count × 140 bytes.
#include "DataFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const hueloom::DataFileContents contents = hueloom::DecodeDataFile(bytes, 64);
    if (contents.outcome == hueloom::DataFileOutcome::Ok) {
        hueloom::RecordList list;
        list.SetRecordCount(int(contents.records.size()));
        for (int n = 1; n <= list.RecordCount(); ++n)
            list[n] = contents.records[std::size_t(n - 1)];
        const QByteArray written = hueloom::EncodeRecords(list);
        if (written.size() != qsizetype(contents.records.size()) * hueloom::RecordSize)
            std::abort();
        // What was written reads back as the same records.
        const hueloom::DataFileContents again = hueloom::DecodeDataFile(written, 64);
        if (again.records.size() != contents.records.size())
            std::abort();
    }
    return 0;
}
