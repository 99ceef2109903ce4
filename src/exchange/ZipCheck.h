#pragma once

#include <QString>

namespace hueloom {

// The members of a zip workbook as its central directory declares them, checked before
// liborcus reads it: it sizes its buffers by these figures, so a damaged file claiming a
// member of gigabytes would have it take that much memory. Empty when the figures fit the
// file, else why not.
QString CheckZipMembers(const QString& path);

} // namespace hueloom
