/*
 * Test helpers that find and load golden files under the folder named by the HUELOOM_FIXTURES
 * literal, read and write whole files, and list what a folder holds.
 */
#include "Fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace hueloom::test {

QString FixturePath(const QString& name) {
    return QStringLiteral(HUELOOM_FIXTURES "/") + name;
}

QByteArray Fixture(const QString& name) {
    QFile file(FixturePath(name));
    // Aborting keeps a test from comparing against the empty bytes of a missing golden file.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as failure, so a write cut off by a lowered size limit returns false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList EverythingUnder(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(folder).relativeFilePath(it.next()));
    found.sort();
    return found;
}

} // namespace hueloom::test
