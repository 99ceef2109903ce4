#pragma once

#include <QColor>
#include <QSize>
#include <QString>

namespace hueloom {

// What the commands may ask of the palette window.
class PaletteView {
public:
    virtual ~PaletteView() = default;

    // Closes the palette if it is open and opens it anew, modeless, over the whole list or
    // the search results as the results-mode flag says.
    virtual void Reopen() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    // Laid out afresh and shown for count positions: the caption of the whole list or of
    // the results, labels of the item text with its check mark, first position 1, the
    // background of the options, no scroll bar, every swatch empty.
    virtual void ShowLoadedState(bool results, int count) = 0;
    // The scroll bar shown, from 1 to maximum, at 1.
    virtual void showScrollRange(int maximum) = 0;
    // The position shown in swatch 0, and the scroll bar's value.
    virtual int firstPosition() const = 0;
    virtual int scrollValue() const = 0;
    // What the labels show (LB), with the check mark on its menu item alone.
    virtual int labelMode() const = 0;
    virtual void setLabelMode(int mode) = 0;
    // Swatch k (0–9) in a colour with its label; a label alone; an empty swatch and label.
    virtual void showSwatch(int k, const QColor& color, const QString& label) = 0;
    virtual void showLabel(int k, const QString& label) = 0;
    virtual void showEmptySwatch(int k) = 0;
    // The "色域外" mark on swatch k, with the tip naming the clipped channels; inside
    // removes it.
    virtual void showGamutMark(int k, bool inside, const QString& tip) = 0;
    virtual QColor swatchColor(int k) const = 0;
    // The window's logical dots per inch, and the hidden box the colour copy is drawn in.
    virtual QSize dotsPerInch() const = 0;
    virtual void showCopyBitmap(const QSize& size, const QColor& color) = 0;
};

} // namespace hueloom
