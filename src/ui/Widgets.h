#pragma once

#include "ColorValues.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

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

// Twips (1/1440 inch) to pixels at a widget's logical DPI.
int TwipsToPixelsX(const QWidget* widget, int twips);
int TwipsToPixelsY(const QWidget* widget, int twips);
int PixelsToTwipsY(const QWidget* widget, int pixels);

} // namespace hueloom
