// Swatch palettes: the three files written from entries, .ase and .gpl read back, and damaged
// palettes refused with their reason.
#include "Fixtures.h"
#include "ListLines.h"
#include "Records.h"
#include "SwatchPalettes.h"
#include "TextLines.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <limits>
#include <random>

using namespace hueloom;
using hueloom::test::U;

namespace {

// An entry whose stored display colour is (r, g, b).
ColorRecord Colored(const QString& item, int r, int g, int b) {
    // Builds an RGB entry whose three stored values are the decimal channel strings and whose hex
    // text is the two-digit pairs run together; for example, (255, 94, 0) stores "255", "94", "0"
    // with the hex made of HexPair(255), HexPair(94) and HexPair(0).
    return test::StoredEntry(item, SystemRGB, QString::number(r), QString::number(g),
                             QString::number(b), HexPair(r) + HexPair(g) + HexPair(b),
                             std::int16_t(r), std::int16_t(g), std::int16_t(b));
}

// Entries with names that clash, an empty item and the ends of the channels' range.
RecordList MixedEntries() {
    // The written names come out as 夕焼けの空, Red, Red (2), No. 4, 灰 and Red (3): the empty item
    // takes its position number, the text after a double blank is dropped, and repeats of Red are
    // numbered in entry order.
    return test::ListOf({Colored(U(u"夕焼けの空"), 255, 94, 0), Colored("Red", 200, 0, 0),
                         Colored("Red", 201, 1, 1), Colored("", 0, 0, 0),
                         Colored(U(u"灰  メモ"), 128, 128, 128), Colored("Red", 255, 255, 255)});
}

// Keeps the colours' order, so a comparison also checks that naming never reorders entries.
QStringList NamesOf(const std::vector<PaletteColor>& colors) {
    QStringList names;
    for (const PaletteColor& c : colors)
        names.append(c.name);
    return names;
}

// Big-endian, the byte order .ase uses, so Be16(0x0102) gives the bytes 01 02.
QByteArray Be16(quint16 v) {
    QByteArray out;
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
    return out;
}

// The high half goes first, so Be32(28) gives 00 00 00 1c.
QByteArray Be32(quint32 v) {
    return Be16(quint16(v >> 16)) + Be16(quint16(v));
}

// The leading count is in UTF-16 units including the closing zero, so "Red" gives 0004 followed by
// 8 bytes. A character outside the BMP is counted and written as two units.
QByteArray AseName(const QString& name) {
    QByteArray out = Be16(quint16(name.size() + 1));
    for (QChar c : name)
        out += Be16(c.unicode());
    return out + Be16(0);
}

// The length covers only the body, not the 6 bytes of kind and length, so a body of 28 bytes makes
// a block of 34.
QByteArray AseBlock(quint16 kind, const QByteArray& body) {
    return Be16(kind) + Be32(quint32(body.size())) + body;
}

// Each float is written as its raw IEEE bit pattern in big-endian order, and the trailing 2 is the
// colour type. With a 3-letter name and three values the body is 10 + 4 + 12 + 2 = 28 bytes.
QByteArray AseColor(const QString& name, const char* model, std::initializer_list<float> values) {
    QByteArray body = AseName(name) + QByteArray(model, 4);
    for (float v : values) {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        body += Be32(bits);
    }
    // An empty value list still yields a well-formed block, which lets a model be tested on its
    // own.
    return AseBlock(0x0001, body + Be16(2));
}

// The 12-byte header is signature, version 1.0 and the block count. The count is taken from the
// list, so a caller who needs a false count builds the header by hand.
QByteArray AseFile(const QList<QByteArray>& blocks) {
    return "ASEF" + Be16(1) + Be16(0) + Be32(quint32(blocks.size())) + blocks.join();
}

} // namespace

// Each slot is a QtTest case; the slots ending in _data supply the rows that the slot of the same
// name fetches with QFETCH.
class SwatchPalettesTest : public QObject {
    Q_OBJECT
private slots:
    // Every test that writes files relies on this temporary directory; if it cannot be made, the
    // whole run stops here.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void names_data();
    void names();
    void oneSwatchAseBytes();
    void gplText();
    void cssText();
    void cssPropertyNames_data();
    void cssPropertyNames();
    void writeThenRead_data();
    void writeThenRead();
    void readSavedPalettes_data();
    void readSavedPalettes();
    void importedEntries();
    void importFailsAtItsSwatch_data();
    void importFailsAtItsSwatch();
    void tooMany_data();
    void tooMany();
    void damagedAse_data();
    void damagedAse();
    void truncatedPalettes_data();
    void truncatedPalettes();
    void flippedBytes();
    void formatByNameAndContent();
    void gplReadLineByLine_data();
    void gplReadLineByLine();
    void oversizedFileRefusedUnread();

private:
    // Shared by all tests and removed when the object is destroyed, so each test picks its own
    // file names inside it.
    QTemporaryDir dir_;
};

