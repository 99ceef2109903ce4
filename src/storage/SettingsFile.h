#pragma once

#include "AtomicWrite.h"
#include "ViewSettings.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace hueloom {

inline constexpr int SettingsRecordSize = 600;
inline constexpr int SettingsPathsLimit = 525; // bytes the three paths may take together
inline const QString SettingsFileName = QStringLiteral("Hueloom.ini");

// The one record of the settings file, as stored. Reserved fields (and the white point,
// which is written back as read) are kept as raw bytes.
struct SettingsRecord {
    float DisplayGamma = 0;
    float Contrast = 0;
    float Brightness = 0;
    std::int16_t ActiveSystem = 0;
    double BackgroundColor = 0;
    QByteArray WhitePoint = QByteArray(3, '\0');
    float SwatchWidthMm = 0;
    float SwatchHeightMm = 0;
    std::int16_t SpareInteger = 0;
    QByteArray Reserved35 = QByteArray(2, '\0');
    QByteArray Reserved37 = QByteArray(10, '\0');
    QByteArray Reserved47 = QByteArray(2, '\0');
    QString DefaultFolder;
    QByteArray ReservedAfterFolder = QByteArray(2, '\0');
    QString BrowserPath;
    QString HelpFilePath;
    QByteArray ReservedA = QByteArray(8, '\0');
    QByteArray ReservedB = QByteArray(8, '\0');
    std::int16_t CorrectionMode = 0;
};

struct SettingsRead {
    SettingsRecord record;
    bool exists = false;  // the file was there
    bool damaged = false; // a byte count ran past the record or the file; the rest read as zeros
    QString error;        // the file was there but could not be read
};

// Parses the bytes of a settings file (at most the first 600 count), walking the fields in
// order and trusting no length.
SettingsRead ParseSettings(const QByteArray& bytes);
SettingsRead ReadSettingsFile(const QString& path);

// The record as 600 bytes; empty when the three paths take more than 525 bytes.
QByteArray EncodeSettings(const SettingsRecord& record);

// Writes the record through a temporary file, removing the temporaries of earlier writes
// that were killed; when the paths do not fit nothing is written and the old file stays.
WriteResult WriteSettingsFile(const QString& path, const SettingsRecord& record);

// The values a stored setting may take; outside them the startup uses the default.
struct StoredRange {
    float low;
    float high;
    bool lowExclusive = false;
};
// The options dialog's ranges for the corrections.
inline constexpr StoredRange ContrastRange{-99, 99};
inline constexpr StoredRange BrightnessRange{-50, 50};
// The dialog takes any gamma above 0; a stored one outside 0.1–10 is no display gamma.
inline constexpr StoredRange GammaRange{0.1f, 10};
// Millimetres of the copied colour: above 0 and at most a metre.
inline constexpr StoredRange SwatchRange{0, 1000, true};

// The contrast and brightness of correction mode 1 that a record stores, each 0 when
// outside the options dialog's range (as the startup takes them).
struct StoredCorrections {
    float Contrast = 0;
    float Brightness = 0;
};
StoredCorrections CorrectionsOf(const SettingsRecord& record);

// The settings the program starts with, from a stored record and the program folder.
struct StartupSettings {
    ViewSettings view;
    std::int16_t SpareInteger = 6;
    QString DefaultFolder;
    QString BrowserPath;
    QString HelpFilePath;
};

// The browser started for help and the web link when none is configured.
QString DefaultBrowserPath();

// windowBackground is the colour a stored background of 0 stands for.
StartupSettings StartupDefaults(const SettingsRecord& record, const QString& programFolder,
                                double windowBackground);

// The record the closing sequence writes: the stored one with the current settings put in.
// In correction mode 1 it takes the corrections in force, in mode 2 the settings copies
// (the entries carry their own); the view itself is left as it is.
SettingsRecord SettingsToStore(const SettingsRecord& stored, const ViewSettings& view,
                               std::int16_t spareInteger, const QString& defaultFolder,
                               const QString& browserPath, const QString& helpFilePath);

} // namespace hueloom
