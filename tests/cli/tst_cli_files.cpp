// hueloom-cli list, check and settings on the golden data and settings files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "DataFile.h"
#include "Fixtures.h"
#include "Programs.h"
#include "Records.h"

#include <cstring>

using namespace hueloom;
using namespace hueloom::test;

namespace {

// The message that both list and check print when a file yields no readable entries.
const QByteArray noData = Utf8(u8"データがありません。またはファイル形式が違います。");

// What a command prints on standard error about a fixture; nothing for an empty message.
QByteArray ErrorLine(const char* command, const QString& file, const QByteArray& message) {
    // An empty message means the run must write nothing to standard error, so the expected bytes
    // are empty too.
    if (message.isEmpty())
        return {};
    // Builds "hueloom-cli COMMAND: PATH: MESSAGE" and a newline, using the fixture's full path as
    // the program was given it.
    return QByteArray("hueloom-cli ") + command + ": " + FixturePath(file).toUtf8() + ": " +
           message + '\n';
}

} // namespace

// Each slot runs list, check or settings on fixtures or on files written to a temporary directory,
// and compares the output byte for byte.
class TestCliFiles : public QObject {
    Q_OBJECT

private slots:
    void list_data();
    void list();
    void listJson();
    void listControlCharacters();
    void check_data();
    void check();
    void checkRefusesByName();
    void checkEntryLimit();
    void settings();
    void settingsDamaged();
    void settingsOutOfRange();
};

void TestCliFiles::list_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("error"); // after "hueloom-cli list: FILE: "
    QTest::addColumn<int>("exitCode");
    // Values are printed with each system's own labels, and items are left out of this list.
    QTest::newRow("values") << "entries.hl" << QStringList{}
                            << QByteArray("1. X= 41.24 Y= 21.26 Z= 1.93\n"
                                          "2. H=5R V= 4 C= 14\n"
                                          "3. R=255 G= 128 B= 0\n")
                            << QByteArray() << 0;
    // --items prints only the numbers and item texts, without the fill blanks, in UTF-8.
    QTest::newRow("items") << "entries.hl" << QStringList{"--items"}
                           << Utf8(u8"1.ABC\n2.夕焼けの空と海の色彩\n3.ｶﾗｰ見本 Ⅱ①髙～\n")
                           << QByteArray() << 0;
    // Invalid values are listed as they are; an unknown system shows its code.
    QTest::newRow("values as stored") << "check_mixed.hl" << QStringList{}
                                      << QByteArray("1. X= 41.24 Y= 21.26 Z= 1.93\n"
                                                    "2. X= 50 Y=-5 Z= 10\n"
                                                    "3. (9) 1 2 3\n"
                                                    "4. H=5X V= 4 C= 14\n")
                                      << QByteArray() << 0;
    QTest::newRow("spare byte missing")
        << "len_279.hl" << QStringList{"--items"} << Utf8(u8"1.ABC\n2.夕焼けの空と海の色彩\n")
        << QByteArray() << 0;
    // A file without readable data prints nothing on standard output and exits 1.
    QTest::newRow("no data") << "system0.hl" << QStringList{} << QByteArray() << noData << 1;
}

void TestCliFiles::list() {
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, error);
    QFETCH(int, exitCode);
    // Options follow the file name.
    const ProgramRun run = RunCli(QStringList{"list", FixturePath(file)} + options);
    QVERIFY(run.finished);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, ErrorLine("list", file, error));
    QCOMPARE(run.exitCode, exitCode);
}