void SwatchPalettesTest::names_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("names");
    // The shown name is the item text before a double blank, and an item with no shown text is
    // named No. n after its 1-based position. That is why "  lead" becomes No. 3.
    QTest::newRow("shown item text, No. n when empty")
        << QStringList{U(u"赤  メモ"), "", "  lead", "Blue"}
        << QStringList{U(u"赤"), "No. 2", "No. 3", "Blue"};
    QTest::newRow("repeated names numbered in entry order")
        << QStringList{"A", "A", "B", "A"} << QStringList{"A", "A (2)", "B", "A (3)"};
    // Suffixes are checked against every name already given, so a later item that reads "A (2)" is
    // itself suffixed again.
    QTest::newRow("a given name taken by an earlier suffix")
        << QStringList{"A", "A", "A (2)"} << QStringList{"A", "A (2)", "A (2) (2)"};
    QTest::newRow("a number that clashes with No. n")
        << QStringList{"No. 2", ""} << QStringList{"No. 2", "No. 2 (2)"};
    QTest::newRow("case counts") << QStringList{"red", "Red"} << QStringList{"red", "Red"};
}

// All entries share one colour so that only naming is under test.
void SwatchPalettesTest::names() {
    QFETCH(QStringList, items);
    QFETCH(QStringList, names);
    std::vector<ColorRecord> entries;
    for (const QString& item : items)
        entries.push_back(Colored(item, 1, 2, 3));
    QCOMPARE(NamesOf(PaletteColorsOf(test::ListOf(entries))), names);
}

// Writes the one-colour document below and compares the bytes in hex, so a mismatch shows where
// the two differ.
void SwatchPalettesTest::oneSwatchAseBytes() {
    // Assembled by hand: the header, the group "doc", one RGB colour "Red" (255, 0, 128) of
    // type normal, the group's end.
    const QByteArray expected = QByteArray::fromHex("41534546"         // ASEF
                                                    "00010000"         // version 1.0
                                                    "00000003"         // blocks
                                                    "c001"             // group start
                                                    "0000000a"         // its length
                                                    "0004"             // name units with the zero
                                                    "0064006f00630000" // "doc"
                                                    "0001"             // colour
                                                    "0000001c"
                                                    "0004"
                                                    "0052006500640000" // "Red"
                                                    "52474220"         // "RGB "
                                                    "3f800000"         // 1
                                                    "00000000"         // 0
                                                    "3f008081"         // 128 / 255
                                                    "0002"             // normal
                                                    "c002"             // group end
                                                    "00000000");
    // The group name doc comes from PaletteTitleOf, which here keeps only the part of the file
    // name before its first dot.
    const QString path = dir_.filePath("one.ase");
    QVERIFY(WritePalette(path, PaletteFormat::Ase, PaletteTitleOf("/data/doc.v2.hl"),
                         test::ListOf({Colored("Red", 255, 0, 128)}))
                .ok);
    // Group start is 6 + 10 bytes, the colour is 6 + 28 and the group end is 6 + 0, which gives
    // the three blocks counted in the header.
    QCOMPARE(test::ReadAll(path).toHex(' '), expected.toHex(' '));
}

void SwatchPalettesTest::gplText() {
    RecordList list = MixedEntries();
    // Index 2 here is the entry with (200, 0, 0), as the expected text shows. A tab in a name
    // becomes a blank, because GPL separates the name from the channels with a tab.
    list[2].ItemText = QStringLiteral("Red\tTab");
    const QString expected = U(u"GIMP Palette\n"
                               u"Name: 見本\n"
                               u"#\n"
                               u"255  94   0\t夕焼けの空\n"
                               u"200   0   0\tRed Tab\n"
                               u"201   1   1\tRed\n"
                               u"  0   0   0\tNo. 4\n"
                               u"128 128 128\t灰\n"
                               u"255 255 255\tRed (2)\n");
    // Channels are right-aligned to three columns, and the title is written on the Name: line.
    QCOMPARE(QString::fromUtf8(EncodeGpl(U(u"見本"), PaletteColorsOf(list))), expected);
}

