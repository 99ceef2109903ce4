// Drives the hueloom-cli binary as a user's shell would and checks its exact bytes.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "DisplayCases.h"
#include "Fixtures.h"
#include "GamutCases.h"
#include "Programs.h"

using namespace hueloom::test;

namespace {

// The message the binary gives for an entry whose values it refuses: on standard error in plain
// output (followed by a line end), inside the JSON messages, and in the error column of a CSV row,
// where it can follow a more specific message after " / ".
const QByteArray invalidEntry = Utf8(u8"値が誤っています。確認してください。");

// Header, a quoted item with a comma and a doubled quote, CR LF and LF line ends,
// a full-width type, two bad rows between good ones, and full-width Munsell values.
const QByteArray csvInput = Utf8(u8"item,type,v1,v2,v3\r\n"
                                 u8"\"Brick, \"\"red\"\"\",RGB,255,128,0\r\n"
                                 u8"white,ＸＹＺ,95.0444,100,108.9814\n"
                                 u8"bad hue,HVC,5X,4,14\n"
                                 u8"flat,XYZ,50,-5,10\r\n"
                                 u8"grey,3,50,0,0\r\n"
                                 u8"red,4,５Ｒ,４,１４\n");

// The last column says whether the colour lies inside the display's gamut (the white's
// blue is 1.00091 after the gamma: it still rounds to 255, inside); a row that shows no
// colour leaves it empty.
const QByteArray csvOutput =
    Utf8(u8"item,type,v1,v2,v3,hex,r,g,b,error,in_gamut\r\n"
         u8"\"Brick, \"\"red\"\"\",RGB,255,128,0,FF8000,255,128,0,,1\r\n"
         u8"white,ＸＹＺ,95.0444,100,108.9814,FFFFFF,255,255,255,,1\r\n"
         u8"bad hue,HVC,5X,4,14,,,,,色相が不正です / "
         u8"値が誤っています。確認してください。,\r\n"
         u8"flat,XYZ,50,-5,10,,,,,値が誤っています。確認してください。,\r\n"
         u8"grey,3,50,0,0,767676,118,118,118,,1\r\n"
         u8"red,4,5R,4,14,BE0032,190,0,50,,0\r\n");

// Put in the output file before each failing run, so the tests can check that a refused or failed
// batch leaves the earlier file byte for byte as it was.
const QByteArray oldOutput = "old output\r\n";

} // namespace

