#pragma once

#include <QByteArray>
#include <QString>

namespace hueloom {

// A private folder for one writer's scratch files, made in the temporary folder
// (QDir::tempPath()) as PREFIX-XXXXXX and locked (flock) for as long as the object lives;
// the folder and what is in it go with the object. A process killed while it holds one
// leaves the folder behind: making a folder of the same prefix first removes such
// leftovers, never one whose lock a live writer holds.
class ScratchFolder {
public:
    explicit ScratchFolder(const QString& prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool isValid() const { return fd_ >= 0; }
    // Why the folder could not be made.
    QString error() const { return error_; }
    // The folder, encoded.
    const QByteArray& path() const { return path_; }

    // A file in the folder for reading and writing, and a name that opens it: unnamed where
    // the file system allows (the name is /proc/self/fd/N), so that a kill leaves nothing
    // of it; else named name. The caller closes fd. fd is -1 when no file could be made.
    struct File {
        int fd = -1;
        QByteArray name;
    };
    File CreateFile(const QByteArray& name);

private:
    QByteArray path_;
    int fd_ = -1; // the folder, locked
    QString error_;
};

// Removes the leftover folders of prefix (see ScratchFolder) that no live writer holds;
// returns how many were removed.
int RemoveStaleScratchFolders(const QString& prefix);

} // namespace hueloom
