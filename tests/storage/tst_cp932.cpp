// Code page 932 texts and fixed-width fields, against byte values of the Windows code page.
#include "Cp932.h"
#include "TextFunctions.h"

#include <QRandomGenerator>
#include <QTest>

#include "Fixtures.h"

using namespace hueloom;
using namespace hueloom::test;

namespace {

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

} // namespace

class TestCp932 : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void encodeOnly_data();
    void encodeOnly();
    void decodeOnly_data();
    void decodeOnly();
    void encodeField_data();
    void encodeField();
    void decodeField_data();
    void decodeField();
    void singleBytesAgreeWithEngine();
    void fieldEqualsAgreesWithDecode();
    void prefixLength_data();
    void prefixLength();
};

void TestCp932::roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ASCII") << "ABC xyz 0.5" << QByteArray("ABC xyz 0.5");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("Japanese") << "夕焼けの空" << Hex("975b8fc482af82cc8bf3");
    QTest::newRow("half-width katakana") << "ｶﾗｰ" << Hex("b6d7b0");
    QTest::newRow("roman numeral two") << "Ⅱ" << Hex("8755");
    QTest::newRow("circled one") << "①" << Hex("8740");
    // The IBM extension, as the Windows code page writes it (not the NEC-selected EE E0).
    QTest::newRow("ladder-shaped taka") << "髙" << Hex("fbfc");
    QTest::newRow("full-width tilde") << "～" << Hex("8160");
    QTest::newRow("mixed") << "ｶﾗｰ見本 Ⅱ①髙～" << Hex("b6d7b08ca9967b2087558740fbfc8160");
    QTest::newRow("backslash path") << "C:\\色" << Hex("433a5c9046");
    QTest::newRow("code 0") << QString(2, QChar(0)) << Hex("0000");
}

void TestCp932::roundTrip() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeCp932(text), bytes);
    QCOMPARE(DecodeCp932(bytes), text);
}

void TestCp932::encodeOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // A character outside the code page is one "?", also when it takes two UTF-16 units.
    QTest::newRow("emoji") << "A😀B" << QByteArray("A?B");
    QTest::newRow("emoji alone") << "😀" << QByteArray("?");
    QTest::newRow("hangul") << "한" << QByteArray("?");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    // Characters the code page takes one way only: each reads back as its Windows form.
    QTest::newRow("wave dash") << "10〜20" << QByteArray("10") + Hex("8160") + "20";
    QTest::newRow("minus sign") << "−" << Hex("817c");
    QTest::newRow("double vertical line") << "‖" << Hex("8161");
    QTest::newRow("cent, pound, not") << "¢£¬" << Hex("8191819281ca");
}

void TestCp932::encodeOnly() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeCp932(text), bytes);
}

void TestCp932::decodeOnly_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // The NEC-selected form of 髙 is the same character (written back as FB FC).
    QTest::newRow("NEC-selected taka") << Hex("eee0") << "髙";
    QTest::newRow("81 60, 81 7C, 81 61") << Hex("8160817c8161") << "～－∥";
    // Unassigned lead byte: one "?", and the next byte is read on its own.
    QTest::newRow("unassigned pair") << Hex("418540") << "A?@";
    QTest::newRow("0xFF") << Hex("ff41") << "?A";
    QTest::newRow("0x80") << Hex("80") << "?";
    QTest::newRow("0xA0") << Hex("a0") << "?";
    QTest::newRow("0xFD") << Hex("fd") << "?";
    QTest::newRow("lead byte at the end") << Hex("4182") << "A?";
    QTest::newRow("lead byte before a blank") << Hex("822041") << "? A";
}

void TestCp932::decodeOnly() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeCp932(bytes), text);
}

void TestCp932::encodeField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("ASCII padded") << "ABC" << 6 << QByteArray("ABC   ");
    QTest::newRow("exactly full") << "ａｂｃｄｅ" << 10 << Hex("82818282828382848285");
    // The double-byte character would take bytes 10 and 11 of a 10-byte field.
    QTest::newRow("double-byte across the end")
        << "123456789あ" << 10 << QByteArray("123456789") + ' ';
    QTest::newRow("odd width") << "ああああああ" << 11 << Hex("82a082a082a082a082a020");
    QTest::newRow("a later character that fits is not taken") << "あいA" << 3 << Hex("82a0") + ' ';
    QTest::newRow("emoji") << "😀A" << 3 << QByteArray("?A ");
    QTest::newRow("emoji after double-byte") << "あ😀" << 4 << Hex("82a03f20");
    QTest::newRow("half-width katakana") << "ｶﾗｰ" << 4 << Hex("b6d7b020");
    QTest::newRow("longer than the field") << "1234567890123" << 10 << QByteArray("1234567890");
    QTest::newRow("empty") << "" << 2 << QByteArray("  ");
}

