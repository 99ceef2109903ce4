/*
 * Makes a locked per-writer folder in the temporary folder and cleans up after writers that died.
 * The constructor first sweeps stale folders of the same prefix, then creates one with mkdtemp and
 * opens it with an exclusive lock; fd_ keeps that lock until the destructor empties and removes
 * the folder. The sweep tries each matching folder's lock without waiting, so it skips a folder
 * that a live object holds. CreateFile puts files inside, unnamed through O_TMPFILE when
 * /proc/self/fd can be used.
 */
#include "ScratchFolder.h"

#include "AtomicWrite.h"
#include "Leftovers.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hueloom {

namespace {

constexpr int RandomLength = 6; // mkdtemp's XXXXXX

QByteArray FolderMark(const QString& prefix) {
    // The fixed part of a folder name: a prefix "scan" gives "scan-", and mkdtemp or the sweep
    // expects six letters and digits after it.
    return QFile::encodeName(prefix) + '-';
}

// Removes the files in the open folder fd; anything else stays, and so does the folder.
void RemoveFilesIn(int fd) {
    // A duplicate, because closedir closes the descriptor that fdopendir took, while the caller
    // keeps fd open and locked.
    const int copy = ::dup(fd);
    DIR* dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!dir) {
        if (copy >= 0)
            ::close(copy);
        return;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            ::unlinkat(fd, entry->d_name, 0); // refuses a folder
    }
    ::closedir(dir);
}

} // namespace

int RemoveStaleScratchFolders(const QString& prefix) {
    const QByteArray temp = QFile::encodeName(QDir::tempPath());
    const QByteArray mark = FolderMark(prefix);
    DIR* dir = ::opendir(temp.constData());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!HasRandomTail(entry->d_name, mark, RandomLength))
            continue;
        const QByteArray name = temp + '/' + entry->d_name;
        const int fd =
            ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat folder {};
        // Only this user's folders, and only those whose lock can be taken: no live writer
        // holds them.
        if (::fstat(fd, &folder) == 0 && folder.st_uid == ::geteuid() &&
            LockFile(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, name)) {
            RemoveFilesIn(fd);
            // rmdir fails when a subfolder or anything else unlinkat refused is still inside; such
            // a folder stays and is not counted.
            removed += ::rmdir(name.constData()) == 0;
        }
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

ScratchFolder::ScratchFolder(const QString& prefix) {
    RemoveStaleScratchFolders(prefix);
    const QByteArray pattern =
        QFile::encodeName(QDir::tempPath()) + '/' + FolderMark(prefix) + "XXXXXX";
    // A failing mkdtemp ends at once; only losing the race with a cleaner leads to another name,
    // at most 100 times.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = pattern;
        if (!::mkdtemp(name.data())) {
            error_ = QStringLiteral("cannot create a folder in ") + QDir::tempPath() +
                     QStringLiteral(": ") + WriteErrorReason(errno);
            return;
        }
        // Locked before anything goes in. A cleaner that took the lock first removed the
        // folder; then another name is tried.
        const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 && LockFile(fd, LOCK_EX) == 0 && StillNamed(fd, name)) {
            fd_ = fd;
            path_ = name;
            return;
        }
        if (fd >= 0)
            ::close(fd);
        ::rmdir(name.constData());
    }
    error_ = QStringLiteral("cannot create a folder in ") + QDir::tempPath();
}

ScratchFolder::~ScratchFolder() {
    if (fd_ < 0)
        return;
    RemoveFilesIn(fd_);
    ::rmdir(path_.constData());
    ::close(fd_);
}

ScratchFolder::File ScratchFolder::CreateFile(const QByteArray& name) {
    if (fd_ < 0)
        return {};
    // An unnamed file can be opened by name only through /proc/self/fd, so without it the named
    // file is made instead.
    if (::access("/proc/self/fd", X_OK) == 0) {
        const int fd = ::openat(fd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        // On a file system without O_TMPFILE the open fails and the named file below is tried.
        if (fd >= 0)
            return {fd, "/proc/self/fd/" + QByteArray::number(fd)};
    }
    const QByteArray named = path_ + '/' + name;
    const int fd =
        ::open(named.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    return {fd, fd >= 0 ? named : QByteArray()};
}

} // namespace hueloom
