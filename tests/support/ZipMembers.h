#pragma once

// The members of a zip file (a written .xlsx), read with liborcus's zip reader.
#include <QByteArray>
#include <QString>

namespace hueloom::test {

// The bytes of one member; empty when the member or the file is missing.
QByteArray ZipBytes(const QString& path, const char* name);
// Its text (UTF-8).
QString ZipMember(const QString& path, const char* name);

} // namespace hueloom::test
