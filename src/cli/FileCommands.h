#pragma once

#include "ConvertCommand.h"

namespace hueloom {

// hueloom-cli list FILE.hl [--items | --json]
CommandOutput RunList(const QStringList& args);
// hueloom-cli check FILE.hl
CommandOutput RunCheck(const QStringList& args);
// hueloom-cli settings [FILE]; programFolder is where Hueloom.ini lives by default.
CommandOutput RunSettings(const QStringList& args, const QString& programFolder);

} // namespace hueloom
