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
inline constexpr int ItemTextLimit = 79;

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
    // Takes in the verdict of an entry check: the flag, the Munsell parts, the texts.
    void ApplyCheck(const EntryCheck& check);
    void LoadEntryIntoFields(int number, bool loadCorrections);
    void ShowResult(const DisplayResult& result);
    void ItemTextChanged(const QString& text);

    Form_RGB& form_;
    AppState& state_;
};

} // namespace hueloom
