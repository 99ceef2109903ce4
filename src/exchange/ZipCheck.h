#pragma once

#include <QString>

namespace hueloom {

// Far beyond any part of a workbook of 32000 rows: liborcus unpacks a part whole into memory.
inline constexpr quint32 ZipPartMaxBytes = 256u << 20;

// A zip workbook checked before liborcus reads it, every part as liborcus will read it: the
// end record found the way it finds it, the directory walked as it walks it, each part's
// local header, its place in the file and its data unpacked and checked against the sizes
// and checksum the directory gives, and the XML parts read through XmlScan. liborcus sizes
// its buffers by the directory's figures and trusts the rest, so a file whose figures
// disagree is refused as damaged. Empty when the workbook may be read, else why not.
QString CheckZipMembers(const QString& path);

} // namespace hueloom