// Each slot starts the binary as a separate process and compares raw bytes, so line ends, spaces
// and field order in the expected values all matter.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    // Each row holds the words that follow "convert", the exact standard output and standard
    // error, and the exit code: 0 when a colour is shown as "HEX R G B", 1 when the entry is
    // refused.
    void plainOutput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<int>("exitCode");

        // The hex is the three channels in base 16: 255 is FF, 128 is 80 and 0 is 00, giving
        // FF8000.
        QTest::newRow("rgb") << QStringList{"RGB", "255", "128", "0"}
                             << QByteArray("FF8000 255 128 0\n") << QByteArray() << 0;
        // RGB is shown as typed: gamma and corrections do not touch it.
        QTest::newRow("rgb by code, corrections ignored")
            << QStringList{"--gamma", "1.8", "--contrast", "50",  "--brightness",
                           "-50",     "5",   "255",        "128", "0"}
            << QByteArray("FF8000 255 128 0\n") << QByteArray() << 0;
        // The expected result is FFFFFF: each channel reaches its top.
        QTest::newRow("xyz white") << QStringList{"XYZ", "95.0444", "100", "108.9814"}
                                   << QByteArray("FFFFFF 255 255 255\n") << QByteArray() << 0;
        // With no brightness option this grey would not be B6B6B6; the option alone moves all
        // three channels to 182.
        QTest::newRow("lab brightness")
            << QStringList{"--brightness", "50", "L*a*b*", "50", "0", "0"}
            << QByteArray("B6B6B6 182 182 182\n") << QByteArray() << 0;
        // A negative value is a value, not an option.
        QTest::newRow("lab negative a*") << QStringList{"Lab", "0", "-20", "35"}
                                         << QByteArray("130000 19 0 0\n") << QByteArray() << 0;
        // Full-width digits and letter are read as "5R 4 14" and give the same BE0032 as the red
        // row of the CSV batch.
        QTest::newRow("munsell full-width")
            << QStringList{"Munsell", QStringLiteral("５Ｒ"), QStringLiteral("４"),
                           QStringLiteral("１４")}
            << QByteArray("BE0032 190 0 50\n") << QByteArray() << 0;
        // A refused entry writes nothing to standard output and exits with 1, not the 2 of a usage
        // error.
        QTest::newRow("invalid xyz")
            << QStringList{"XYZ", "50", "-5", "10"} << QByteArray() << invalidEntry + '\n'
            << 1;
        // The display request refuses a gamma of 0 or below, as the window does.
        const QByteArray gammaRefused = Utf8(u8"γ値が不正です。正の値を指定してください。\n");
        // Both a zero and a negative gamma get the same message and exit 1, so the refusal comes
        // from the display request, not from option parsing.
        QTest::newRow("gamma 0") << QStringList{"--gamma", "0", "XYZ", "1", "2", "3"}
                                 << QByteArray() << gammaRefused << 1;
        QTest::newRow("gamma negative") << QStringList{"--gamma", "-2.2", "XYZ", "1", "2", "3"}
                                        << QByteArray() << gammaRefused << 1;
        // Options still apply when they come after the values: the same Lab entry gives 0A (10)
        // here against 13 (19) with the default gamma in "lab negative a*".
        QTest::newRow("options after the values")
            << QStringList{"Lab", "0", "-20", "35", "--gamma", "1.8"}
            << QByteArray("0A0000 10 0 0\n") << QByteArray() << 0;
        // "--gamma=1.8" must act exactly like "--gamma 1.8", so the result is the same 0A0000.
        QTest::newRow("option with its value joined")
            << QStringList{"--gamma=1.8", "Lab", "0", "-20", "35"} << QByteArray("0A0000 10 0 0\n")
            << QByteArray() << 0;
        // After "--" every word is read as a value; the result matches the default-gamma row,
        // 130000, so nothing after it was read as an option.
        QTest::newRow("values after --") << QStringList{"--", "Lab", "0", "-20", "35"}
                                         << QByteArray("130000 19 0 0\n") << QByteArray() << 0;
    }

    // Every row runs as "hueloom-cli convert …"; a run that does not exit normally within the time
    // limit fails here before any bytes are compared.
    void plainOutput() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        QFETCH(int, exitCode);
        const ProgramRun run = RunCli(QStringList{"convert"} + args);
        QVERIFY(run.finished);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
        QCOMPARE(run.exitCode, exitCode);
    }

    // Each row's output is one JSON line with its keys in a fixed order. A refused entry sets
    // values, hex, rgb, inGamut and clipped to null and exits with 1.
    void json_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<int>("exitCode");

        // In clipped, 255 gives 1 and 0 gives 0, while 128 gives 0.2195…, not 128/255 = 0.502, so
        // clipped is not the plain channel ratio.
        QTest::newRow("rgb") << QStringList{"RGB", "255", "128", "0"}
                             << QByteArray("{\"valid\":true,\"messages\":[],"
                                           "\"texts\":[\"255\",\"128\",\"0\"],"
                                           "\"values\":[255,128,0],\"hex\":\"FF8000\","
                                           "\"rgb\":[255,128,0],\"inGamut\":true,"
                                           "\"clipped\":[1,0.2195197180748679,0]}\n")
                             << 0;
        // The check rewrites the texts; values are the shortest round-trip floats.
        QTest::newRow("munsell rewritten")
            << QStringList{"HVC", QStringLiteral("５.００ Ｒ"), QStringLiteral("４"), "14"}
            << QByteArray("{\"valid\":true,\"messages\":[],"
                          "\"texts\":[\"5R\",\"4\",\"14\"],"
                          "\"values\":[40,61.465446,32.231365],\"hex\":\"BE0032\","
                          "\"rgb\":[190,0,50],\"inGamut\":false,"
                          "\"clipped\":[0.5250317654102423,-0.0019773419875403356,0.027828025]}\n")
            << 0;
        // A bad hue yields two messages in this order: the specific one first, then the general
        // refusal.
        QTest::newRow("munsell bad hue")
            << QStringList{"HVC", "5X", "4", "14"}
            << Utf8(u8"{\"valid\":false,"
                    u8"\"messages\":[\"色相が不正です\",\"値が誤っています。確認してください。\"],"
                    u8"\"texts\":[\"5X\",\"4\",\"14\"],"
                    u8"\"values\":null,\"hex\":null,\"rgb\":null,\"inGamut\":null,\"clipped\":null}"
                    u8"\n")
            << 1;
        // Texts left as typed must still make valid JSON.
        QTest::newRow("escaped texts")
            << QStringList{"XYZ", "1\"2", "3\\4", "5\t6"}
            << Utf8(u8"{\"valid\":false,"
                    u8"\"messages\":[\"値が誤っています。確認してください。\"],"
                    u8"\"texts\":[\"1\\\"2\",\"3\\\\4\",\"5\\t6\"],"
                    u8"\"values\":null,\"hex\":null,\"rgb\":null,\"inGamut\":null,\"clipped\":null}"
                    u8"\n")
            << 1;
    }

    // Unlike the plain form, JSON output leaves standard error empty even for a refused entry: the
    // messages travel inside the JSON object.
    void json() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, out);
        QFETCH(int, exitCode);
        const ProgramRun run = RunCli(QStringList{"convert", "--json"} + args);
        QVERIFY(run.finished);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, exitCode);
    }

    // The shared table of display requests: the same messages, colour and texts as the
    // engine and the window, in plain and in JSON output.
    void displayCases_data() { hueloom::AddDisplayCaseRows(); }

    // Each shared case runs twice, plain and JSON. The system is passed as its number, and the
    // options come before the system word.
    void displayCases() {
        QFETCH(hueloom::DisplayCase, c);
        const QStringList args = {
            "convert",  "--gamma", QString::number(c.gamma), QString::number(c.system), c.typed[0],
            c.typed[1], c.typed[2]};
        // Whether the case shows a colour decides the expected exit code in both runs: 0 when
        // shown, 1 otherwise.
        const bool shown = !c.hex.isEmpty();

        const ProgramRun plain = RunCli(args);
        QVERIFY(plain.finished);
        QCOMPARE(plain.exitCode, shown ? 0 : 1);
        // SkipEmptyParts drops the empty piece after the final line end, so the list holds only
        // the message lines.
        const QStringList lines = QString::fromUtf8(plain.err).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, c.messages);
        // The hex is the first space-separated word of standard output. When nothing is shown,
        // both sides are empty.
        QCOMPARE(plain.out.split(' ').front().trimmed(), c.hex.toLatin1());

        // "--json" goes right after "convert", ahead of the other options, so the same words are
        // tested in both forms.
        const ProgramRun json = RunCli(QStringList{args[0], "--json"} + args.mid(1));
        QVERIFY(json.finished);
        QCOMPARE(json.exitCode, shown ? 0 : 1);
        const QJsonObject o = QJsonDocument::fromJson(json.out).object();
        QStringList messages;
        for (const QJsonValue& m : o.value("messages").toArray())
            messages.append(m.toString());
        QCOMPARE(messages, c.messages);
        QCOMPARE(o.value("hex").toString(), c.hex);
        // A case whose gamma is refused still reports its values as valid; only the other outcomes
        // that show no colour report false.
        QCOMPARE(o.value("valid").toBool(), c.outcome == hueloom::DisplayOutcome::Shown ||
                                                c.outcome == hueloom::DisplayOutcome::GammaRefused);
        // c.after holds the texts as the check leaves them, which can differ from what was typed
        // (as in "munsell rewritten").
        const QJsonArray texts = o.value("texts").toArray();
        QCOMPARE(
            (hueloom::ValueTexts{texts[0].toString(), texts[1].toString(), texts[2].toString()}),
            c.after);
    }

    // Inside or outside the display's gamut, in the JSON keys and the CSV column.
    void gamut_data() { hueloom::AddGamutCaseRows(); }

    // Every gamut case is expected to exit 0, so each must show a colour. The JSON keys and the
    // CSV column must agree with c.inGamut.
    void gamut() {
        QFETCH(hueloom::GamutCase, c);
        const QString system = QString::number(c.system);
        const ProgramRun json =
            RunCli({"convert", "--json", system, c.typed[0], c.typed[1], c.typed[2]});
        QVERIFY(json.finished);
        QCOMPARE(json.exitCode, 0);
        const QJsonObject o = QJsonDocument::fromJson(json.out).object();
        // isBool rules out a null or missing key, which toBool would otherwise quietly read as
        // false.
        QVERIFY2(o.value("inGamut").isBool(), json.out);
        QCOMPARE(o.value("inGamut").toBool(), c.inGamut);
        const QJsonArray clipped = o.value("clipped").toArray();
        QCOMPARE(clipped.size(), 3);
        // The clipped channels are compared with c.linear through SameChannels rather than exact
        // equality. On failure the whole JSON line is printed.
        QVERIFY2(
            hueloom::SameChannels(
                {clipped[0].toDouble(), clipped[1].toDouble(), clipped[2].toDouble()}, c.linear),
            json.out);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString in = dir.filePath("in.csv");
        // The file holds a single data row and no header. The output must be a header, that row
        // and the empty piece after the final line end: three pieces.
        QVERIFY(WriteAll(in, "c," + system.toUtf8() + ',' + c.typed[0].toUtf8() + ',' +
                                 c.typed[1].toUtf8() + ',' + c.typed[2].toUtf8() + '\n'));
        const ProgramRun csv = RunCli({"convert", "--csv", in});
        QVERIFY(csv.finished);
        QCOMPARE(csv.exitCode, 0);
        const QList<QByteArray> lines = csv.out.split('\n');
        QCOMPARE(lines.size(), 3);
        // Output rows end in CR LF and the split is on LF only, so the last field keeps its "\r".
        QCOMPARE(lines[1].split(',').last(), QByteArray(c.inGamut ? "1\r" : "0\r"));
    }

    // Each row gives the words after "convert" and the problem text that the one-line usage error
    // must contain.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("problem");

        QTest::newRow("unknown system")
            << QStringList{"CMYK", "1", "2", "3"} << "unknown colour system \"CMYK\"";
        QTest::newRow("missing value")
            << QStringList{"XYZ", "1", "2"} << "expected SYSTEM V1 V2 V3";
        // "--gamma" is the last word, so it has no value after it.
        QTest::newRow("option without value")
            << QStringList{"XYZ", "1", "2", "3", "--gamma"} << "--gamma needs a value";
        QTest::newRow("gamma not a number") << QStringList{"--gamma", "x", "XYZ", "1", "2", "3"}
                                            << "--gamma takes a number, not \"x\"";
        QTest::newRow("contrast 150") << QStringList{"--contrast", "150", "XYZ", "1", "2", "3"}
                                      << "--contrast takes a number from -99 to 99, not \"150\"";
        QTest::newRow("brightness 51") << QStringList{"--brightness", "51", "XYZ", "1", "2", "3"}
                                       << "--brightness takes a number from -50 to 50, not \"51\"";
        QTest::newRow("hue not a number") << QStringList{"--hue", "x", "XYZ", "1", "2", "3"}
                                          << "--hue takes a number from -10 to 10, not \"x\"";
        // "--csv" takes no SYSTEM or values, so any word after its file is refused.
        QTest::newRow("csv with values") << QStringList{"--csv", "in.csv", "XYZ", "1", "2", "3"}
                                         << "--csv takes no SYSTEM, values or --json";
        QTest::newRow("unknown option")
            << QStringList{"--colour", "red", "XYZ", "1", "2", "3"} << "unknown option --colour";
        // Switches such as "--json" refuse a value joined with "=", unlike "--gamma=1.8", which is
        // accepted.
        QTest::newRow("switch with a value")
            << QStringList{"--json=yes", "XYZ", "1", "2", "3"} << "--json takes no value";
        QTest::newRow("output without csv")
            << QStringList{"-o", "out.csv", "XYZ", "1", "2", "3"} << "-o goes with --csv";
    }

    // Usage errors exit with 2 and print nothing on standard output, which keeps them apart from
    // the exit 1 of a refused entry.
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, problem);
        const ProgramRun run = RunCli(QStringList{"convert"} + args);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        // One line, naming the command and the problem.
        QCOMPARE(run.err, "hueloom-cli convert: " + problem.toUtf8() +
                              " (see hueloom-cli convert --help)\n");
    }

    // HUELOOM_VERSION is a string literal, so it joins the literals around it at compile time and
    // the expected line is fixed when the test is built.
    void version() {
        const ProgramRun run = RunCli({"--version"});
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("hueloom-cli " HUELOOM_VERSION "\n"));
        QCOMPARE(run.err, QByteArray());
    }

    // These slots are declared here and defined after the class.
    void help();
    void withoutCommand_data();
    void withoutCommand();
    void standardOutputFails_data();
    void standardOutputFails();

    void csvAcrossReadChunks();
    void csvRefused_data();
    void csvRefused();
    void csvFileErrors_data();
    void csvFileErrors();

    // The input is written through QFile without any conversion, so its mix of CR LF and LF line
    // ends reaches the binary unchanged.
    void csv() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString in = dir.filePath(QStringLiteral("in.csv"));
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(csvInput), csvInput.size());
        file.close();

        // Bad rows are reported in their own row and the batch goes on.
        ProgramRun run = RunCli({"convert", "--csv", in});
        // The run exits with 1 because some rows are bad, yet standard error stays empty: each
        // row's problem goes into its own error column.
        QVERIFY(run.finished);
        QCOMPARE(run.out, csvOutput);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 1);

        // With -o, standard output stays empty and the file must hold exactly the bytes printed in
        // the run above.
        const QString outPath = dir.filePath(QStringLiteral("out.csv"));
        run = RunCli({"convert", "--csv", in, "-o", outPath});
        QVERIFY(run.finished);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 1);
        QFile written(outPath);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), csvOutput);
    }
};

