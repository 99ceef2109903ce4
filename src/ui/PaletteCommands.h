#pragma once

#include "CommandContext.h"

namespace hueloom {

class EntryView;

// The palette's commands: opening it over the whole list, drawing, scrolling, the labels,
// going to an entry and the two copies. Every one reads the list and the search results
// as they are when it runs; a position whose entry is gone shows nothing and does nothing.
class PaletteCommands {
public:
    PaletteCommands(const CommandContext& context, EntryView& entryView)
        : c_(context), entryView_(entryView) {}

    // "パレットの表示": the palette anew over the whole list (nothing on an empty list).
    void Open();
    // The window opens: lays it out and draws the first ten positions.
    void Load();
    // The scroll bar moved: the ten positions from the new first are drawn.
    void Scroll();
    // The labels show the item (0), the hexadecimal (1) or the decimal RGB (2); no colour
    // is computed again.
    void Relabel(int mode);
    // Swatch k's entry becomes the current entry of the main window.
    void GoTo(int k);
    void CopyColor(int k);
    void CopyValues(int k);

private:
    // Computes the colour of the entry at position p with the settings in force, stores it
    // into the entry and shows it in swatch k.
    void Draw(int position, int k, int mode);
    // The main window's working state belongs to the entry in its number box again.
    void ReloadCurrentEntry();
    // The entry swatch k shows now; 0 when its position has no entry.
    int EntryOfSwatch(int k) const;

    CommandContext c_;
    EntryView& entryView_;
};

} // namespace hueloom
