// The .hl data file: record layout against golden files, record counts, reading rules and
// the replace-whole write.
#include "ChangeDetection.h"
#include "DataFile.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "Fixtures.h"
#include "NonRegularFiles.h"
#include "Records.h"

#include <cmath>
#include <functional>
#include <limits>
#include <unistd.h>

using namespace hueloom;
using namespace hueloom::test;

// Registered with Qt's meta-type system so that DataFileOutcome can be a QTest data column and be
// read back with QFETCH in the table-driven tests below.
Q_DECLARE_METATYPE(hueloom::DataFileOutcome)

namespace {

// The entries of tests/fixtures/entries.hl.
std::vector<ColorRecord> KnownEntries() {
    // Three entries chosen to cover the record's field kinds: an ASCII item, ten double-byte
    // characters that fill 20 of the item's bytes, and half-width katakana mixed with
    // IBM-extension and symbol characters. The last three arguments are contrast, brightness and
    // hue correction, non-zero in the second and third entries so the float fields are checked
    // with real values.
    return {
        StoredEntry("ABC", 1, "41.24", "21.26", "1.93", "FF8000", 255, 128, 0, 0, 0, 0),
        StoredEntry("夕焼けの空と海の色彩", 4, "5R", "4", "14", "BE0032", 190, 0, 50, 12.5f, -3.25f,
                    1.5f),
        StoredEntry("ｶﾗｰ見本 Ⅱ①髙～", 5, "255", "128", "0", "FF8000", 255, 128, 0, -99, 50, -10),
    };
}

} // namespace

// Checks the fixed record layout, whose offsets add up to a RecordSize of 140 bytes: item text
// 0–80, System 81–82, three 10-byte value fields from 83, hex text 113–118, R, G and B as 16-bit
// numbers 119–124, three floats 125–136, CR LF 137–138 and a spare zero at 139. It also covers how
// record counts follow from file length, truncated or zero-System files, and writes that replace
// the whole file.
class TestDataFile : public QObject {
    Q_OBJECT

private slots:
    void encodeMatchesGoldenFile();
    void readGoldenFile();
    void recordLayout();
    void cutBeforeDoubleByteCharacter();
    void undecodableBytesReadAsQuestionMarks();
    void recordCountOfLength_data();
    void recordCountOfLength();
    void readTruncatedFiles_data();
    void readTruncatedFiles();
    void missingBytesReadAsZeros();
    void recordWithSystemZeroIsNoData();
    void readLimitAndFileCount();
    void hugeFileReadsOnlyTheLimit();
    void unreadablePaths();
    void openAsTheWindowDoes_data();
    void openAsTheWindowDoes();
    void isDataFileName_data();
    void isDataFileName();
    void dataFileSavePath_data();
    void dataFileSavePath();
    void writeReplacesLongerFile();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void failedWriteInReadOnlyFolder();
    void backupFile();
    void cleanCorrections_data();
    void cleanCorrections();
    void listDiffersFromFile();
    void unreadableFileDiffers_data();
    void unreadableFileDiffers();
};

// Encodes the whole list and then each record alone, so a mismatch can be traced to one record.
void TestDataFile::encodeMatchesGoldenFile() {
    const QByteArray golden = Fixture("entries.hl");
    QCOMPARE(EncodeRecords(ListOf(KnownEntries())), golden);
    // Each record alone, into a buffer that starts dirty: every byte is written.
    const std::vector<ColorRecord> entries = KnownEntries();
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Filled with 0xFF first: any byte EncodeRecord left unwritten would show up as FF and
        // break the comparison with the golden slice.
        QByteArray bytes(RecordSize, '\xff');
        EncodeRecord(entries[k], bytes.data());
        QCOMPARE(bytes, golden.mid(qsizetype(k) * RecordSize, RecordSize));
    }
}