// There are 20000 rows whose line ends alternate, and every row opens with a quoted item over two
// lines. The output must keep each item as written and end every row in CR LF.
void TestCli::csvAcrossReadChunks() {
    // Enough rows, each with a quoted item holding a doubled quote and a line break, for
    // the rows, quotes and line ends to fall across every kind of boundary of the reading.
    QByteArray input = "item,type,v1,v2,v3\n";
    QByteArray expected = "item,type,v1,v2,v3,hex,r,g,b,error,in_gamut\r\n";
    for (int i = 0; i < 20000; ++i) {
        // Each channel is i % 256, so it stays in 0..255. For example, i = 300 gives n = 44 and
        // hex 2C, so the row's hex is 2C2C2C.
        const QByteArray n = QByteArray::number(i % 256);
        // The item holds a doubled quote and a CR LF inside the quotes, and must come out byte for
        // byte as it went in.
        const QByteArray item = "\"no. \"\"" + QByteArray::number(i) + "\"\"\r\nnext\"";
        const QByteArray hex = QByteArray::number(i % 256, 16).toUpper().rightJustified(2, '0');
        // Odd rows end in CR LF and even rows in LF, while the expected output always uses CR LF.
        input += item + ",RGB," + n + ',' + n + ',' + n + (i % 2 ? "\r\n" : "\n");
        expected += item + ",RGB," + n + ',' + n + ',' + n + ',' + hex + hex + hex + ',' + n + ',' +
                    n + ',' + n + ",,1\r\n";
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath("in.csv"), out = dir.filePath("out.csv");
    QVERIFY(WriteAll(in, input));
    ProgramRun run = RunCli({"convert", "--csv", in});
    QVERIFY(run.finished);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out == expected);
    // The same input written with -o must give a file identical to the standard output above.
    run = RunCli({"convert", "--csv", in, "-o", out});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(ReadAll(out) == expected);
}

