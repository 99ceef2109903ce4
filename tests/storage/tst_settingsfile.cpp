// The settings file: byte layout against golden files, the reader on damaged files, the
// writer, the startup defaults and what the closing sequence stores.
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Fixtures.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace hueloom;
using namespace hueloom::test;

namespace {

// Reads a T at a byte offset in the host's byte order and returns a zero-initialised T when the
// read would run past the end, so checks on short output fail by value instead of reading out of
// bounds. memcpy copes with the record's unaligned offsets, such as the double at 14 and the float
// at 25.
template <typename T> T At(const QByteArray& bytes, qsizetype offset) {
    T value{};
    if (offset + qsizetype(sizeof(T)) <= bytes.size())
        std::memcpy(&value, bytes.constData() + offset, sizeof(T));
    return value;
}

// Bytes from `from` to `to`, both inclusive, so Bytes(0x11, 0x1A) gives 10 bytes; it gives an
// empty array when from > to.
QByteArray Bytes(int from, int to) {
    QByteArray out;
    for (int b = from; b <= to; ++b)
        out += char(b);
    return out;
}

// Gives every reserved field its own non-zero pattern, so a reader or writer that zeroes or shifts
// one shows up in a byte comparison. The sizes are 2, 10 and 2 bytes for the three fixed fields at
// 35, 37 and 47 (up to the folder count at 49), 2 after the folder, and 8 and 8 before the
// correction mode.
void SetReserved(SettingsRecord& r) {
    r.Reserved35 = QByteArray::fromHex("0102");
    r.Reserved37 = Bytes(0x11, 0x1A);
    r.Reserved47 = QByteArray::fromHex("aabb");
    r.ReservedAfterFolder = QByteArray::fromHex("ccdd");
    r.ReservedA = Bytes(0xA1, 0xA8);
    r.ReservedB = Bytes(0xB1, 0xB8);
}

// The record of fixtures/settings_root.ini: a drive root as default folder.
SettingsRecord RootRecord() {
    SettingsRecord r;
    r.DisplayGamma = 1.8f;
    r.Contrast = 10;
    r.Brightness = -5;
    r.ActiveSystem = 3;
    r.BackgroundColor = 65793;
    // Three bytes at offsets 22–24, compared as hex because the field is raw bytes rather than
    // text.
    r.WhitePoint = "D65";
    r.SwatchWidthMm = 25;
    r.SwatchHeightMm = 30;
    r.SpareInteger = 7;
    SetReserved(r);
    // Folder of 3 characters and browser path of 22; offsetsMoveWithThePaths reads both lengths
    // back as counts at 49 and 56.
    r.DefaultFolder = QStringLiteral("C:\\");
    r.BrowserPath = QStringLiteral("C:\\Program Files\\b.exe");
    // The half-width characters take one byte each, so this path of 16 characters is 16 bytes, the
    // 16 in offsetsMoveWithThePaths' correction-mode offset 73 + 3 + 22 + 16.
    r.HelpFilePath = QStringLiteral("D:\\ﾍﾙﾌﾟ\\help.htm");
    r.CorrectionMode = 2;
    return r;
}

// The record of fixtures/settings_japanese.ini.
SettingsRecord JapaneseRecord() {
    SettingsRecord r;
    r.DisplayGamma = 2.2f;
    r.ActiveSystem = 1;
    r.BackgroundColor = 12632256;
    r.WhitePoint = "C  ";
    r.SwatchWidthMm = 20;
    r.SwatchHeightMm = 20;
    r.SpareInteger = 6;
    SetReserved(r);
    // 10 characters in 16 bytes, since the six full-width ones take two bytes each; the help
    // path's 14 characters take 20 bytes in the same way.
    r.DefaultFolder = QStringLiteral("C:\\色見本\\データ");
    r.BrowserPath = QStringLiteral("/usr/bin/xdg-open");
    r.HelpFilePath = QStringLiteral("C:\\色見本\\ヘルプ.htm");
    r.CorrectionMode = 1;
    return r;
}

// The first `fields` fields of r, in file order; the others as an empty file reads them.
SettingsRecord FirstFields(const SettingsRecord& r, int fields) {
    // `n` counts the keep calls, so the calls below must stay in the file's field order (19
    // fields) for a count of sound fields to mean a byte prefix. For example, fields = 5 keeps
    // gamma through background, the fields that root.left(22) holds whole.
    SettingsRecord out;
    int n = 0;
    const auto keep = [&](auto& to, const auto& from) {
        // Fields past the count keep the value of a default-constructed record, which is what an
        // empty file reads as (see freshRun).
        if (n++ < fields)
            to = from;
    };
    keep(out.DisplayGamma, r.DisplayGamma);
    keep(out.Contrast, r.Contrast);
    keep(out.Brightness, r.Brightness);
    keep(out.ActiveSystem, r.ActiveSystem);
    keep(out.BackgroundColor, r.BackgroundColor);
    keep(out.WhitePoint, r.WhitePoint);
    keep(out.SwatchWidthMm, r.SwatchWidthMm);
    keep(out.SwatchHeightMm, r.SwatchHeightMm);
    keep(out.SpareInteger, r.SpareInteger);
    keep(out.Reserved35, r.Reserved35);
    keep(out.Reserved37, r.Reserved37);
    keep(out.Reserved47, r.Reserved47);
    keep(out.DefaultFolder, r.DefaultFolder);
    keep(out.ReservedAfterFolder, r.ReservedAfterFolder);
    keep(out.BrowserPath, r.BrowserPath);
    keep(out.HelpFilePath, r.HelpFilePath);
    keep(out.ReservedA, r.ReservedA);
    keep(out.ReservedB, r.ReservedB);
    keep(out.CorrectionMode, r.CorrectionMode);
    return out;
}

void CompareRecords(const SettingsRecord& a, const SettingsRecord& b) {
    QCOMPARE(a.DisplayGamma, b.DisplayGamma);
    QCOMPARE(a.Contrast, b.Contrast);
    QCOMPARE(a.Brightness, b.Brightness);
    QCOMPARE(a.ActiveSystem, b.ActiveSystem);
    QCOMPARE(a.BackgroundColor, b.BackgroundColor);
    // Byte fields are compared as hex so that a mismatch prints every byte, including zeros and
    // bytes above ASCII.
    QCOMPARE(a.WhitePoint.toHex(), b.WhitePoint.toHex());
    QCOMPARE(a.SwatchWidthMm, b.SwatchWidthMm);
    QCOMPARE(a.SwatchHeightMm, b.SwatchHeightMm);
    QCOMPARE(a.SpareInteger, b.SpareInteger);
    QCOMPARE(a.Reserved35.toHex(), b.Reserved35.toHex());
    QCOMPARE(a.Reserved37.toHex(), b.Reserved37.toHex());
    QCOMPARE(a.Reserved47.toHex(), b.Reserved47.toHex());
    QCOMPARE(a.DefaultFolder, b.DefaultFolder);
    QCOMPARE(a.ReservedAfterFolder.toHex(), b.ReservedAfterFolder.toHex());
    QCOMPARE(a.BrowserPath, b.BrowserPath);
    QCOMPARE(a.HelpFilePath, b.HelpFilePath);
    QCOMPARE(a.ReservedA.toHex(), b.ReservedA.toHex());
    QCOMPARE(a.ReservedB.toHex(), b.ReservedB.toHex());
    QCOMPARE(a.CorrectionMode, b.CorrectionMode);
}

// What the closing sequence would store after a run that changed nothing.
SettingsRecord StoreUnchanged(const SettingsRecord& stored) {
    // The program folder and colour only matter for fields that fall back to defaults. When a
    // record's values all pass the startup checks, startup followed by the store mapping should
    // give the stored record back, and writeBackKeepsEveryByte relies on this.
    const StartupSettings s = StartupDefaults(stored, QStringLiteral("/opt/hueloom"), 15790320);
    ViewSettings view = s.view;
    return SettingsToStore(stored, view, s.SpareInteger, s.DefaultFolder, s.BrowserPath,
                           s.HelpFilePath);
}

// The numeric fields the startup defaults decide.
struct Numbers {
    float gamma = 0;
    int system = 0;
    // A double, because the record keeps the background as an 8-byte double at offset 14.
    double background = 0;
    float width = 0;
    float height = 0;
    int spare = 0;
    int mode = 0;
};

// Passed to StartupDefaults as the colour a zero background starts with, as the first row of
// startupNumbers shows.
constexpr double windowColour = 15790320; // the button face the window system reports
// A quiet NaN, for stored floats that every comparison fails; the startup checks must replace it
// rather than keep it.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

} // namespace

