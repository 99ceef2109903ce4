/*
 * Converts a bitmap size in mm to pixels through twips at each axis's resolution, then shrinks
 * both sides by one factor so the longer side fits the cap.
 */
#include "SwatchBitmap.h"

#include <algorithm>
#include <cmath>

namespace hueloom {

QSize SwatchBitmapPixels(float widthMm, float heightMm, const QSize& dotsPerInch) {
    // At least a pixel a side whatever size was typed.
    auto extent = [](double mm, int dpi) {
        const double px = mm * SwatchTwipsPerMm * dpi / 1440.0;
        // NaN or infinite sizes fall back to one pixel.
        return std::isfinite(px) ? std::max(px, 1.0) : 1.0;
    };
    const double width = extent(widthMm, dotsPerInch.width());
    const double height = extent(heightMm, dotsPerInch.height());
    // Only ever shrinks: 10000 × 5000 mm at 96 dpi gives 39333 × 19667 px, scale ≈ 0.104, so 4096
    // × 2048.
    const double scale = std::min(1.0, SwatchBitmapMaxSide / std::max(width, height));
    auto pixels = [scale](double extent) {
        return int(std::max(1.0, std::nearbyint(extent * scale)));
    };
    return {pixels(width), pixels(height)};
}

} // namespace hueloom