// Each row gives a malformed input and the message that must follow the input file's path in the
// one-line error.
void TestCli::csvRefused_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("message"); // after "hueloom-cli convert: IN.csv: "
    // Line numbers count physical lines in the file, including lines inside quoted fields.
    const QByteArray unclosed = ": a quoted field opened on this line has no closing quote";
    QTest::newRow("quote opens a row") << QByteArray("item,type,v1,v2,v3\r\n"
                                                     "good,RGB,1,2,3\r\n"
                                                     "\"open,RGB,1,2,3\r\n"
                                                     "next,RGB,4,5,6\r\n"
                                                     "last,RGB,7,8,9\r\n")
                                       << "line 3" + unclosed;
    QTest::newRow("quote in the last field")
        << QByteArray("a,RGB,1,2,\"3\nb,RGB,1,2,3\n") << "line 1" + unclosed;
    // Lines inside a closed quoted field count.
    QTest::newRow("after a field over two lines")
        << QByteArray("\"two\r\nlines\",RGB,1,2,3\nx,RGB,1,\"\"\"2,3\ny,RGB,1,2,3\n")
        << "line 3" + unclosed;
    // Whatever follows the quote, however much, is not kept.
    QByteArray rest;
    // Each row is about 22 to 24 bytes, so 100000 rows give over 2 MB of data after the open
    // quote.
    for (int i = 0; i < 100000; ++i)
        rest += "colour " + QByteArray::number(i) + ",RGB,1,2,3\r\n";
    QTest::newRow("quote before 2 MB of rows") << "a,RGB,1,2,3\n\"b" + rest << "line 2" + unclosed;
    QTest::newRow("row longer than 1 MiB")
        << "a,RGB,1,2,3\n\nb" + QByteArray(1 << 20, 'x') + ",RGB,1,2,3\nc,RGB,1,2,3\n"
        << QByteArray("line 3: the row is longer than 1048576 bytes");
    // 2 << 20 is 2097152 commas on one line: a row of empty fields is held to the same byte limit.
    QTest::newRow("row of 2 MB of empty fields")
        << "a,RGB,1,2,3\n" + QByteArray(2 << 20, ',') + "\nc,RGB,1,2,3\n"
        << QByteArray("line 2: the row is longer than 1048576 bytes");
}