void TestDataFile::readGoldenFile() {
    // The decoded records must compare equal to KnownEntries, so encoding and decoding agree with
    // the same golden bytes in both directions.
    const DataFileContents contents = ReadDataFile(FixturePath("entries.hl"));
    QCOMPARE(contents.outcome, DataFileOutcome::Ok);
    QCOMPARE(contents.fileCount, 3);
    QVERIFY(contents.records == KnownEntries());
}

void TestDataFile::recordLayout() {
    const QByteArray file = EncodeRecords(ListOf(KnownEntries()));
    QCOMPARE(file.size(), 3 * RecordSize);
    // "ABC" then 78 blanks; System 1 straight after.
    QCOMPARE(file.left(81), QByteArray("ABC") + QByteArray(78, ' '));
    // System is a little-endian 16-bit number starting directly after the 81-byte item field, with
    // no alignment padding.
    QCOMPARE(file.mid(81, 2), QByteArray::fromHex("0100"));
    QCOMPARE(file.mid(83, 10), QByteArray("41.24     "));
    QCOMPARE(file.mid(113, 6), QByteArray("FF8000"));
    // R, G and B as three little-endian 16-bit numbers: 255, 128 and 0.
    QCOMPARE(file.mid(119, 6), QByteArray::fromHex("ff0080000000"));
    // Ten double-byte characters: 20 bytes and 61 blanks.
    const QByteArray second = file.mid(RecordSize, RecordSize);
    QCOMPARE(second.left(20), QByteArray::fromHex("975b8fc482af82cc8bf382c68a4382cc90468dca"));
    QCOMPARE(second.mid(20, 61), QByteArray(61, ' '));
    // The second entry's contrast, brightness and hue correction as little-endian floats: 12.5,
    // -3.25 and 1.5.
    QCOMPARE(second.mid(125, 12), QByteArray::fromHex("00004841000050c00000c03f"));
    for (int k = 0; k < 3; ++k) {
        // Every record ends with CR LF and one zero byte, whatever its contents.
        QCOMPARE(file.mid(k * RecordSize + 137, 3), QByteArray::fromHex("0d0a00"));
    }
    // Read back: the ten characters and 71 blanks.
    const ColorRecord read = DecodeRecord(second.constData());
    // A decoded field is as many characters long as the field has bytes: the 20 bytes give 10
    // characters and the 61 blank bytes give 61 more. That makes 71, so 10 filler blanks bring the
    // text to 81.
    QCOMPARE(read.ItemText.str(), "夕焼けの空と海の色彩" + Blanks(71));
    QCOMPARE(read.ItemText.str().size(), 81);
}

void TestDataFile::cutBeforeDoubleByteCharacter() {
    // The item is 80 'x' followed by あ, which would need bytes 80 and 81 of an 81-byte field, and
    // Value3 runs into the same limit. Value2 is five full-width letters that fill exactly 10
    // bytes.
    ColorRecord r = StoredEntry(QString(80, u'x') + "あ", SystemLab, "50", "ａｂｃｄｅ",
                                "123456789あ", "767676", 118, 118, 118, 0, 0, 0);
    QByteArray bytes(RecordSize, '\0');
    EncodeRecord(r, bytes.data());
    QCOMPARE(bytes, Fixture("cut.hl"));
    const DataFileContents contents = ReadDataFile(FixturePath("cut.hl"));
    QCOMPARE(contents.outcome, DataFileOutcome::Ok);
    QCOMPARE(contents.records.size(), 1u);
    const ColorRecord& read = contents.records[0];
    // The double-byte character is dropped whole and its single remaining byte is written as a
    // blank, never half a character.
    QCOMPARE(read.ItemText.str(), QString(80, u'x') + ' ');
    QCOMPARE(read.Value2.str(), "ａｂｃｄｅ" + Blanks(5));
    QCOMPARE(read.Value3.str(), "123456789 ");
}

void TestDataFile::undecodableBytesReadAsQuestionMarks() {
    const DataFileContents contents = ReadDataFile(FixturePath("undecodable.hl"));
    QCOMPARE(contents.outcome, DataFileOutcome::Ok);
    QCOMPARE(contents.records.size(), 1u);
    // The lead byte in the field's last place does not take the System's first byte.
    QCOMPARE(contents.records[0].ItemText.str(), "A?@B?C?D" + Blanks(72) + '?');
    QCOMPARE(contents.records[0].System, SystemXYZ);
    QCOMPARE(contents.records[0].Value1.str(), "1" + Blanks(9));
}

