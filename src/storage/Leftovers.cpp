/*
 * Shared checks for temporary files and folders: a lock that survives interruption by signals, a
 * test that a name still leads to an open entry, and a test of a temporary's name pattern.
 */
#include "Leftovers.h"

#include <cerrno>
#include <cstring>

#include <sys/file.h>
#include <sys/stat.h>

namespace hueloom {

int LockFile(int fd, int operation) {
    int result;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

bool StillNamed(int fd, const QByteArray& name) {
    struct stat opened {
    }, named{};
    // lstat does not follow a link now standing at the name, so such a link counts as a different
    // entry even when it points to the opened one.
    return ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool HasRandomTail(const char* name, const QByteArray& prefix, int tailLength) {
    if (std::strlen(name) != std::size_t(prefix.size()) + std::size_t(tailLength) ||
        std::strncmp(name, prefix.constData(), std::size_t(prefix.size())) != 0)
        return false;
    for (const char* c = name + prefix.size(); *c; ++c) {
        if (!((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9')))
            return false;
    }
    return true;
}

} // namespace hueloom