void TestCliFiles::listJson() {
    const ProgramRun run = RunCli({"list", FixturePath("entries.hl"), "--json"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // Texts exactly as in memory, fill blanks included; numbers as numbers.
    const QByteArray expected =
        "[\n"
        "{\"ItemText\":\"ABC" +
        Blanks(78).toUtf8() +
        "\",\"System\":1,\"Value1\":\"41.24     \",\"Value2\":\"21.26     \","
        "\"Value3\":\"1.93      \",\"HexText\":\"FF8000\",\"R\":255,\"G\":128,\"B\":0,"
        "\"Contrast\":0,\"Brightness\":0,\"HueCorrection\":0,\"LineEnd\":\"\\r\\n\"},\n"
        "{\"ItemText\":\"" +
        Utf8(u8"夕焼けの空と海の色彩") + Blanks(71).toUtf8() +
        "\",\"System\":4,\"Value1\":\"5R        \",\"Value2\":\"4         \","
        "\"Value3\":\"14        \",\"HexText\":\"BE0032\",\"R\":190,\"G\":0,\"B\":50,"
        "\"Contrast\":12.5,\"Brightness\":-3.25,\"HueCorrection\":1.5,\"LineEnd\":\"\\r\\n\"},\n"
        "{\"ItemText\":\"" +
        Utf8(u8"ｶﾗｰ見本 Ⅱ①髙～") + Blanks(71).toUtf8() +
        "\",\"System\":5,\"Value1\":\"255       \",\"Value2\":\"128       \","
        "\"Value3\":\"0         \",\"HexText\":\"FF8000\",\"R\":255,\"G\":128,\"B\":0,"
        "\"Contrast\":-99,\"Brightness\":50,\"HueCorrection\":-10,\"LineEnd\":\"\\r\\n\"}\n"
        "]\n";
    QCOMPARE(run.out, expected);
}

void TestCliFiles::listControlCharacters() {
    // Line breaks, terminal escapes, DEL and a tab in stored texts.
    const RecordList list = ListOf(
        {Entry(SystemMunsell, "5R\x1b]0;t\x07", "4", "14", "line one\r\nline two\x1b[2J  rest"),
         Entry(SystemXYZ, "1", "2", "3", "\x1b[31mred\x7f\tend  ")});
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("controls.hl");
    QVERIFY(WriteDataFile(path, list).ok);

    ProgramRun run = RunCli({"list", path});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // The plain list prints '?' for each control character, so "5R", ESC, "]0;t", BEL becomes
    // "5R?]0;t?".
    QCOMPARE(run.out, QByteArray("1. H=5R?]0;t? V= 4 C= 14\n2. X= 1 Y= 2 Z= 3\n"));
    run = RunCli({"list", path, "--items"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // CR and LF each become '?', and the item stops at its first pair of blanks, so "  rest" and
    // the trailing blanks are not printed.
    QCOMPARE(run.out, QByteArray("1.line one??line two?[2J\n2.?[31mred??end\n"));
    // JSON keeps every character, escaped.
    run = RunCli({"list", path, "--json"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // JSON keeps the text after the double blank and the fill blanks that follow it.
    QVERIFY2(run.out.contains("\"ItemText\":\"line one\\r\\nline two\\u001b[2J  rest "), run.out);
    // The eight characters of the value are padded with two blanks to the field of 10.
    QVERIFY2(run.out.contains("\"Value1\":\"5R\\u001b]0;t\\u0007  \""), run.out);
    QVERIFY2(run.out.contains("\"ItemText\":\"\\u001b[31mred\\u007f\\tend  "), run.out);
    // Every byte below 0x20 other than the newlines between records must arrive escaped; bytes of
    // multibyte UTF-8 are 0x80 or more and pass.
    for (const char c : run.out)
        QVERIFY(uchar(c) >= 0x20 || c == '\n');
}

void TestCliFiles::check_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("error"); // after "hueloom-cli check: FILE: "
    QTest::addColumn<int>("exitCode");
    // check prints the count, then one line per invalid entry with its number and reason; any
    // invalid entry makes the exit code 1.
    QTest::newRow("all valid") << "entries.hl" << QByteArray("entries: 3\n") << QByteArray() << 0;
    QTest::newRow("invalid entries") << "check_mixed.hl"
                                     << Utf8(u8"entries: 4\n"
                                             u8"2: 値が誤っています。確認してください。\n"
                                             u8"3: 表色系が不正です\n"
                                             u8"4: 色相が不正です\n")
                                     << QByteArray() << 1;
    // Files whose records can't be read print no count and exit 1 with the no-data message.
    QTest::newRow("0 bytes") << "len_0.hl" << QByteArray() << noData << 1;
    QTest::newRow("second System past the end") << "len_210.hl" << QByteArray() << noData << 1;
    QTest::newRow("record with System 0") << "system0.hl" << QByteArray() << noData << 1;
}

void TestCliFiles::check() {
    QFETCH(QString, file);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, error);
    QFETCH(int, exitCode);
    const ProgramRun run = RunCli({"check", FixturePath(file)});
    QVERIFY(run.finished);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, ErrorLine("check", file, error));
    QCOMPARE(run.exitCode, exitCode);
}

void TestCliFiles::checkRefusesByName() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A valid data file under a name without ".hl" is refused before it is read.
    const QString txt = dir.filePath("entries.txt");
    QVERIFY(QFile::copy(FixturePath("entries.hl"), txt));
    ProgramRun run = RunCli({"check", txt});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // A refused name exits 2 and prints nothing on standard output.
    QVERIFY2(run.err.contains(Utf8(u8"そのファイルはタイプが違います")), run.err);

    const QString missing = dir.filePath("missing.hl");
    run = RunCli({"check", missing});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // A missing file also exits 2, and its path is named in the message.
    QVERIFY2(run.err.contains(missing.toUtf8()), run.err);
}

void TestCliFiles::checkEntryLimit() {
    // A full document is read; one record more is refused, naming the count.
    const QByteArray record = Fixture("entries.hl").left(RecordSize);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString full = dir.filePath("full.hl"), over = dir.filePath("over.hl");
    for (const auto& [path, count] :
         {std::pair{full, RecordCapacity}, {over, RecordCapacity + 1}}) {
        QVERIFY(WriteAll(path, record.repeated(count)));
    }
    ProgramRun run = RunCli({"check", full});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // RecordCapacity is 32000, the count printed here.
    QCOMPARE(run.out, QByteArray("entries: 32000\n"));
    run = RunCli({"check", over});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // The refusal names the count read, 32001, before the message.
    QCOMPARE(run.err, "hueloom-cli check: " + over.toUtf8() + ": 32001 entries: " +
                          Utf8(u8"最大処理数を越えてしまいます。その操作はできません。") + '\n');
}

void TestCliFiles::settings() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Hueloom.ini");
    // Working on a copy keeps the fixture unchanged; the program is given the copy's path.
    QVERIFY(QFile::copy(FixturePath("settings_root.ini"), path));
    ProgramRun run = RunCli({"settings", path});
    QVERIFY(run.finished);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    // Reserved fields are printed as hex strings of their bytes, and the backslashes in the paths
    // are escaped by JSON.
    QCOMPARE(run.out,
             "{\"file\":\"" + path.toUtf8() +
                 "\",\"exists\":true,\"damaged\":false,\"DisplayGamma\":1.8,\"Contrast\":10,"
                 "\"Brightness\":-5,\"ActiveSystem\":3,\"BackgroundColor\":65793,"
                 "\"WhitePoint\":\"443635\",\"SwatchWidthMm\":25,\"SwatchHeightMm\":30,"
                 "\"SpareInteger\":7,\"Reserved35\":\"0102\","
                 "\"Reserved37\":\"1112131415161718191a\",\"Reserved47\":\"aabb\","
                 "\"DefaultFolder\":\"C:\\\\\",\"ReservedAfterFolder\":\"ccdd\","
                 "\"BrowserPath\":\"C:\\\\Program Files\\\\b.exe\",\"HelpFilePath\":\"" +
                 Utf8(u8"D:\\\\ﾍﾙﾌﾟ\\\\help.htm") +
                 "\",\"ReservedA\":\"a1a2a3a4a5a6a7a8\",\"ReservedB\":\"b1b2b3b4b5b6b7b8\","
                 "\"CorrectionMode\":2}\n");

    // No file: the startup defaults, with the file's folder as the program folder.
    const QString absent = dir.filePath("absent/Hueloom.ini");
    run = RunCli({"settings", absent});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    const QByteArray folder = dir.filePath("absent").toUtf8();
    // Without a file, the default folder and the help file's folder are the folder the path names,
    // and BackgroundColor is null.
    QCOMPARE(run.out,
             "{\"file\":\"" + absent.toUtf8() +
                 "\",\"exists\":false,\"damaged\":false,\"DisplayGamma\":2.2,\"Contrast\":0,"
                 "\"Brightness\":0,\"ActiveSystem\":1,\"BackgroundColor\":null,"
                 "\"WhitePoint\":\"000000\",\"SwatchWidthMm\":20,\"SwatchHeightMm\":20,"
                 "\"SpareInteger\":6,\"Reserved35\":\"0000\","
                 "\"Reserved37\":\"00000000000000000000\",\"Reserved47\":\"0000\","
                 "\"DefaultFolder\":\"" +
                 folder +
                 "\",\"ReservedAfterFolder\":\"0000\",\"BrowserPath\":\"/usr/bin/xdg-open\","
                 "\"HelpFilePath\":\"" +
                 folder +
                 "/HueloomHelp.htm\",\"ReservedA\":\"0000000000000000\","
                 "\"ReservedB\":\"0000000000000000\",\"CorrectionMode\":1}\n");
    // Nothing was created by looking.
    QVERIFY(!QFile::exists(absent));
}

void TestCliFiles::settingsDamaged() {
    // A damaged file still exits 0 and reports damaged as true: DisplayGamma 1.8 is read from it,
    // while CorrectionMode shows the default 1 seen for a missing file.
    const ProgramRun run = RunCli({"settings", FixturePath("settings_count_past_end.ini")});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains("\"exists\":true,\"damaged\":true,\"DisplayGamma\":1.8,"), run.out);
    QVERIFY2(run.out.contains("\"CorrectionMode\":1}"), run.out);
}

void TestCliFiles::settingsOutOfRange() {
    // A gamma of 4E-30 and a contrast of -398 in an otherwise sound file.
    QByteArray bytes = Fixture("settings_root.ini");
    const float gamma = 4e-30f, contrast = -398;
    // The first four bytes hold the gamma and the next four the contrast, as floats in the
    // machine's byte order.
    std::memcpy(bytes.data(), &gamma, 4);
    std::memcpy(bytes.data() + 4, &contrast, 4);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Hueloom.ini");
    QVERIFY(WriteAll(path, bytes));
    const ProgramRun run = RunCli({"settings", path});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    // Out-of-range values fall back to the defaults 2.2 and 0 one by one: Brightness keeps the
    // file's -5, and the file is not counted as damaged.
    QVERIFY2(run.out.contains("\"damaged\":false,\"DisplayGamma\":2.2,\"Contrast\":0,"
                              "\"Brightness\":-5,"),
             run.out);
}

QTEST_GUILESS_MAIN(TestCliFiles)
#include "tst_cli_files.moc"