void TestDataFile::recordCountOfLength_data() {
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("count");
    // The count is the length divided by 140, rounded half to even: 70 gives 0.5 and so 0, 210
    // gives 1.5 and so 2, 350 gives 2.5 and so 2, 490 gives 3.5 and so 4.
    QTest::newRow("0") << qint64(0) << qint64(0);
    QTest::newRow("70: half rounds to 0") << qint64(70) << qint64(0);
    QTest::newRow("71") << qint64(71) << qint64(1);
    QTest::newRow("140") << qint64(140) << qint64(1);
    QTest::newRow("210: 1.5 rounds to 2") << qint64(210) << qint64(2);
    QTest::newRow("279") << qint64(279) << qint64(2);
    QTest::newRow("350: 2.5 rounds to 2") << qint64(350) << qint64(2);
    QTest::newRow("420") << qint64(420) << qint64(3);
    QTest::newRow("490: 3.5 rounds to 4") << qint64(490) << qint64(4);
    // 2^31 / 140 is 15339168 with remainder 128; 128/140 is above one half, so the count rounds up
    // to 15339169.
    QTest::newRow("2 GiB") << (qint64(1) << 31) << qint64(15339169);
}

void TestDataFile::recordCountOfLength() {
    QFETCH(qint64, length);
    QFETCH(qint64, count);
    QCOMPARE(RecordCountOfLength(length), count);
}

void TestDataFile::readTruncatedFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<DataFileOutcome>("outcome");
    QTest::addColumn<qint64>("fileCount");
    QTest::addColumn<int>("records");
    QTest::newRow("0 bytes") << "len_0.hl" << DataFileOutcome::NoData << qint64(0) << 0;
    QTest::newRow("70 bytes") << "len_70.hl" << DataFileOutcome::NoData << qint64(0) << 0;
    // The second record's System lies past the end and reads as 0.
    QTest::newRow("210 bytes") << "len_210.hl" << DataFileOutcome::NoData << qint64(2) << 0;
    // One byte short of two records: only the spare byte is missing, so both records read in full.
    QTest::newRow("279 bytes") << "len_279.hl" << DataFileOutcome::Ok << qint64(2) << 2;
    QTest::newRow("350 bytes") << "len_350.hl" << DataFileOutcome::Ok << qint64(2) << 2;
    QTest::newRow("420 bytes") << "entries.hl" << DataFileOutcome::Ok << qint64(3) << 3;
}

void TestDataFile::readTruncatedFiles() {
    QFETCH(QString, file);
    QFETCH(DataFileOutcome, outcome);
    QFETCH(qint64, fileCount);
    QFETCH(int, records);
    const DataFileContents contents = ReadDataFile(FixturePath(file));
    QCOMPARE(contents.outcome, outcome);
    QCOMPARE(contents.fileCount, fileCount);
    QCOMPARE(int(contents.records.size()), records);
    std::vector<ColorRecord> expected = KnownEntries();
    // Truncated to the records the file is expected to yield, so the comparison also checks their
    // order.
    expected.resize(std::size_t(records));
    QVERIFY(contents.records == expected);
}

void TestDataFile::missingBytesReadAsZeros() {
    // 273 bytes: the second record lacks its HueCorrection, line end and spare byte.
    const DataFileContents contents = ReadDataFile(FixturePath("len_273.hl"));
    QCOMPARE(contents.outcome, DataFileOutcome::Ok);
    std::vector<ColorRecord> expected = KnownEntries();
    expected.resize(2);
    expected[1].HueCorrection = 0;
    expected[1].LineEnd = QString(2, QChar(0));
    QVERIFY(contents.records == expected);
}

