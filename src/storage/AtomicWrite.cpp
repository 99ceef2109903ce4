/*
 * Implements the whole-file replace. open resolves the target, optionally clears leftover
 * temporaries and creates a locked temporary: an unnamed O_TMPFILE where /proc/self/fd can be
 * reached, otherwise a randomly named one. write appends through WriteAll. commit syncs the file,
 * names an unnamed temporary by linking it through /proc, renames it over the target and syncs the
 * folder. fail is the one error exit: it unlinks a named temporary, closes the descriptor and
 * stores the error in state_, so every later call reports it again. The exclusive flock on the
 * temporary is how RemoveStaleTemporariesOf tells a live write from a killed one's leftover.
 */
#include "AtomicWrite.h"

#include "Leftovers.h"
#include "PathRules.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hueloom {

namespace {

constexpr char TemporaryMark[] = ".tmp-";
constexpr int RandomLength = 6;
// The 62 characters match bounded(62) in TemporaryName.
constexpr char RandomCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

} // namespace

QString WriteErrorReason(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("the disk is full");
    case EDQUOT:
        return QStringLiteral("the disk quota is used up");
    case EFBIG:
        return QStringLiteral("the file size limit was reached");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

namespace {

// The folder of an absolute path.
QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    // Example: "/a/b.dat" gives "/a". Both "/b.dat" (slash at 0) and a path with no slash (-1)
    // give "/".
    return slash > 0 ? path.left(slash) : QByteArray("/");
}

void SyncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // best effort: the rename is done either way
        ::close(fd);
    }
}

// Removes the temporaries beside a resolved target that no live write holds any more.
int RemoveStaleTemporariesOf(const QByteArray& target) {
    const QByteArray folder = FolderOf(target);
    // Example: the target "/d/set.ini" gives the prefix "set.ini.tmp-", so only this writer's
    // temporaries match.
    const QByteArray prefix = target.mid(target.lastIndexOf('/') + 1) + TemporaryMark;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!HasRandomTail(entry->d_name, prefix, RandomLength))
            continue;
        const QByteArray name = folder + '/' + entry->d_name;
        // O_NOFOLLOW skips a link planted under a matching name, and O_NONBLOCK keeps the open
        // from waiting on a FIFO, which S_ISREG then rejects.
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        // A lock that can be taken belongs to no live write.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && LockFile(fd, LOCK_EX | LOCK_NB) == 0 &&
            StillNamed(fd, name) && ::unlink(name.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

} // namespace

AtomicFile::AtomicFile(const QString& path) : path_(path) {}

AtomicFile::~AtomicFile() {
    cancel();
}

WriteResult AtomicFile::fail(const QString& error) {
    if (fd_ >= 0) {
        // An empty temp_ means the unnamed temporary: there is no name to unlink, and closing it
        // discards the file.
        if (!temp_.isEmpty())
            ::unlink(temp_.constData());
        ::close(fd_);
        fd_ = -1;
    }
    state_ = {false, error};
    return state_;
}

QByteArray AtomicFile::TemporaryName() const {
    QByteArray name = target_ + TemporaryMark;
    for (int k = 0; k < RandomLength; ++k)
        name += RandomCharacters[QRandomGenerator::global()->bounded(62)];
    return name;
}

