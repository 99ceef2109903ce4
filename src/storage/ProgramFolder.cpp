#include "ProgramFolder.h"

#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace hueloom {

namespace {

// Whether nobody but the user and root can change what the entry holds: one of them owns
// it, and unless it is a symbolic link (whose own mode means nothing) neither its group nor
// others may write it.
bool PrivateEntry(const struct stat& st) {
    if (st.st_uid != ::geteuid() && st.st_uid != 0)
        return false;
    return S_ISLNK(st.st_mode) || (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

bool IsPrivateProgramFolder(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || !PrivateEntry(st) ||
        ::access(name.constData(), W_OK) != 0)
        return false;
    for (const QString& file : {SettingsFileName, BackupFileName}) {
        const QByteArray path = QFile::encodeName(folder + u'/' + file);
        if (::lstat(path.constData(), &st) == 0 ? !PrivateEntry(st) : errno != ENOENT)
            return false;
    }
    return true;
}

QString ChooseProgramFolder(const QString& executableFolder) {
    if (IsPrivateProgramFolder(executableFolder))
        return QDir::cleanPath(QFileInfo(executableFolder).absoluteFilePath());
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