void TestDataFile::recordWithSystemZeroIsNoData() {
    const DataFileContents contents = ReadDataFile(FixturePath("system0.hl"));
    QCOMPARE(contents.outcome, DataFileOutcome::NoData);
    // The count still comes from the length, yet no records are returned at all, not just the ones
    // before the zero.
    QCOMPARE(contents.fileCount, 2);
    QVERIFY(contents.records.empty());
    QCOMPARE(MessageNoData, "データがありません。またはファイル形式が違います。");
}

void TestDataFile::readLimitAndFileCount() {
    // The second argument limits how many records are read. fileCount still reports the count
    // implied by the file's length.
    const DataFileContents contents = ReadDataFile(FixturePath("entries.hl"), 2);
    QCOMPARE(contents.outcome, DataFileOutcome::Ok);
    QCOMPARE(contents.fileCount, 3);
    std::vector<ColorRecord> expected = KnownEntries();
    expected.resize(2);
    QVERIFY(contents.records == expected);
}

void TestDataFile::hugeFileReadsOnlyTheLimit() {
    // A sparse 2 GiB file: the count follows from the length, the reading stops at the limit
    // and at the first record (all zeros, System 0).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("huge.hl");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is extended without writing data. Where the file system cannot do that, the test is
    // skipped rather than failed.
    if (!file.resize(qint64(1) << 31))
        QSKIP("no room for a sparse file");
    file.close();
    const DataFileContents contents = ReadDataFile(path);
    QCOMPARE(contents.outcome, DataFileOutcome::NoData);
    // The count comes from the length alone: 15339169, as in recordCountOfLength. Because the
    // first record reads System 0, reading stops there.
    QCOMPARE(contents.fileCount, 15339169);
    QVERIFY(contents.records.empty());
}

void TestDataFile::unreadablePaths() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A missing file and a path that names a directory both give CannotRead with a non-empty error
    // text.
    for (const QString& path : {dir.filePath("missing.hl"), dir.path()}) {
        const DataFileContents contents = ReadDataFile(path);
        QCOMPARE(contents.outcome, DataFileOutcome::CannotRead);
        QVERIFY(!contents.error.isEmpty());
        QVERIFY(contents.records.empty());
    }
}

void TestDataFile::openAsTheWindowDoes_data() {
    QTest::addColumn<QString>("name");
    // Only QByteArray() is null here. Fixture data and repeated records are non-null even when
    // written as files, so they are always created.
    QTest::addColumn<QByteArray>("bytes"); // a null array: no file of that name
    QTest::addColumn<DataFileOutcome>("outcome");
    QTest::addColumn<qint64>("fileCount");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("message");
    const QByteArray entries = Fixture("entries.hl");
    const QByteArray record = entries.left(RecordSize);
    QTest::newRow("entries") << "entries.hl" << entries << DataFileOutcome::Ok << qint64(3) << 3
                             << QString();
    // Refused by its name before it is opened: a missing file is not reported as missing.
    QTest::newRow("name without .hl") << "entries.txt" << QByteArray() << DataFileOutcome::WrongType
                                      << qint64(0) << 0 << "そのファイルはタイプが違います";
    // The message is the system's error text, passed on as it is.
    QTest::newRow("missing") << "missing.hl" << QByteArray() << DataFileOutcome::CannotRead
                             << qint64(0) << 0 << "No such file or directory";
    QTest::newRow("no data") << "system0.hl" << Fixture("system0.hl") << DataFileOutcome::NoData
                             << qint64(2) << 0
                             << "データがありません。またはファイル形式が違います。";
    // Exactly RecordCapacity records are accepted, and one more gives TooMany with no records
    // kept.
    QTest::newRow("full document")
        << "full.hl" << record.repeated(RecordCapacity) << DataFileOutcome::Ok
        << qint64(RecordCapacity) << RecordCapacity << QString();
    QTest::newRow("one record too many")
        << "over.hl" << record.repeated(RecordCapacity + 1) << DataFileOutcome::TooMany
        << qint64(RecordCapacity + 1) << 0
        << "最大処理数を越えてしまいます。その操作はできません。";
    // The records in reach are read first: no data among them is what the user hears of.
    QTest::newRow("too many, no data")
        << "over0.hl" << QByteArray(RecordSize, '\0') + record.repeated(RecordCapacity)
        << DataFileOutcome::NoData << qint64(RecordCapacity + 1) << 0
        << "データがありません。またはファイル形式が違います。";
}