void SwatchPalettesTest::cssText() {
    const QString expected = U(u"/* a * /b */\n"
                               u":root {\n"
                               u"  --夕焼けの空: #ff5e00;\n"
                               u"  --red: #c80000;\n"
                               u"  --red-2: #c90101;\n"
                               u"  --no-4: #000000;\n"
                               u"  --灰: #808080;\n"
                               u"  --red-3: #ffffff;\n"
                               u"}\n");
    QCOMPARE(QString::fromUtf8(EncodeCss("a */b", PaletteColorsOf(MixedEntries()))), expected);
}

void SwatchPalettesTest::cssPropertyNames_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("properties");
    // Lowercase only touches ASCII letters, runs of blanks, punctuation or hyphens collapse to one
    // hyphen and are trimmed at both ends, and an underscore is kept.
    QTest::newRow("blanks and punctuation become one hyphen")
        << QStringList{"Deep Sky  Blue", "a--b_c", "(x) y!", U(u"赤　青")}
        << QStringList{"--deep-sky-blue", "--a-b_c", "--x-y", U(u"--赤-青")};
    // When nothing is left, the property is named --color-n by 1-based position.
    QTest::newRow("nothing kept") << QStringList{"!!", "--"}
                                  << QStringList{"--color-1", "--color-2"};
    QTest::newRow("digits first and non-ASCII letters kept as they are")
        << QStringList{"3 Ä", U(u"Ｒｅｄ")} << QStringList{U(u"--3-Ä"), U(u"--Ｒｅｄ")};
    // Clashes are settled after mapping: red meets red and becomes --red-2, and RED-2 then meets
    // that and becomes --red-2-2.
    QTest::newRow("names that meet after the mapping")
        << QStringList{"Red", "red", "RED-2"} << QStringList{"--red", "--red-2", "--red-2-2"};
}

void SwatchPalettesTest::cssPropertyNames() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, properties);
    std::vector<PaletteColor> colors;
    for (const QString& name : names)
        colors.push_back({name, 0, 0, 0});
    const std::vector<QString> made = CssPropertyNames(colors);
    QCOMPARE(QStringList(made.begin(), made.end()), properties);
}

void SwatchPalettesTest::writeThenRead_data() {
    QTest::addColumn<int>("format");
    QTest::newRow(".ase") << int(PaletteFormat::Ase);
    QTest::newRow(".gpl") << int(PaletteFormat::Gpl);
}

// Round trip through a file: the names, channels and stored first value of every imported entry
// must equal what was written.
void SwatchPalettesTest::writeThenRead() {
    QFETCH(int, format);
    const RecordList list = MixedEntries();
    const QString path =
        dir_.filePath(format == int(PaletteFormat::Ase) ? "mixed.ase" : "mixed.gpl");
    QVERIFY(WritePalette(path, PaletteFormat(format), U(u"見本"), list).ok);
    const SwatchPalette palette = ReadPaletteFile(path);
    // QVERIFY2 prints the decoder's reason when reading fails.
    QVERIFY2(palette.ok(), qPrintable(palette.error));
    QCOMPARE(palette.title, U(u"見本"));

    const ImportResult result = ImportSwatches(palette, DisplayParams{}, DisplayRgb{});
    QVERIFY(result.ok());
    const std::vector<PaletteColor> written = PaletteColorsOf(list);
    QCOMPARE(result.records.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        const ColorRecord& entry = result.records[i];
        QCOMPARE(ShownItemText(entry), written[i].name);
        QCOMPARE(entry.System, SystemRGB);
        QCOMPARE((QList<int>{entry.R, entry.G, entry.B}),
                 (QList<int>{written[i].R, written[i].G, written[i].B}));
        // The stored value may carry padding, so it is trimmed before it is compared with the
        // channel written as a decimal string.
        QCOMPARE(entry.Value1.str().trimmed(), QString::number(written[i].R));
    }
}

