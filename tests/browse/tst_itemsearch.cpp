// Splitting a search text into words, matching them against item texts, and the two passes
// that fill the search state.
#include "ItemSearch.h"
#include "ListLines.h"

#include <QTest>

#include "Records.h"

using namespace hueloom;
using namespace hueloom::test;

// Registers SearchMode with Qt's meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(hueloom::SearchMode)

namespace {

// Builds an XYZ entry whose three value texts are fixed, so rows differ only in their item text
// and only that text can decide a match.
ColorRecord Named(const QString& item) {
    return Entry(SystemXYZ, "1", "2", "3", item);
}

// Entries 1 to 4: 赤いりんご, 青い空, 赤と青 and an empty item text.
RecordList Fruit() {
    // No row below finds entry 4, the empty item, even with a search made only of empty words, so
    // an empty item text matches nothing.
    return ListOf({Named("赤いりんご"), Named("青い空"), Named("赤と青"), Named("")});
}

// Reads positions 1 to ResultCount through EntryAt instead of copying Results, so stale elements
// past the count are never reported; a count of 0 over Results {2, 3} gives an empty list.
QList<int> Numbers(const SearchState& state) {
    QList<int> numbers;
    for (int p = 1; p <= state.ResultCount; ++p)
        numbers.append(state.EntryAt(p));
    return numbers;
}

// Runs one search on a fresh state over the whole list and returns the entry numbers found, in
// order; the splitter's cut flag is ignored here.
QList<int> Search(const RecordList& records, const QString& text, SearchMode mode) {
    SearchState state;
    SearchEntries(records, ItemMatcher(SplitSearchWords(text).words, mode), state);
    return Numbers(state);
}

} // namespace

class TestItemSearch : public QObject {
    Q_OBJECT

private slots:
    void splitWords_data();
    void splitWords();
    void wordLimit_data();
    void wordLimit();
    void searchFruit_data();
    void searchFruit();
    void comparison_data();
    void comparison();
    void shownItemOnly();
    void noMatchKeepsResults();
    void resultsAreMadeAnew();
};

// The four separators are the blank, the caret and their full-width forms; below the limit, n
// separators give n+1 words, so adjacent, leading or trailing separators yield empty words, and "
// " alone gives two.
void TestItemSearch::splitWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("blank") << "赤 青" << QStringList{"赤", "青"};
    QTest::newRow("caret") << "赤^青" << QStringList{"赤", "青"};
    QTest::newRow("full-width caret") << "赤＾青" << QStringList{"赤", "青"};
    QTest::newRow("ideographic space") << "赤　青" << QStringList{"赤", "青"};
    QTest::newRow("two blanks") << "赤  青" << QStringList{"赤", "", "青"};
    QTest::newRow("one blank") << " " << QStringList{"", ""};
    QTest::newRow("leading and trailing") << "^red " << QStringList{"", "red", ""};
    QTest::newRow("one word") << "sky" << QStringList{"sky"};
    QTest::newRow("mixed") << "a b^c　d＾e" << QStringList{"a", "b", "c", "d", "e"};
    // A tab or a full-width blank of another kind is part of a word.
    QTest::newRow("tab is no separator") << "a\tb" << QStringList{"a\tb"};
}

// No row reaches SearchWordLimit, so cut must stay false.
void TestItemSearch::splitWords() {
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    const SearchWords split = SplitSearchWords(text);
    QCOMPARE(split.words, words);
    QVERIFY(!split.cut);
}

// The rows hold only with a limit of 50: at 50 separators the 51st word is dropped without cut
// being set, and cut turns true only from 51 separators on.
void TestItemSearch::wordLimit_data() {
    QTest::addColumn<int>("separators");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("last");
    // w1 … w(separators+1); the table holds the first 50.
    QTest::newRow("49 separators: 50 words") << 49 << false << "w50";
    QTest::newRow("50 separators: the 51st word is dropped") << 50 << false << "w50";
    QTest::newRow("51 separators: the message") << 51 << true << "w50";
    QTest::newRow("80 separators") << 80 << true << "w50";
}

