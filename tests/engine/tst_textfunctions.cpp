// Number reading and writing, width narrowing and the colour-system names.
#include "ColorSystem.h"
#include "EntryDisplay.h"
#include "TextFunctions.h"

#include <QRegularExpression>
#include <QTest>

#include "Fixtures.h"

#include <cstring>
#include <random>
#include <vector>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace hueloom;
using hueloom::test::U;

namespace {

// Expected result for readings and conversions that overflow; no row anywhere expects NaN.
constexpr double inf = std::numeric_limits<double>::infinity();

} // namespace

// Each private slot runs as a Qt Test case. A slot whose name ends in _data fills the table of
// rows that the slot of the same name without the suffix reads back with QFETCH, once per row.
class TestTextFunctions : public QObject {
    Q_OBJECT

private slots:
    void narrowText_data();
    void narrowText();
    void readNumber_data();
    void readNumber();
    void readNumberHugeTexts();
    void readNumberMatchesStrtod();
    void numberText_data();
    void numberText();
    void numberTextMatchesPrintf();
    void numberTextForm_data();
    void numberTextForm();
    void numberTextFormIsAFixedPoint();
    void roundHalfEven_data();
    void roundHalfEven();
    void toSingle_data();
    void toSingle();
    void nanDoesNotFitSingle();
    void systemNames();
    void systemFromTypeText_data();
    void systemFromTypeText();
    void prepareValueText_data();
    void prepareValueText();
    void printableText_data();
    void printableText();
};

// Full-width digits, letters, punctuation and katakana map to their half-width forms. A voiced or
// semi-voiced kana becomes two characters, the base kana plus a separate mark, so the result can
// be longer than the input. Characters with no narrow counterpart pass through unchanged, and that
// includes a lone surrogate.
void TestTextFunctions::narrowText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("digits") << U(u"０１２３４５６７８９") << U(u"0123456789");
    QTest::newRow("letters") << U(u"ＡＢＣｘｙｚ") << U(u"ABCxyz");
    QTest::newRow("punctuation") << U(u"．－＋！＊～＼") << U(u".-+!*~\\");
    QTest::newRow("ideographic space") << U(u"５\u3000Ｒ") << U(u"5 R");
    QTest::newRow("katakana") << U(u"カタカナ") << U(u"ｶﾀｶﾅ");
    QTest::newRow("small kana and n") << U(u"ァッョヲン") << U(u"ｧｯｮｦﾝ");
    QTest::newRow("voiced") << U(u"ガ") << U(u"ｶﾞ");
    QTest::newRow("semi-voiced") << U(u"パ") << U(u"ﾊﾟ");
    QTest::newRow("vu") << U(u"ヴ") << U(u"ｳﾞ");
    QTest::newRow("long mark") << U(u"ー") << U(u"ｰ");
    QTest::newRow("kana punctuation") << U(u"「。、・」") << U(u"｢｡､･｣");
    QTest::newRow("mixed word") << U(u"グレー５０") << U(u"ｸﾞﾚｰ50");
    QTest::newRow("half-width stays") << U(u"ｶﾞ 5R .5") << U(u"ｶﾞ 5R .5");
    QTest::newRow("hiragana and kanji stay") << U(u"ひらがな漢字") << U(u"ひらがな漢字");
    QTest::newRow("kana without narrow form") << U(u"ヰヱヵ") << U(u"ヰヱヵ");
    QTest::newRow("full-width yen stays") << U(u"￥") << U(u"￥");
    QTest::newRow("lone surrogate stays") << U(u"5\xD800") << U(u"5\xD800");
    QTest::newRow("empty") << QString() << QString();
}

void TestTextFunctions::narrowText() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NarrowText(text), expected);
}