// Runs OpenDataFile on a freshly written file and checks the outcome, counts and message.
// DataFileMessage is expected to return an empty string when the outcome is Ok.
void TestDataFile::openAsTheWindowDoes() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(DataFileOutcome, outcome);
    QFETCH(qint64, fileCount);
    QFETCH(int, records);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    if (!bytes.isNull())
        QVERIFY(WriteAll(path, bytes));
    const DataFileContents contents = OpenDataFile(path);
    QCOMPARE(contents.outcome, outcome);
    QCOMPARE(contents.fileCount, fileCount);
    QCOMPARE(int(contents.records.size()), records);
    QCOMPARE(DataFileMessage(contents), message);
    if (records > 0)
        QCOMPARE(contents.records.front(), KnownEntries().front());
}

void TestDataFile::isDataFileName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow(".hl") << "/data/colours.hl" << true;
    QTest::newRow(".HL") << "C:\\DATA\\COLOURS.HL" << true;
    QTest::newRow(".Hl") << "a.Hl" << true;
    // The test is case-insensitive and finds ".hl" anywhere in the path, even inside a folder name
    // or before another extension.
    QTest::newRow("anywhere") << "x.hl.bak" << true;
    QTest::newRow("in a folder name") << "/tmp/old.hlx/notes.txt" << true;
    QTest::newRow(".txt") << "colours.txt" << false;
    QTest::newRow("no dot") << "colours_hl" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDataFile::isDataFileName() {
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(IsDataFileName(path), accepted);
}

void TestDataFile::dataFileSavePath_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "/data/small"
                                  << "/data/small.hl";
    QTest::newRow(".hl") << "/data/small.hl"
                         << "/data/small.hl";
    QTest::newRow(".HL") << "/data/small.HL"
                         << "/data/small.HL";
    // A dot is kept as part of the name: the file must open, and nothing typed is lost.
    QTest::newRow("another extension") << "/data/my.data"
                                       << "/data/my.data.hl";
    // A trailing dot is not doubled: "small." becomes "small.hl".
    QTest::newRow("ends in a dot") << "/data/small."
                                   << "/data/small.hl";
    // 開く takes these as they are.
    QTest::newRow(".hl inside the name") << "/data/x.hl.bak"
                                         << "/data/x.hl.bak";
    // Unlike IsDataFileName, the save path looks only at the file name: a folder named old.hl does
    // not spare "notes" its ".hl".
    QTest::newRow("in a folder named .hl") << "/data/old.hl/notes"
                                           << "/data/old.hl/notes.hl";
    QTest::newRow("Japanese") << U(u"/データ/見本 ２") << U(u"/データ/見本 ２.hl");
    QTest::newRow("empty") << ""
                           << "";
}

void TestDataFile::dataFileSavePath() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QCOMPARE(DataFileSavePath(typed), written);
    // Applying DataFileSavePath twice changes nothing, and every non-empty result passes
    // IsDataFileName, so a file saved this way can be opened again.
    QCOMPARE(DataFileSavePath(written), written);
    QCOMPARE(IsDataFileName(written), !written.isEmpty());
}

void TestDataFile::writeReplacesLongerFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("doc.hl");
    // The old file is more than seven records long. Matching the 420-byte golden file afterwards
    // proves the file is replaced whole, not overwritten in place.
    QVERIFY(WriteAll(path, QByteArray(7 * RecordSize + 5, 'z')));
    // A fourth slot above the count is not written.
    std::vector<ColorRecord> entries = KnownEntries();
    entries.push_back(entries[0]);
    RecordList list = ListOf(entries);
    // Only records up to the record count are written, so the fourth entry, a copy of the first,
    // must not reach the file.
    list.SetRecordCount(3);
    const WriteResult result = WriteDataFile(path, list);
    QVERIFY(result.ok);
    QVERIFY(result.error.isEmpty());
    QCOMPARE(ReadAll(path), Fixture("entries.hl"));
    // No temporary or backup file may be left beside the written one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"doc.hl"});
}

