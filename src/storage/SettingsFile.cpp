/*
 * Converts the settings record between its fixed-size byte layout and the values the program uses
 * at start and writes back on save. One field list drives both LayoutReader and LayoutWriter, so
 * reading and writing keep the same order and offsets. Reading keeps going through a short or
 * damaged file and reports it through damaged; StartupDefaults then replaces each missing or
 * out-of-range value with a fallback. SettingsToStore goes the other way, starting from the record
 * as read so that fields it does not set are written back unchanged.
 */
#include "SettingsFile.h"

#include "BinaryLayout.h"
#include "PathRules.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace hueloom {

namespace {

// The fields of the record in their order on disk; Record is const for writing.
template <typename Layout, typename Record> void SettingsFields(Layout& io, Record& r) {
    io.field(r.DisplayGamma);
    io.field(r.Contrast);
    io.field(r.Brightness);
    io.field(r.ActiveSystem);
    io.field(r.BackgroundColor);
    io.field(r.WhitePoint, 3);
    io.field(r.SwatchWidthMm);
    io.field(r.SwatchHeightMm);
    io.field(r.SpareInteger);
    io.field(r.Reserved35, 2);
    io.field(r.Reserved37, 10);
    io.field(r.Reserved47, 2);
    io.counted(r.DefaultFolder);
    io.field(r.ReservedAfterFolder, 2);
    io.counted(r.BrowserPath);
    io.counted(r.HelpFilePath);
    io.field(r.ReservedA, 8);
    io.field(r.ReservedB, 8);
    io.field(r.CorrectionMode);
}

// The stored value when it lies in the range (NaN never does), otherwise the fallback.
float InRangeOr(float value, const StoredRange& range, float fallback) {
    // A NaN compares false against any bound, so above is false and the fallback is returned.
    const bool above = range.lowExclusive ? value > range.low : value >= range.low;
    return above && value <= range.high ? value : fallback;
}

bool HasFolderSeparator(const QString& path) {
    // Both separators count; in StartupDefaults a stored text with neither, empty included, is
    // treated as no path.
    return path.contains(u'/') || path.contains(u'\\');
}

} // namespace

SettingsRead ParseSettings(const QByteArray& bytes) {
    SettingsRead out;
    // exists stays true even when the bytes are damaged; only a missing file leaves it unset.
    out.exists = true;
    LayoutReader in(bytes.constData(), bytes.size(), SettingsRecordSize);
    SettingsFields(in, out.record);
    out.damaged = in.damaged();
    return out;
}

SettingsRead ReadSettingsFile(const QString& path) {
    // A missing file is no error: an empty SettingsRead comes back and the defaults apply.
    if (!QFile::exists(path))
        return {};
    QFile file;
    if (QString error = OpenInputFile(file, path); !error.isEmpty()) {
        SettingsRead out;
        out.exists = true;
        out.error = error;
        return out;
    }
    // Only the first SettingsRecordSize bytes are read; anything a longer file holds after them is
    // ignored.
    return ParseSettings(file.read(SettingsRecordSize));
}

QByteArray EncodeSettings(const SettingsRecord& r) {
    // The paths are measured in their code page 932 bytes before the layout is written, so paths
    // that are too long give an empty result instead of a cut record.
    const qsizetype paths = EncodeCp932(r.DefaultFolder).size() +
                            EncodeCp932(r.BrowserPath).size() + EncodeCp932(r.HelpFilePath).size();
    if (paths > SettingsPathsLimit)
        return {};
    QByteArray bytes(SettingsRecordSize, '\0'); // the rest of the record stays zero
    LayoutWriter out(bytes.data(), bytes.size());
    SettingsFields(out, r);
    return out.ok() ? bytes : QByteArray();
}

WriteResult WriteSettingsFile(const QString& path, const SettingsRecord& record) {
    const QByteArray bytes = EncodeSettings(record);
    if (bytes.isEmpty())
        return {false, QStringLiteral("the three paths take more than %1 bytes together")
                           .arg(SettingsPathsLimit)};
    // Removing stale temporaries first keeps the leftovers of killed writes from piling up beside
    // this fixed name.
    return WriteFileAtomically(path, bytes, StaleTemporaries::Remove);
}