// Space, tab and line feed are skipped wherever they appear, but carriage return is not. Reading
// stops at the first character that cannot continue the number and keeps what was read so far, or
// 0 if nothing was. For example, "1.2.3" stops at the second point and gives 1.2. Out-of-range
// input gives an infinity or 0.
void TestTextFunctions::readNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain") << "42" << 42.0;
    QTest::newRow("blanks inside") << "1 2" << 12.0;
    QTest::newRow("tab and line feed") << "\t-\n1 . 5" << -1.5;
    QTest::newRow("blanks after sign and in exponent") << "- 2 E 2" << -200.0;
    QTest::newRow("plus") << "+3" << 3.0;
    // The second sign ends reading before any digit is seen, so the result is 0 rather than 5 or
    // -5.
    QTest::newRow("two minus") << "--5" << 0.0;
    QTest::newRow("minus plus") << "-+5" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("negative leading point") << "-.5" << -0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("comma stops") << "1,000" << 1.0;
    QTest::newRow("colon stops") << "1:2" << 1.0;
    QTest::newRow("letter stops") << "5abc" << 5.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("E") << "1E3" << 1000.0;
    QTest::newRow("e") << "1e3" << 1000.0;
    QTest::newRow("D") << "1D3" << 1000.0;
    QTest::newRow("d negative exponent") << "2.5d-1" << 0.25;
    QTest::newRow("exponent plus") << "2.5E+2" << 250.0;
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e-" << 1.0;
    QTest::newRow("exponent then junk") << "5E-1x" << 0.5;
    // The &H and &O prefixes read whole hexadecimal or octal numbers and stop at the first
    // character that is not a valid digit, including a point.
    QTest::newRow("hex") << "&H1F" << 31.0;
    QTest::newRow("hex lower case") << "&hff" << 255.0;
    QTest::newRow("hex stops at point") << "&H1F.5" << 31.0;
    // Twelve F digits are 2^48 - 1 = 281474976710655, which is still exact in a double.
    QTest::newRow("hex wide") << "&HFFFFFFFFFFFF" << 281474976710655.0;
    QTest::newRow("hex without digits") << "&H" << 0.0;
    QTest::newRow("octal") << "&O777" << 511.0;
    // Octal 17 is 15; the 8 is not an octal digit, so reading ends there.
    QTest::newRow("octal stops at 8") << "&O178" << 15.0;
    QTest::newRow("unknown prefix") << "&Z12" << 0.0;
    QTest::newRow("C hex is not read") << "0x10" << 0.0;
    QTest::newRow("overflow") << "1e400" << inf;
    QTest::newRow("negative overflow") << "-1e400" << -inf;
    QTest::newRow("underflow") << "1e-400" << 0.0;
    // An exponent with more digits than any integer can hold still saturates to infinity or zero
    // instead of wrapping around.
    QTest::newRow("huge exponent digits") << "1e99999999999999999999" << inf;
    QTest::newRow("huge negative exponent digits") << "1e-99999999999999999999" << 0.0;
    QTest::newRow("double max") << "1.7976931348623157e308" << DBL_MAX;
    // A control character in front ends reading before any digit, giving 0, while one after the
    // digits only ends the number.
    QTest::newRow("leading control char") << "\x01"
                                             "5"
                                          << 0.0;
    QTest::newRow("trailing control char") << "5\x01" << 5.0;
    QTest::newRow("carriage return is not a blank") << "\r5" << 0.0;
    QTest::newRow("leading lone surrogate") << U(u"\xD800"
                                                 u"5")
                                            << 0.0;
    QTest::newRow("trailing lone surrogate") << U(u"5\xDC00") << 5.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << " \t\n" << 0.0;
}

void TestTextFunctions::readNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = ReadNumber(text);
    // The NaN check pins down separately that no input, however malformed, yields NaN.
    QVERIFY(!std::isnan(value));
    QCOMPARE(value, expected);
}

