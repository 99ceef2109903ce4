// The writer behind every output of hueloom-cli: UTF-8 as QString::toUtf8 gives it, pieces
// handed on in large chunks, a refusing sink, and the JSON strings and CSV fields on it.
#include "Csv.h"
#include "Json.h"
#include "Utf8Writer.h"

#include <QTest>

#include <vector>

using namespace hueloom;

namespace {

// Builds a string from raw UTF-16 units, so rows can hold lone or misordered surrogates that a
// normal literal cannot express.
QString Units(std::initializer_list<char16_t> units) {
    return QString(reinterpret_cast<const QChar*>(units.begin()), qsizetype(units.size()));
}

// Runs write against the writer of a fresh buffer, then returns the buffer's bytes.
template <typename Write> QByteArray Written(Write write) {
    Utf8Buffer buffer;
    write(buffer.writer());
    return buffer.take();
}

} // namespace

class TestOutput : public QObject {
    Q_OBJECT

private slots:
    void utf8AsQt_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QStringLiteral("FF8000 255 128 0");
        QTest::newRow("two and three bytes") << QStringLiteral("é夕焼けｶﾗｰ～");
        QTest::newRow("surrogate pair") << QStringLiteral("a😀b");
        QTest::newRow("lone high at the end") << Units({u'a', 0xD83D});
        QTest::newRow("lone low") << Units({0xDE00, u'b'});
        QTest::newRow("high before a non-low") << Units({0xD83D, u'x', 0xD83D, 0xD83D, 0xDE00});
        // Includes NUL, DEL and a C1 control, which must pass through as raw UTF-8 just as toUtf8
        // encodes them.
        QTest::newRow("nul and controls") << Units({0, 0x1B, 0x7F, 0x85});
        // Longer than the writer encodes at once, with pairs across every slice boundary.
        QString longText;
        // Each pass adds two UTF-16 units, giving 60,000 units with a surrogate pair starting at
        // every 14th unit.
        for (int i = 0; i < 30000; ++i)
            longText += (i % 7 == 0) ? QStringLiteral("😀") : QStringLiteral("色a");
        QTest::newRow("long") << longText;
    }

    void utf8AsQt() {
        QFETCH(QString, text);
        QCOMPARE(Written([&](Utf8Writer& w) { w.put(QStringView(text)); }), text.toUtf8());
        // The same text cut at every slice boundary of the writer, after an odd start.
        QCOMPARE(Written([&](Utf8Writer& w) {
                     // The single byte shifts every later slice by one, so pairs fall on different
                     // boundaries than in the first comparison.
                     w.put('>');
                     w.put(QStringView(text));
                     w.put(QStringView(text));
                 }),
                 '>' + text.toUtf8() + text.toUtf8());
    }

    void piecesAreLarge() {
        std::vector<qsizetype> pieces;
        QByteArray all;
        // The sink records each piece's size and keeps the bytes, so the test checks both content
        // and chunking.
        Utf8Writer writer([&](QByteArrayView piece) {
            pieces.push_back(piece.size());
            all += piece;
            return true;
        });
        QByteArray expected;
        for (int i = 0; i < 100000; ++i) {
            writer.put(QStringView(u"夕焼け,"));
            writer.putInt(i);
            writer.put('\n');
            expected += QStringLiteral("夕焼け,").toUtf8() + QByteArray::number(i) + '\n';
        }
        QVERIFY(writer.flush());
        QCOMPARE(all, expected);
        // Every piece except the last must be at least ChunkSize, which shows the writer gathers
        // small puts before handing them on. More than two pieces means at least two full chunks
        // were sent.
        QVERIFY(pieces.size() > 2);
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
            QVERIFY2(pieces[i] >= Utf8Writer::ChunkSize, qPrintable(QString::number(pieces[i])));
    }

    void refusingSink() {
        int calls = 0;
        Utf8Writer writer([&calls](QByteArrayView) {
            ++calls;
            return false;
        });
        writer.put("first");
        // The small put stays in the buffer, so the sink has not been called and nothing has
        // failed yet.
        QVERIFY(!writer.failed());
        QVERIFY(!writer.flush());
        // The first refusal is remembered: flush returns false and failed() stays true.
        QVERIFY(writer.failed());
        // Nothing more reaches the sink once it has refused.
        writer.put(QByteArray(3 * Utf8Writer::ChunkSize, 'x'));
        writer.put(QString(Utf8Writer::ChunkSize, u'色'));
        QVERIFY(!writer.flush());
        // Puts larger than a chunk still do not reach the sink, so only the first flush called it.
        QCOMPARE(calls, 1);
    }

    void numbers() {
        const QByteArray out = Written([](Utf8Writer& w) {
            w.putInt(-32768);
            w.put(' ');
            PutJsonNumber(w, 61.465446f);
            w.put(' ');
            PutJsonNumber(w, 65793.0);
            w.put(' ');
            PutJsonNumber(w, std::numeric_limits<float>::quiet_NaN());
            w.put(' ');
            PutJsonNumber(w, -std::numeric_limits<double>::infinity());
        });
        // The float prints with its short digits, a whole double prints without a fraction, and
        // NaN and infinity both become null.
        QCOMPARE(out, QByteArray("-32768 61.465446 65793 null null"));
    }

    void jsonString_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("plain") << QStringLiteral("夕焼け ABC")
                               << QStringLiteral("\"夕焼け ABC\"").toUtf8();
        QTest::newRow("quote and backslash") << "a\"b\\c" << QByteArray("\"a\\\"b\\\\c\"");
        QTest::newRow("line ends and tab") << "1\r\n2\t3" << QByteArray("\"1\\r\\n2\\t3\"");
        QTest::newRow("controls") << Units({0, 0x1B, u'[', 0x7F, 0x85, 0x9F, 0xA0})
                                  << QByteArray("\"\\u0000\\u001b[\\u007f\\u0085\\u009f\xC2\xA0\"");
        // A character outside the BMP is written as its escaped surrogate pair.
        QTest::newRow("surrogates") << QStringLiteral("😀") << QByteArray("\"\\ud83d\\ude00\"");
        QTest::newRow("empty") << QString() << QByteArray("\"\"");
    }

    void jsonString() {
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        QCOMPARE(Written([&](Utf8Writer& w) { PutJsonString(w, text); }), json);
    }

    void jsonObject() {
        const QByteArray out = Written([](Utf8Writer& w) {
            JsonObject json(w);
            // The builder calls chain and insert the commas between members. key returns the
            // writer placed for that member's value.
            json.text("item", u"a").integer("n", 3).boolean("ok", false).null("hex");
            PutJsonStringArray(json.key("list"), {"x", "y"});
            // end writes the closing brace after the last member.
            json.number("v", 0.5f).end();
        });
        QCOMPARE(out, QByteArray("{\"item\":\"a\",\"n\":3,\"ok\":false,\"hex\":null,"
                                 "\"list\":[\"x\",\"y\"],\"v\":0.5}"));
    }

    void csvField_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << QByteArray("colour 1") << QByteArray("colour 1");
        QTest::newRow("comma") << QByteArray("a,b") << QByteArray("\"a,b\"");
        QTest::newRow("quotes") << QByteArray("say \"hi\"") << QByteArray("\"say \"\"hi\"\"\"");
        QTest::newRow("line end") << QByteArray("a\r\nb") << QByteArray("\"a\r\nb\"");
        QTest::newRow("carriage return") << QByteArray("a\rb") << QByteArray("\"a\rb\"");
        QTest::newRow("japanese, comma")
            << QStringLiteral("夕焼け,空").toUtf8() << QStringLiteral("\"夕焼け,空\"").toUtf8();
        // Bytes that are no UTF-8 come out as the texts read from them: U+FFFD.
        QTest::newRow("undecodable") << QByteArray("a\xFF,b") << QByteArray("\"a\xEF\xBF\xBD,b\"");
        // A byte-order mark at the start is dropped, and a field with nothing to quote stays bare.
        QTest::newRow("byte-order mark first") << QByteArray("\xEF\xBB\xBFx") << QByteArray("x");
    }

    void csvField() {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, field);
        // The byte and text overloads must give the same field, so input read from UTF-8 and input
        // typed as text are written alike.
        QCOMPARE(Written([&](Utf8Writer& w) { PutCsvField(w, QByteArrayView(utf8)); }), field);
        const QString text = QString::fromUtf8(utf8);
        QCOMPARE(Written([&](Utf8Writer& w) { PutCsvField(w, QStringView(text)); }), field);
    }
};

// Only bytes are written here, so no GUI is started.
QTEST_GUILESS_MAIN(TestOutput)
#include "tst_output.moc"
