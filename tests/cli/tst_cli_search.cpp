// hueloom-cli search: the words and modes of the search dialog over a data file.
#include <QTemporaryDir>
#include <QTest>

#include "DataFile.h"
#include "Fixtures.h"
#include "Programs.h"
#include "Records.h"

using namespace hueloom;
using namespace hueloom::test;

namespace {

// Every entry shares the same system and the values "1", "2" and "3", so only the item text tells
// entries apart and decides each search result below.
ColorRecord Named(const QString& item) {
    return Entry(SystemXYZ, "1", "2", "3", item);
}

} // namespace

// Each slot runs hueloom-cli as a separate program through RunCli and checks its standard output,
// standard error and exit code. The data file written once in initTestCase is shared by all slots,
// which only read it.
class TestCliSearch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void search_data();
    void search();
    void json();
    void badUsage_data();
    void badUsage();
    void unreadableFile();
    void tooManyWords();
    void importedItems_data();
    void importedItems();

private:
    // Holds the fixture file, the import inputs and their outputs. QTemporaryDir removes the
    // directory when the test object is destroyed.
    QTemporaryDir dir_;
    QString path_;
};

void TestCliSearch::initTestCase() {
    // Stops the run before anything is written into a directory that could not be created.
    QVERIFY(dir_.isValid());
    path_ = dir_.filePath("fruit.hl");
    // Entry 4 has no item text; entry 5 shows only 赤 (two blanks end it); entry 6 holds
    // a line break.
    const RecordList list = ListOf({Named("赤いりんご"), Named("青い空"), Named("赤と青"),
                                    Named(""), Named("赤  青"), Named("red\ncar")});
    // WriteDataFile reports success through its ok field. Every later slot depends on this file
    // existing.
    QVERIFY(WriteDataFile(path_, list).ok);
}

void TestCliSearch::search_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<int>("exitCode");
    // One argument holding a blank gives two words, and without --and an entry matching either
    // word is listed as "number, tab, item". Entry 4 has no item text and entry 6 holds neither
    // word, so both are absent.
    QTest::newRow("OR") << QStringList{"赤 青"}
                        << Utf8(u8"1\t赤いりんご\n2\t青い空\n3\t赤と青\n5\t赤\n") << 0;
    // Entry 5 stores 青 but is not listed, so the words are matched against the shown text, which
    // ends at the two blanks.
    QTest::newRow("AND") << QStringList{"赤^青", "--and"} << Utf8(u8"3\t赤と青\n") << 0;
    // The option may come before the text, and the full-width ＾ separates words just as ^ does.
    QTest::newRow("option first") << QStringList{"--and", "赤＾青"} << Utf8(u8"3\t赤と青\n") << 0;
    // Full-width capitals find "red", so matching ignores both case and width. The line break in
    // entry 6 is printed as '?' in plain output.
    QTest::newRow("case and width") << QStringList{"ＲＥＤ"} << QByteArray("6\tred?car\n") << 0;
    QTest::newRow("one blank: every item text")
        << QStringList{" "} << Utf8(u8"1\t赤いりんご\n2\t青い空\n3\t赤と青\n5\t赤\n6\tred?car\n")
        << 0;
    // No match gives empty output and exit code 1, and nothing is written to standard error.
    QTest::newRow("none") << QStringList{"緑"} << QByteArray() << 1;
}

void TestCliSearch::search() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    QFETCH(int, exitCode);
    // The data file follows the word "search", and the row's text and options come after it.
    const ProgramRun run = RunCli(QStringList{"search", path_} + args);
    QVERIFY(run.finished);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, exitCode);
}

void TestCliSearch::json() {
    ProgramRun run = RunCli({"search", path_, "青", "--json"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out,
             Utf8(u8"[\n{\"no\":2,\"item\":\"青い空\"},\n{\"no\":3,\"item\":\"赤と青\"}\n]\n"));
    run = RunCli({"search", path_, "car", "--json"});
    // In JSON the line break is escaped as \n rather than replaced by '?' as in plain output.
    QCOMPARE(run.out, QByteArray("[\n{\"no\":6,\"item\":\"red\\ncar\"}\n]\n"));
    run = RunCli({"search", path_, "緑", "--json", "--and"});
    QCOMPARE(run.exitCode, 1);
    // Even with no match, JSON output is an array, printed here as an empty one, and the exit code
    // is 1.
    QCOMPARE(run.out, QByteArray("[\n]\n"));
}

void TestCliSearch::badUsage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no text") << QStringList{"search", "x.hl"};
    QTest::newRow("empty text") << QStringList{"search", "x.hl", ""};
    QTest::newRow("three words") << QStringList{"search", "x.hl", "a", "b"};
    QTest::newRow("unknown option") << QStringList{"search", "x.hl", "a", "--or"};
}