void TestTextFunctions::readNumberHugeTexts() {
    // Ten thousand ones exceed DBL_MAX, so the result saturates to infinity instead of failing.
    QCOMPARE(ReadNumber(QString(10000, u'1')), inf);
    QCOMPARE(ReadNumber(QStringLiteral("-") + QString(10000, u'9')), -inf);
    // Leading zeros carry no weight, however many.
    QCOMPARE(ReadNumber(QString(9999, u'0') + u'7'), 7.0);
    // This is 1e-9998, far below the smallest double, so it reads as 0.
    QCOMPARE(ReadNumber(QStringLiteral("0.") + QString(9997, u'0') + u'1'), 0.0);
    // Fraction digits beyond any precision do not disturb the value.
    QCOMPARE(ReadNumber(QStringLiteral("2.") + QString(9998, u'5')), 2.5555555555555554);
    // Ten thousand leading blanks are skipped like any others.
    QCOMPARE(ReadNumber(QString(10000, u' ') + u'3'), 3.0);
}

// Column plain holds PlainNumberText and column number holds NumberText. They differ only in the
// zero before the point when the magnitude is below 1, as in ".5" against "0.5". Single precision
// keeps 7 significant digits, so 12345678 rounds its eighth digit and switches to exponent form,
// 1.234568E+07. Exponent form also takes over below 0.0001: 1e-5 is written "1E-05", with a sign
// and at least two exponent digits.
void TestTextFunctions::numberText_data() {
    QTest::addColumn<bool>("single");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("number");

    // Single precision: up to 7 digits before the exponent form takes over.
    QTest::newRow("s 1234567") << true << 1234567.0 << "1234567"
                               << "1234567";
    QTest::newRow("s 12345678") << true << 12345678.0 << "1.234568E+07"
                                << "1.234568E+07";
    QTest::newRow("s 1E+07") << true << 1e7 << "1E+07"
                             << "1E+07";
    QTest::newRow("s 1E+20") << true << 1e20 << "1E+20"
                             << "1E+20";
    QTest::newRow("s 0.0001") << true << 0.0001 << ".0001"
                              << "0.0001";
    QTest::newRow("s 1E-05") << true << 1e-5 << "1E-05"
                             << "1E-05";
    QTest::newRow("s 1.5E-05") << true << 1.5e-5 << "1.5E-05"
                               << "1.5E-05";
    QTest::newRow("s 0.5") << true << 0.5 << ".5"
                           << "0.5";
    QTest::newRow("s -0.5") << true << -0.5 << "-.5"
                            << "-0.5";
    QTest::newRow("s 0.1") << true << 0.1 << ".1"
                           << "0.1";
    QTest::newRow("s 2.50") << true << 2.50 << "2.5"
                            << "2.5";
    QTest::newRow("s 100") << true << 100.0 << "100"
                           << "100";
    QTest::newRow("s 123.45678") << true << 123.45678 << "123.4568"
                                 << "123.4568";
    QTest::newRow("s -1234.5") << true << -1234.5 << "-1234.5"
                               << "-1234.5";
    QTest::newRow("s max") << true << double(FLT_MAX) << "3.402823E+38"
                           << "3.402823E+38";
    QTest::newRow("s 0") << true << 0.0 << "0"
                         << "0";
    // Negative zero is written as "0", without a sign, in both forms.
    QTest::newRow("s -0") << true << -0.0 << "0"
                          << "0";
    // Double precision: 15 digits.
    QTest::newRow("d 15 digits") << false << 123456789012345.0 << "123456789012345"
                                 << "123456789012345";
    QTest::newRow("d 16 digits") << false << 1234567890123456.0 << "1.23456789012346E+15"
                                 << "1.23456789012346E+15";
    QTest::newRow("d 12345678") << false << 12345678.0 << "12345678"
                                << "12345678";
    // The sum is 0.30000000000000004 as a double, and rounding to 15 significant digits leaves .3.
    QTest::newRow("d 0.1+0.2") << false << 0.1 + 0.2 << ".3"
                               << "0.3";
    QTest::newRow("d 1/3") << false << 1.0 / 3 << ".333333333333333"
                           << "0.333333333333333";
    QTest::newRow("d -0.25") << false << -0.25 << "-.25"
                             << "-0.25";
    QTest::newRow("d 0.0001") << false << 0.0001 << ".0001"
                              << "0.0001";
    QTest::newRow("d 1E-05") << false << 1e-5 << "1E-05"
                             << "1E-05";
    QTest::newRow("d 1E+100") << false << 1e100 << "1E+100"
                              << "1E+100";
    QTest::newRow("d 2.5") << false << 2.5 << "2.5"
                           << "2.5";
    QTest::newRow("d 0") << false << 0.0 << "0"
                         << "0";
    QTest::newRow("d -0") << false << -0.0 << "0"
                          << "0";
}