void SwatchPalettesTest::readSavedPalettes_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("systems");
    QTest::addColumn<QStringList>("values");
    // Every colour whatever group holds it; LAB as L*a*b* (L × 100), Gray as three equal
    // channels (0.25 × 255 = 63.75).
    QTest::newRow(".ase") << "palette.ase"
                          << QStringList{U(u"外"), U(u"橙"), U(u"灰 L*a*b*"), U(u"中間の灰"), ""}
                          << QList<int>{5, 5, 3, 5, 5}
                          << QStringList{"0 0 255", "255 128 0", "50 10 -10", "64 64 64",
                                         "51 102 153"};
    // Blanks inside a GPL name are kept as written, and a line without a name gives an empty one.
    QTest::newRow(".gpl") << "palette.gpl" << QStringList{U(u"橙 (明るい)"), "", "two  blanks"}
                          << QList<int>{5, 5, 5} << QStringList{"255 128 0", "0 0 0", "12 34 56"};
}

// Checks the swatches exactly as decoded, before any import, with the values of each swatch joined
// by single blanks.
void SwatchPalettesTest::readSavedPalettes() {
    QFETCH(QString, fixture);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, systems);
    QFETCH(QStringList, values);
    const SwatchPalette palette = ReadPaletteFile(test::FixturePath(fixture));
    QVERIFY2(palette.ok(), qPrintable(palette.error));
    QCOMPARE(palette.title, U(u"見本パレット"));
    QStringList readNames, readValues;
    QList<int> readSystems;
    for (const Swatch& s : palette.swatches) {
        readNames.append(s.name);
        readSystems.append(s.system);
        readValues.append(QStringList(s.values.begin(), s.values.end()).join(u' '));
    }
    QCOMPARE(readNames, names);
    QCOMPARE(readSystems, systems);
    QCOMPARE(readValues, values);
}

// The import callback receives each row together with the total, and the LAB entry's hex must
// equal what DisplayEntry produces for the same three typed values.
void SwatchPalettesTest::importedEntries() {
    // A LAB swatch becomes an L*a*b* entry shown as a typed one would be.
    const SwatchPalette palette = ReadPaletteFile(test::FixturePath("palette.ase"));
    QVector<ImportedRow> rows;
    const ImportResult result = ImportSwatches(palette, DisplayParams{}, DisplayRgb{},
                                               [&](int, int total, const ImportedRow& row) {
                                                   QCOMPARE(total, 5);
                                                   rows.append(row);
                                               });
    QVERIFY(result.ok());
    QCOMPARE(rows.size(), 5);
    const ColorRecord& lab = result.records[2];
    QCOMPARE(lab.ItemText.str().trimmed(), U(u"灰 L*a*b*"));
    QCOMPARE(lab.System, SystemLab);
    DisplayParams params;
    params.ActiveSystem = SystemLab;
    const EntryDisplay typed = DisplayEntry(params, {"50", "10", "-10"});
    QCOMPARE(lab.HexText.str(), typed.result.rgb.HexText);
    // Imported entries end with CR LF.
    QCOMPARE(lab.LineEnd.str(), QStringLiteral("\r\n"));
}

void SwatchPalettesTest::importFailsAtItsSwatch_data() {
    QTest::addColumn<QByteArray>("gpl");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("named");
    // Decoding accepts these palettes and only the import refuses them. The failing row is the
    // 1-based swatch, counting neither the header nor comment lines.
    QTest::newRow("a channel past 255")
        << QByteArray("GIMP Palette\n1 2 3 A\n300 0 0 Too bright\n4 5 6 C\n") << 2
        << U(u"\nスウォッチ: Too bright");
    QTest::newRow("a word for a number")
        << QByteArray("GIMP Palette\n# x\nred 0 0 Wrong\n") << 1 << U(u"\nスウォッチ: Wrong");
    QTest::newRow("a fraction") << QByteArray("GIMP Palette\n1.5 0 0\n") << 1 << QString();
    // A palette with no colours decodes but still fails on import at row 1, with no swatch to
    // name.
    QTest::newRow("no colour at all") << QByteArray("GIMP Palette\nName: x\n") << 1 << QString();
}

void SwatchPalettesTest::importFailsAtItsSwatch() {
    QFETCH(QByteArray, gpl);
    QFETCH(int, row);
    QFETCH(QString, named);
    const SwatchPalette palette = DecodeGpl(gpl);
    QVERIFY(palette.ok());
    const ImportResult result = ImportSwatches(palette, DisplayParams{}, DisplayRgb{});
    QCOMPARE(result.failedRow, row);
    // The swatch's line comes right after the generic row message and the separator.
    QCOMPARE(SwatchFailureMessage(palette, result, "\n"), ImportFailureMessage(row, "\n") + named);
}

