#pragma once

#include "DisplayPipeline.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace hueloom {

// What a command prints and how it ends.
struct CommandOutput {
    QByteArray out;
    QByteArray err;
    int exitCode = 0;
};

inline constexpr char ConvertUsage[] =
    "usage: hueloom-cli convert [--gamma G] [--contrast K] [--brightness B] [--hue H] [--json] "
    "SYSTEM V1 V2 V3\n"
    "       hueloom-cli convert --csv IN.csv [-o OUT.csv] [--gamma G] [--contrast K] "
    "[--brightness B] [--hue H]\n";

// "hueloom-cli COMMAND: problem" on standard error; problem names the file first.
CommandOutput CommandFailure(const char* command, const QString& problem, int exitCode);

// hueloom-cli convert …; args are the words after "convert". The CSV batch without -o is
// written to standardOutput as it goes; everything else comes back in the result.
CommandOutput RunConvert(const QStringList& args, std::FILE* standardOutput);

// Receives the converted CSV piece by piece; false when a piece cannot be written.
using CsvSink = std::function<bool(QByteArrayView)>;

struct CsvBatch {
    bool hadErrors = false; // some row could not be converted
    bool stopped = false;   // the sink refused a piece; the rest was not converted
    QString refused;        // why the input was refused or could not be read
};

// The batch conversion of CSV rows item,type,v1,v2,v3 into rows
// item,type,v1,v2,v3,hex,r,g,b,error, read, converted and handed to the sink row by row.
// When the input is refused, the rows not yet handed on are dropped (pieces already handed
// on stay with the sink).
CsvBatch ConvertCsvStream(QIODevice& input, const ViewSettings& view, const CsvSink& sink);

// The same for input in memory; returns the output's bytes.
QByteArray ConvertCsv(const QByteArray& input, const ViewSettings& view, bool* hadErrors,
                      QString* refused = nullptr);

// The system argument: 1–5 or a data label (also "Lab" and "Munsell"); 0 if unknown.
int ParseSystemArgument(const QString& word);

} // namespace hueloom
