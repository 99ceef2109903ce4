#pragma once

// The members of a zip file (a written .xlsx), read with liborcus's zip reader.
#include <QByteArray>
#include <QString>

namespace hueloom::test {

// The bytes of one member; empty when the member or the file is missing.
QByteArray ZipBytes(const QString& path, const char* name);
// Its text (UTF-8).
QString ZipMember(const QString& path, const char* name);

// The type of a cell ("E2") of a written .xlsx's first sheet as the sheet stores it: "n" for a
// number, "s" for a shared text and so on; empty when the sheet has no such cell.
QString SheetCellType(const QString& path, const QString& reference);

} // namespace hueloom::test
