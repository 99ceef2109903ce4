#include "SettingsFile.h"

#include "Cp932.h"

#include <QDir>
#include <QFile>

#include <bit>
#include <cmath>
#include <cstring>

namespace hueloom {

namespace {

static_assert(std::endian::native == std::endian::little);

// Walks the record's bytes in order. A short file reads as zeros past its end; a byte count
// that points past the record or past the file's end damages the record, and every field
// from there on reads as zeros or empty.
class FieldReader {
public:
    explicit FieldReader(const QByteArray& bytes) : bytes_(bytes.left(SettingsRecordSize)) {}

    template <typename T> T number() {
        T value{};
        const QByteArray raw = take(sizeof(T));
        std::memcpy(&value, raw.constData(), sizeof(T));
        return value;
    }

    QByteArray raw(int width) { return take(width); }

    QString text() {
        const auto count = number<std::uint16_t>();
        // A count of 0 (also one read from missing bytes) is an empty text, not damage.
        if (damaged_ ||
            (count != 0 && (pos_ + count > SettingsRecordSize || pos_ + count > bytes_.size()))) {
            damaged_ = true;
            return {};
        }
        return DecodeCp932(take(count));
    }

    bool damaged() const { return damaged_; }

private:
    // The next width bytes, zero-filled where the file ends.
    QByteArray take(int width) {
        if (damaged_ || pos_ + width > SettingsRecordSize) {
            damaged_ = damaged_ || pos_ + width > SettingsRecordSize;
            return QByteArray(width, '\0');
        }
        QByteArray out = bytes_.mid(pos_, width);
        out.resize(width, '\0');
        pos_ += width;
        return out;
    }

    QByteArray bytes_;
    qsizetype pos_ = 0;
    bool damaged_ = false;
};

void PutText(QByteArray& out, const QByteArray& encoded) {
    const auto count = static_cast<std::uint16_t>(encoded.size());
    out.append(reinterpret_cast<const char*>(&count), 2);
    out.append(encoded);
}

template <typename T> void PutNumber(QByteArray& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

bool HasFolderSeparator(const QString& path) {
    return path.contains(u'/') || path.contains(u'\\');
}

} // namespace

SettingsRead ParseSettings(const QByteArray& bytes) {
    SettingsRead out;
    out.exists = true;
    SettingsRecord& r = out.record;
    FieldReader reader(bytes);
    r.DisplayGamma = reader.number<float>();
    r.Contrast = reader.number<float>();
    r.Brightness = reader.number<float>();
    r.ActiveSystem = reader.number<std::int16_t>();
    r.BackgroundColor = reader.number<double>();
    r.WhitePoint = reader.raw(3);
    r.SwatchWidthMm = reader.number<float>();
    r.SwatchHeightMm = reader.number<float>();
    r.SpareInteger = reader.number<std::int16_t>();
    r.Reserved35 = reader.raw(2);
    r.Reserved37 = reader.raw(10);
    r.Reserved47 = reader.raw(2);
    r.DefaultFolder = reader.text();
    r.ReservedAfterFolder = reader.raw(2);
    r.BrowserPath = reader.text();
    r.HelpFilePath = reader.text();
    r.ReservedA = reader.raw(8);
    r.ReservedB = reader.raw(8);
    r.CorrectionMode = reader.number<std::int16_t>();
    out.damaged = reader.damaged();
    return out;
}

SettingsRead ReadSettingsFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        SettingsRead out;
        out.exists = true;
        out.error = file.errorString();
        return out;
    }
    return ParseSettings(file.read(SettingsRecordSize));
}

