/*
 * Folds search words and item texts into one form and tests the texts against the words.
 * SplitSearchWords cuts a query at separators, ItemMatcher folds each word once when it is made,
 * and Matches folds each item text into a fixed buffer before substring tests that are combined by
 * Or or And. SearchEntries runs one matcher over every entry and writes the numbers of the
 * matching entries into the search state.
 */
#include "ItemSearch.h"

#include "ListLines.h"

#include <array>
#include <iterator>
#include <string_view>

namespace hueloom {

namespace {

// U+FF61 … U+FF9F in their full-width forms.
constexpr char16_t HalfWidthKana[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハ"
    u"ヒフヘホマミムメモヤユヨラリルレロワン゛゜";
static_assert(std::size(HalfWidthKana) - 1 == 0xFF9F - 0xFF61 + 1);

constexpr char16_t VoicedMark = 0x309B;     // ゛
constexpr char16_t SemiVoicedMark = 0x309C; // ゜

// The half-width, spacing and combining forms of the voiced mark all count alike, and the
// semi-voiced test below does the same.
bool IsVoicedMark(char16_t c) {
    return c == 0xFF9E || c == VoicedMark || c == 0x3099;
}
bool IsSemiVoicedMark(char16_t c) {
    return c == 0xFF9F || c == SemiVoicedMark || c == 0x309A;
}

// The katakana with its voicing mark joined, or 0 when the two do not join.
char16_t JoinVoicing(char16_t kana, char16_t mark) {
    if (IsVoicedMark(mark)) {
        if (kana == u'ウ')
            return u'ヴ';
        // From カ to チ the plain and voiced kana alternate in code order, so each even offset from
        // カ is a plain kana with its voiced form one above it: キ is カ + 2, and キ with ゛ gives ギ at
        // キ + 1.
        if (kana >= u'カ' && kana <= u'チ' && (kana - u'カ') % 2 == 0)
            return char16_t(kana + 1);
        // ツ, テ and ト sit outside the alternating run, but each still has its voiced form one above
        // it.
        if (kana == u'ツ' || kana == u'テ' || kana == u'ト')
            return char16_t(kana + 1);
    }
    const bool voiced = IsVoicedMark(mark);
    // From ハ to ホ the kana come in threes (plain, voiced, semi-voiced): ヒ is ハ + 3, so ゛ gives ビ
    // at + 1 and ゜ gives ピ at + 2.
    if ((voiced || IsSemiVoicedMark(mark)) && kana >= u'ハ' && kana <= u'ホ' &&
        (kana - u'ハ') % 3 == 0)
        return char16_t(kana + (voiced ? 1 : 2));
    return 0;
}

bool IsKatakana(char16_t c) {
    return c >= u'ァ' && c <= u'ヶ';
}

// Folds text into out (which has room for text.size() units); returns the folded length.
// Folding never makes a text longer.
qsizetype FoldInto(QStringView text, char16_t* out) {
    qsizetype n = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char16_t c = text[i].unicode();
        // ASCII only has its capitals lowered; nothing else applies to it.
        if (c < 0x80) {
            out[n++] = c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c;
            continue;
        }
        // Kanji and the CJK blocks up to them have no letter case and no other form.
        if (c >= 0x3100 && c < 0xA000) {
            out[n++] = c;
            continue;
        }
        // Full-width ASCII moves down by 0xFEE0 (Ａ U+FF21 becomes A U+0041), and hiragana moves up
        // by 0x60 onto katakana.
        if (c >= 0xFF01 && c <= 0xFF5E)
            c = char16_t(c - 0xFEE0);
        else if (c == 0x3000)
            c = u' ';
        else if (c >= 0xFF61 && c <= 0xFF9F)
            c = HalfWidthKana[c - 0xFF61];
        else if ((c >= u'ぁ' && c <= u'ゖ') || c == u'ゝ' || c == u'ゞ')
            c = char16_t(c + 0x60);
        // Joining runs only after the mapping above, so half-width カ followed by a half-width ゛
        // becomes ガ. Both units are consumed, and this is the only step that changes the length.
        if (IsKatakana(c) && i + 1 < size) {
            if (const char16_t joined = JoinVoicing(c, text[i + 1].unicode())) {
                c = joined;
                ++i;
            }
        }
        // Capitals that came from full-width forms are lowered here, because the ASCII test at the
        // top saw them before they were shifted down.
        out[n++] = c < 0x80 ? (c >= u'A' && c <= u'Z' ? char16_t(c + 0x20) : c)
                            : char16_t(QChar(c).toCaseFolded().unicode());
    }
    return n;
}

} // namespace

bool IsSearchSeparator(QChar c) {
    return c == u' ' || c == u'\u3000' || c == u'^' || c == u'\uFF3E';
}

SearchWords SplitSearchWords(QStringView text) {
    SearchWords result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsSearchSeparator(text[i]))
            continue;
        // Words are stored at each separator. With 49 separators the text gives 50 words. With 50,
        // the text after the last one is dropped and cut stays false. Only a 51st separator sets
        // cut.
        if (result.words.size() == SearchWordLimit) {
            result.cut = true;
            return result;
        }
        result.words.append(text.mid(start, i - start).toString());
        start = i + 1;
    }
    if (result.words.size() < SearchWordLimit)
        result.words.append(text.mid(start).toString());
    return result;
}

