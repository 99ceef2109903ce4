// The entry check: verdict, its own message and the rewritten value texts.
#include "ColorSystem.h"
#include "EntryCheck.h"

#include <QTest>

#include "Fixtures.h"

#include <cmath>

using namespace hueloom;
using hueloom::test::U;

namespace {

// Expected message when a Munsell hue text is rejected. Rows of the other systems expect an empty
// message instead.
const QString hueBad = QStringLiteral("色相が不正です");
// Expected message when a Munsell hue passes but its value or chroma does not. Row 168 shows the
// hue is judged first.
const QString valueChromaBad = QStringLiteral("明度または彩度が不正です");

// One row: a valid entry with its rewritten texts, or an invalid one (texts stay as typed).
void Valid(const char* name, int system, const QString& t1, const QString& t2, const QString& t3,
           const QString& r1, const QString& r2, const QString& r3) {
    // Row columns in order: system, three typed texts, valid = true, empty message, then the three
    // texts the check is expected to hand back after rewriting them.
    QTest::newRow(name) << system << t1 << t2 << t3 << true << QString() << r1 << r2 << r3;
}

// Expected texts are the typed ones, so an invalid entry must come back unchanged. The message
// defaults to empty; only the Munsell rows pass one.
void Invalid(const char* name, int system, const QString& t1, const QString& t2, const QString& t3,
             const QString& message = QString()) {
    QTest::newRow(name) << system << t1 << t2 << t3 << false << message << t1 << t2 << t3;
}

} // namespace

// Table-driven tests of ValidateEntry: the verdict, the message and the texts it returns, plus the
// Munsell parts it extracts.
class TestEntryCheck : public QObject {
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void munsellParts_data();
    void munsellParts();
};

