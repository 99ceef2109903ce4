#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>

namespace hueloom {

// A colour value R + 256·G + 65536·B as a colour, and back.
QColor ColorFromValue(double value);
double ValueOfColor(const QColor& color);
// "&hBBGGRR" of a colour, the form ColorValueText holds.
QString ColorValueTextOf(const QColor& color);

// A box filled with one colour; a right click asks for the popup menu.
class ColorBox : public QWidget {
    Q_OBJECT
public:
    explicit ColorBox(QWidget* parent = nullptr);
    void setColor(const QColor& color);
    QColor color() const { return color_; }

signals:
    void rightClicked(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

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

// The font of the boxes that hold numbers: the window's font in IPAGothic's proportional
// variant, whose decimal point stands clear above the baseline at 7.8 pt, where
// IPAGothic's own is drawn like a comma ("2.2" reads "2,2"). Same size, same line height.
QFont NumberFont(const QFont& base);

// Twips (1/1440 inch) to pixels at a widget's logical DPI.
int TwipsToPixelsX(const QWidget* widget, int twips);
int TwipsToPixelsY(const QWidget* widget, int twips);
int PixelsToTwipsY(const QWidget* widget, int pixels);

} // namespace hueloom