// A refused file must leave the old output as it was and add no other file to the folder. Only the
// two names may remain.
void TestCli::csvRefused() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath("in.csv"), out = dir.filePath("out.csv");
    QVERIFY(WriteAll(in, input));
    QVERIFY(WriteAll(out, oldOutput));
    const QByteArray error = "hueloom-cli convert: " + in.toUtf8() + ": " + message + '\n';
    ProgramRun run = RunCli({"convert", "--csv", in, "-o", out});
    QVERIFY(run.finished);
    QCOMPARE(run.err, error);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(ReadAll(out), oldOutput);
    QCOMPARE(FilesIn(dir.path()), (QStringList{"in.csv", "out.csv"}));
    // On standard output the rows before it may have gone out; the error is the same.
    run = RunCli({"convert", "--csv", in});
    QVERIFY(run.finished);
    QCOMPARE(run.err, error);
    QCOMPARE(run.exitCode, 2);
}

// Each row names the input and output relative to the temporary folder, a file size limit for the
// child (-1 for none), the file the error must name, and the end of the message.
void TestCli::csvFileErrors_data() {
    QTest::addColumn<QString>("in");  // relative to the folder
    QTest::addColumn<QString>("out"); // relative to the folder; empty: standard output
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<QString>("file"); // the file the error names
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("input missing")
        << "missing.csv"
        << "out.csv" << qint64(-1) << "missing.csv" << QByteArray("No such file or directory");
    // An empty reason puts no text before the final line end, so only the file named and the
    // single line are checked.
    QTest::newRow("output folder missing")
        << "in.csv"
        << "missing/out.csv" << qint64(-1) << "missing/out.csv" << QByteArray();
    // A full disk, as a file size limit: the output file stays as it was.
    QTest::newRow("nothing fits") << "in.csv"
                                  << "out.csv" << qint64(0) << "out.csv"
                                  << QByteArray("cannot write: the file size limit was reached");
    // A limit of 100 bytes lets part of the output be written before the limit is reached. Even
    // so, out.csv must still hold the old output afterwards.
    QTest::newRow("part fits") << "in.csv"
                               << "out.csv" << qint64(100) << "out.csv"
                               << QByteArray("cannot write: the file size limit was reached");
}