void SwatchPalettesTest::tooMany_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("ok");
    // RecordCapacity swatches are accepted; one more gives TooMany with every swatch discarded.
    QTest::newRow("a document's worth") << RecordCapacity << true;
    QTest::newRow("one more") << RecordCapacity + 1 << false;
}

void SwatchPalettesTest::tooMany() {
    QFETCH(int, count);
    QFETCH(bool, ok);
    QByteArray gpl = "GIMP Palette\n";
    // The group is opened and never closed, so the .ase file holds count + 1 blocks and only the
    // colours are counted against the limit.
    QList<QByteArray> blocks{AseBlock(0xC001, AseName("g"))};
    for (int n = 0; n < count; ++n) {
        gpl += "1 2 3\n";
        blocks.append(AseColor("c", "RGB ", {0.f, 0.f, 0.f}));
    }
    // Both decoders must draw the limit at the same place.
    for (const SwatchPalette& palette : {DecodeGpl(gpl), DecodeAse(AseFile(blocks))}) {
        QCOMPARE(palette.outcome, ok ? PaletteReadOutcome::Ok : PaletteReadOutcome::TooMany);
        QCOMPARE(palette.swatches.size(), std::size_t(ok ? count : 0));
    }
}

void SwatchPalettesTest::damagedAse_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // Each copy is a block of 34 bytes: 6 for kind and length plus a body of 28.
    const QByteArray red = AseColor("Red", "RGB ", {1.f, 0.f, 0.f});
    QTest::newRow("no signature")
        << QByteArray("GIMP")
        << U(u"Adobe Swatch Exchange のファイルではありません（先頭に「ASEF」がありません）。");
    QTest::newRow("version 2") << QByteArray("ASEF" + Be16(2) + Be16(0) + Be32(0))
                               << U(u"形式のバージョン 2.0 は読めません");
    QTest::newRow("absurd count")
        << QByteArray("ASEF" + Be16(1) + Be16(0) + Be32(0xFFFFFFFF) + red)
        << U(u"ブロック数 4294967295 は、46 バイトのファイルに収まりません。");
    QTest::newRow("fewer blocks than counted")
        << QByteArray("ASEF" + Be16(1) + Be16(0) + Be32(7) + red + red + red + red)
        << U(u"ファイルがブロック 5（全 7、148 バイト目）の途中で終わっています。");
    QTest::newRow("length past the end")
        << QByteArray(AseFile({red}).left(12) + Be16(1) + Be32(1000) + red.mid(6))
        << U(u"ブロック 1（12 バイト目）の長さ 1000 バイトがファイルの終わりを越えています。");
    QTest::newRow("name past its block")
        << AseFile({AseBlock(0x0001, Be16(50) + QByteArray(20, 'x'))})
        << U(u"スウォッチ 1（ブロック 1、12 バイト目）の名前がブロックの終わりを越えています。");
    QTest::newRow("group name past its block")
        << AseFile({AseBlock(0xC001, Be16(3) + Be16(65))})
        << U(u"グループのブロック 1（12 バイト目）の名前がブロックの終わりを越えています。");
    QTest::newRow("CMYK") << AseFile({red, AseColor("Cyan", "CMYK", {1.f, 0.f, 0.f, 0.f})})
                          << U(u"スウォッチ 2「Cyan」（ブロック 2）: CMYK の色は読めません。");
    QTest::newRow("unknown model")
        << AseFile({AseColor("X", "HSB ", {})})
        << U(u"スウォッチ 1「X」（ブロック 1）: 色のモデル「HSB」は読めません。");
    QTest::newRow("values past the block")
        << AseFile({AseBlock(0x0001, AseName("V") + "RGB " + Be32(0))})
        << U(u"スウォッチ 1「V」（ブロック 1）: 色の値がブロックの終わりを越えています。");
    QTest::newRow("not a number")
        << AseFile({AseColor("N", "RGB ", {1.f, std::numeric_limits<float>::quiet_NaN(), 0.f})})
        << U(u"スウォッチ 1「N」（ブロック 1）: 色の値が数ではありません。");
}