// Registers Numbers with the meta-type system so QTest can carry it in a data column.
Q_DECLARE_METATYPE(Numbers)

class TestSettingsFile : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills the table for the slot of the same name, and QTest runs that slot once
    // per row.
    void goldenFiles_data();
    void goldenFiles();
    void offsetsMoveWithThePaths();
    void writeBackKeepsEveryByte_data();
    void writeBackKeepsEveryByte();
    void changedFieldTouchesOnlyItsBytes();
    void freshRun();
    void pathsLimit_data();
    void pathsLimit();
    void partialAndDamagedFiles_data();
    void partialAndDamagedFiles();
    void fieldsPastTheRecordEnd();
    void startupNumbers_data();
    void startupNumbers();
    void startupPaths_data();
    void startupPaths();
    void startupCorrections();
    void startupOutOfRange_data();
    void startupOutOfRange();
    void storeByCorrectionMode();
};

void TestSettingsFile::goldenFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<SettingsRecord>("record");
    QTest::newRow("drive root") << "settings_root.ini" << RootRecord();
    QTest::newRow("Japanese paths") << "settings_japanese.ini" << JapaneseRecord();
}

void TestSettingsFile::goldenFiles() {
    QFETCH(QString, file);
    QFETCH(SettingsRecord, record);
    const QByteArray golden = Fixture(file);
    // Checks both directions: encoding the record gives the golden bytes exactly, and reading the
    // golden file gives the record back, neither damaged nor with an error.
    QCOMPARE(EncodeSettings(record), golden);
    const SettingsRead read = ReadSettingsFile(FixturePath(file));
    QVERIFY(read.exists);
    QVERIFY(!read.damaged);
    QVERIFY(read.error.isEmpty());
    CompareRecords(read.record, record);
}