// The error must name the file, end with the reason, and be exactly one line.
void TestCli::csvFileErrors() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(qint64, sizeLimit);
    QFETCH(QString, file);
    QFETCH(QByteArray, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteAll(dir.filePath("in.csv"), csvInput));
    // out.csv is written even for rows whose output lies elsewhere, so every case also checks that
    // this file is left untouched.
    QVERIFY(WriteAll(dir.filePath("out.csv"), oldOutput));
    const ProgramRun run =
        RunCli({"convert", "--csv", dir.filePath(in), "-o", dir.filePath(out)}, sizeLimit);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    const QByteArray prefix = "hueloom-cli convert: " + dir.filePath(file).toUtf8() + ": ";
    QVERIFY2(run.err.startsWith(prefix) && run.err.endsWith(reason + '\n') &&
                 run.err.count('\n') == 1,
             run.err.constData());
    QCOMPARE(ReadAll(dir.filePath("out.csv")), oldOutput);
    QCOMPARE(FilesIn(dir.path()), (QStringList{"in.csv", "out.csv"}));
}

// The command names come from the lines indented by two spaces after "commands:\n". That header is
// 10 bytes, so the search skips 10 bytes past its start.
void TestCli::help() {
    // The program's help lists every command; each command has its own, with its options.
    ProgramRun run = RunCli({"--help"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith("usage: hueloom-cli COMMAND ...\n"), run.out);
    QVERIFY2(run.out.contains("hueloom-cli --version\n"), run.out);
    const QByteArray list = run.out.mid(run.out.indexOf("commands:\n") + 10);
    QStringList commands;
    for (const QByteArray& line : list.split('\n')) {
        if (line.startsWith("  "))
            commands.append(QString::fromUtf8(line.trimmed().split(' ').front()));
    }
    // Both the list of commands and their order are fixed.
    QCOMPARE(commands, (QStringList{"convert", "list", "check", "settings", "search", "print",
                                    "import", "export", "delta-e", "plot"}));
    for (const QString& command : commands) {
        // --help or -h anywhere among the words, whatever else they say.
        for (const QStringList& words :
             {QStringList{"--help"}, QStringList{"x.hl", "--bad", "-h"}}) {
            run = RunCli(QStringList{command} + words);
            QVERIFY(run.finished);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.err, QByteArray());
            QVERIFY2(run.out.startsWith("usage: hueloom-cli " + command.toUtf8() + ' '), run.out);
            QVERIFY2(run.out.contains("\noptions:\n") && run.out.contains("  -h, --help "),
                     run.out);
        }
    }
    // This help must list -o with its OUT.csv value.
    run = RunCli({"convert", "--help"});
    QVERIFY2(run.out.contains("\n  -o, --output OUT.csv  write the converted rows"), run.out);
}

