/*
 * Builds the PNG bytes of exported pictures. EncodedPng lets Qt encode any image after marking it
 * 96 dpi. A picture of one colour, found by SolidColor, is written by hand through SolidPng as a
 * 1-bit image over a one-entry palette. Its compressed data from SolidPngData then depends only on
 * the size and can be reused for every colour. Crc32 gives the check each chunk ends with.
 */
#include "PngEncoding.h"

#include <QBuffer>

#include <algorithm>
#include <array>

namespace hueloom {

namespace {

// The CRC-32 of PNG chunks: reflected polynomial 0xEDB88320, start and final XOR all ones; the
// table is built on the first call.
quint32 Crc32(const QByteArray& data) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> out{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            out[n] = c;
        }
        return out;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

} // namespace

std::optional<QRgb> SolidColor(const QImage& pixels) {
    // The first pixel is read unchecked, so the picture needs at least one pixel.
    const QRgb first = pixels.pixel(0, 0);
    const int width = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (std::any_of(line, line + width, [first](QRgb pixel) { return pixel != first; }))
            return std::nullopt;
    }
    return first;
}

QByteArray EncodedPng(const QImage& pixels) {
    QImage marked = pixels;
    marked.setDotsPerMeterX(PngDotsPerMeter);
    marked.setDotsPerMeterY(PngDotsPerMeter);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // An image Qt fails to save gives an empty array.
    return marked.save(&buffer, "PNG") ? png : QByteArray();
}

QByteArray SolidPngData(const QSize& size) {
    // Each line is one filter byte (0, none) and the width's bits rounded up to whole bytes: a
    // width of 10 gives 1 + 2 = 3 bytes.
    const qsizetype line = 1 + (size.width() + 7) / 8;
    // qCompress puts a 4-byte length before zlib's stream; mid(4) leaves the stream the IDAT chunk
    // takes.
    return qCompress(QByteArray(line * size.height(), '\0')).mid(4);
}

QByteArray SolidPng(const QSize& size, QRgb color, const QByteArray& data) {
    auto big = [](quint32 value) {
        const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        return QByteArray(bytes, 4);
    };
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&](const char* type, const QByteArray& body) {
        const QByteArray typed = QByteArray(type, 4) + body;
        png += big(quint32(body.size())) + typed + big(Crc32(typed));
    };
    // Bit depth 1, colour type 3 (palette), then compression, filter and interlace method 0.
    chunk("IHDR", big(quint32(size.width())) + big(quint32(size.height())) +
                      QByteArray("\x01\x03\x00\x00\x00", 5)); // depth 1, palette
    // The workbook scales a picture by the resolution it is marked with: 96 dpi keeps one
    // pixel a screen pixel.
    chunk("pHYs", big(PngDotsPerMeter) + big(PngDotsPerMeter) + QByteArray("\x01", 1));
    const char rgb[3] = {char(qRed(color)), char(qGreen(color)), char(qBlue(color))};
    // With the colour as the only palette entry, every zero bit of the data shows that colour.
    chunk("PLTE", QByteArray(rgb, 3));
    chunk("IDAT", data);
    chunk("IEND", {});
    return png;
}

} // namespace hueloom