// Joins w1 … w(separators+1) with single blanks; with 51 separators the 52 words are cut to w1 …
// w50 and cut is true.
void TestItemSearch::wordLimit() {
    QFETCH(int, separators);
    QFETCH(bool, cut);
    QFETCH(QString, last);
    QStringList parts;
    for (int i = 1; i <= separators + 1; ++i)
        parts.append(QStringLiteral("w%1").arg(i));
    const SearchWords split = SplitSearchWords(parts.join(u' '));
    QCOMPARE(split.cut, cut);
    QCOMPARE(split.words.size(), qMin(separators + 1, SearchWordLimit));
    QCOMPARE(split.words.front(), QStringLiteral("w1"));
    QCOMPARE(split.words.back(), last);
}

// With 赤 in entries 1 and 3 and 青 in entries 2 and 3, every separator gives OR {1, 2, 3} and AND
// only {3}, the one entry holding both.
void TestItemSearch::searchFruit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<SearchMode>("mode");
    QTest::addColumn<QList<int>>("found");
    for (const QString& separator : QStringList{" ", "^", "＾", "　"}) {
        QTest::addRow("OR '%s'", qPrintable(separator))
            << QStringLiteral("赤%1青").arg(separator) << SearchMode::Or << QList<int>{1, 2, 3};
        QTest::addRow("AND '%s'", qPrintable(separator))
            << QStringLiteral("赤%1青").arg(separator) << SearchMode::And << QList<int>{3};
    }
    // The empty middle word is found in every item text that is not empty.
    QTest::newRow("two blanks OR") << "赤  青" << SearchMode::Or << QList<int>{1, 2, 3};
    // The empty middle word does not narrow an AND, since every non-empty item already matches it.
    QTest::newRow("two blanks AND") << "赤  青" << SearchMode::And << QList<int>{3};
    // A single blank splits into two empty words: both modes find entries 1 to 3 but never the
    // empty entry 4.
    QTest::newRow("one blank OR") << " " << SearchMode::Or << QList<int>{1, 2, 3};
    QTest::newRow("one blank AND") << " " << SearchMode::And << QList<int>{1, 2, 3};
    QTest::newRow("no match") << "緑" << SearchMode::Or << QList<int>{};
    // 赤 alone would find 1 and 3, but AND also needs 緑, which no item holds.
    QTest::newRow("AND one missing") << "赤 緑" << SearchMode::And << QList<int>{};
}

void TestItemSearch::searchFruit() {
    QFETCH(QString, text);
    QFETCH(SearchMode, mode);
    QFETCH(QList<int>, found);
    QCOMPARE(Search(Fruit(), text, mode), found);
}

// Matching is a substring test that ignores letter case (Greek included), full- and half-width
// forms, hiragana against katakana, and half-width kana written with separate voicing marks; the
// voicing itself still counts, so ガ differs from カ and パ from バ.
void TestItemSearch::comparison_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::newRow("upper word, lower text") << "red car"
                                            << "RED" << true;
    QTest::newRow("lower word, upper text") << "RED CAR"
                                            << "car" << true;
    QTest::newRow("inside a word") << "scarlet"
                                   << "CAR" << true;
    QTest::newRow("full-width word") << "red car"
                                     << "ＲＥＤ" << true;
    QTest::newRow("full-width text") << "ｒｅｄ ｃａｒ"
                                     << "Car" << true;
    QTest::newRow("full-width digits") << "No.12"
                                       << "１２" << true;
    QTest::newRow("half-width katakana word") << "アカ"
                                              << "ｱｶ" << true;
    QTest::newRow("half-width voiced") << "ガラス"
                                       << "ｶﾞﾗｽ" << true;
    QTest::newRow("half-width semi-voiced") << "ピンク"
                                            << "ﾋﾟﾝｸ" << true;
    QTest::newRow("voiced mark on U") << "ヴェール"
                                      << "ｳﾞｪｰﾙ" << true;
    QTest::newRow("hiragana word, katakana text") << "アカ色"
                                                  << "あか" << true;
    QTest::newRow("katakana word, hiragana text") << "みどり"
                                                  << "ミドリ" << true;
    QTest::newRow("half-width word, hiragana text") << "ばら色"
                                                    << "ﾊﾞﾗ" << true;
    QTest::newRow("Greek case") << "ΑΒΓ"
                                << "αβγ" << true;
    QTest::newRow("voiced is not plain") << "ガラス"
                                         << "カラス" << false;
    QTest::newRow("semi-voiced is not voiced") << "パン"
                                               << "バン" << false;
    QTest::newRow("kanji stay kanji") << "赤い"
                                      << "青" << false;
    QTest::newRow("longer than the text") << "赤"
                                          << "赤い" << false;
}