// "before" is the error line printed ahead of the usage; it is empty when no words are given at
// all.
void TestCli::withoutCommand_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("before"); // the line before the usage
    QTest::newRow("nothing") << QStringList{} << QByteArray();
    QTest::newRow("unknown command")
        << QStringList{"mix", "a", "b"} << QByteArray("hueloom-cli: unknown command mix\n");
}

// With no command or an unknown one, the full text of "--help" goes to standard error instead of
// standard output, after the "before" line, with exit 2.
void TestCli::withoutCommand() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, before);
    const ProgramRun run = RunCli(args);
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, before + RunCli({"--help"}).out);
}

// Each row gives the words and the one-line error expected when every write to standard output
// fails. The prefix names the command, or only "hueloom-cli" for --version.
void TestCli::standardOutputFails_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("error");
    QTest::newRow("list") << QStringList{"list", FixturePath("entries.hl")}
                          << QByteArray("hueloom-cli list: standard output: the disk is full\n");
    QTest::newRow("convert") << QStringList{"convert", "RGB", "1", "2", "3"}
                             << QByteArray("hueloom-cli convert: standard output: the disk is "
                                           "full\n");
    // The batch stops at the first piece that cannot be written.
    QTest::newRow("csv batch") << QStringList{"convert", "--csv", "IN.csv"}
                               << QByteArray("hueloom-cli convert: standard output: the disk is "
                                             "full\n");
    // The version line has no command, so the prefix has no command name.
    QTest::newRow("version") << QStringList{"--version"}
                             << QByteArray("hueloom-cli: standard output: the disk is full\n");
}

// Standard output goes to /dev/full, where each write fails as on a full disk. Systems without it
// skip the test.
void TestCli::standardOutputFails() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, error);
    if (!QFile::exists("/dev/full"))
        QSKIP("no /dev/full");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath("in.csv");
    // 10000 rows give the batch plenty of output to write. "IN.csv" in the words is then replaced
    // with this file's path.
    QByteArray rows;
    for (int i = 0; i < 10000; ++i)
        rows += "colour " + QByteArray::number(i) + ",RGB,1,2,3\n";
    QVERIFY(WriteAll(in, rows));
    args.replaceInStrings("IN.csv", in);
    // -1 sets no file size limit; only standard output is redirected.
    const ProgramRun run = RunCli(args, -1, "/dev/full");
    QVERIFY(run.finished);
    QCOMPARE(run.err, error);
    QCOMPARE(run.exitCode, 2);
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
