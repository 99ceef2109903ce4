#include "ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hueloom {

QString ChooseProgramFolder(const QString& executableFolder) {
    const QFileInfo info(executableFolder);
    if (info.isDir() && info.isWritable())
        return QDir::cleanPath(info.absoluteFilePath());
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return QDir::cleanPath(config);
}

QString InstalledHelpFile(const QString& executableFolder) {
    const QDir folder(executableFolder);
    for (const QString& candidate :
         {folder.filePath(HelpFileName),
          folder.filePath(QStringLiteral("../share/hueloom/") + HelpFileName)}) {
        if (QFileInfo(candidate).isFile())
            return QDir::toNativeSeparators(QDir::cleanPath(candidate));
    }
    return {};
}

} // namespace hueloom
