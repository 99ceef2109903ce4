#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace hueloom {

// RFC 4180 rows from UTF-8 bytes: quoted fields with doubled quotes, CR LF or LF line ends.
// A UTF-8 byte-order mark at the start is skipped.
std::vector<QStringList> ParseCsv(const QByteArray& bytes);

// One CSV line (with CR LF), quoting the fields that need it.
void AppendCsvRow(QByteArray& out, const QStringList& fields);

} // namespace hueloom
