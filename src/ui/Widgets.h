#pragma once

#include "ColorValues.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <vector>

class QScreen;

namespace hueloom {

// A box filled with one colour; a right click asks for the popup menu.
class ColorBox : public QWidget {
    Q_OBJECT
public:
    explicit ColorBox(QWidget* parent = nullptr);
    void setColor(const QColor& color);
    QColor color() const { return color_; }

signals:
    void rightClicked(const QPoint& globalPos);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QColor color_;
};

// A label that acts as a button.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A one-line label whose size does not follow its text, so that a window of such labels
// keeps its size: a text wider than the label is cut with "…" and shown whole in the tool
// tip; control characters show as "?".
class FittedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setFullText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit();

    QString full_;
};

// The font of the boxes that hold numbers: the window's font in IPAGothic's proportional
// variant, whose decimal point stands clear above the baseline at 7.8 pt, hinted or not
// (IPAGothic's own needs the window's unhinted font). Same size, same line height.
QFont NumberFont(const QFont& base);
// Makes the program's style the application's: the desktop's style, with the popups of
// EntryListBox dropping down and the menu bar's overflow icon loaded only when it is
// drawn. Call it before the first window is built; once is enough.
void InstallProgramStyle();

// A combo box for a list of up to 32000 lines. Under the program's style its popup drops
// down from the box and takes its width from the lines, summed from the widths of their
// characters: opening it measures no line (a popup laid over the current line would
// measure every one).
class EntryListBox : public QComboBox {
    Q_OBJECT
public:
    explicit EntryListBox(QWidget* parent = nullptr);
    void showPopup() override;

private:
    int WidestLine();
    qreal Advance(const QFontMetricsF& metrics, char16_t c);

    const QAbstractItemModel* watched_ = nullptr; // the lines the width was taken from
    bool widthKnown_ = false;
    std::vector<float> advances_; // per UTF-16 unit of the font; -1 not yet measured
};

// The mark of a colour the display cannot show, in the main window and the palette: red
// on white, which reads on any background.
inline const QString GamutMarkText = QStringLiteral("色域外");
inline const QString GamutMarkStyle =
    QStringLiteral("QLabel { color: #C00000; background: white; border: 1px solid #C00000; }");

// A control named for tests and style sheets as it is named on screen.
template <typename W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The screen the program's windows open on: the one that holds the main window's centre,
// else the one the main window was last put on.
QScreen* MainWindowScreen(const QWidget* main);
// Where a window asked to open with its frame's top-left corner at topLeft opens: moved only
// as far as its frame needs to lie whole in the available area of the screen that holds the
// main window (the window's parent's window), whichever screen topLeft is on. Where the
// window is larger than that area its top-left corner wins. The size is the window's after
// its layout, with its frame, or the main window's frame while its own is not known yet.
QPoint KeptOnScreen(QWidget* window, QPoint topLeft);
// Moves the window there: the one placement of every window of the program.
void PlaceWindow(QWidget* window, QPoint topLeft);
// Shrinks the window, as far as needed and its minimum size allows, so that its frame fits
// in that area.
void FitOnScreen(QWidget* window);

// A call for a window that follows the model: runs reload once, after the events of the
// moment, and only while the window is shown, so a burst of changes costs one reload.
std::function<void()> CoalescedReload(QWidget* window, std::function<void()> reload);

// Twips (1/1440 inch) to pixels at a widget's logical DPI.
int TwipsToPixelsX(const QWidget* widget, int twips);
int TwipsToPixelsY(const QWidget* widget, int twips);
int PixelsToTwipsY(const QWidget* widget, int pixels);
// Where the small windows of the main window open: 580 twips right of and 504 below its
// top-left corner.
QPoint BesideMainWindow(const QWidget* main);
// Where a window opens next to the main window without covering it: right of its frame, tops
// level, else left of it, below it or above it, whichever is the first the screen has room
// for (right where none is).
QPoint NextToMainWindow(QWidget* window);
// Where the main window's top-left corner would be were it centred on its screen: the
// import's range dialog and the folder options open there.
QPoint CentredLikeMainWindow(const QWidget* main);
// Opens a small window that lives with the main window: one already open comes to the front
// as it is; otherwise load fills it, and it is placed (PlaceWindow) at topLeft and shown.
void OpenSmallWindow(QWidget* window, const std::function<QPoint()>& topLeft,
                     const std::function<void()>& load = {});

} // namespace hueloom
