#pragma once

#include "ConvertCommand.h"

namespace hueloom {

inline constexpr char ListUsage[] = "usage: hueloom-cli list FILE.hl [--items | --json]\n";
inline constexpr char CheckUsage[] = "usage: hueloom-cli check FILE.hl\n";
inline constexpr char SettingsUsage[] = "usage: hueloom-cli settings [FILE]\n";

// hueloom-cli list FILE.hl [--items | --json]
CommandOutput RunList(const QStringList& args);
// hueloom-cli check FILE.hl
CommandOutput RunCheck(const QStringList& args);
// hueloom-cli settings [FILE]; programFolder is where Hueloom.ini lives by default.
CommandOutput RunSettings(const QStringList& args, const QString& programFolder);

} // namespace hueloom
