/*
 * Keeps the entry on screen in step with the model. Choosing an entry by the number box or by
 * either list loads that record's value texts, corrections and system into the fields.
 * DisplayRequest is the full display path: it checks the texts, brings the options in line, runs
 * the colour pipeline, and shows messages, swatch and gamut mark. Redisplay, RedisplayForGamma and
 * DisplayStoredEntry use CheckEntry and RunPipeline for quieter redisplays, and ShowNoColor blanks
 * the display when nothing can be shown. The session's CurrentNumber and RefreshOnSelect are
 * shared with the edit commands, and the last gamut verdict is kept for the window to read.
 */
#include "EntryView.h"

#include "Cp932.h"

namespace hueloom {

void EntryView::GoToEntry(bool loadCorrections) {
    SessionState& s = c_.model.session();
    const int count = c_.model.RecordCount();
    const int number = AppModel::EntryNumber(c_.view.numberText());
    // CurrentNumber takes the typed number before the range test. A number past the count stays in
    // it while the box is set back to the count: 7 with five entries shows 5 in the box but leaves
    // 7 as current.
    s.CurrentNumber = number;
    if (number > count) {
        c_.TitledMessage(MessageOutOfRange);
        c_.view.setNumberText(QString::number(count));
        return;
    }
    if (number < 1)
        return;
    c_.view.setItemText(c_.model.ShownItem(number));
    c_.view.selectItemLine(number);
    LoadEntryIntoFields(number, loadCorrections);
    c_.view.setNumberText(QString::number(number));
    // This puts back the refresh that Append turns off while it selects its new line.
    s.RefreshOnSelect = 1;
    c_.view.selectItemLine(number);
    c_.view.selectValueLine(number);
}

void EntryView::MakeCurrent(int number) {
    c_.view.setNumberText(QString::number(number));
    // Going through the number box gives MakeCurrent the same range test and message as a typed
    // number.
    GoToEntry(false);
}

void EntryView::LoadEntryIntoFields(int number, bool loadCorrections) {
    c_.view.setValueTexts(c_.model.LoadEntry(number, loadCorrections));
    // The option button follows the model's active system after the load, so the fields and the
    // system shown agree.
    c_.options.SelectSystemButton(c_.model.view().ActiveSystem);
}

void EntryView::ItemListSelected(int index) {
    if (index < 0)
        return;
    // The entry number is read from the line's own text, not from its index in the list.
    const int number = AppModel::LineNumber(c_.view.itemLine(index));
    if (number < 1 || number > c_.model.RecordCount())
        return;
    SessionState& s = c_.model.session();
    s.CurrentNumber = number;
    c_.view.setItemText(c_.model.ShownItem(number));
    c_.view.selectValueLine(number);
    LoadEntryIntoFields(number, true);
    c_.view.setNumberText(QString::number(number));
    // The stored colour follows the display settings of the moment.
    if (s.RefreshOnSelect == 1 && DisplayRequest() == DisplayOutcome::Shown)
        c_.model.RefreshStoredColor(number);
    c_.view.selectValueLine(number);
}

void EntryView::ValueListSelected(int index) {
    if (index < 0)
        return;
    const int number = AppModel::LineNumber(c_.view.valueLine(index));
    if (number < 1 || number > c_.model.RecordCount())
        return;
    c_.model.session().CurrentNumber = number;
    c_.view.setItemText(c_.model.ShownItem(number));
    c_.view.selectItemLine(number);
    LoadEntryIntoFields(number, true);
    c_.view.setNumberText(QString::number(number));
}

void EntryView::ApplyCheck(const EntryCheck& check) {
    if (check.valid())
        c_.view.setValueTexts(check.texts);
}

bool EntryView::CheckEntry() {
    const EntryCheck check = c_.model.CheckEntry(c_.view.valueTexts());
    ApplyCheck(check);
    // A message is shown whenever the check gives one, even for a valid entry.
    if (!check.message.isEmpty())
        c_.TitledMessage(check.message);
    return check.valid();
}

DisplayOutcome EntryView::DisplayRequest() {
    const EntryDisplay shown = DisplayEntry(c_.model.view().ActiveSystem, c_.view.valueTexts(),
                                            [this](const EntryCheck& check) {
                                                c_.model.TakeCheck(check);
                                                ApplyCheck(check);
                                                c_.options.Fill(true);
                                                return DisplayParams(c_.model.view());
                                            });
    // A failed check reaches the model here as well. Its texts are not put into the fields,
    // because ApplyCheck writes only a valid check's texts.
    if (!shown.check.valid())
        c_.model.TakeCheck(shown.check);
    // Taken off before the messages, so that no box stands over the values beside another
    // entry's colour.
    if (shown.outcome == DisplayOutcome::Invalid || shown.outcome == DisplayOutcome::Overflow)
        ShowNoColor(true);
    ShowDisplayMessages(shown.messages);
    if (shown.outcome == DisplayOutcome::Overflow)
        c_.model.state().EntryInvalid = 1;
    if (shown.shown())
        ShowResult(shown.result);
    return shown.outcome;
}

void EntryView::ShowDisplayMessages(const QStringList& messages) {
    // The verdict goes under the default title, the check's and the gamma's own messages
    // under the window's.
    for (const QString& message : messages) {
        if (message == MessageEntryInvalid)
            c_.UntitledMessage(message);
        else
            c_.TitledMessage(message);
    }
}

DisplayOutcome EntryView::RunPipeline() {
    const DisplayResult result = ComputeDisplayColor(c_.model.view(), c_.view.valueTexts());
    switch (result.status) {
    // A refused gamma returns without showing anything and without blanking the colour already on
    // display.
    case PipelineStatus::GammaNotPositive:
        return DisplayOutcome::GammaRefused;
    case PipelineStatus::Overflow:
        return DisplayOutcome::Overflow;
    case PipelineStatus::Done:
        break;
    }
    ShowResult(result);
    return DisplayOutcome::Shown;
}

void EntryView::ShowResult(const DisplayResult& result) {
    c_.model.ApplyDisplay(result);
    // Only for systems with hue notation are the fields rewritten with the pipeline's texts.
    if (HasHueNotation(c_.model.view().ActiveSystem))
        c_.view.setValueTexts(result.texts);
    c_.view.showDisplayColor(c_.model.state().rgb);
    lastInGamut_ = result.inGamut;
    // Kept so the window can ask about the last colour through LastInGamut and LastGamutTip.
    lastGamutTip_ = GamutTip(result);
    c_.view.showGamut(lastInGamut_, lastGamutTip_);
}

bool EntryView::FirstTwoTextsFilled() const {
    const ValueTexts texts = c_.view.valueTexts();
    return !texts[0].isEmpty() && !texts[1].isEmpty();
}

void EntryView::Redisplay() {
    if (FirstTwoTextsFilled() && CheckEntry())
        RunPipeline();
}

void EntryView::RedisplayForGamma() {
    const AppState& state = c_.model.state();
    // A gamma of 0 never runs the pipeline. Entries with hue notation run even when the last check
    // set EntryInvalid.
    if (state.view.DisplayGamma != 0 && FirstTwoTextsFilled() &&
        (HasHueNotation(state.view.ActiveSystem) || state.EntryInvalid == 0))
        RunPipeline();
}

bool EntryView::DisplayStoredEntry(int number) {
    LoadEntryIntoFields(number, true);
    // A failed check counts as Invalid. Invalid and Overflow withdraw the colour, while a refused
    // gamma leaves the display as it was and returns false.
    const DisplayOutcome outcome = CheckEntry() ? RunPipeline() : DisplayOutcome::Invalid;
    if (outcome == DisplayOutcome::Invalid || outcome == DisplayOutcome::Overflow)
        ShowNoColor(true);
    return outcome == DisplayOutcome::Shown;
}

void EntryView::RebuildEntryLists(LeadMark mark, bool load) {
    const EntryLines lines = c_.model.BuildEntryLines(mark, load);
    c_.view.setEntryLists(lines.values, lines.items);
}

void EntryView::Clear_All() {
    c_.model.ClearEntries();
    // The number box, CurrentNumber and the spaced count all go back to 0 together with the empty
    // model.
    c_.view.setNumberText(QStringLiteral("0"));
    c_.model.session().CurrentNumber = 0;
    c_.view.setEntryCount(SpacedNumberText(0));
    c_.view.setItemText(QString());
    c_.view.setValueTexts({});
    RebuildEntryLists(LeadMark::OneBlank, false);
    // The display is cleared, not withdrawn, because no entry's values remain beside it.
    ShowNoColor(false);
}

void EntryView::ShowNoColor(bool withdrawn) {
    c_.view.showNoDisplayColor();
    // Reset to inside the gamut with no tip, so no gamut mark remains from the last colour.
    lastInGamut_ = true;
    lastGamutTip_.clear();
    const QColor face = c_.view.ButtonFaceColor();
    if (withdrawn)
        c_.model.WithdrawDisplay(face);
    else
        c_.model.ClearDisplay(face);
    c_.view.fillSwatches(face);
}

void EntryView::ItemTextChanged(const QString& text) {
    // The number of leading characters that fit within ItemTextLimit as Cp932PrefixLength counts
    // them. A text that fits whole passes unchanged; a longer one gets the message and is cut to
    // that prefix.
    const qsizetype fits = Cp932PrefixLength(text, ItemTextLimit);
    if (fits == text.size())
        return;
    c_.TitledMessage(MessageCommentTooLong);
    c_.view.setItemText(text.left(fits));
}

} // namespace hueloom
