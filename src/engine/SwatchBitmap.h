#pragma once

#include <QSize>

namespace hueloom {

// Twips per millimetre of a colour bitmap (not 56.7: the bitmap comes out a little larger
// than its nominal size, as it always has).
inline constexpr int SwatchTwipsPerMm = 59;
// A colour bitmap has at most this many pixels a side, in the proportions of the size set:
// a larger one (16384 × 16384 for 10000 mm) takes a minute to serve and other programs
// refuse it.
inline constexpr int SwatchBitmapMaxSide = 4096;

// The pixels of a colour bitmap of the given size in mm at a resolution: at least one a
// side, capped.
QSize SwatchBitmapPixels(float widthMm, float heightMm, const QSize& dotsPerInch);

} // namespace hueloom
