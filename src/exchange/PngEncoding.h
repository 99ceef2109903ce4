#pragma once

// The PNG files of the export's pictures.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace hueloom {

// 96 dpi: the workbook scales a picture by the resolution it is marked with, and this keeps
// one pixel a screen pixel.
inline constexpr quint32 PngDotsPerMeter = 3780;

// The colour of a picture whose pixels are all the same; none otherwise.
std::optional<QRgb> SolidColor(const QImage& pixels);

// Any picture as a PNG marked 96 dpi; empty when it cannot be encoded.
QByteArray EncodedPng(const QImage& pixels);

// The compressed image data of SolidPng: zlib's stream of a filter byte and the zero bits
// of each line.
QByteArray SolidPngData(const QSize& size);

// A picture of one colour as a PNG of one bit a pixel over a palette of that colour: its
// image data (all zeros, compressed, from SolidPngData) are the same for every colour of a
// size.
QByteArray SolidPng(const QSize& size, QRgb color, const QByteArray& data);

} // namespace hueloom