void TestTextFunctions::numberText() {
    QFETCH(bool, single);
    QFETCH(double, value);
    QFETCH(QString, plain);
    QFETCH(QString, number);
    // Single rows are narrowed to float so that the float overloads, with their 7-digit rule, are
    // the ones called.
    if (single) {
        QCOMPARE(PlainNumberText(float(value)), plain);
        QCOMPARE(NumberText(float(value)), number);
    } else {
        QCOMPARE(PlainNumberText(value), plain);
        QCOMPARE(NumberText(value), number);
    }
}

// Exact halves go to the even neighbour, so 254.5 becomes 254 and -3.5 becomes -4. A value one
// step away from 2.5 on either side rounds to the nearer integer as usual, so the even rule
// applies to exact halves only.
void TestTextFunctions::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("254.5") << 254.5 << 254.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    QTest::newRow("just below half") << std::nextafter(2.5, 0.0) << 2.0;
    QTest::newRow("just above half") << std::nextafter(2.5, 3.0) << 3.0;
    QTest::newRow("2.6") << 2.6 << 3.0;
}

void TestTextFunctions::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(RoundHalfEven(value), expected);
}

void TestTextFunctions::toSingle_data() {
    QTest::addColumn<double>("value");
    // Column fits says whether FitsSingle accepts the value, that is, whether it converts without
    // becoming infinite.
    QTest::addColumn<double>("expected"); // what the single holds, as a double
    QTest::addColumn<bool>("fits");

    // Halfway between FLT_MAX and the next power of two rounds to even, i.e. overflows.
    const double halfway = 0x1.ffffffp127;
    QTest::newRow("max") << double(FLT_MAX) << double(FLT_MAX) << true;
    QTest::newRow("negative max") << -double(FLT_MAX) << -double(FLT_MAX) << true;
    // One step below the halfway point rounds down to FLT_MAX and therefore still fits.
    QTest::newRow("just below halfway") << std::nextafter(halfway, 0.0) << double(FLT_MAX) << true;
    QTest::newRow("halfway") << halfway << inf << false;
    QTest::newRow("negative halfway") << -halfway << -inf << false;
    QTest::newRow("1e39") << 1e39 << inf << false;
    QTest::newRow("double max") << DBL_MAX << inf << false;
    QTest::newRow("infinity") << inf << inf << false;
    // Underflow to 0 still counts as fitting; among these rows, only overflow to infinity fails.
    QTest::newRow("tiny becomes 0") << 1e-50 << 0.0 << true;
    // 0.1 becomes the nearest float, which is not exactly 0.1 when read back as a double.
    QTest::newRow("ordinary") << 0.1 << double(0.1f) << true;
}

void TestTextFunctions::toSingle() {
    QFETCH(double, value);
    QFETCH(double, expected);
    QFETCH(bool, fits);
    QCOMPARE(double(ToSingle(value)), expected);
    QCOMPARE(FitsSingle(value), fits);
}

void TestTextFunctions::nanDoesNotFitSingle() {
    // NaN is tested on its own, through FitsSingle only; no ToSingle result is compared for it.
    QVERIFY(!FitsSingle(std::nan("")));
}

// Codes 1 to 5 each have an option caption with a numeric prefix and a data label, and for code 4
// the label is HVC rather than the caption's word. Any code outside 1 to 5, including 0 and
// negatives, gives empty strings.
void TestTextFunctions::systemNames() {
    const QStringList captions = {"1.XYZ", "2.xyY", "3.L*a*b*", "4.Munsell", "5.RGB"};
    const QStringList labels = {"XYZ", "xyY", "L*a*b*", "HVC", "RGB"};
    for (int code = 1; code <= 5; ++code) {
        QCOMPARE(SystemOptionCaption(code), captions[code - 1]);
        QCOMPARE(SystemDataLabel(code), labels[code - 1]);
    }
    for (int code : {0, 6, -1}) {
        QVERIFY(SystemOptionCaption(code).isEmpty());
        QVERIFY(SystemDataLabel(code).isEmpty());
    }
}

