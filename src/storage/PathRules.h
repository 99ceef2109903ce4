#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/types.h>

namespace hueloom {

// Which files the program reads and writes. A path names a regular file: a folder, a FIFO
// or a device is refused before it is opened, so that a FIFO never blocks a reader and a
// device is never replaced by a writer. A write follows a symbolic link only where the
// kernel's protected-link rule would, so that a link another user plants in a shared
// folder (/tmp) cannot make a write replace a file of ours.

// The reason why a file of this mode is not read or written: "it is a folder", "not a
// regular file"; empty for a regular file.
QString FileKindRefusal(mode_t mode);

// Why path cannot be read as a file: FileKindRefusal of what it names (links followed);
// empty when it is a regular file, and when it cannot be examined (a missing file), which
// the reader then reports itself. Every file input goes through it before a reader is
// chosen.
QString InputFileRefusal(const QString& path);

// Opens path for reading after InputFileRefusal, and checks again what was opened, so that
// a file swapped for a FIFO in between blocks nothing. Empty, or why not.
QString OpenInputFile(QFile& file, const QString& path);

// Whether a write may replace the name itself when it is a symbolic link.
enum class TargetLink {
    Follow, // the link stays, and the file it leads to gets the new contents
    Refuse, // a fixed name of the program (the backup): a link there is left alone
};

// The file that a write to path replaces: path with every symbolic link on the way
// resolved, absolute, as the file system encodes it.
struct WriteTarget {
    QByteArray path;
    QString refusal; // why the write must not go there; path is then empty
};

// Follows each link of path as the protected-link rule allows: the link is ours (owned by
// the effective user), or the folder holding it is not both sticky and writable by
// everyone, or the folder's owner owns the link. Any other link refuses the write, as does
// a name that is not a regular file where it leads.
WriteTarget ResolveWriteTarget(const QString& path, TargetLink link = TargetLink::Follow);

} // namespace hueloom