void TestEntryCheck::validate_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<QString>("t3");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("r2");
    QTest::addColumn<QString>("r3");

    // Short names for the system codes, converted to int to match the "system" column.
    const int xyz = SystemXYZ, xyy = SystemXyY, lab = SystemLab, mun = SystemMunsell,
              rgb = SystemRGB;
    // A null QString, used for fields left empty.
    const QString none;
    // Ten thousand digits: rejected as a number by XYZ and L*a*b*. As a Munsell value text, only
    // its leading number is read (row 150).
    const QString digits10000(10000, u'1');

    // XYZ: all three above 0.
    Valid("xyz white", xyz, "95.04", "100", "108.98", "95.04", "100", "108.98");
    // XYZ needs every component strictly above 0, so an exact 0 fails like a negative.
    Invalid("xyz X zero", xyz, "0", "100", "100");
    Invalid("xyz X empty", xyz, none, "100", "100");
    Invalid("xyz Y negative", xyz, "50", "-5", "10");
    Invalid("xyz letters", xyz, "50", "abc", "10");
    // A colon, an exponent (row 66) and a hex prefix (row 75) are all refused, so only plain
    // decimal notation counts as a number.
    Invalid("xyz colon", xyz, "1:2", "1", "1");
    Invalid("xyz exponent", xyz, "1e3", "1", "1");
    // Full-width digits and points are accepted and rewritten to ASCII, also when mixed with
    // half-width ones.
    Valid("xyz full-width", xyz, U(u"５０"), U(u"５０"), U(u"５０"), "50", "50", "50");
    Valid("xyz full/half mix", xyz, U(u"５0．5"), U(u"１"), "1", "50.5", "1", "1");
    // Blanks inside a number are tolerated and kept in the text. The ideographic space comes back
    // as a plain space, as " 1" shows.
    Valid("xyz blanks kept", xyz, " 5 0", U(u"\u3000１"), "1", " 5 0", " 1", "1");
    // Reading stops at the inner minus, so this reads 5 and passes, and the text is kept as typed.
    Valid("xyz minus inside reads up to it", xyz, "5-3", "1", "1", "5-3", "1", "1");
    Invalid("xyz all empty", xyz, none, none, none);
    // Unlike a blank, a tab or a control character makes the text invalid.
    Invalid("xyz tab", xyz, "5\t", "1", "1");
    Invalid("xyz control char", xyz, "5\x01", "1", "1");
    Invalid("xyz lone surrogate", xyz, U(u"5\xD800"), "1", "1");
    Invalid("xyz hex", xyz, "&HFFFFFFFFFFFF", "1", "1");
    Invalid("xyz 1e400", xyz, "1e400", "1", "1");
    // "--5" and "." read as 0 (rows 110 and 111 show this for L*). Here they fail only because XYZ
    // needs a value above 0.
    Invalid("xyz two minus", xyz, "--5", "1", "1");
    Invalid("xyz point only", xyz, ".", "1", "1");
    Invalid("xyz 10000 digits", xyz, digits10000, "1", "1");
    Invalid("xyz full-width letter", xyz, U(u"５ｅ３"), "1", "1");

    // xyY: x, y in (0, 1], Y in (0, 120].
    Valid("xyy D65", xyy, "0.3127", "0.329", "100", "0.3127", "0.329", "100");
    // Both ends of the xyY ranges are inclusive at the top: x = y = 1 and Y = 120 pass.
    Valid("xyy upper bounds", xyy, "1", "1", "120", "1", "1", "120");
    Invalid("xyy y zero", xyy, "0.3", "0", "50");
    Invalid("xyy x zero", xyy, "0", "0.3", "50");
    Invalid("xyy Y zero", xyy, "0.3", "0.3", "0");
    Invalid("xyy x above 1", xyy, "1.01", "0.3", "50");
    Invalid("xyy y above 1", xyy, "0.3", "1.01", "50");
    Invalid("xyy Y above 120", xyy, "0.3", "0.3", "120.5");

    // The ranges hold for the values in single precision, as the display reads them.
    const QString e46 = "0." + QString(45, u'0') + "1"; // 1E-46: 0 in single precision
    const QString e45 = "0." + QString(44, u'0') + "1"; // 1E-45: the least single above 0
    // 1.00000001 becomes exactly 1 as a single, so it passes; the typed text is still returned
    // unrewritten.
    Valid("xyy x rounds to 1", xyy, "1.00000001", "0.3", "50", "1.00000001", "0.3", "50");
    Valid("xyy Y rounds to 120", xyy, "0.3", "0.3", "120.000001", "0.3", "0.3", "120.000001");
    // 1.0000001 reads as the next single above 1, so it fails the x ≤ 1 bound.
    Invalid("xyy x one single step above 1", xyy, "1.0000001", "0.3", "50");
    Invalid("xyy y rounds to 0", xyy, "0.3", e46, "50");
    Invalid("xyz X rounds to 0", xyz, e46, "1", "1");
    Invalid("xyz Z rounds to 0", xyz, "1", "1", U(u"０．") + QString(45, u'0') + "1");
    Valid("xyz X least single", xyz, e45, "1", "1", e45, "1", "1");
    // −1E-46 becomes −0 in single precision, which does not count as negative, so L* passes.
    Valid("lab L rounds to -0", lab, "-" + e46, "0", "0", "-" + e46, "0", "0");

    // L*a*b*: L* not negative, a* and b* free.
    Valid("lab L 0, a b empty", lab, "0", none, none, "0", none, none);
    Valid("lab negative a", lab, "0", "-20", "35", "0", "-20", "35");
    Valid("lab L empty reads 0", lab, none, "20", "0", none, "20", "0");
    Invalid("lab L negative", lab, "-1", "0", "0");
    Invalid("lab L tiny negative", lab, "-0.001", "0", "0");
    Valid("lab L two minus reads 0", lab, "--5", "0", "0", "--5", "0", "0");
    Valid("lab L point reads 0", lab, ".", "-", "0", ".", "-", "0");
    // An entry with all three fields empty is rejected, though a single empty field reading 0 can
    // pass.
    Invalid("lab all empty", lab, none, none, none);
    Invalid("lab 1e400", lab, "1e400", "0", "0");
    // 1E38 still fits in a single; 39 nines (about 1E39) does not and is refused (row 116).
    Valid("lab L at the single range", lab, "1" + QString(38, u'0'), "0", "0",
          "1" + QString(38, u'0'), "0", "0");
    Invalid("lab L past the single range", lab, QString(39, u'9'), "0", "0");
    Invalid("lab a 10000 digits", lab, "50", "-" + digits10000, "0");

    // RGB: whole numbers 0–255, no point anywhere.
    Valid("rgb white", rgb, "255", "255", "255", "255", "255", "255");
    // An empty RGB field reads 0 and its text stays empty.
    Valid("rgb empty reads 0", rgb, "255", none, "0", "255", none, "0");
    Valid("rgb full-width", rgb, U(u"１２８"), U(u"０"), "0", "128", "0", "0");
    // Any point fails RGB, even when the value is whole, as 128.0 or full-width 255. show.
    Invalid("rgb point", rgb, "128", "128.0", "0");
    Invalid("rgb point in third", rgb, "255", "255", "255.0");
    Invalid("rgb full-width point", rgb, "255", "255", U(u"２５５．"));
    // Outside 0–255 on either side fails.
    Invalid("rgb 256", rgb, "256", "0", "0");
    Invalid("rgb -1", rgb, "-1", "0", "0");
    Invalid("rgb exponent", rgb, "1e3", "0", "0");
    Invalid("rgb colon", rgb, "1:2", "0", "0");
    Invalid("rgb all empty", rgb, none, none, none);

    // Munsell: hue notation, then value and chroma.
    Valid("mun full-width", mun, U(u"５Ｒ"), U(u"４"), U(u"１０"), "5R", "4", "10");
    Valid("mun trailing zero", mun, "2.50YR", "5", "5", "2.5YR", "5", "5");
    Valid("mun blank before family", mun, "5 R", "4", "10", "5R", "4", "10");
    Valid("mun ideographic space", mun, U(u"5\u3000R"), "4", "10", "5R", "4", "10");
    // With no number before the family the hue number reads 0, written back as "0R".
    Valid("mun family first", mun, "R5", "4", "10", "0R", "4", "10");
    // Digits after the family are dropped from the rewritten hue.
    Valid("mun digits after family dropped", mun, "5R5", "4", "10", "5R", "4", "10");
    Valid("mun blank inside family", mun, "5Y R", "4", "10", "5YR", "4", "10");
    Valid("mun 10RP", mun, "10RP", "5", "5", "10RP", "5", "5");
    // Value and chroma texts keep only their leading number, rewritten in shortest form: "5abc" →
    // "5", ".5" → "0.5".
    Valid("mun value text with letters", mun, "5R", "5abc", "10", "5R", "5", "10");
    Valid("mun value 5.0", mun, "5R", "5.0", ".5", "5R", "5", "0.5");
    Valid("mun chroma 0", mun, "5R", "5", "0", "5R", "5", "0");
    Valid("mun upper bounds", mun, "5R", "10", "18", "5R", "10", "18");
    // "." and "--5" read 0. That is within range for value and chroma, so they pass, unlike an
    // empty value or chroma (rows 171–172).
    Valid("mun point and two minus read 0", mun, "5R", ".", "--5", "5R", "0", "0");
    // A hue number that reads 0 is written as "0", as with the family-first row.
    Valid("mun hue two minus", mun, "--5R", "5", "5", "0R", "5", "5");
    Valid("mun hue point only", mun, ".R", "5", "5", "0R", "5", "5");
    // Control characters and a lone surrogate inside the hue text are dropped rather than refused.
    Valid("mun hue control char", mun, "5\x01R", "5", "5", "5R", "5", "5");
    Valid("mun hue lone surrogate", mun, U(u"5R\xD800"), "5", "5", "5R", "5", "5");
    Valid("mun value 10000 chars", mun, "5R", "5" + QString(9999, u'x'), "5", "5R", "5", "5");
    // 300 ones still fit in a double and come back in exponent form with 15 significant digits.
    // 400 ones do not and fail (row 167).
    Valid("mun hue 300 digits", mun, QString(300, u'1') + "R", "5", "5", "1.11111111111111E+299R",
          "5", "5");
    // For N, value and chroma are not range-checked; each text is replaced by the number it reads.
    // Empty gives "0", "abc" gives "0", "99" stays "99".
    Valid("mun N empty", mun, "N", none, none, "N", "0", "0");
    Valid("mun N anything", mun, "N", "abc", "99", "N", "0", "99");
    // A number before N is dropped, leaving "N".
    Valid("mun N after a number", mun, "5N", "5", "5", "N", "5", "5");
    // Family letters must be upper case, and only listed names count: "PR" and "RYR" fail.
    Invalid("mun lower case", mun, "5r", "5", "5", hueBad);
    Invalid("mun PR", mun, "5PR", "5", "5", hueBad);
    Invalid("mun RYR", mun, "5RYR", "5", "5", hueBad);
    Invalid("mun no letters", mun, "5", "5", "5", hueBad);
    Invalid("mun empty hue", mun, none, "5", "5", hueBad);
    Invalid("mun at sign", mun, "5@", "5", "5", hueBad);
    // Two family names joined by a comma are refused rather than split.
    Invalid("mun comma joins two names", mun, "5R,YR", "5", "5", hueBad);
    Invalid("mun half-width kana", mun, U(u"5ｱ"), "5", "5", hueBad);
    Invalid("mun full-width kana", mun, U(u"５ア"), "5", "5", hueBad);
    Invalid("mun hex hue", mun, "&HFFFFFFFFFFFF", "5", "5", hueBad);
    Invalid("mun hue 10000 chars", mun, "5R" + QString(9998, u'x'), "5", "5", hueBad);
    Invalid("mun hue 400 digits", mun, QString(400, u'1') + "R", "5", "5", hueBad);
    // The hue text is judged first: with both the hue and the value bad, only the hue message is
    // given.
    Invalid("mun hue before value", mun, "5X", "11", "10", hueBad);
    Invalid("mun value 11", mun, "5R", "11", "10", valueChromaBad);
    Invalid("mun chroma 20", mun, "5R", "5", "20", valueChromaBad);
    // Unlike L*a*b* and RGB, an empty Munsell chroma or value fails the range check.
    Invalid("mun chroma empty", mun, "5R", "5", none, valueChromaBad);
    Invalid("mun value empty", mun, "5R", none, "5", valueChromaBad);
    Invalid("mun value negative", mun, "5R", "-1", "5", valueChromaBad);
    Invalid("mun chroma negative", mun, "5R", "5", "-0.5", valueChromaBad);
    Invalid("mun full-width chroma 20", mun, U(u"５Ｒ"), "5", U(u"２０"), valueChromaBad);
    Invalid("mun chroma 1e400", mun, "5R", "5", "1e400", valueChromaBad);
    Invalid("mun chroma hex", mun, "5R", "5", "&HFFFFFFFFFFFF", valueChromaBad);
    // N checks nothing, but a value past the single range cannot be held at all.
    Invalid("mun N value 1e400", mun, "N", "1e400", none, valueChromaBad);
}

