#include "Widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace hueloom {

ColorBox::ColorBox(QWidget* parent) : QWidget(parent) {}

void ColorBox::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ColorBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

void ColorBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        emit rightClicked(event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

int TwipsToPixelsX(const QWidget* widget, int twips) {
    return int(std::lround(twips * widget->logicalDpiX() / 1440.0));
}

int TwipsToPixelsY(const QWidget* widget, int twips) {
    return int(std::lround(twips * widget->logicalDpiY() / 1440.0));
}

int PixelsToTwipsY(const QWidget* widget, int pixels) {
    return int(std::lround(pixels * 1440.0 / widget->logicalDpiY()));
}

} // namespace hueloom
