#pragma once

#include "PathRules.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace hueloom {

struct WriteResult {
    bool ok = true;
    QString error; // why not, when !ok
};

// Whether a writer first removes the temporaries that earlier runs of the same writer left
// beside the target when they were killed. Only writers that own a fixed name (settings,
// backup) do; a document's folder is the user's and is left alone.
enum class StaleTemporaries { Keep, Remove };

// Replaces a file whole: the bytes go to a temporary file beside the target, written
// unbuffered with every result checked, synced to disk and renamed over the target by
// commit(). The target is what ResolveWriteTarget makes of the path: links are followed
// only as the protected-link rule allows, and only a regular file is ever replaced. Any
// failure, or a write that is never committed, leaves the previous file byte for byte as
// it was and removes the temporary. The first failure sticks: later writes and the commit
// report it again.
//
// Where the file system allows, the temporary is unnamed while it is written and is named
// "NAME.tmp-XXXXXX" only once synced, just before the rename: a process killed during the
// write leaves nothing, one killed between the two steps a whole copy. Elsewhere it is named
// from the start. While the write is open the temporary is locked (flock), which tells a
// live write from the leftover of a killed one.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile(); // cancels a write that was not committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    WriteResult open(StaleTemporaries stale = StaleTemporaries::Keep,
                     TargetLink link = TargetLink::Follow);
    WriteResult write(QByteArrayView bytes);
    WriteResult commit();
    void cancel();
    bool isOpen() const { return fd_ >= 0; }

private:
    WriteResult fail(const QString& error);
    QByteArray TemporaryName() const;

    QString path_;      // the target as given
    QByteArray target_; // the file that is replaced (ResolveWriteTarget), encoded
    QByteArray temp_;   // the temporary's name, encoded; empty while it has none
    int fd_ = -1;
    WriteResult state_{false, QStringLiteral("the file is not open for writing")};
};

// The whole file in one go through AtomicFile.
WriteResult WriteFileAtomically(const QString& path, QByteArrayView bytes,
                                StaleTemporaries stale = StaleTemporaries::Keep,
                                TargetLink link = TargetLink::Follow);

// Removes the temporaries of path's writer that no live write holds any more; returns how
// many were removed.
int RemoveStaleTemporaries(const QString& path);

// Writes all the bytes to the file descriptor, again after a partial write or an
// interruption; 0, or the errno value of the failure (a write of nothing counts as a full
// disk).
int WriteAll(int fd, QByteArrayView bytes);

// The reason of a failed write for an errno value, with the cases a user can act on (a
// full disk, a used-up quota, the file size limit) in plain words.
QString WriteErrorReason(int error);

// Creates an empty file when none exists; an existing file is left as it is.
WriteResult EnsureFileExists(const QString& path);

} // namespace hueloom