std::u16string FoldForSearch(QStringView text) {
    // Sized to the input first, because FoldInto writes at most one unit per input unit, then
    // trimmed to the folded length.
    std::u16string folded(std::size_t(text.size()), u'\0');
    folded.resize(std::size_t(FoldInto(text, folded.data())));
    return folded;
}

ItemMatcher::ItemMatcher(const QStringList& words, SearchMode mode) : mode_(mode) {
    words_.reserve(std::size_t(words.size()));
    for (const QString& word : words)
        words_.push_back(FoldForSearch(word));
}

bool ItemMatcher::Matches(QStringView shownItem) const {
    if (shownItem.isEmpty())
        return false;
    // Shown item texts are at most one field long; a longer text is folded on the heap.
    std::array<char16_t, ItemTextWidth> buffer;
    std::u16string longer;
    char16_t* out = buffer.data();
    if (shownItem.size() > ItemTextWidth) {
        longer.resize(std::size_t(shownItem.size()));
        out = longer.data();
    }
    const std::u16string_view item(out, std::size_t(FoldInto(shownItem, out)));
    // Or returns at the first word it finds and And at the first word it misses. With no words, Or
    // gives false and And gives true.
    for (const std::u16string& word : words_) {
        const bool found = item.find(word) != std::u16string_view::npos;
        if (found && mode_ == SearchMode::Or)
            return true;
        if (!found && mode_ == SearchMode::And)
            return false;
    }
    return mode_ == SearchMode::And;
}

bool ItemMatcher::Matches(const ColorRecord& record) const {
    return Matches(ShownItemView(record));
}

int SearchEntries(const RecordList& records, const ItemMatcher& matcher, SearchState& state) {
    const int count = records.RecordCount();
    // The first pass keeps its verdicts, so the second only collects them.
    std::vector<bool> matched(std::size_t(count) + 1);
    int found = 0;
    for (int e = 1; e <= count; ++e) {
        if (matcher.Matches(records[e])) {
            matched[std::size_t(e)] = true;
            ++found;
        }
    }
    state.ResultCount = found;
    // Returning here leaves Results untouched, though ResultCount is already 0.
    if (found == 0)
        return 0;
    state.Results.assign(std::size_t(found), 0);
    std::size_t next = 0;
    for (int e = 1; e <= count; ++e) {
        if (matched[std::size_t(e)])
            state.Results[next++] = std::int16_t(e);
    }
    return found;
}

} // namespace hueloom
