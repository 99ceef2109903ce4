/*
 * Runs the item search over the model's records and steps through its results. The search state
 * lives in the model's SearchState, so the palette and the export see the same results.
 * StartSearch fills the results and shows the first hit, FindNext moves CurrentPosition one step,
 * and FindAll searches anew and reopens the palette over the results. Closed returns everything to
 * the whole list, and result brings a result's entry into the main window.
 */
#include "SearchCommands.h"

#include "EntryView.h"
#include "ItemSearch.h"

namespace hueloom {

void SearchCommands::StartSearch() {
    SearchState& search = c_.model.state().search;
    // Both before anything else, also for an empty text.
    search.ResultsMode = 1;
    c_.view.ShowSearchStartedState();
    const QString text = dialog_.searchText();
    if (text.isEmpty())
        return;
    const SearchMode mode = dialog_.andChosen() ? SearchMode::And : SearchMode::Or;
    const SearchWords words = SplitSearchWords(text);
    // Too many words only warns; the search still runs on the words that were kept.
    if (words.cut)
        c_.UntitledMessage(MessageTooManyWords);
    if (SearchEntries(c_.model.state().records, ItemMatcher(words.words, mode), search) == 0) {
        c_.UntitledMessage(MessageNoMatch);
        return;
    }
    dialog_.showResultCount(QString::number(search.ResultCount));
    // Result positions count from 1.
    search.CurrentPosition = 1;
    result(1);
}

void SearchCommands::FindNext() {
    if (dialog_.searchText().isEmpty())
        return;
    SearchState& search = c_.model.state().search;
    // The position goes on counting past ResultCount, so every later FindNext shows the ended
    // message again until a new search resets it.
    search.CurrentPosition += 1;
    if (search.CurrentPosition > search.ResultCount)
        c_.UntitledMessage(MessageSearchEnded);
    else
        result(search.CurrentPosition);
}

void SearchCommands::FindAll() {
    if (dialog_.searchText().isEmpty())
        return;
    c_.model.state().search.ResultsMode = 1;
    StartSearch();
    // Without results the palette is left as it is.
    if (c_.model.state().search.ResultCount != 0 && c_.palette)
        c_.palette->Reopen();
}

void SearchCommands::Closed() {
    c_.model.state().search.ResultsMode = 0;
    if (c_.palette)
        c_.palette->Close();
    c_.view.ShowSearchClosedState();
}

void SearchCommands::result(int position) {
    const int number = c_.model.state().search.EntryAt(position);
    // Setting the number shows the entry; the second run, as from every other window,
    // fills the fields again without loading the corrections.
    c_.view.setNumberText(QString::number(number));
    entryView_.GoToEntry(false);
}

} // namespace hueloom
