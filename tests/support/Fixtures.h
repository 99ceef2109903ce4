#pragma once

// The golden files under tests/fixtures (written by tests/fixtures/make_fixtures.py, and
// the seeds of the fuzz corpora), small file helpers and text literals for the tests.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace hueloom::test {

// The full path of a file under tests/fixtures.
QString FixturePath(const QString& name);
// Its bytes; a missing fixture ends the test program.
QByteArray Fixture(const QString& name);

// The bytes of a file; empty when it cannot be read.
QByteArray ReadAll(const QString& path);
bool WriteAll(const QString& path, const QByteArray& bytes);
// The names of the files in a folder, hidden ones included, sorted.
QStringList FilesIn(const QString& folder);
// Every file, folder and link under a folder and its subfolders, as paths relative to it,
// hidden ones included, sorted.
QStringList EverythingUnder(const QString& folder);

// UTF-8 bytes of a u8"" literal.
inline QByteArray Utf8(const char8_t* text) {
    return QByteArray(reinterpret_cast<const char*>(text));
}
// The text of a u"" literal.
inline QString U(const char16_t* text) {
    return QString::fromUtf16(text);
}
inline QString Blanks(int n) {
    return QString(n, u' ');
}

} // namespace hueloom::test
