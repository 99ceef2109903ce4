#pragma once

#include "CommandContext.h"
#include "EntryDisplay.h"
#include "ListLines.h"

namespace hueloom {

inline const QString MessageOutOfRange = QStringLiteral("データ数の範囲を越えています。");
inline const QString MessageCommentTooLong =
    QStringLiteral("コメントが長すぎます。\r\n79字以内にしてください。");

// Navigation through the entries and the display of the entry on screen.
class EntryView {
public:
    explicit EntryView(const CommandContext& context) : c_(context) {}

    // Shows the entry whose number the number box holds; the palette and the search run it
    // a second time without loading the corrections.
    void GoToEntry(bool loadCorrections = true);
    // Entry n becomes the current entry, as a double click on its swatch or its dot makes it.
    void MakeCurrent(int number);
    void ItemListSelected(int index);
    void ValueListSelected(int index);

    // The display button: check, bring the options in line, compute and show.
    DisplayOutcome DisplayRequest();
    // The messages of a display request, in order, as the display button shows them.
    void ShowDisplayMessages(const QStringList& messages);
    // The entry check with its own messages; rewrites the texts of a valid entry.
    bool CheckEntry();
    // The pipeline on the texts as they stand (no check), shown when it succeeds.
    DisplayOutcome RunPipeline();
    // A correction changed in the options: redisplays the entry on screen when its first
    // two texts are filled and it passes the check.
    void Redisplay();
    // The gamma changed: redisplays without a new check when the gamma is usable, the
    // first two texts are filled and the last check passed (or the entry is Munsell).
    void RedisplayForGamma();

    // Entry n's value texts, corrections and system into the working state, then the
    // check with its own messages and the pipeline, shown in the main window; true when a
    // colour was computed. Neither the item field nor the number box changes.
    bool DisplayStoredEntry(int number);
    // Whether the last colour shown lies inside the display's gamut, and the tip naming
    // its clipped channels.
    bool LastInGamut() const { return lastInGamut_; }
    const QString& LastGamutTip() const { return lastGamutTip_; }

    void RebuildEntryLists(LeadMark mark, bool load);
    void Clear_All();
    // The item field changed: at most 79 characters.
    void ItemTextChanged(const QString& text);

private:
    // Takes in the verdict of an entry check: the flag, the Munsell parts, the texts.
    void ApplyCheck(const EntryCheck& check);
    void LoadEntryIntoFields(int number, bool loadCorrections);
    void ShowResult(const DisplayResult& result);
    bool FirstTwoTextsFilled() const;
    // The swatch, the labels and the copies as Clear_All leaves them, with no gamut mark;
    // withdrawn for an entry that cannot be shown, whose values must not stand beside
    // another entry's colour.
    void ShowNoColor(bool withdrawn);

    CommandContext c_;
    bool lastInGamut_ = true;
    QString lastGamutTip_;
};

} // namespace hueloom
