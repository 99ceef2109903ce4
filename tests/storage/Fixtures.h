/*
 * Finds golden fixture files under HUELOOM_TEST_DATA and reads or writes whole files for the
 * storage tests.
 */
#pragma once

// The golden files under fixtures/ and small file helpers shared by the storage tests.
#include <QByteArray>
#include <QFile>
#include <QString>

inline QString FixturePath(const QString& name) {
    return qEnvironmentVariable("HUELOOM_TEST_DATA") + QStringLiteral("/fixtures/") + name;
}

// Aborts with qFatal on an unopenable fixture, so a missing one never reads as empty.
inline QByteArray Fixture(const QString& name) {
    QFile file(FixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the file opened and every byte was written.
inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
