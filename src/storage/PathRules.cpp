#include "PathRules.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace hueloom {

namespace {

// The kernel's limit of links in one path.
constexpr int MaxLinks = 40;

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Adds the components of a path to the walk, the first one to be taken last in the list.
void PushComponents(std::vector<QByteArray>& rest, const QByteArray& path) {
    const QList<QByteArray> parts = path.split('/');
    for (auto part = parts.crbegin(); part != parts.crend(); ++part) {
        if (!part->isEmpty())
            rest.push_back(*part);
    }
}

// The text of a link, as stored.
bool ReadLink(const QByteArray& link, QByteArray& text) {
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(link.constData(), buffer.data(), std::size_t(buffer.size()));
        if (n < 0)
            return false;
        if (n < buffer.size()) {
            text = buffer.left(n);
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The protected-link rule: the link is ours, or its folder is not shared (sticky and
// writable by everyone), or the folder's owner owns the link.
bool MayFollow(const struct stat& link, const struct stat& folder) {
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return link.st_uid == ::geteuid() || !shared || link.st_uid == folder.st_uid;
}

} // namespace

QString FileKindRefusal(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    return QStringLiteral("not a regular file");
}

QString InputFileRefusal(const QString& path) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return FileKindRefusal(st.st_mode);
}

QString OpenInputFile(QFile& file, const QString& path) {
    if (QString refusal = InputFileRefusal(path); !refusal.isEmpty())
        return refusal;
    // Without blocking, should a FIFO have taken the file's place since.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return ErrnoText(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return ErrnoText(error);
    }
    if (QString refusal = FileKindRefusal(st.st_mode); !refusal.isEmpty()) {
        ::close(fd);
        return refusal;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

WriteTarget ResolveWriteTarget(const QString& path, TargetLink link) {
    QByteArray given = QFile::encodeName(path);
    if (given.isEmpty())
        return {{}, ErrnoText(ENOENT)};
    struct stat st {};
    if (link == TargetLink::Refuse && ::lstat(given.constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return {{}, QStringLiteral("it is a symbolic link")};
    if (!given.startsWith('/'))
        given = QFile::encodeName(QDir::currentPath()) + '/' + given;

    // The walk keeps the path resolved so far free of links, so that ".." is its folder.
    std::vector<QByteArray> rest;
    PushComponents(rest, given);
    QByteArray resolved; // empty for the root
    int links = 0;
    while (!rest.empty()) {
        const QByteArray part = rest.back();
        rest.pop_back();
        if (part == ".")
            continue;
        if (part == "..") {
            resolved.truncate(std::max<qsizetype>(resolved.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray candidate = resolved + '/' + part;
        if (::lstat(candidate.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            // What is missing is left to the write to report.
            resolved = candidate;
            continue;
        }
        struct stat folder {};
        if (::stat(resolved.isEmpty() ? "/" : resolved.constData(), &folder) != 0)
            return {{}, ErrnoText(errno)};
        if (!MayFollow(st, folder))
            return {{},
                    QFile::decodeName(candidate) +
                        QStringLiteral(" is another user's symbolic link in a shared folder")};
        QByteArray text;
        if (++links > MaxLinks)
            return {{}, ErrnoText(ELOOP)};
        if (!ReadLink(candidate, text))
            return {{}, ErrnoText(errno)};
        if (text.startsWith('/'))
            resolved.clear();
        PushComponents(rest, text);
    }
    if (resolved.isEmpty())
        resolved = "/";
    if (::lstat(resolved.constData(), &st) == 0) {
        if (QString refusal = FileKindRefusal(st.st_mode); !refusal.isEmpty())
            return {{}, refusal};
    }
    return {resolved, {}};
}

} // namespace hueloom