void TestDataFile::failedWriteKeepsOldFile_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("folder missing") << "missing/doc.hl";
    QTest::newRow("target is a folder") << "folder.hl";
}

void TestDataFile::failedWriteKeepsOldFile() {
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder folder.hl exists for both rows: in one it is the target itself, in the other it
    // is a bystander whose contents must survive.
    QVERIFY(QDir(dir.path()).mkdir("folder.hl"));
    QVERIFY(WriteAll(dir.filePath("folder.hl/inside.hl"), "old"));
    const WriteResult result = WriteDataFile(dir.filePath(target), ListOf(KnownEntries()));
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QVERIFY(QFileInfo(dir.filePath("folder.hl")).isDir());
    QCOMPARE(ReadAll(dir.filePath("folder.hl/inside.hl")), QByteArray("old"));
    // The failed write leaves nothing new in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"folder.hl"});
}

void TestDataFile::failedWriteInReadOnlyFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("doc.hl");
    const QByteArray old = Fixture("len_279.hl");
    QVERIFY(WriteAll(path, old));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    // When the process can still write, for example as root, the folder's read-only permission has
    // no effect. The write is then not attempted.
    const bool stillWritable = ::access(QFile::encodeName(dir.path()).constData(), W_OK) == 0;
    WriteResult result;
    if (!stillWritable)
        result = WriteDataFile(path, ListOf(KnownEntries()));
    // Write permission is restored before any check can end the test, so QTemporaryDir can still
    // remove the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (stillWritable)
        QSKIP("permissions do not bind this user");
    QVERIFY(!result.ok);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(ReadAll(path), old);
}

void TestDataFile::backupFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(BackupFileName);
    // The backup of an earlier run, longer than the list now.
    QVERIFY(WriteAll(path, QByteArray(10 * RecordSize, 'z')));
    std::vector<ColorRecord> entries = KnownEntries();
    // The earlier backup is ten records long. It must be replaced by exactly the three records now
    // in the list.
    QVERIFY(WriteBackupFile(path, ListOf(entries)).ok);
    QCOMPARE(ReadAll(path), Fixture("entries.hl"));
    // Deleted entries do not remain at the end.
    entries.pop_back();
    QVERIFY(WriteBackupFile(path, ListOf(entries)).ok);
    QCOMPARE(ReadAll(path), Fixture("entries.hl").left(2 * RecordSize));
    // An empty list still succeeds and leaves an empty file at the path rather than removing it.
    const WriteResult empty = WriteBackupFile(path, RecordList());
    QVERIFY2(empty.ok, qPrintable(empty.error));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{BackupFileName});
}

void TestDataFile::cleanCorrections_data() {
    QTest::addColumn<float>("contrast");
    QTest::addColumn<float>("brightness");
    QTest::addColumn<float>("hue");
    QTest::addColumn<bool>("kept");
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("limits") << 99.0f << -50.0f << 10.0f << true;
    QTest::newRow("inside") << -12.5f << 3.25f << -9.9f << true;
    // Values at 99, -50 and 10 are kept. Values just past those are set to 0, and so are NaN and
    // the infinities.
    QTest::newRow("just past") << 99.01f << 50.01f << -10.01f << false;
    QTest::newRow("not numbers") << std::nanf("") << inf << -inf << false;
}

