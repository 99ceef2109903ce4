#pragma once

#include "ColorRecord.h"
#include "SearchState.h"

#include <QString>

namespace hueloom {

// The palette shows this many swatches at a time.
inline constexpr int PaletteSwatches = 10;

// What the palette's labels show (the window's LB).
enum PaletteLabelMode : int {
    LabelItem = 0,    // the stored item field, fill blanks and all
    LabelHex = 1,     // the stored hexadecimal RGB text
    LabelDecimal = 2, // R, G and B as spaced decimal numbers
};

// The positions the palette pages through: the whole list, or the results of the last
// search while its results mode is on. Made afresh for every operation, so it always
// follows the list and the results as they are now.
class PaletteSequence {
public:
    PaletteSequence(const SearchState& search, int recordCount)
        : search_(search), recordCount_(recordCount) {}

    bool results() const { return search_.ResultsMode == 1; }
    // n: the number of positions.
    int count() const;
    // The entry number at position p (1-based); 0 when p is not a position or its entry is
    // gone (a result beyond the end of a shortened list).
    int EntryAt(int position) const;

private:
    const SearchState& search_;
    int recordCount_;
};

// Design geometry of the palette in twips.
struct PaletteRect {
    int left, top, width, height;
};
PaletteRect PaletteSwatchTwips(int k);
PaletteRect PaletteLabelTwips(int k);
// The window for n positions: it ends below the label of the last swatch shown, at most
// the tenth; the scroll bar comes with more than ten.
struct PaletteWindowTwips {
    int width, height;
};
PaletteWindowTwips PaletteWindowSize(int count);
inline bool PaletteScrolls(int count) {
    return count > PaletteSwatches;
}
// The scroll bar runs from 1 to here: the first position that still fills all ten.
inline int PaletteScrollMaximum(int count) {
    return count - (PaletteSwatches - 1);
}

// The first position a scroll to value draws from; 0 when the ten from there run past the
// last position (nothing is drawn).
int PaletteScrollFirst(int value, int count);
// The first position the labels are made again from: the scroll bar's value, or 1 when
// the window has no scroll bar.
int PaletteRelabelFirst(int scrollValue, int count);

// The label of an entry: its number, ".", and what the mode shows.
QString PaletteLabelText(int number, const ColorRecord& record, int mode);
// The palette's value copy: number and shown item, the three stored value texts with
// their labels and fill blanks, and the RGB line; each line ends with lineBreak.
QString PaletteCopyText(int number, const ColorRecord& record, const QString& lineBreak);

} // namespace hueloom
