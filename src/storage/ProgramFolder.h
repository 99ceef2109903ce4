#pragma once

#include <QString>

namespace hueloom {

// Whether the program's own folder may hold the settings and the backup: the user can write
// it, and it and the two files in it (where they exist) belong to the user or root and
// cannot be written by group or others. Anyone else who could write there could name the
// browser that help starts, or plant a link that the backup would write through.
bool IsPrivateProgramFolder(const QString& folder);

// The folder that holds the settings and backup files: the program's own folder when it is
// private, otherwise the per-user configuration folder (created when missing).
QString ChooseProgramFolder(const QString& executableFolder);

// The help page of an installed or built program: beside the executable, else in the
// installation's data folder (PREFIX/share/hueloom beside PREFIX/bin); empty when neither
// holds it.
QString InstalledHelpFile(const QString& executableFolder);

inline const QString HelpFileName = QStringLiteral("HueloomHelp.htm");
inline const QString BackupFileName = QStringLiteral("Backup_hl_file.hl");

} // namespace hueloom