// A text is recognised only if, after full-width narrowing, it exactly equals a data label or is
// one of the single digits 1 to 5. Case matters and nothing is trimmed, so "XYZ " and "xyz" both
// fail, and so does the caption word "Munsell".
void TestTextFunctions::systemFromTypeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // 0: not recognised

    QTest::newRow("XYZ") << "XYZ" << 1;
    QTest::newRow("full-width XYZ") << U(u"ＸＹＺ") << 1;
    QTest::newRow("xyY") << "xyY" << 2;
    QTest::newRow("L*a*b*") << "L*a*b*" << 3;
    QTest::newRow("full-width L*a*b*") << U(u"Ｌ＊ａ＊ｂ＊") << 3;
    QTest::newRow("HVC") << "HVC" << 4;
    QTest::newRow("RGB") << "RGB" << 5;
    QTest::newRow("digit 3") << "3" << 3;
    QTest::newRow("full-width digit 5") << U(u"５") << 5;
    QTest::newRow("lower-case xyz") << "xyz" << 0;
    QTest::newRow("upper-case XYY") << "XYY" << 0;
    QTest::newRow("trailing blank") << "XYZ " << 0;
    QTest::newRow("Munsell") << "Munsell" << 0;
    QTest::newRow("digit 6") << "6" << 0;
    QTest::newRow("digit 0") << "0" << 0;
    QTest::newRow("3.0") << "3.0" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestTextFunctions::systemFromTypeText() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    const std::optional<ColorSystem> system = SystemFromTypeText(text);
    // An empty result is read as 0 so that it can be compared with the expected column's "not
    // recognised" code.
    QCOMPARE(system.value_or(0), expected);
}

// The text is narrowed, then trailing spaces, tabs, CR, LF and other control characters are
// stripped; an ideographic space has already become a plain space by then. Leading and inner
// blanks are left in place for ReadNumber to skip.
void TestTextFunctions::prepareValueText_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("expected");

    QTest::newRow("full-width with blanks") << U(u"５０  ") << "50";
    QTest::newRow("ideographic space") << U(u"５０\u3000") << "50";
    QTest::newRow("tab") << "5\t"
                         << "5";
    QTest::newRow("CR LF") << "5\r\n"
                           << "5";
    QTest::newRow("control chars") << "5\x01\x1f "
                                   << "5";
    QTest::newRow("inner blank stays") << "5 0 "
                                       << "5 0";
    QTest::newRow("leading blank stays") << " 5"
                                         << " 5";
    QTest::newRow("blanks only") << " \t "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextFunctions::prepareValueText() {
    QFETCH(QString, cell);
    QFETCH(QString, expected);
    QCOMPARE(PrepareValueText(cell), expected);
}

// Plain decimal and exponent texts read exactly as the C library reads them, whichever
// path ReadNumber takes.
void TestTextFunctions::readNumberMatchesStrtod() {
    // The fixed seed makes every run draw the same 20000 texts.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        if (random() % 4 == 0)
            text += '-';
        // Up to 19 whole digits and up to 19 fraction digits, so the texts go past double
        // precision in both parts.
        const int whole = int(random() % 20), fraction = int(random() % 20);
        for (int k = 0; k < whole; ++k)
            text += char('0' + random() % 10);
        // With no whole digits, a point and at least one fraction digit are forced, so the text is
        // never empty or just a sign.
        if (fraction > 0 || whole == 0) {
            text += '.';
            for (int k = 0; k < std::max(fraction, 1); ++k)
                text += char('0' + random() % 10);
        }
        // About one text in three gets an exponent from -40 to 39.
        if (random() % 3 == 0)
            text += "e" + std::to_string(int(random() % 80) - 40);
        // The C library's strtod serves as the reference reading of the same text.
        const double expected = std::strtod(text.c_str(), nullptr);
        QCOMPARE(ReadNumber(QString::fromStdString(text)), expected);
    }
}