void TestCp932::encodeField() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, field);
    // Guard bytes on both sides: the field is written exactly.
    QByteArray buffer(width + 2, '#');
    EncodeCp932Field(reinterpret_cast<const char16_t*>(text.utf16()), text.size(),
                     buffer.data() + 1, width);
    QCOMPARE(buffer, '#' + field + '#');
}

void TestCp932::decodeField_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("ABC   ") << "ABC   ";
    QTest::newRow("double-byte: fewer characters, blanks fill")
        << Hex("82a082a220202020") << "あい" + Blanks(6);
    QTest::newRow("lead byte last") << Hex("414282") << "AB?";
    QTest::newRow("zeros") << Hex("0000") << QString(2, QChar(0));
    QTest::newRow("half-width katakana") << Hex("b6d7b020") << "ｶﾗｰ ";
}

void TestCp932::decodeField() {
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    const int width = int(field.size());
    std::vector<char16_t> chars(std::size_t(width) + 1, u'#');
    DecodeCp932Field(field.constData(), width, chars.data());
    QCOMPARE(QString::fromUtf16(chars.data(), width), text);
    QCOMPARE(chars[std::size_t(width)], u'#');
}

// The Munsell hue reader of the engine splits a hue text by the single-byte codes of its
// characters; they must be the bytes this codec writes, character for character.
void TestCp932::singleBytesAgreeWithEngine() {
    int singles = 0;
    for (int c = 0; c < 0x10000; ++c) {
        if (QChar::isSurrogate(char32_t(c)))
            continue;
        const QChar ch{char16_t(c)};
        const QByteArray bytes = EncodeCp932(QString(ch));
        const bool single = bytes.size() == 1 && (bytes[0] != '?' || c == u'?');
        const int code = SingleByteCode(ch);
        if ((code >= 0) != single || (single && code != quint8(bytes[0])))
            QFAIL(qPrintable(QStringLiteral("U+%1: engine %2, codec %3")
                                 .arg(c, 4, 16, QLatin1Char('0'))
                                 .arg(code)
                                 .arg(QString::fromLatin1(bytes.toHex()))));
        singles += single;
    }
    // ASCII, the half-width katakana and the two that share a byte with ASCII.
    QCOMPARE(singles, 128 + 63 + 2);
}

// The change check compares fields without decoding them: for any bytes it must agree
// with the decoded field, and one character changed must make it differ.
void TestCp932::fieldEqualsAgreesWithDecode() {
    constexpr int width = 12;
    // Bytes that matter: ASCII, lead bytes, trail bytes, half-width katakana, unused bytes.
    const unsigned char pool[] = {0x20, 0x41, 0x7E, 0x00, 0x5C, 0x81, 0x82, 0xA0, 0x9F,
                                  0xA6, 0xDF, 0xE0, 0xFC, 0xFD, 0x40, 0x80, 0xA4, 0xF0};
    QRandomGenerator random(932);
    for (int round = 0; round < 20000; ++round) {
        char field[width];
        for (char& b : field)
            b = char(pool[random.bounded(int(sizeof pool))]);
        char16_t decoded[width];
        DecodeCp932Field(field, width, decoded);
        QVERIFY(Cp932FieldEquals(field, width, decoded));
        const int k = random.bounded(width);
        decoded[k] = decoded[k] == u'A' ? u'B' : u'A';
        QVERIFY(!Cp932FieldEquals(field, width, decoded));
    }
}

void TestCp932::prefixLength_data() {
    // The start of a text that takes at most 79 bytes: an item text as stored.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("79 half-width") << QString(79, u'a') << 79;
    QTest::newRow("81 half-width") << QString(81, u'a') << 79;
    QTest::newRow("40 full-width") << U(u"あ").repeated(40) << 39;
    QTest::newRow("half-width katakana take one byte") << U(u"ｱ").repeated(80) << 79;
    QTest::newRow("a double-byte character not cut") << QString(78, u'a') + U(u"あ") << 78;
    QTest::newRow("a surrogate pair is one ?") << QString(78, u'a') + U(u"\U0001F600") + "b" << 80;
    QTest::newRow("empty") << QString() << 0;
}

void TestCp932::prefixLength() {
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(Cp932PrefixLength(text, 79), length);
    QVERIFY(EncodeCp932(text.left(length)).size() <= 79);
}

QTEST_GUILESS_MAIN(TestCp932)
#include "tst_cp932.moc"
