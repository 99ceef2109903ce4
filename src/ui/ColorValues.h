#pragma once

#include <QColor>
#include <QString>

namespace hueloom {

// A colour value R + 256·G + 65536·B as a colour, and back.
QColor ColorFromValue(double value);
double ValueOfColor(const QColor& color);
// "&hBBGGRR" of a colour, the form ColorValueText holds.
QString ColorValueTextOf(const QColor& color);

} // namespace hueloom