void TestSettingsFile::offsetsMoveWithThePaths() {
    // Three half-width characters: count at 49, bytes 51–53, the next reserved field at 54.
    const QByteArray root = EncodeSettings(RootRecord());
    // The folder's byte count sits at 49; each later offset is 49 + 2 plus the byte lengths of the
    // paths before it.
    QCOMPARE(At<quint16>(root, 49), 3);
    QCOMPARE(root.mid(51, 3), QByteArray("C:\\"));
    QCOMPARE(root.mid(54, 2), QByteArray::fromHex("ccdd"));
    // The browser count follows the folder (3 bytes at 51–53) and its 2 reserved bytes, so it
    // lands at 53 + 3 = 56 and holds the browser path's 22 bytes.
    QCOMPARE(At<quint16>(root, 56), 22);
    // The correction mode follows the help path and the 16 bytes of ReservedA and ReservedB, at 73
    // + folder + browser + help = 73 + 3 + 22 + 16 = 114.
    QCOMPARE(At<qint16>(root, 73 + 3 + 22 + 16), 2);
    // Japanese characters count two bytes each: 10 characters, 16 bytes.
    const QByteArray japanese = EncodeSettings(JapaneseRecord());
    QCOMPARE(At<quint16>(japanese, 49), 16);
    QCOMPARE(japanese.mid(51, 16), QByteArray::fromHex("433a5c90468ca9967b5c8366815b835e"));
    QCOMPARE(japanese.mid(67, 2), QByteArray::fromHex("ccdd"));
    QCOMPARE(At<quint16>(japanese, 69), 17);
    // The help count is at 55 + 16 + 17 = 88 and holds 20, the two-byte characters counting
    // double.
    QCOMPARE(At<quint16>(japanese, 55 + 16 + 17), 20);
    QCOMPARE(japanese.mid(57 + 16 + 17 + 20, 16), Bytes(0xA1, 0xA8) + Bytes(0xB1, 0xB8));
    QCOMPARE(At<qint16>(japanese, 73 + 16 + 17 + 20), 1);
    // The record ends at 75 + 53 = 128; the encoder pads with zeros up to the fixed 600 bytes.
    QCOMPARE(japanese.mid(75 + 16 + 17 + 20), QByteArray(600 - 75 - 53, '\0'));
    // Fixed fields before the paths.
    QCOMPARE(At<float>(root, 0), 1.8f);
    QCOMPARE(At<float>(root, 4), 10.0f);
    QCOMPARE(At<float>(root, 8), -5.0f);
    QCOMPARE(At<qint16>(root, 12), 3);
    QCOMPARE(At<double>(root, 14), 65793.0);
    QCOMPARE(root.mid(22, 3), QByteArray("D65"));
    QCOMPARE(At<float>(root, 25), 25.0f);
    QCOMPARE(At<float>(root, 29), 30.0f);
    QCOMPARE(At<qint16>(root, 33), 7);
    QCOMPARE(root.mid(35, 14),
             QByteArray::fromHex("0102") + Bytes(0x11, 0x1A) + QByteArray::fromHex("aabb"));
}

void TestSettingsFile::writeBackKeepsEveryByte_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("drive root") << "settings_root.ini"
                                << "settings_root.ini";
    QTest::newRow("Japanese paths") << "settings_japanese.ini"
                                    << "settings_japanese.ini";
    // Bytes past the record are not part of it.
    QTest::newRow("longer than 600 bytes") << "settings_long.ini"
                                           << "settings_root.ini";
}

