#pragma once

#include "DisplayPipeline.h"

#include <QByteArray>
#include <QStringList>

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

// hueloom-cli convert …; args are the words after "convert".
CommandOutput RunConvert(const QStringList& args);

// The batch conversion of CSV rows item,type,v1,v2,v3; returns the output file's bytes.
// hadErrors tells whether any row could not be converted.
QByteArray ConvertCsv(const QByteArray& input, const DisplayParams& params, bool* hadErrors);

// The system argument: 1–5 or a data label (also "Lab" and "Munsell"); 0 if unknown.
int ParseSystemArgument(const QString& word);

} // namespace hueloom
