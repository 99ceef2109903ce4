#pragma once

// What a test puts where the program expects a regular file, and files of another user.
#include <QString>
#include <QStringList>

#include <sys/types.h>

namespace hueloom::test {

// The kinds MakeSpecialFile makes: "fifo", "device" and "folder".
inline const QStringList SpecialKinds = {QStringLiteral("fifo"), QStringLiteral("device"),
                                         QStringLiteral("folder")};

// Makes a FIFO, a character device or a folder at path. The device is the null device:
// made by mknod as root, otherwise a symbolic link to /dev/null (reading through it is
// harmless, and a writer must refuse it all the same).
bool MakeSpecialFile(const QString& path, const QString& kind);

// The reason the program gives for it.
QString SpecialFileReason(const QString& kind);

// The type bits (S_IFMT) of what path names, links followed; 0 when nothing is there.
mode_t FileTypeOf(const QString& path);

// Files of another user can be made only as root (lchown).
bool RunningAsRoot();
inline constexpr uid_t OtherUser = 65534; // nobody

// Gives path (a link itself, not what it names) to another user.
bool GiveToOtherUser(const QString& path);

} // namespace hueloom::test