QString DefaultBrowserPath() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Program Files\\Internet Explorer\\Iexplore.exe");
#else
    return QStringLiteral("/usr/bin/xdg-open");
#endif
}

StoredCorrections CorrectionsOf(const SettingsRecord& r) {
    return {InRangeOr(r.Contrast, ContrastRange, 0), InRangeOr(r.Brightness, BrightnessRange, 0)};
}

StartupSettings StartupDefaults(const SettingsRecord& r, const QString& programFolder,
                                double windowBackground) {
    StartupSettings s;
    ViewSettings& v = s.view;
    // A value that the options dialog would not accept comes from a damaged file and is
    // taken like a missing one. A gamma of 0 or below must never reach the pipeline.
    v.DisplayGamma = InRangeOr(r.DisplayGamma, GammaRange, 2.2f);
    const StoredCorrections corrections = CorrectionsOf(r);
    v.Contrast = corrections.Contrast;
    v.Brightness = corrections.Brightness;
    v.ActiveSystem = IsKnownSystem(r.ActiveSystem) ? r.ActiveSystem : SystemXYZ;
    v.BackgroundColor = std::isfinite(r.BackgroundColor) && r.BackgroundColor != 0
                            ? r.BackgroundColor
                            : windowBackground;
    v.SwatchHeightMm = InRangeOr(r.SwatchHeightMm, SwatchRange, 20);
    v.SwatchWidthMm = InRangeOr(r.SwatchWidthMm, SwatchRange, 20);
    // Any stored value other than CorrectionPerEntry, an unknown one included, becomes
    // CorrectionSame.
    v.CorrectionMode = r.CorrectionMode == CorrectionPerEntry ? CorrectionPerEntry : CorrectionSame;
    // Hue correction is never read from the settings; each start begins at 0.
    v.HueCorrection = 0;
    // These copies hold the settings' own corrections apart from an entry's, for SettingsToStore
    // to write back in per-entry mode.
    v.SettingsContrast = v.Contrast;
    v.SettingsBrightness = v.Brightness;
    // A stored 0 is taken as unset.
    s.SpareInteger = r.SpareInteger != 0 ? r.SpareInteger : std::int16_t(6);

    const QString folder = QDir::toNativeSeparators(programFolder);
    // For example, a stored browser "xdg-open" has no separator and is replaced by
    // DefaultBrowserPath().
    s.DefaultFolder = HasFolderSeparator(r.DefaultFolder) ? r.DefaultFolder : folder;
    s.BrowserPath = HasFolderSeparator(r.BrowserPath) ? r.BrowserPath : DefaultBrowserPath();
    s.HelpFilePath = HasFolderSeparator(r.HelpFilePath)
                         ? r.HelpFilePath
                         : QDir::toNativeSeparators(programFolder + u'/' + HelpFileName);
    return s;
}

SettingsRecord SettingsToStore(const SettingsRecord& stored, const ViewSettings& view,
                               std::int16_t spareInteger, const QString& defaultFolder,
                               const QString& browserPath, const QString& helpFilePath) {
    // In CorrectionSame mode the live contrast and brightness are the settings; per entry they
    // belong to the current entry, so the separately kept settings values are stored instead.
    const bool same = view.CorrectionMode == CorrectionSame;
    // Copying the stored record keeps WhitePoint, the reserved fields and the others not set below
    // exactly as they were read.
    SettingsRecord r = stored;
    r.DisplayGamma = view.DisplayGamma;
    r.Contrast = same ? view.Contrast : view.SettingsContrast;
    r.Brightness = same ? view.Brightness : view.SettingsBrightness;
    r.ActiveSystem = view.ActiveSystem;
    r.BackgroundColor = view.BackgroundColor;
    r.SwatchHeightMm = view.SwatchHeightMm;
    r.SwatchWidthMm = view.SwatchWidthMm;
    r.SpareInteger = spareInteger;
    r.DefaultFolder = defaultFolder;
    r.BrowserPath = browserPath;
    r.HelpFilePath = helpFilePath;
    r.CorrectionMode = view.CorrectionMode;
    return r;
}

} // namespace hueloom
