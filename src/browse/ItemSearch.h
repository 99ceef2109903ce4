#pragma once

#include "RecordList.h"
#include "SearchState.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>
#include <vector>

namespace hueloom {

inline const QString MessageTooManyWords = QStringLiteral("検索項目の50番目以降は無効になります");
inline const QString MessageNoMatch = QStringLiteral("該当するデータはありません");
inline const QString MessageSearchEnded = QStringLiteral("検索を終了しました");

// The most words one search uses; the separator after the 50th word ends the scan.
inline constexpr int SearchWordLimit = 50;

enum class SearchMode {
    Or,  // any word suffices
    And, // every word is required
};

struct SearchWords {
    QStringList words; // in order; empty words included
    bool cut = false;  // the 51st separator was met and the rest of the text dropped
};

// Blank, ideographic space, caret and full-width caret, all alike.
bool IsSearchSeparator(QChar c);

// The words between separators: j separators give j + 1 words, and two separators in a
// row, or one at either end, give an empty word. At most SearchWordLimit words, taken from
// the front.
SearchWords SplitSearchWords(QStringView text);

// The form in which a word and an item text are compared: letter case folded, full-width
// ASCII and the ideographic space narrowed, half-width katakana widened (with its voicing
// marks joined to the kana before them), and hiragana and katakana made one.
std::u16string FoldForSearch(QStringView text);

// Whether the words are found in an entry's shown item text.
class ItemMatcher {
public:
    ItemMatcher(const QStringList& words, SearchMode mode);

    // An empty word is found in every non-empty text; nothing is found in an empty one.
    bool Matches(QStringView shownItem) const;
    bool Matches(const ColorRecord& record) const;

private:
    std::vector<std::u16string> words_; // folded
    SearchMode mode_;
};

// Searches entries 1 to the count in two passes: the first tests every entry and counts the
// matches into state.ResultCount; when there are any, the second makes the result list anew
// with exactly that many entry numbers, ascending. A search that finds nothing leaves the result
// list and the current position as they were. Returns the count.
int SearchEntries(const RecordList& records, const ItemMatcher& matcher, SearchState& state);

} // namespace hueloom
