/*
 * Implements the palette window's commands on top of PaletteView and EntryView. Each command
 * builds a PaletteSequence from the current search state and record count, so positions map to
 * entry numbers as the list stands when it runs. Load and Scroll draw up to PaletteSwatches
 * positions through Draw. Draw computes each entry's colour through the entry view, stores it back
 * into the model and paints the swatch, label and gamut mark. Since that computation goes through
 * the main window's working state, Load and Scroll end by reloading the entry in the number box.
 * Relabel rewrites labels from stored values only, and GoTo and the copies do nothing when a
 * swatch's entry is 0.
 */
#include "PaletteCommands.h"

#include "ColorValues.h"
#include "EditCommands.h"
#include "EntryView.h"
#include "Palette.h"

#include <QClipboard>
#include <QGuiApplication>

namespace hueloom {

namespace {

// Built anew on every call, so a search or a change in the record count since the last command is
// always taken into account.
PaletteSequence Sequence(const AppModel& model) {
    return PaletteSequence(model.state().search, model.RecordCount());
}

} // namespace

void PaletteCommands::Open() {
    if (!c_.palette || c_.model.RecordCount() == 0)
        return;
    // With the results mode cleared, Reopen shows the whole list rather than the search results.
    c_.model.state().search.ResultsMode = 0;
    c_.palette->Reopen();
}

void PaletteCommands::Load() {
    const PaletteSequence sequence = Sequence(c_.model);
    const int n = sequence.count();
    // Nothing to show: the window stays closed (results mode without results).
    if (!c_.palette || c_.model.RecordCount() == 0 || n == 0)
        return;
    c_.palette->ShowLoadedState(sequence.results(), n);
    // Positions count from 1 and swatches from 0: with n = 3 only swatches 0 to 2 are drawn, and
    // the rest stay as ShowLoadedState left them, empty.
    for (int p = 1; p <= std::min(n, PaletteSwatches); ++p)
        Draw(p, p - 1, LabelItem);
    if (PaletteScrolls(n))
        c_.palette->showScrollRange(PaletteScrollMaximum(n));
    ReloadCurrentEntry();
}

void PaletteCommands::Scroll() {
    // A first position of 0 means there is nothing to redraw, and the main window is then left
    // untouched as well.
    const int first = PaletteScrollFirst(c_.palette->firstPosition(), Sequence(c_.model).count());
    if (first == 0)
        return;
    for (int k = 0; k < PaletteSwatches; ++k)
        Draw(first + k, k, c_.palette->labelMode());
    ReloadCurrentEntry();
}

void PaletteCommands::Relabel(int mode) {
    c_.palette->setLabelMode(mode);
    const PaletteSequence sequence = Sequence(c_.model);
    const int n = sequence.count();
    const int first = PaletteRelabelFirst(c_.palette->scrollValue(), n);
    // The labels of the swatches the window shows; those whose entry is gone go empty.
    for (int k = 0; k < PaletteSwatches; ++k) {
        const int number = sequence.EntryAt(first + k);
        if (number == 0) {
            c_.palette->showEmptySwatch(k);
            continue;
        }
        c_.palette->showLabel(k, PaletteLabelText(number, c_.model.records()[number], mode));
    }
}

void PaletteCommands::Draw(int position, int k, int mode) {
    const int number = Sequence(c_.model).EntryAt(position);
    if (number == 0) {
        c_.palette->showEmptySwatch(k);
        return;
    }
    // An entry that fails the check, or cannot be computed, keeps its stored colour and
    // has no gamut mark.
    const bool shown = entryView_.DisplayStoredEntry(number);
    // Only a freshly computed colour is written back into the entry; otherwise the entry's stored
    // R, G and B are shown as they are.
    if (shown)
        c_.model.StoreDisplayColor(number);
    const ColorRecord& r = c_.model.records()[number];
    // The channels are packed as R + 256·G + 65536·B: R = 255, G = B = 0 gives 255, and pure blue
    // (B = 255) gives 16711680.
    c_.palette->showSwatch(k, ColorFromValue(r.R + 256.0 * r.G + 65536.0 * r.B),
                           PaletteLabelText(number, r, mode));
    // An entry whose colour was not computed counts as inside, so it gets neither the mark nor a
    // tip.
    const bool inside = !shown || entryView_.LastInGamut();
    c_.palette->showGamutMark(k, inside, inside ? QString() : entryView_.LastGamutTip());
}

void PaletteCommands::ReloadCurrentEntry() {
    const int number = AppModel::EntryNumber(c_.view.numberText());
    // Any number outside 1..RecordCount leaves the main window's state as it is.
    if (number < 1 || number > c_.model.RecordCount())
        return;
    entryView_.DisplayStoredEntry(number);
}

int PaletteCommands::EntryOfSwatch(int k) const {
    if (!c_.palette || k < 0 || k >= PaletteSwatches)
        return 0;
    return Sequence(c_.model).EntryAt(c_.palette->firstPosition() + k);
}

void PaletteCommands::GoTo(int k) {
    const int number = EntryOfSwatch(k);
    if (number == 0)
        return;
    entryView_.MakeCurrent(number);
}

void PaletteCommands::CopyColor(int k) {
    if (EntryOfSwatch(k) == 0)
        return;
    const QColor color = c_.palette->swatchColor(k);
    // The bitmap's size comes from the view settings and the palette window's dots per inch, so it
    // matches the copy size set in the options.
    const QSize size = CopyBitmapSize(c_.model.view(), c_.palette->dotsPerInch());
    c_.palette->showCopyBitmap(size, color);
    PutColorOnClipboard(size, color);
}

void PaletteCommands::CopyValues(int k) {
    const int number = EntryOfSwatch(k);
    if (number == 0)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Cleared first so the text replaces whatever the clipboard held, in every format.
    clipboard->clear();
    clipboard->setText(
        PaletteCopyText(number, c_.model.records()[number], c_.model.session().LineBreak));
}

} // namespace hueloom