QByteArray EncodeSettings(const SettingsRecord& r) {
    const QByteArray folder = EncodeCp932(r.DefaultFolder);
    const QByteArray browser = EncodeCp932(r.BrowserPath);
    const QByteArray help = EncodeCp932(r.HelpFilePath);
    if (folder.size() + browser.size() + help.size() > SettingsPathsLimit)
        return {};
    auto fixed = [](const QByteArray& raw, int width) {
        QByteArray out = raw.left(width);
        out.resize(width, '\0');
        return out;
    };
    QByteArray out;
    out.reserve(SettingsRecordSize);
    PutNumber(out, r.DisplayGamma);
    PutNumber(out, r.Contrast);
    PutNumber(out, r.Brightness);
    PutNumber(out, r.ActiveSystem);
    PutNumber(out, r.BackgroundColor);
    out += fixed(r.WhitePoint, 3);
    PutNumber(out, r.SwatchWidthMm);
    PutNumber(out, r.SwatchHeightMm);
    PutNumber(out, r.SpareInteger);
    out += fixed(r.Reserved35, 2);
    out += fixed(r.Reserved37, 10);
    out += fixed(r.Reserved47, 2);
    PutText(out, folder);
    out += fixed(r.ReservedAfterFolder, 2);
    PutText(out, browser);
    PutText(out, help);
    out += fixed(r.ReservedA, 8);
    out += fixed(r.ReservedB, 8);
    PutNumber(out, r.CorrectionMode);
    out.resize(SettingsRecordSize, '\0');
    return out;
}

WriteResult WriteSettingsFile(const QString& path, const SettingsRecord& record) {
    const QByteArray bytes = EncodeSettings(record);
    if (bytes.isEmpty())
        return {false, QStringLiteral("the three paths take more than %1 bytes together")
                           .arg(SettingsPathsLimit)};
    return WriteFileAtomically(path, bytes);
}

QString DefaultBrowserPath() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Program Files\\Internet Explorer\\Iexplore.exe");
#else
    return QStringLiteral("/usr/bin/xdg-open");
#endif
}

StartupSettings StartupDefaults(const SettingsRecord& r, const QString& programFolder,
                                double windowBackground) {
    StartupSettings s;
    ViewSettings& v = s.view;
    // A gamma of 0 or below (or no number at all) must never reach the pipeline.
    v.DisplayGamma = std::isfinite(r.DisplayGamma) && r.DisplayGamma > 0 ? r.DisplayGamma : 2.2f;
    v.Contrast = std::isfinite(r.Contrast) ? r.Contrast : 0;
    v.Brightness = std::isfinite(r.Brightness) ? r.Brightness : 0;
    v.ActiveSystem = IsKnownSystem(r.ActiveSystem) ? r.ActiveSystem : SystemXYZ;
    v.BackgroundColor = std::isfinite(r.BackgroundColor) && r.BackgroundColor != 0
                            ? r.BackgroundColor
                            : windowBackground;
    v.SwatchHeightMm =
        std::isfinite(r.SwatchHeightMm) && r.SwatchHeightMm != 0 ? r.SwatchHeightMm : 20;
    v.SwatchWidthMm = std::isfinite(r.SwatchWidthMm) && r.SwatchWidthMm != 0 ? r.SwatchWidthMm : 20;
    v.CorrectionMode = r.CorrectionMode == CorrectionPerEntry ? CorrectionPerEntry : CorrectionSame;
    v.HueCorrection = 0;
    v.SettingsContrast = v.Contrast;
    v.SettingsBrightness = v.Brightness;
    s.SpareInteger = r.SpareInteger != 0 ? r.SpareInteger : std::int16_t(6);

    const QString folder = QDir::toNativeSeparators(programFolder);
    s.DefaultFolder = HasFolderSeparator(r.DefaultFolder) ? r.DefaultFolder : folder;
    s.BrowserPath = HasFolderSeparator(r.BrowserPath) ? r.BrowserPath : DefaultBrowserPath();
    s.HelpFilePath =
        HasFolderSeparator(r.HelpFilePath)
            ? r.HelpFilePath
            : QDir::toNativeSeparators(programFolder + QStringLiteral("/HueloomHelp.htm"));
    return s;
}

SettingsRecord SettingsToStore(const SettingsRecord& stored, const ViewSettings& view,
                               std::int16_t spareInteger, const QString& defaultFolder,
                               const QString& browserPath, const QString& helpFilePath) {
    const bool same = view.CorrectionMode == CorrectionSame;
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
