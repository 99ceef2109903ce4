// Any bytes as a measurement file: a table that reads must have been recognised as CGATS,
// its sets must become entries or a failing row, and the entries written as CGATS must read
// back as the same number of sets.
#include "Cgats.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    const hueloom::CgatsRead read = hueloom::ParseCgats(bytes);
    if (!read.ok() || read.table.SetCount() > 64)
        return 0;
    if (!hueloom::IsCgatsText(bytes))
        std::abort();
    if (!hueloom::CgatsRefusal(read.table).isEmpty())
        return 0;
    const hueloom::ImportResult result =
        hueloom::ImportCgats(read.table, hueloom::DisplayParams{}, hueloom::DisplayRgb{});
    if (!result.ok())
        return 0;
    const hueloom::CgatsRead again =
        hueloom::ParseCgats(hueloom::CgatsText(result.records, QDateTime()));
    if (!again.ok() || std::size_t(again.table.SetCount()) != result.records.size())
        std::abort();
    return 0;
}
