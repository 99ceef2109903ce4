#pragma once

#include <QString>

namespace hueloom {

// The folder that holds the settings and backup files: the program's own folder when it
// can be written, otherwise the per-user configuration folder (created when missing).
QString ChooseProgramFolder(const QString& executableFolder);

inline const QString BackupFileName = QStringLiteral("Backup_hl_file.hl");

} // namespace hueloom