// The number texts take several fast paths; every one must give printf's %.7G / %.15G
// (less the leading zero for the plain form) for values of every kind and magnitude.
void TestTextFunctions::numberTextMatchesPrintf() {
    // Either zero maps to "0", as in the "-0" rows. Any other value goes through %.*G with the
    // given digit count, and for the plain form the regular expression removes the zero between an
    // optional minus and the point, so "-0.25" becomes "-.25".
    auto reference = [](double v, int digits, bool keepZero) {
        if (v == 0)
            return QStringLiteral("0");
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*G", digits, v);
        QString text = QString::fromLatin1(buffer);
        if (!keepZero)
            text.replace(QRegularExpression(QStringLiteral("^(-?)0\\.")), QStringLiteral("\\1."));
        return text;
    };
    std::mt19937_64 random(20261215);
    // Hand-picked values sit at the form boundaries: 1e15 needs 16 digits, 1e14 + 0.5 lies exactly
    // halfway at the fifteenth digit, and 1e-300 becomes 0 as a float.
    std::vector<double> values = {0.1,
                                  0.5,
                                  2.5,
                                  41.24,
                                  100,
                                  1000,
                                  1234567,
                                  12345678,
                                  1e15,
                                  1e14 + 0.5,
                                  123456789012345.6,
                                  0.0001,
                                  0.00001,
                                  -0.5,
                                  1e-300};
    // Each pass adds up to three values. The first is an integer from -1000000 to 1000000 divided
    // by 10 to a power from 0 to 7. The second is a random bit pattern, kept only when finite,
    // which reaches extreme and subnormal doubles. The third is an integer below one million
    // scaled by a power of two from -60 to 59.
    for (int i = 0; i < 20000; ++i) {
        const int decimals = int(random() % 8);
        const double scaled = double(std::int64_t(random() % 2000001) - 1000000);
        values.push_back(scaled / std::pow(10.0, decimals));
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any))
            values.push_back(any);
        values.push_back(std::ldexp(double(random() % 1000000), int(random() % 120) - 60));
    }
    for (double v : values) {
        QCOMPARE(NumberText(v), reference(v, 15, true));
        QCOMPARE(PlainNumberText(v), reference(v, 15, false));
        // Large doubles overflow to infinity as floats, and those are skipped. Passing the float
        // to the reference promotes it to double, so %.7G sees the float's own value.
        const float f = static_cast<float>(v);
        if (std::isfinite(f)) {
            QCOMPARE(NumberText(f), reference(f, 7, true));
            QCOMPARE(PlainNumberText(f), reference(f, 7, false));
        }
    }
}

// Every true row has at most six significant digits, and the false rows include forms NumberText
// does not produce: a leading point, a leading zero, trailing zeros, a plus sign, blanks, an
// exponent and full-width digits.
void TestTextFunctions::numberTextForm_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("form");
    for (const char* t : {"0", "5", "14", "2.5", "-2.5", "0.5", "-0.25", "100", "123456", "1234560",
                          "1000000", "0.001", "0.00997", "9.99999", "99999.9"})
        QTest::newRow(t) << t << true;
    // Each of these is written otherwise by NumberText, or may be.
    for (const char* t :
         {"",         "-",  "-0", ".5",  "05",       "5.",      "5.0",    "2.50",
          "+5",       "5 ", " 5", "1e3", "12345678", "1234567", "0.0001", "0.000997",
          "1.234567", "５", "5R", "0.0", "-0.0",     "1.5.5",   "5-"})
        QTest::newRow(qPrintable(QStringLiteral("not %1").arg(QString::fromUtf8(t))))
            << QString::fromUtf8(t) << false;
}

void TestTextFunctions::numberTextForm() {
    QFETCH(QString, text);
    QFETCH(bool, form);
    QCOMPARE(IsNumberTextForm(text), form);
}

