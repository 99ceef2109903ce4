#pragma once

// The reader process of a workbook: hueloom-cli SheetReaderArgument FILE, run with limits on
// its memory and time, its cells taken in as they come. liborcus and FreeXL are not safe on
// every workbook (an assertion, a stack overflow, writes outside their buffers, gigabytes
// for a few kilobytes); whatever they do ends that process only.
#include "SheetFiles.h"

#include <QStringList>

namespace hueloom {

// Far above what a workbook of 32000 rows takes (its own program, about 60 MB), far below
// what a machine has.
inline constexpr qint64 SheetReaderMemoryBytes = qint64(224) << 20;
inline constexpr int SheetReaderMilliseconds = 8000;

struct SheetReaderProcess {
    QString program;
    QStringList arguments; // before the workbook's path
    qint64 memoryBytes = SheetReaderMemoryBytes;
    int milliseconds = SheetReaderMilliseconds;
};

// hueloom-cli beside the running program, with the limits above.
SheetReaderProcess DefaultSheetReaderProcess();

// Runs the reader process on the workbook at path and takes in its cells. A crash, the
// memory or time limit, or output that breaks the protocol or the budget of SheetCells.h
// ends it, with the reason.
OpenedSheet ReadSheetInReaderProcess(const QString& path, const SheetReaderProcess& process);

} // namespace hueloom
