#pragma once

#include "AppModel.h"
#include "PaletteView.h"
#include "Widgets.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QWheelEvent;

namespace hueloom {

// The palette: ten swatches of entries with a label under each, a scroll bar beyond ten
// and a popup menu for the copies and the labels. Modeless; what it draws is the commands'
// doing, asked for through PaletteView. It stands where the options dialog, centred on the
// main window's screen, would have its top-left corner.
class Form_Plane : public QDialog, public PaletteView {
    Q_OBJECT
public:
    // placedLike: the window whose centred position the palette takes (the options).
    Form_Plane(AppModel& model, const QWidget* placedLike, QWidget* parent);

    // PaletteView
    void Reopen() override;
    void Close() override;
    bool IsOpen() const override { return isVisible(); }
    void ShowLoadedState(bool results, int count) override;
    void showScrollRange(int maximum) override;
    int firstPosition() const override { return first_; }
    int scrollValue() const override;
    int labelMode() const override { return LB; }
    void setLabelMode(int mode) override;
    void showSwatch(int k, const QColor& color, const QString& label) override;
    void showLabel(int k, const QString& label) override;
    void showEmptySwatch(int k) override;
    void showGamutMark(int k, bool inside, const QString& tip) override;
    QColor swatchColor(int k) const override;
    QSize dotsPerInch() const override;
    void showCopyBitmap(const QSize& size, const QColor& color) override;

    // What the labels show: 0 item, 1 hexadecimal, 2 decimal.
    std::int16_t LB = 0;

signals:
    void loadRequested();            // the window is opened
    void scrolled();                 // VScroll1 changed; the first position follows it
    void labelModeChosen(int mode);  // Edit_koumoku, Edit_RGB, Edit_RGB10
    void swatchDoubleClicked(int k); // Picture1(k)
    void copyColorChosen(int k);     // Edit_Copy_Color on the swatch right-clicked last
    void copyValuesChosen(int k);    // Edit_Copy_Text on the swatch right-clicked last

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void BuildControls();
    // The wheel anywhere over the swatches scrolls by one entry a notch.
    void WheelScroll(QWheelEvent* event);
    void ShowBackground(double color);
    void Place(QWidget* widget, int left, int top, int width, int height);

    AppModel& model_;
    const QWidget* placedLike_;
    int first_ = 1;
    int chosen_ = 0;
    int wheelRest_ = 0; // angle turned short of a notch (a high-resolution wheel's parts)

    std::array<ColorBox*, 10> Picture1{};
    std::array<QLabel*, 10> Label1{};
    std::array<QLabel*, 10> GamutMark{}; // on each swatch's top right corner
    QScrollBar* VScroll1 = nullptr;
    ColorBox* Picture2 = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* Edit_Copy_Color = nullptr;
    QAction* Edit_Copy_Text = nullptr;
    QAction* Edit_RGB10 = nullptr;
    QAction* Edit_RGB = nullptr;
    QAction* Edit_koumoku = nullptr;
};

} // namespace hueloom