// A text taken as already normal must be exactly what NumberText writes for the number it
// reads, in single and in double precision: the Munsell texts keep it unrewritten.
void TestTextFunctions::numberTextFormIsAFixedPoint() {
    std::uint32_t seed = 7;
    // A linear congruential step with a fixed seed makes runs repeatable. Dropping the low 8 bits
    // avoids the short cycles that the low bits of this generator repeat in.
    auto next = [&seed](std::uint32_t range) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    int forms = 0;
    for (int k = 0; k < 300000; ++k) {
        // Up to seven digits with a point anywhere (or none) and a sign now and then.
        const int digits = 1 + int(next(7));
        QString text = next(8) == 0 ? QStringLiteral("-") : QString();
        // The body is a number below 10 to the power digits, so it may have fewer digits than
        // drawn.
        QString body =
            QString::number(next(10'000'000) % static_cast<std::uint32_t>(std::pow(10, digits)));
        // The point position runs from 0 to size + 3. For body "42": position 1 gives "4.2",
        // position 0 gives "0.42", position 3 gives "0.00042", and positions 2 and 4 leave "42".
        const int point = int(next(std::uint32_t(body.size() + 4)));
        if (point < body.size())
            body.insert(point, point == 0 ? QStringLiteral("0.") : QStringLiteral("."));
        else if (point == body.size() + 1)
            body.prepend(QStringLiteral("0.000"));
        text += body;
        // Only texts that IsNumberTextForm accepts are checked; many of the others would not
        // survive a write after a read.
        if (!IsNumberTextForm(text))
            continue;
        ++forms;
        const double value = ReadNumber(text);
        // An accepted text must come back unchanged from NumberText in both single and double
        // precision.
        QCOMPARE(NumberText(ToSingle(value)), text);
        QCOMPARE(NumberText(value), text);
    }
    // Enough texts must have been accepted, so the test cannot pass by skipping nearly all of
    // them.
    QVERIFY(forms > 50000);
}

// Control characters from C0, DEL and C1 each become one "?", so ESC and BEL in escape sequences
// are neutralised. In Kept mode, CR LF, LF CR and a lone LF stay, but a lone CR is replaced. In
// "a\rb\r\r\n", the second CR pairs with the LF and is kept. Format characters such as the
// zero-width space stay.
void TestTextFunctions::printableText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oneLine"); // LineBreaks::Replaced
    QTest::addColumn<QString>("message"); // LineBreaks::Kept
    QTest::newRow("nothing to replace") << U(u"赤 (2)") << U(u"赤 (2)") << U(u"赤 (2)");
    QTest::newRow("escape sequences") << QStringLiteral("\x1b]0;T\x07\x1b[2Jx") << "?]0;T??[2Jx"
                                      << "?]0;T??[2Jx";
    QTest::newRow("tab, delete, C1 controls")
        << QStringLiteral("a\tb\x7f") + QChar(0x9b) + QChar(0x85) << "a?b???"
        << "a?b???";
    QTest::newRow("CR LF, LF CR and LF")
        << QStringLiteral("a\r\nb\n\rc\nd") << "a??b??c?d" << QStringLiteral("a\r\nb\n\rc\nd");
    QTest::newRow("lone CR") << QStringLiteral("a\rb\r\r\n") << "a?b???"
                             << QStringLiteral("a?b?\r\n");
    QTest::newRow("NUL") << QString(QChar(0)) + "x"
                         << "?x"
                         << "?x";
    QTest::newRow("format characters stay")
        << QString(QChar(0x200b)) + QChar(0xfeff) << QString(QChar(0x200b)) + QChar(0xfeff)
        << QString(QChar(0x200b)) + QChar(0xfeff);
}

void TestTextFunctions::printableText() {
    QFETCH(QString, text);
    QFETCH(QString, oneLine);
    QFETCH(QString, message);
    QCOMPARE(PrintableText(text, LineBreaks::Replaced), oneLine);
    QCOMPARE(PrintableText(text, LineBreaks::Kept), message);
}

// The generated main runs the tests without creating an application object. The moc include
// supplies the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_APPLESS_MAIN(TestTextFunctions)
#include "tst_textfunctions.moc"