void TestSettingsFile::writeBackKeepsEveryByte() {
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFileName);
    QVERIFY(WriteAll(path, Fixture(file)));
    const SettingsRead read = ReadSettingsFile(path);
    QVERIFY(!read.damaged);
    // Runs the whole round trip, reading then startup defaults then the store mapping then
    // writing, with no change; the file must come back byte for byte.
    const WriteResult result = WriteSettingsFile(path, StoreUnchanged(read.record));
    QVERIFY(result.ok);
    // For the long fixture the result equals settings_root.ini, so the write keeps only the
    // 600-byte record.
    QCOMPARE(ReadAll(path), Fixture(expected));
}

void TestSettingsFile::changedFieldTouchesOnlyItsBytes() {
    const SettingsRead read = ParseSettings(Fixture("settings_root.ini"));
    // The colour 0 makes no difference here, because the root record's background is non-zero and
    // is kept.
    const StartupSettings s = StartupDefaults(read.record, QStringLiteral("/opt/hueloom"), 0);
    ViewSettings view = s.view;
    view.DisplayGamma = 2.0f;
    const QByteArray written = EncodeSettings(SettingsToStore(
        read.record, view, s.SpareInteger, s.DefaultFolder, s.BrowserPath, s.HelpFilePath));
    const QByteArray golden = Fixture("settings_root.ini");
    QCOMPARE(written.size(), SettingsRecordSize);
    QCOMPARE(At<float>(written, 0), 2.0f);
    // Only the gamma's four bytes may differ; the paths, reserved fields and padding must be
    // copied through unchanged.
    QCOMPARE(written.mid(4), golden.mid(4));
}

void TestSettingsFile::freshRun() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    const QString path = dir.filePath(SettingsFileName);
    const SettingsRead read = ReadSettingsFile(path);
    QVERIFY(!read.exists);
    QVERIFY(!read.damaged);
    // The temporary folder stands in for the program folder, so the folder and help defaults are
    // derived from it.
    const StartupSettings s = StartupDefaults(read.record, folder, windowColour);
    ViewSettings view = s.view;
    const WriteResult result =
        WriteSettingsFile(path, SettingsToStore(read.record, view, s.SpareInteger, s.DefaultFolder,
                                                s.BrowserPath, s.HelpFilePath));
    QVERIFY(result.ok);

    const QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes.size(), 600);
    QCOMPARE(At<float>(bytes, 0), 2.2f);
    QCOMPARE(At<float>(bytes, 4), 0.0f);
    QCOMPARE(At<float>(bytes, 8), 0.0f);
    QCOMPARE(At<qint16>(bytes, 12), 1);
    QCOMPARE(At<double>(bytes, 14), windowColour);
    QCOMPARE(At<float>(bytes, 25), 20.0f);
    QCOMPARE(At<float>(bytes, 29), 20.0f);
    QCOMPARE(At<qint16>(bytes, 33), 6);
    // The reserved bytes 35–48 come from the default record and are all zero.
    QCOMPARE(bytes.mid(35, 14), QByteArray(14, '\0'));
    // Converted to Latin-1 because each path is stored one byte per half-width character; this
    // holds only for an ASCII temporary path.
    const QByteArray folderBytes = QDir::toNativeSeparators(folder).toLatin1();
    const int l1 = int(folderBytes.size());
    QCOMPARE(At<quint16>(bytes, 49), l1);
    QCOMPARE(bytes.mid(51, l1), folderBytes);
    // The browser count is read from the file rather than worked out, because DefaultBrowserPath
    // differs by platform (see startupPaths).
    const int l2 = At<quint16>(bytes, 53 + l1);
    QCOMPARE(bytes.mid(55 + l1, l2), DefaultBrowserPath().toLatin1());
    const int l3 = At<quint16>(bytes, 55 + l1 + l2);
    QCOMPARE(bytes.mid(57 + l1 + l2, l3),
             QDir::toNativeSeparators(folder + "/HueloomHelp.htm").toLatin1());
    QCOMPARE(At<qint16>(bytes, 73 + l1 + l2 + l3), 1);
    QCOMPARE(bytes.mid(75 + l1 + l2 + l3), QByteArray(600 - 75 - l1 - l2 - l3, '\0'));

    // The file created empty by a first start that went no further reads the same way.
    QVERIFY(WriteAll(path, QByteArray()));
    // An empty file exists but is not damaged: every field reads as zero and startup then fills in
    // the defaults.
    const SettingsRead empty = ReadSettingsFile(path);
    QVERIFY(empty.exists);
    QVERIFY(!empty.damaged);
    CompareRecords(empty.record, SettingsRecord());
}

