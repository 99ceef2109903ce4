/*
 * Packs colours with red in the low byte, green in the next and blue above, so 65536 is blue 1
 * with red and green 0; the text form puts blue first as "&hBBGGRR".
 */
#include "ColorValues.h"

#include "DisplayPipeline.h"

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

} // namespace hueloom