// Only the start of the reason is compared, since details may follow. An unreadable file must also
// leave no swatches.
void SwatchPalettesTest::damagedAse() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const SwatchPalette palette = DecodeAse(bytes);
    QCOMPARE(palette.outcome, PaletteReadOutcome::Unreadable);
    QVERIFY2(palette.error.startsWith(reason), qPrintable(palette.error));
    QVERIFY(palette.swatches.empty());
}

void SwatchPalettesTest::truncatedPalettes_data() {
    QTest::addColumn<QString>("fixture");
    QTest::newRow(".ase") << "palette.ase";
    QTest::newRow(".gpl") << "palette.gpl";
    QTest::newRow("written .ase") << "@mixed.ase";
}

void SwatchPalettesTest::truncatedPalettes() {
    // Every shorter piece of a good file: an .ase is refused with a reason, a .gpl reads as
    // fewer colours or is refused; none crashes or reads what is not there.
    QFETCH(QString, fixture);
    QByteArray whole;
    // A leading @ means encode the mixed entries in memory instead of loading a fixture.
    if (fixture.startsWith(u'@'))
        whole = EncodeAse("mixed", PaletteColorsOf(MixedEntries()));
    else
        whole = test::Fixture(fixture);
    const bool ase = whole.startsWith("ASEF");
    // The full file's swatch count bounds what any shorter piece may yield.
    const std::size_t full = (ase ? DecodeAse(whole) : DecodeGpl(whole)).swatches.size();
    QVERIFY(full > 0);
    // Sizes run from 0 to one byte short, so every strict prefix is tried and the whole file is
    // not.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        const QByteArray piece = whole.left(size);
        const SwatchPalette palette = ase ? DecodeAse(piece) : DecodeGpl(piece);
        if (ase) {
            // The size is printed on failure, so the first bad prefix can be seen.
            QVERIFY2(palette.outcome == PaletteReadOutcome::Unreadable && !palette.error.isEmpty(),
                     qPrintable(QString::number(size)));
        } else {
            QVERIFY(palette.swatches.size() <= full);
            // The result is ignored: the import only has to get through whatever partial colours a
            // cut GPL line leaves.
            ImportSwatches(palette, DisplayParams{}, DisplayRgb{});
        }
    }
}

void SwatchPalettesTest::flippedBytes() {
    // Random damage to a good file: every outcome is a palette or a reason.
    const QByteArray whole = test::Fixture("palette.ase");
    // A fixed seed makes the 2000 damaged files the same on every run.
    std::mt19937 random(14);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = whole;
        // Three bytes are overwritten at random places, which may fall on the same place.
        for (int k = 0; k < 3; ++k)
            bytes[qsizetype(random() % std::uint32_t(bytes.size()))] = char(random());
        const SwatchPalette palette = DecodeAse(bytes);
        // TooMany is let through because it is not ok yet may carry no message, as the TooMany row
        // of gplReadLineByLine expects.
        QVERIFY(palette.ok() == palette.error.isEmpty() ||
                palette.outcome == PaletteReadOutcome::TooMany);
        if (palette.ok())
            ImportSwatches(palette, DisplayParams{}, DisplayRgb{});
    }
}

void SwatchPalettesTest::formatByNameAndContent() {
    // Only the last extension counts and case is ignored, so b.ase.hl is unknown.
    QCOMPARE(PaletteFormatOfPath("a/b.ASE"), PaletteFormat::Ase);
    QCOMPARE(PaletteFormatOfPath("b.gpl"), PaletteFormat::Gpl);
    QCOMPARE(PaletteFormatOfPath("b.Css"), PaletteFormat::Css);
    QCOMPARE(PaletteFormatOfPath("b.ase.hl"), PaletteFormat::Unknown);
    QCOMPARE(PaletteTitleOf(""), "Hueloom");
    // An empty base name falls back to the default title.
    QCOMPARE(PaletteTitleOf("/x/.hl"), "Hueloom");

    // The content decides over the name; a name decides for what has neither signature.
    const QString gplAsText = dir_.filePath("colours.txt");
    QVERIFY(test::WriteAll(gplAsText, test::Fixture("palette.gpl")));
    const QString aseAsGpl = dir_.filePath("swatches.gpl");
    QVERIFY(test::WriteAll(aseAsGpl, test::Fixture("palette.ase")));
    const QString plain = dir_.filePath("plain.txt");
    // The same text under two names: as .txt it has neither signature nor a palette extension,
    // while as .ase the name claims a palette.
    QVERIFY(test::WriteAll(plain, "1 2 3\n"));
    const QString badAse = dir_.filePath("bad.ase");
    QVERIFY(test::WriteAll(badAse, "1 2 3\n"));
    QVERIFY(IsPaletteFile(gplAsText));
    QVERIFY(IsPaletteFile(aseAsGpl));
    QVERIFY(!IsPaletteFile(plain));
    // The name alone makes it a palette file; reading then refuses it as not an .ase.
    QVERIFY(IsPaletteFile(badAse));
    // The GPL content is read even under .txt, and the .ase content under .gpl, because the
    // content decides.
    QCOMPARE(ReadPaletteFile(gplAsText).swatches.size(), std::size_t(3));
    QCOMPARE(ReadPaletteFile(aseAsGpl).swatches.size(), std::size_t(5));
    QVERIFY(ReadPaletteFile(badAse).error.startsWith(
        U(u"Adobe Swatch Exchange のファイルではありません")));
    // Text with no signature and no palette name gets a different refusal than a bad .ase.
    QVERIFY(ReadPaletteFile(plain).error.startsWith(U(u"スウォッチのパレット")));
    QVERIFY(!ReadPaletteFile(dir_.filePath("missing.ase")).ok());
}