void TestSettingsFile::pathsLimit_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("written");
    // 200 characters: a slash and 199 letters.
    const QString a200 = "/" + QString(199, u'a');
    // 600 − 75 = 525 bytes remain for the three paths' bytes; 200 + 200 + 125 = 525 just fits and
    // 526 does not.
    QTest::newRow("525 bytes") << a200 << a200 << "/" + QString(124, u'h') << true;
    QTest::newRow("526 bytes") << a200 << a200 << "/" + QString(125, u'h') << false;
    // 263 characters, 526 bytes.
    QTest::newRow("Japanese, 526 bytes") << ""
                                         << "" << QString(263, u'色') << false;
    // The limit is on the paths' total, not on each path: one path alone with the others empty
    // still fails at 526.
    QTest::newRow("one path of 526 bytes") << "/" + QString(525, u'a') << ""
                                           << "" << false;
}

void TestSettingsFile::pathsLimit() {
    QFETCH(QString, folder);
    QFETCH(QString, browser);
    QFETCH(QString, help);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(SettingsFileName);
    const QByteArray old = Fixture("settings_root.ini");
    QVERIFY(WriteAll(path, old));
    SettingsRecord r = RootRecord();
    r.DefaultFolder = folder;
    r.BrowserPath = browser;
    r.HelpFilePath = help;
    const WriteResult result = WriteSettingsFile(path, r);
    // A path set too long to fit refuses the write rather than cutting a path short.
    QCOMPARE(result.ok, written);
    const QByteArray bytes = ReadAll(path);
    if (written) {
        QVERIFY(result.error.isEmpty());
        // With the paths filling the record exactly, the correction mode is the last two bytes, at
        // 73 + 525 = 598.
        QCOMPARE(bytes.size(), 600);
        // The record's last field fills the last two bytes.
        QCOMPARE(At<qint16>(bytes, 598), 2);
        CompareRecords(ParseSettings(bytes).record, r);
    } else {
        QVERIFY(!result.error.isEmpty());
        QVERIFY(EncodeSettings(r).isEmpty());
        // On failure the old file is left as it was, and the encoder returns nothing to write.
        QCOMPARE(bytes, old);
    }
    // In either outcome only the settings file remains in the folder, with no temporary beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{SettingsFileName});
}

void TestSettingsFile::partialAndDamagedFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<int>("soundFields");
    const QByteArray root = Fixture("settings_root.ini");
    // Missing bytes read as zeros: a short file is not damaged.
    QTest::newRow("empty") << QByteArray() << false << 0;
    // 22 bytes hold gamma, contrast, brightness, system and background whole (0–21); the white
    // point at 22 is missing, so 5 fields are sound.
    QTest::newRow("ends after the background") << root.left(22) << false << 5;
    QTest::newRow("ends before the folder's count") << root.left(49) << false << 12;
    QTest::newRow("ends after the folder") << root.left(54) << false << 13;
    // 114 bytes end just before the correction mode, so 18 of 19 fields are sound and the last
    // reads as zero.
    QTest::newRow("ends before the correction mode") << root.left(73 + 3 + 22 + 16) << false << 18;
    QTest::newRow("longer than 600 bytes") << Fixture("settings_long.ini") << false << 19;
    // A byte count that runs past the file or the record.
    QTest::newRow("count past the file's end")
        << Fixture("settings_count_past_end.ini") << true << 12;
    QTest::newRow("count past the record")
        << Fixture("settings_count_past_record.ini") << true << 14;
    QByteArray pastRecordInLongFile =
        Fixture("settings_count_past_record.ini") + QByteArray(700, 'x');
    QTest::newRow("count past the record in a longer file") << pastRecordInLongFile << true << 14;
    QByteArray maxCount = root;
    // The largest possible folder count makes the file damaged; the 12 fixed fields before the
    // count are still read.
    maxCount[49] = char(0xff);
    maxCount[50] = char(0xff);
    QTest::newRow("count 65535") << maxCount << true << 12;
}

void TestSettingsFile::partialAndDamagedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, damaged);
    QFETCH(int, soundFields);
    const SettingsRead read = ParseSettings(bytes);
    QCOMPARE(read.damaged, damaged);
    CompareRecords(read.record, FirstFields(RootRecord(), soundFields));
}