void TestDataFile::cleanCorrections() {
    QFETCH(float, contrast);
    QFETCH(float, brightness);
    QFETCH(float, hue);
    QFETCH(bool, kept);
    RecordList list = ListOf(KnownEntries());
    // RecordList indexes from 1, so list[2] is the second known entry and list[3] the third.
    list[2].Contrast = contrast;
    list[2].Brightness = brightness;
    list[2].HueCorrection = hue;
    CleanCorrections(list);
    QCOMPARE(list[2].Contrast, kept ? contrast : 0.0f);
    QCOMPARE(list[2].Brightness, kept ? brightness : 0.0f);
    QCOMPARE(list[2].HueCorrection, kept ? hue : 0.0f);
    // The other entries keep theirs.
    QCOMPARE(list[3], KnownEntries()[2]);
}

void TestDataFile::listDiffersFromFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.hl"));
    const RecordList saved = ListOf(KnownEntries());
    QVERIFY(WriteDataFile(path, saved).ok);
    QVERIFY(!ListDiffersFromFile(path, saved));

    // Colour, system and line end are not compared; item, values and corrections are.
    RecordList list = saved;
    list[1].HexText = QStringLiteral("000000");
    list[1].System = 3;
    list[1].LineEnd = QStringLiteral("xx");
    // Hex text, System and line end differ from the file here, yet the list counts as unchanged.
    QVERIFY(!ListDiffersFromFile(path, list));
    list[3].HueCorrection = -9.5f;
    QVERIFY(ListDiffersFromFile(path, list));
    // Only the comparison: the list is as it was.
    QCOMPARE(list[3].HueCorrection, -9.5f);

    list[1].R = 1;
    list[1].G = 2;
    list[1].B = 3;
    list[3].HueCorrection = saved[3].HueCorrection;
    // Changed R, G and B are not compared either.
    QVERIFY(!ListDiffersFromFile(path, list));

    // Every compared field, with Japanese texts (decoded) and ASCII ones (compared as bytes).
    const std::function<void(ColorRecord&)> changes[] = {
        [](ColorRecord& e) { e.ItemText = QStringLiteral("夕焼けの空"); },
        [](ColorRecord& e) { e.ItemText = QStringLiteral("sample"); },
        [](ColorRecord& e) { e.Value1 = QStringLiteral("５"); },
        [](ColorRecord& e) { e.Value2 = QStringLiteral("7"); },
        [](ColorRecord& e) { e.Value3 = QStringLiteral("7.5"); },
        [](ColorRecord& e) { e.Contrast += 1; },
        [](ColorRecord& e) { e.Brightness = std::numeric_limits<float>::quiet_NaN(); },
    };
    for (const auto& change : changes) {
        for (int n = 1; n <= saved.RecordCount(); ++n) {
            list = saved;
            change(list[n]);
            // The expectation uses the record's own inequality, because a change may leave a field
            // as it was.
            QCOMPARE(ListDiffersFromFile(path, list), list[n] != saved[n]);
        }
    }

    list = saved;
    list.SetRecordCount(2);
    // Fewer records in the list than in the file count as a difference, and so does a file that no
    // longer exists.
    QVERIFY(ListDiffersFromFile(path, list));
    QVERIFY(ListDiffersFromFile(dir.filePath(QStringLiteral("gone.hl")), saved));
}

void TestDataFile::unreadableFileDiffers_data() {
    QTest::addColumn<QString>("kind"); // what stands at the document's path
    for (const QString& kind : SpecialKinds)
        QTest::newRow(qPrintable(kind)) << kind;
    QTest::newRow("no read permission") << QStringLiteral("no permission");
}

void TestDataFile::unreadableFileDiffers() {
    // What cannot be read back may not hold the list: the edits are offered for saving.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.hl"));
    const RecordList saved = ListOf(KnownEntries());
    if (kind == QLatin1String("no permission")) {
        // Root can read the file despite its permissions, so this row cannot fail as intended and
        // is skipped.
        if (RunningAsRoot())
            QSKIP("root reads a file without read permission");
        QVERIFY(WriteDataFile(path, saved).ok);
        // Write permission only: the file exists but cannot be read back.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else {
        QVERIFY(MakeSpecialFile(path, kind));
    }
    // A file that cannot be read back counts as different, whatever stands at the path.
    QVERIFY(ListDiffersFromFile(path, saved));
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