// Each row has a single word, so OR and AND must agree, and both are checked.
void TestItemSearch::comparison() {
    QFETCH(QString, item);
    QFETCH(QString, word);
    QFETCH(bool, found);
    for (SearchMode mode : {SearchMode::Or, SearchMode::And})
        QCOMPARE(ItemMatcher({word}, mode).Matches(Named(item)), found);
}

void TestItemSearch::shownItemOnly() {
    // Only the item text up to its first pair of blanks is searched, and a text without
    // such a pair shows nothing at all.
    ColorRecord full = Named("");
    // This text fills the whole ItemTextWidth and holds no pair of blanks, so it shows nothing and
    // the "red" at its end is not found.
    full.ItemText = QString(ItemTextWidth - 3, u'x') + QStringLiteral("red");
    // The list is indexed from 1. Entry 1 shows only "赤", so "red" matches entry 2 alone; the two
    // empty words of " " match entries 1 and 2 but not entry 3, whose shown text is empty.
    const RecordList records = ListOf({Named("赤  red"), Named("red car"), full});
    QCOMPARE(ShownItemView(records[1]), QStringLiteral("赤"));
    QCOMPARE(ShownItemView(records[3]), QStringView());
    QCOMPARE(Search(records, "red", SearchMode::Or), QList<int>{2});
    QCOMPARE(Search(records, " ", SearchMode::Or), (QList<int>{1, 2}));
    for (int n = 1; n <= records.RecordCount(); ++n)
        QCOMPARE(ShownItemView(records[n]).toString(), ShownItemText(records[n]));
}

void TestItemSearch::noMatchKeepsResults() {
    const RecordList records = Fruit();
    SearchState state;
    // 青 finds entries 2 and 3; the current position is then set by hand to see whether a failed
    // search touches it.
    QCOMPARE(SearchEntries(records, ItemMatcher({"青"}, SearchMode::Or), state), 2);
    state.CurrentPosition = 2;
    // A search with no match sets ResultCount to 0 but leaves the Results elements and
    // CurrentPosition as they were; EntryAt(1) still gives 0 because position 1 is past the count.
    QCOMPARE(SearchEntries(records, ItemMatcher({"緑"}, SearchMode::Or), state), 0);
    QCOMPARE(state.ResultCount, 0);
    QCOMPARE(state.Results, (std::vector<std::int16_t>{2, 3}));
    QCOMPARE(state.CurrentPosition, 2);
    QCOMPARE(state.EntryAt(1), 0);
}

void TestItemSearch::resultsAreMadeAnew() {
    // Always over the whole list, never over the last results; the list has exactly the
    // count's elements.
    RecordList records;
    records.SetRecordCount(12);
    for (int n = 1; n <= 12; ++n)
        records[n] = Named(n == 2 || n == 5 || n == 9 ? QStringLiteral("見本 %1").arg(n)
                                                      : QStringLiteral("other"));
    SearchState state;
    // The second search finds entries 2, 5 and 9 although none was among the first search's nine
    // results, and Results shrinks from nine elements to three.
    QCOMPARE(SearchEntries(records, ItemMatcher({"other"}, SearchMode::Or), state), 9);
    QCOMPARE(SearchEntries(records, ItemMatcher({"見本"}, SearchMode::Or), state), 3);
    QCOMPARE(state.Results, (std::vector<std::int16_t>{2, 5, 9}));
    QCOMPARE(Numbers(state), (QList<int>{2, 5, 9}));
}

QTEST_APPLESS_MAIN(TestItemSearch)
#include "tst_itemsearch.moc"
