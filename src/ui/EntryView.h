#pragma once

#include "EntryDisplay.h"
#include "ListLines.h"

#include <QObject>

namespace hueloom {

class Form_RGB;
class AppState;

inline const QString MessageOutOfRange = QStringLiteral("データ数の範囲を越えています。");
inline const QString MessageCommentTooLong =
    QStringLiteral("コメントが長すぎます。\r\n79字以内にしてください。");
inline const QString MessageGammaInvalid =
    QStringLiteral("γ値が不正です。正の値を指定してください。");
// Bytes of the item text in its stored form (code page 932, two for a full-width
// character); with them the text always fits its 81-byte field whole.
inline constexpr int ItemTextLimit = 79;

// How a display request ended.
enum class DisplayOutcome {
    Shown,
    Invalid,  // the entry check failed
    Refused,  // the gamma is 0: nothing computed
    Overflow, // the conversion went past a type's range: invalid, nothing computed
};

// Navigation through the entries and the display of the entry on screen.
class EntryView : public QObject {
    Q_OBJECT
public:
    explicit EntryView(Form_RGB& form);

    // Shows the entry whose number Text1 holds; the palette and the search run it a second
    // time without loading the corrections.
    void GoToEntry(bool loadCorrections = true);
    void ItemListSelected(int index);
    void ValueListSelected(int index);

    // The display button: check, bring the options in line, compute and show.
    DisplayOutcome DisplayRequest();
    // The entry check with its own messages; rewrites the texts of a valid entry.
    bool CheckEntry();
    // The pipeline on the texts as they stand (no check), shown when it succeeds.
    DisplayOutcome RunPipeline();

    void RebuildEntryLists(LeadMark mark, bool load);
    void Clear_All();

    // The entry's number in a list line: the text before its first ".".
    static int LineNumber(const QString& line);

private:
    void LoadEntryIntoFields(int number, bool loadCorrections);
    void ShowResult(const DisplayResult& result);
    void ItemTextChanged(const QString& text);

    Form_RGB& form_;
    AppState& state_;
};

} // namespace hueloom