void TestSettingsFile::fieldsPastTheRecordEnd() {
    // A folder count that fits the record leaves no room for the fields after it.
    QByteArray bytes = Fixture("settings_root.ini").left(49);
    // 49 + 2 + 545 + 2 + 2 = 600, so the folder and its reserved bytes fit and only 2 bytes
    // remain, which read as a browser count of 0.
    const quint16 count = 545;
    bytes.append(reinterpret_cast<const char*>(&count), 2);
    bytes += QByteArray(count, 'a') + QByteArray::fromHex("ccdd") + QByteArray(2, '\0');
    QCOMPARE(bytes.size(), 600);
    const SettingsRead read = ParseSettings(bytes);
    QVERIFY(read.damaged);
    // 15 fields sound: the folder, its reserved bytes and an empty browser path. The help path's
    // count would start at 600, past the record, which makes the file damaged.
    SettingsRecord expected = FirstFields(RootRecord(), 15);
    expected.DefaultFolder = QString(count, u'a');
    expected.BrowserPath.clear();
    CompareRecords(read.record, expected);
}

void TestSettingsFile::startupNumbers_data() {
    QTest::addColumn<Numbers>("stored");
    QTest::addColumn<Numbers>("started");
    // Zero stands for a missing field: gamma, system, background, width, height, spare integer and
    // mode each fall back to their defaults.
    QTest::newRow("all zero") << Numbers{} << Numbers{2.2f, 1, windowColour, 20, 20, 6, 1};
    QTest::newRow("stored values kept")
        << Numbers{1.8f, 3, 65793, 25, 30, 7, 2} << Numbers{1.8f, 3, 65793, 25, 30, 7, 2};
    // Only the gamma is replaced; the system 5, background 1, sizes 1 and spare integer −1 are all
    // kept as stored.
    QTest::newRow("negative gamma")
        << Numbers{-1, 5, 1, 1, 1, -1, 1} << Numbers{2.2f, 5, 1, 1, 1, -1, 1};
    QTest::newRow("NaN gamma") << Numbers{notANumber, 2, 16777215, 20, 20, 6, 2}
                               << Numbers{2.2f, 2, 16777215, 20, 20, 6, 2};
    // Correction modes other than 1 and 2 start as 1; mode 2 is kept (second row).
    QTest::newRow("correction mode 3")
        << Numbers{2.2f, 1, 65793, 20, 20, 6, 3} << Numbers{2.2f, 1, 65793, 20, 20, 6, 1};
    QTest::newRow("correction mode -1")
        << Numbers{2.2f, 1, 65793, 20, 20, 6, -1} << Numbers{2.2f, 1, 65793, 20, 20, 6, 1};
}

void TestSettingsFile::startupNumbers() {
    QFETCH(Numbers, stored);
    QFETCH(Numbers, started);
    SettingsRecord r;
    r.DisplayGamma = stored.gamma;
    r.ActiveSystem = std::int16_t(stored.system);
    r.BackgroundColor = stored.background;
    r.SwatchWidthMm = stored.width;
    r.SwatchHeightMm = stored.height;
    r.SpareInteger = std::int16_t(stored.spare);
    r.CorrectionMode = std::int16_t(stored.mode);
    const StartupSettings s = StartupDefaults(r, QStringLiteral("/opt/hueloom"), windowColour);
    QCOMPARE(s.view.DisplayGamma, started.gamma);
    QCOMPARE(s.view.ActiveSystem, started.system);
    QCOMPARE(s.view.BackgroundColor, started.background);
    QCOMPARE(s.view.SwatchWidthMm, started.width);
    QCOMPARE(s.view.SwatchHeightMm, started.height);
    QCOMPARE(s.SpareInteger, started.spare);
    QCOMPARE(s.view.CorrectionMode, started.mode);
    // The hue correction always starts at zero, whatever the record holds.
    QCOMPARE(s.view.HueCorrection, 0.0f);
}

void TestSettingsFile::startupPaths_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("help");
    const QString program = QStringLiteral("/opt/hueloom");
    const QString help = QDir::toNativeSeparators(program + "/HueloomHelp.htm");
    const QString browser = DefaultBrowserPath();
    // A stored value without a separator, whether empty or a bare file name, is replaced: the
    // folder becomes the program folder, the browser the platform default, and the help the
    // program folder plus HueloomHelp.htm.
    QTest::newRow("empty") << "" << QDir::toNativeSeparators(program) << browser << help;
    QTest::newRow("no separator") << "iexplore.exe" << QDir::toNativeSeparators(program) << browser
                                  << help;
    // Any value that contains a backslash or a slash is kept as it stands for all three paths.
    QTest::newRow("backslash") << "C:\\Data"
                               << "C:\\Data"
                               << "C:\\Data"
                               << "C:\\Data";
    QTest::newRow("slash") << "/home/u/data"
                           << "/home/u/data"
                           << "/home/u/data"
                           << "/home/u/data";
    QTest::newRow("drive root") << "C:\\"
                                << "C:\\"
                                << "C:\\"
                                << "C:\\";
}

