#pragma once

// The members of a zip file (a written .xlsx), read with liborcus's zip reader.
#include <QString>

namespace hueloom::test {

// The text of one member; empty when the member or the file is missing.
QString ZipMember(const QString& path, const char* name);

} // namespace hueloom::test
