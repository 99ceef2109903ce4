#include "Widgets.h"

#include "DisplayPipeline.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace hueloom {

QColor ColorFromValue(double value) {
    const auto v = static_cast<long long>(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

double ValueOfColor(const QColor& color) {
    return color.red() + 256.0 * color.green() + 65536.0 * color.blue();
}

QString ColorValueTextOf(const QColor& color) {
    return QStringLiteral("&h") + HexPair(color.blue()) + HexPair(color.green()) +
           HexPair(color.red());
}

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

QFont NumberFont(const QFont& base) {
    QFont font = base;
    font.setFamilies({QStringLiteral("IPAPGothic")});
    return font;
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