WriteResult AtomicFile::open(StaleTemporaries stale, TargetLink link) {
    // A write still in progress on this object is dropped before a new one starts.
    cancel();
    const WriteTarget target = ResolveWriteTarget(path_, link);
    if (!target.refusal.isEmpty())
        return fail(target.refusal);
    target_ = target.path;
    const QByteArray folder = FolderOf(target_);
    if (stale == StaleTemporaries::Remove)
        RemoveStaleTemporariesOf(target_);

    // A replaced file keeps its permissions; a new one gets the umask's share of 0666.
    struct stat existing {};
    const bool exists = ::lstat(target_.constData(), &existing) == 0;
    if (exists && ::access(target_.constData(), W_OK) != 0)
        return fail(QStringLiteral("the file is write-protected"));
    // The permission bits, including setuid, setgid and sticky, are copied whole. open's mode is
    // reduced by the umask, so the fchmod calls below restore the bits of a replaced file exactly.
    const mode_t mode = exists ? (existing.st_mode & 07777) : 0666;

    // An unnamed file where the file system has them: a write killed before the commit
    // then leaves nothing behind, and a temporary name exists only for the whole file.
    if (::access("/proc/self/fd", X_OK) == 0) {
        const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        // Where O_TMPFILE is unsupported the open fails and control falls through to the named
        // temporaries.
        if (fd >= 0 && LockFile(fd, LOCK_EX) == 0) {
            if (exists)
                ::fchmod(fd, mode);
            fd_ = fd;
            temp_.clear();
            state_ = {};
            return state_;
        }
        if (fd >= 0)
            ::close(fd);
    }

    // Only a name clash (EEXIST) or losing the file to a cleaner leads to another try, up to 100
    // random names; any other error ends the open at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = TemporaryName();
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return fail(QStringLiteral("cannot create a temporary file in ") +
                        QFile::decodeName(folder) + QStringLiteral(": ") + WriteErrorReason(errno));
        }
        // Locked from here to the rename. A cleaner that took the lock first removed the
        // file; then another name is tried.
        if (LockFile(fd, LOCK_EX) != 0 || !StillNamed(fd, name)) {
            ::close(fd);
            continue;
        }
        if (exists)
            ::fchmod(fd, mode);
        fd_ = fd;
        temp_ = name;
        state_ = {};
        return state_;
    }
    return fail(QStringLiteral("cannot create a temporary file in ") + QFile::decodeName(folder));
}

int WriteAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 bytes would loop for ever, so it is reported as ENOSPC.
        if (n <= 0)
            return n == 0 ? ENOSPC : errno;
        data += n;
        left -= n;
    }
    return 0;
}

WriteResult AtomicFile::write(QByteArrayView bytes) {
    if (fd_ < 0)
        return state_;
    if (const int error = WriteAll(fd_, bytes))
        return fail(QStringLiteral("cannot write: ") + WriteErrorReason(error));
    return state_;
}

WriteResult AtomicFile::commit() {
    if (fd_ < 0)
        return state_;
    // The data is synced before the temporary gets a name, so a named temporary or the renamed
    // target only ever holds complete data.
    if (::fsync(fd_) != 0)
        return fail(QStringLiteral("cannot write: ") + WriteErrorReason(errno));
    if (temp_.isEmpty()) {
        // The unnamed file gets its temporary name only now that it is whole.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        for (int attempt = 0; attempt < 100 && temp_.isEmpty(); ++attempt) {
            const QByteArray name = TemporaryName();
            // AT_SYMLINK_FOLLOW on the /proc entry links the open file itself rather than the
            // symlink; EEXIST means the random name is taken, so another is tried.
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                         AT_SYMLINK_FOLLOW) == 0)
                temp_ = name;
            else if (errno != EEXIST)
                return fail(QStringLiteral("cannot replace the file: ") + WriteErrorReason(errno));
        }
        if (temp_.isEmpty())
            return fail(QStringLiteral("cannot replace the file"));
    }
    // Renamed while still locked, so that no cleaner takes the finished file for a stale one.
    if (::rename(temp_.constData(), target_.constData()) != 0)
        return fail(QStringLiteral("cannot replace the file: ") + WriteErrorReason(errno));
    ::close(fd_);
    fd_ = -1;
    SyncFolder(FolderOf(target_));
    // The call itself succeeds, but state_ returns to "not open", so a later write or commit on
    // this object fails instead of acting.
    state_ = {false, QStringLiteral("the file is not open for writing")};
    return {};
}

void AtomicFile::cancel() {
    if (fd_ >= 0)
        fail(QStringLiteral("the write was cancelled"));
}

WriteResult WriteFileAtomically(const QString& path, QByteArrayView bytes, StaleTemporaries stale,
                                TargetLink link) {
    AtomicFile file(path);
    WriteResult result = file.open(stale, link);
    if (result.ok)
        result = file.write(bytes);
    // Each step runs only when the one before succeeded. After a failure the destructor's cancel
    // removes whatever open left.
    return result.ok ? file.commit() : result;
}

int RemoveStaleTemporaries(const QString& path) {
    const WriteTarget target = ResolveWriteTarget(path);
    // A path that ResolveWriteTarget refuses removes nothing and counts 0.
    return target.refusal.isEmpty() ? RemoveStaleTemporariesOf(target.path) : 0;
}

WriteResult EnsureFileExists(const QString& path) {
    if (QFile::exists(path))
        return {};
    QFile file(path);
    // NewOnly makes a file created after the exists check give an error instead of being
    // truncated.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return {false, file.errorString()};
    return {};
}

} // namespace hueloom