void TestCliSearch::badUsage() {
    QFETCH(QStringList, args);
    // The placeholder is replaced with the real file, because a missing file would also exit with
    // 2 and hide the usage error under test.
    args[1] = path_;
    const ProgramRun run = RunCli(args);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // Passing err as the message prints whatever the tool wrote if the check fails.
    QVERIFY2(!run.err.isEmpty(), run.err);
}

void TestCliSearch::unreadableFile() {
    const QString missing = dir_.filePath("missing.hl");
    const ProgramRun run = RunCli({"search", missing, "赤"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // An unreadable file exits with 2 and the message names the path, so the user can tell which
    // file failed.
    QVERIFY2(run.err.contains(missing.toUtf8()), run.err);
}

void TestCliSearch::tooManyWords() {
    // The message of the dialog on standard error; the first 50 words still search.
    const ProgramRun run = RunCli({"search", path_, "青" + QString(51, u' ') + "x"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, Utf8(u8"hueloom-cli search: 検索項目の50番目以降は無効になります\n"));
    // The listing is the same as in the one-blank row, and the exit code stays 0 despite the
    // warning.
    QCOMPARE(run.out, Utf8(u8"1\t赤いりんご\n2\t青い空\n3\t赤と青\n5\t赤\n6\tred?car\n"));
}

void TestCliSearch::importedItems_data() {
    // Items of 80 and 81 bytes, and one of 81 bytes ending in half-width letters, from every
    // kind of import: each is cut to 79 bytes as a typed item is, so that it is listed and
    // found.
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"gpl", "cgats", "xlsx"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestCliSearch::importedItems() {
    QFETCH(QString, kind);
    // The first item has 80 ASCII bytes and the second 81. The third item's bytes follow the count
    // that the left(40) cut implies: 2 for い plus 2 × 38 for the あ characters plus 3 for "abc" is
    // 81, and the cut keeps 2 + 76 + 1 = 79.
    const QStringList items = {"alpha" + QString(75, u'x'), "beta" + QString(77, u'y'),
                               U(u"い") + U(u"あ").repeated(38) + "abc"};
    QString in = dir_.filePath("items." + kind);
    QStringList import = {"import", in, dir_.filePath("items.hl")};
    if (kind == "gpl") {
        // Joining with "\n4 5 6 " gives the first item the values 1 2 3 and each later item 4 5 6,
        // one palette line per item.
        QVERIFY(WriteAll(in, ("GIMP Palette\n1 2 3 " + items.join("\n4 5 6 ") + '\n').toUtf8()));
    } else if (kind == "cgats") {
        QVERIFY(WriteAll(in, ("CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_NAME RGB_R RGB_G RGB_B\n"
                              "END_DATA_FORMAT\nBEGIN_DATA\n\"" +
                              items.join("\" 1 2 3\n\"") + "\" 1 2 3\nEND_DATA\n")
                                 .toUtf8()));
    } else {
        // A workbook written by export from entries holding the whole texts.
        const QString document = dir_.filePath("long.hl");
        QVERIFY(WriteDataFile(document, ListOf({Named(items[0]), Named(items[1]), Named(items[2])}))
                    .ok);
        const ProgramRun exported = RunCli({"export", document, in});
        QVERIFY2(exported.finished && exported.exitCode == 0, exported.err);
        import += {"--column", "3"};
    }
    const ProgramRun imported = RunCli(import);
    QVERIFY2(imported.finished && imported.exitCode == 0, imported.err);

    const QStringList cut = {items[0].left(79), items[1].left(79), items[2].left(40)};
    const ProgramRun listed = RunCli({"list", dir_.filePath("items.hl"), "--items"});
    // list --items prints each item as "number." followed by the text, so this shows every import
    // was cut to 79 bytes.
    QCOMPARE(QString::fromUtf8(listed.out),
             "1." + cut[0] + "\n2." + cut[1] + "\n3." + cut[2] + "\n");
    // Each of the three words matches one cut item, so all three items are still found after
    // cutting.
    const ProgramRun found = RunCli({"search", dir_.filePath("items.hl"), U(u"alpha beta い")});
    QCOMPARE(found.exitCode, 0);
    QCOMPARE(QString::fromUtf8(found.out),
             "1\t" + cut[0] + "\n2\t" + cut[1] + "\n3\t" + cut[2] + "\n");
}

// No application object is needed, because every check runs the tool as a separate program.
QTEST_APPLESS_MAIN(TestCliSearch)
#include "tst_cli_search.moc"