void TestSettingsFile::startupPaths() {
    QFETCH(QString, stored);
    QFETCH(QString, folder);
    QFETCH(QString, browser);
    QFETCH(QString, help);
    SettingsRecord r;
    r.DefaultFolder = stored;
    r.BrowserPath = stored;
    r.HelpFilePath = stored;
    const StartupSettings s = StartupDefaults(r, QStringLiteral("/opt/hueloom"), windowColour);
    QCOMPARE(s.DefaultFolder, folder);
    QCOMPARE(s.BrowserPath, browser);
    QCOMPARE(s.HelpFilePath, help);
#ifdef Q_OS_WIN
    // The default browser path for each platform.
    QCOMPARE(DefaultBrowserPath(), "C:\\Program Files\\Internet Explorer\\Iexplore.exe");
#else
    QCOMPARE(DefaultBrowserPath(), "/usr/bin/xdg-open");
#endif
}

void TestSettingsFile::startupCorrections() {
    SettingsRecord r;
    // Negative and zero corrections in range are kept, and they are also copied into the Settings
    // copies that the store mapping uses.
    r.Contrast = -12.5f;
    r.Brightness = 0;
    StartupSettings s = StartupDefaults(r, QStringLiteral("/opt/hueloom"), windowColour);
    QCOMPARE(s.view.Contrast, -12.5f);
    QCOMPARE(s.view.Brightness, 0.0f);
    QCOMPARE(s.view.SettingsContrast, -12.5f);
    QCOMPARE(s.view.SettingsBrightness, 0.0f);
    r.Contrast = notANumber;
    s = StartupDefaults(r, QStringLiteral("/opt/hueloom"), windowColour);
    // A NaN contrast only has to start as some finite value.
    QVERIFY(std::isfinite(s.view.Contrast));
}

void TestSettingsFile::startupOutOfRange_data() {
    // A damaged file can hold any number; what the options dialog would not accept starts
    // with the field's default, like a missing field.
    QTest::addColumn<QString>("field");
    QTest::addColumn<float>("stored");
    QTest::addColumn<float>("started");
    const float infinity = std::numeric_limits<float>::infinity();
    // The ranges the rows mark out: gamma 0.1 to 10 (default 2.2), contrast −99 to 99 (default 0),
    // brightness −50 to 50 (default 0), width 0.5 to 1000 (default 20). Each end is kept, and a
    // value just past it, an infinity or a NaN starts at the default.
    QTest::newRow("gamma 4E-30") << "gamma" << 4e-30f << 2.2f;
    QTest::newRow("gamma 0.09") << "gamma" << 0.09f << 2.2f;
    QTest::newRow("gamma 0.1") << "gamma" << 0.1f << 0.1f;
    QTest::newRow("gamma 10") << "gamma" << 10.0f << 10.0f;
    QTest::newRow("gamma 10.5") << "gamma" << 10.5f << 2.2f;
    QTest::newRow("gamma infinite") << "gamma" << infinity << 2.2f;
    QTest::newRow("contrast -398") << "contrast" << -398.0f << 0.0f;
    QTest::newRow("contrast -99") << "contrast" << -99.0f << -99.0f;
    QTest::newRow("contrast 99") << "contrast" << 99.0f << 99.0f;
    QTest::newRow("contrast 99.5") << "contrast" << 99.5f << 0.0f;
    QTest::newRow("contrast infinite") << "contrast" << -infinity << 0.0f;
    QTest::newRow("brightness -50") << "brightness" << -50.0f << -50.0f;
    QTest::newRow("brightness 50") << "brightness" << 50.0f << 50.0f;
    QTest::newRow("brightness 50.01") << "brightness" << 50.01f << 0.0f;
    QTest::newRow("brightness NaN") << "brightness" << notANumber << 0.0f;
    QTest::newRow("width negative") << "width" << -5.0f << 20.0f;
    QTest::newRow("width 0.5") << "width" << 0.5f << 0.5f;
    QTest::newRow("width 1000") << "width" << 1000.0f << 1000.0f;
    QTest::newRow("width 1000.5") << "width" << 1000.5f << 20.0f;
    QTest::newRow("height 3E+38") << "height" << 3e38f << 20.0f;
    QTest::newRow("height NaN") << "height" << notANumber << 20.0f;
    QTest::newRow("height -1E-40") << "height" << -1e-40f << 20.0f;
}

