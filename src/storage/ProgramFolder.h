#pragma once

#include <QString>

namespace hueloom {

// The folder that holds the settings and backup files: the program's own folder when it
// can be written, otherwise the per-user configuration folder (created when missing).
QString ChooseProgramFolder(const QString& executableFolder);

// The help page of an installed or built program: beside the executable, else in the
// installation's data folder (PREFIX/share/hueloom beside PREFIX/bin); empty when neither
// holds it.
QString InstalledHelpFile(const QString& executableFolder);

inline const QString HelpFileName = QStringLiteral("HueloomHelp.htm");
inline const QString BackupFileName = QStringLiteral("Backup_hl_file.hl");

} // namespace hueloom