// Runs one row: every row also compares the returned texts, so invalid rows prove the typed texts
// come back untouched.
void TestEntryCheck::validate() {
    QFETCH(int, system);
    QFETCH(QString, t1);
    QFETCH(QString, t2);
    QFETCH(QString, t3);
    QFETCH(bool, valid);
    QFETCH(QString, message);
    QFETCH(QString, r1);
    QFETCH(QString, r2);
    QFETCH(QString, r3);

    const EntryCheck check = ValidateEntry(system, {t1, t2, t3});
    QCOMPARE(check.valid(), valid);
    // The int16 flag must be 1 exactly when valid() is false, and 0 otherwise.
    QCOMPARE(check.EntryInvalid, std::int16_t(valid ? 0 : 1));
    QCOMPARE(check.message, message);
    QCOMPARE(check.texts[0], r1);
    QCOMPARE(check.texts[1], r2);
    QCOMPARE(check.texts[2], r3);
}

// Checks the Munsell parts kept by the check. MunsellHueText is only converted from full-width, so
// "2.50YR" and "7.5 PB" stay as typed while the number and family are extracted.
void TestEntryCheck::munsellParts_data() {
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<QString>("t3");
    QTest::addColumn<QString>("hueText");
    QTest::addColumn<QString>("family");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("chroma");
    QTest::addColumn<double>("hueNumber");

    QTest::newRow("full-width") << U(u"５Ｒ") << U(u"４") << U(u"１０") << "5R"
                                << "R" << 4.0f << 10.0f << 5.0;
    QTest::newRow("two-letter family") << "2.50YR"
                                       << "5.5"
                                       << "3"
                                       << "2.50YR"
                                       << "YR" << 5.5f << 3.0f << 2.5;
    QTest::newRow("blank kept in hue text") << "7.5 PB"
                                            << "2"
                                            << "8"
                                            << "7.5 PB"
                                            << "PB" << 2.0f << 8.0f << 7.5;
    QTest::newRow("family first") << "R5"
                                  << "4"
                                  << "10"
                                  << "R5"
                                  << "R" << 4.0f << 10.0f << 0.0;
    // Chroma "1 2" reads 12: the blank inside the number is skipped.
    QTest::newRow("value with letters") << "10RP"
                                        << "5abc"
                                        << "1 2"
                                        << "10RP"
                                        << "RP" << 5.0f << 12.0f << 10.0;
    // Full-width N with empty value and chroma yields value 0, chroma 0 and hue number 0.
    QTest::newRow("N") << U(u"Ｎ") << ""
                       << ""
                       << "N"
                       << "N" << 0.0f << 0.0f << 0.0;
}

void TestEntryCheck::munsellParts() {
    QFETCH(QString, t1);
    QFETCH(QString, t2);
    QFETCH(QString, t3);
    QFETCH(QString, hueText);
    QFETCH(QString, family);
    QFETCH(float, value);
    QFETCH(float, chroma);
    QFETCH(double, hueNumber);

    // Every row here is expected to pass, so the parts are compared only after valid() holds.
    const EntryCheck check = ValidateEntry(SystemMunsell, {t1, t2, t3});
    QVERIFY(check.valid());
    QCOMPARE(check.munsell.MunsellHueText, hueText);
    QCOMPARE(check.munsell.MunsellFamily, family);
    QCOMPARE(check.munsell.MunsellValue, value);
    QCOMPARE(check.munsell.MunsellChroma, chroma);
    QCOMPARE(check.hueNumber, hueNumber);
}

// Runs the slots without constructing a QApplication.
QTEST_APPLESS_MAIN(TestEntryCheck)
#include "tst_entrycheck.moc"