void SwatchPalettesTest::gplReadLineByLine_data() {
    QTest::addColumn<QByteArray>("gpl");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("colours");
    QTest::addColumn<QString>("error");
    const QByteArray head = "GIMP Palette\n";
    // "1 2 3 " takes 6 bytes, so with this name the line holds exactly TextLineLimit bytes before
    // its newline.
    const QByteArray longName(TextLineLimit - 6, 'n');
    QTest::newRow("a line at the limit") << head + "1 2 3 " + longName + "\n"
                                         << int(PaletteReadOutcome::Ok) << 1 << QString();
    QTest::newRow("a line past it") << head + "4 5 6 a\n1 2 3 " + longName + "n\n"
                                    << int(PaletteReadOutcome::Unreadable) << 0
                                    << U(u"3行目: 行が長すぎます（1048576 バイトまで）。");
    // Reading stops at the colour after a document's worth: the long line after it is
    // never read.
    QTest::newRow("a line past it after too many colours")
        << head + QByteArray("1 2 3\n").repeated(RecordCapacity + 1) + "1 2 3 " + longName + "nn\n"
        << int(PaletteReadOutcome::TooMany) << 0 << QString();
    // "GIMP Palette " is 13 bytes, so the line is 13 + (TextLineLimit − 6) + 7 bytes, 14 past the
    // limit. The header line is checked too.
    QTest::newRow("a first line past it") << "GIMP Palette " + longName + "nnnnnnn\n"
                                          << int(PaletteReadOutcome::Unreadable) << 0
                                          << U(u"1行目: 行が長すぎます（1048576 バイトまで）。");
}

void SwatchPalettesTest::gplReadLineByLine() {
    QFETCH(QByteArray, gpl);
    QFETCH(int, outcome);
    QFETCH(int, colours);
    QFETCH(QString, error);
    const QString path = dir_.filePath(QStringLiteral("lines.gpl"));
    QVERIFY(test::WriteAll(path, gpl));
    // Decoding from memory and reading from disk must agree on outcome, count and message.
    for (const SwatchPalette& palette : {DecodeGpl(gpl), ReadPaletteFile(path)}) {
        QCOMPARE(int(palette.outcome), outcome);
        QCOMPARE(int(palette.swatches.size()), colours);
        QCOMPARE(palette.error, error);
    }
}

void SwatchPalettesTest::oversizedFileRefusedUnread() {
    const QString path = dir_.filePath(QStringLiteral("big.gpl"));
    QVERIFY(test::WriteAll(path, "GIMP Palette\n1 2 3\n"));
    QFile file(path);
    // Growing the file fills it with zero bytes; the size message alone shows it was refused
    // before any of that content was parsed.
    QVERIFY(file.resize(PaletteFileLimit + 1));
    const SwatchPalette palette = ReadPaletteFile(path);
    QCOMPARE(palette.outcome, PaletteReadOutcome::Unreadable);
    QCOMPARE(
        palette.error,
        U(u"ファイルが 64 MiB を超えています（32000 色のパレットはそれより小さくなります）。"));
}

QTEST_GUILESS_MAIN(SwatchPalettesTest)
#include "tst_swatch_palettes.moc"
