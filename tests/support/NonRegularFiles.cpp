/*
 * Makes non-regular files where tests expect regular ones, reports their type, and hands paths to
 * another user.
 */
#include "NonRegularFiles.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace hueloom::test {

bool MakeSpecialFile(const QString& path, const QString& kind) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0666) == 0;
    if (kind == QLatin1String("device")) {
        // Only root may mknod a character device, so others get a symlink to /dev/null instead.
        if (RunningAsRoot())
            return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        return ::symlink("/dev/null", name.constData()) == 0;
    }
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    // Any other kind string makes nothing.
    return false;
}

QString SpecialFileReason(const QString& kind) {
    return kind == QLatin1String("folder") ? QStringLiteral("it is a folder")
                                           : QStringLiteral("not a regular file");
}

mode_t FileTypeOf(const QString& path) {
    struct stat st {};
    // stat follows links, so the non-root /dev/null link reports S_IFCHR; a failed stat, as on a
    // missing path, gives 0.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

bool GiveToOtherUser(const QString& path) {
    return ::lchown(QFile::encodeName(path).constData(), OtherUser, OtherUser) == 0;
}

} // namespace hueloom::test
