#pragma once

#include <QByteArray>
#include <QString>

namespace hueloom {

struct WriteResult {
    bool ok = true;
    QString error; // why not, when !ok
};

// Writes the bytes to a temporary file beside the target and renames it over the target,
// so that a failed write leaves the previous file whole.
WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Creates an empty file when none exists; an existing file is left as it is.
WriteResult EnsureFileExists(const QString& path);

} // namespace hueloom
