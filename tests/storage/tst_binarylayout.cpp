// The reader and writer of fixed binary layouts that the data and settings files share:
// little-endian fields in order, short data read as zeros, no length trusted.
#include "BinaryLayout.h"

#include <QTest>

using namespace hueloom;

class TestBinaryLayout : public QObject {
    Q_OBJECT

private slots:
    void roundTrip() {
        QByteArray bytes(40, '\x7f');
        LayoutWriter out(bytes.data(), 32);
        out.number(std::int16_t(-2));
        out.number(1.5f);
        out.number(0.25);
        out.raw("AB", 3);
        FixedText<4> text(QStringLiteral("髙x"));
        out.fixedText(text);
        out.countedText("xyz");
        QVERIFY(out.ok());
        // Little-endian, texts in code page 932, zeros after a short raw field.
        QCOMPARE(bytes.left(2).toHex(), QByteArray("feff"));
        QCOMPARE(bytes.mid(2, 4).toHex(), QByteArray("0000c03f"));
        QCOMPARE(bytes.mid(14, 3), QByteArray("AB\0", 3));
        QCOMPARE(bytes.mid(17, 4).toHex(), QByteArray("fbfc7820"));
        QCOMPARE(bytes.mid(21, 5), QByteArray("\x03\0xyz", 5));
        QCOMPARE(bytes.mid(26).count('\x7f'), 14); // nothing written past the fields

        LayoutReader in(bytes.constData(), bytes.size(), 32);
        QCOMPARE(in.number<std::int16_t>(), std::int16_t(-2));
        QCOMPARE(in.number<float>(), 1.5f);
        QCOMPARE(in.number<double>(), 0.25);
        QCOMPARE(in.raw(3), QByteArray("AB\0", 3));
        FixedText<4> back;
        in.fixedText(back);
        QCOMPARE(back.str(), QStringLiteral("髙x  "));
        QCOMPARE(in.countedText(), QStringLiteral("xyz"));
        QVERIFY(!in.damaged());
    }

    void shortDataReadsZeros() {
        const QByteArray bytes("\x05\x00\x41", 3);
        LayoutReader in(bytes.constData(), bytes.size(), 11);
        QCOMPARE(in.number<std::int16_t>(), std::int16_t(5));
        FixedText<3> text;
        in.fixedText(text);
        QCOMPARE(text.str(), QStringLiteral("A") + QChar(0) + QChar(0));
        QCOMPARE(in.countedText(), QString()); // a count of 0 read from missing bytes
        QCOMPARE(in.number<float>(), 0.0f);
        QVERIFY(!in.damaged());
    }

    void damage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("recordSize");
        QTest::newRow("count past the data") << QByteArray("\x04\0ab", 4) << 10;
        QTest::newRow("count past the record") << QByteArray("\x09\0abcdefghij", 12) << 10;
        QTest::newRow("field past the record") << QByteArray("\0\0", 2) << 1;
    }

    void damage() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, recordSize);
        LayoutReader in(bytes.constData(), bytes.size(), recordSize);
        QCOMPARE(in.countedText(), QString());
        QVERIFY(in.damaged());
        // Every later field reads as zeros, whatever the bytes hold.
        QCOMPARE(in.raw(2), QByteArray(2, '\0'));
        QCOMPARE(in.number<std::int16_t>(), std::int16_t(0));
    }

    void writerRefusesWhatDoesNotFit() {
        QByteArray bytes(8, '\x7f');
        LayoutWriter out(bytes.data(), 6);
        out.number(1.0f);
        QVERIFY(out.ok());
        out.countedText("ab"); // 4 bytes into the 2 that are left
        QVERIFY(!out.ok());
        out.number(std::int16_t(1));
        QVERIFY(!out.ok());
        QCOMPARE(bytes.mid(4), QByteArray(4, '\x7f'));
    }
};

QTEST_APPLESS_MAIN(TestBinaryLayout)
#include "tst_binarylayout.moc"