void TestSettingsFile::startupOutOfRange() {
    QFETCH(QString, field);
    QFETCH(float, stored);
    QFETCH(float, started);
    SettingsRecord r = RootRecord();
    // A pointer to the ViewSettings member under test lets one slot check any of the five float
    // fields the row names.
    float ViewSettings::*member = nullptr;
    if (field == "gamma") {
        r.DisplayGamma = stored;
        member = &ViewSettings::DisplayGamma;
    } else if (field == "contrast") {
        r.Contrast = stored;
        member = &ViewSettings::Contrast;
    } else if (field == "brightness") {
        r.Brightness = stored;
        member = &ViewSettings::Brightness;
    } else if (field == "width") {
        r.SwatchWidthMm = stored;
        member = &ViewSettings::SwatchWidthMm;
    } else {
        r.SwatchHeightMm = stored;
        member = &ViewSettings::SwatchHeightMm;
    }
    const StartupSettings s = StartupDefaults(r, QStringLiteral("/opt/hueloom"), windowColour);
    QCOMPARE(s.view.*member, started);
    // The values the settings file will store again are the cleaned ones.
    QCOMPARE(s.view.SettingsContrast, s.view.Contrast);
    QCOMPARE(s.view.SettingsBrightness, s.view.Brightness);
    // The other fields are not touched by one damaged field.
    const StartupSettings sound =
        StartupDefaults(RootRecord(), QStringLiteral("/opt/hueloom"), windowColour);
    using Field = float ViewSettings::*;
    // Every float field other than the one under test must equal its value from the unaltered root
    // record.
    for (const Field other : std::initializer_list<Field>{
             &ViewSettings::DisplayGamma, &ViewSettings::Contrast, &ViewSettings::Brightness,
             &ViewSettings::SwatchWidthMm, &ViewSettings::SwatchHeightMm}) {
        if (other != member)
            QCOMPARE(s.view.*other, sound.view.*other);
    }
}

void TestSettingsFile::storeByCorrectionMode() {
    const SettingsRecord stored = RootRecord(); // contrast 10, brightness -5
    // Runs the same changes under both modes; only where contrast and brightness are stored from
    // depends on the mode.
    for (const CorrectionMode mode : {CorrectionSame, CorrectionPerEntry}) {
        StartupSettings s = StartupDefaults(stored, QStringLiteral("/opt/hueloom"), windowColour);
        ViewSettings view = s.view;
        view.CorrectionMode = mode;
        view.Contrast = 50;
        view.Brightness = 20;
        view.ActiveSystem = SystemRGB;
        view.BackgroundColor = 65793;
        view.SwatchWidthMm = 30;
        view.SwatchHeightMm = 40;
        view.DisplayGamma = 1.0f;
        const SettingsRecord r =
            SettingsToStore(stored, view, 9, QStringLiteral("/data"), QStringLiteral("/bin/b"),
                            QStringLiteral("/doc/h.htm"));
        if (mode == CorrectionSame) {
            // In the same-correction mode the view's current contrast and brightness are what gets
            // stored.
            QCOMPARE(r.Contrast, 50.0f);
            QCOMPARE(r.Brightness, 20.0f);
        } else {
            // Each entry carries its own corrections: the stored mode-1 values stay.
            QCOMPARE(r.Contrast, 10.0f);
            QCOMPARE(r.Brightness, -5.0f);
        }
        // The mapping leaves the view alone; the closing sequence updates its copies.
        QCOMPARE(view.SettingsContrast, 10.0f);
        QCOMPARE(view.SettingsBrightness, -5.0f);
        // Every field other than the corrections maps straight from the view and the path
        // arguments, under either mode.
        QCOMPARE(r.CorrectionMode, mode);
        QCOMPARE(r.DisplayGamma, 1.0f);
        QCOMPARE(r.ActiveSystem, SystemRGB);
        QCOMPARE(r.BackgroundColor, 65793.0);
        QCOMPARE(r.SwatchWidthMm, 30.0f);
        QCOMPARE(r.SwatchHeightMm, 40.0f);
        QCOMPARE(r.SpareInteger, 9);
        QCOMPARE(r.DefaultFolder, "/data");
        QCOMPARE(r.BrowserPath, "/bin/b");
        QCOMPARE(r.HelpFilePath, "/doc/h.htm");
        // The white point and the reserved fields are never set.
        QCOMPARE(r.WhitePoint, QByteArray("D65"));
        QCOMPARE(r.Reserved37, stored.Reserved37);
        QCOMPARE(r.ReservedB, stored.ReservedB);
    }
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
