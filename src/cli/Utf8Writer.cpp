/*
 * Implements the buffered UTF-8 writer. Every write reserves space through room, which spills the
 * buffer to the sink when the next write would pass Capacity. Long texts are encoded in slices and
 * long byte runs skip the buffer. After the sink's first refusal failed_ stays set, and later
 * spills only empty the buffer.
 */
#include "Utf8Writer.h"

#include <charconv>
#include <cstring>

namespace hueloom {

Utf8Writer::Utf8Writer(Sink sink) : sink_(std::move(sink)), buffer_(new char[Capacity]) {}

void Utf8Writer::spill() {
    // The buffer is emptied even on failure, so the writer keeps taking output and dropping it.
    if (used_ > 0 && !failed_ && !sink_(QByteArrayView(buffer_.get(), used_)))
        failed_ = true;
    used_ = 0;
}

bool Utf8Writer::flush() {
    spill();
    return !failed_;
}

void Utf8Writer::put(QByteArrayView bytes) {
    const qsizetype n = bytes.size();
    if (n == 0)
        return;
    // A short run is copied into the buffer; a longer one goes straight to the sink after a spill,
    // so the order is kept.
    if (n <= ChunkSize) {
        std::memcpy(room(n), bytes.data(), std::size_t(n));
        used_ += n;
        return;
    }
    spill();
    if (!failed_ && !sink_(bytes))
        failed_ = true;
}

void Utf8Writer::put(QStringView text) {
    // Each slice encodes to at most ChunkSize bytes; a slice ending in a high surrogate is cut one
    // unit short so the pair is encoded together.
    constexpr qsizetype slice = ChunkSize / 3;
    while (text.size() > slice) {
        // A surrogate pair stays in one slice.
        const qsizetype n = text[slice - 1].isHighSurrogate() ? slice - 1 : slice;
        encode(text.first(n));
        text = text.sliced(n);
    }
    encode(text);
}

void Utf8Writer::encode(QStringView text) {
    // At most three bytes a unit: a surrogate pair takes four for its two units.
    char* out = room(text.size() * 3);
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    while (p != end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | c >> 6);
            *out++ = char(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *out++ = char(0xE0 | c >> 12);
            *out++ = char(0x80 | (c >> 6 & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && p != end && QChar::isLowSurrogate(*p)) {
            const char32_t u = QChar::surrogateToUcs4(c, *p++);
            *out++ = char(0xF0 | u >> 18);
            *out++ = char(0x80 | (u >> 12 & 0x3F));
            *out++ = char(0x80 | (u >> 6 & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        } else {
            *out++ = '?';
        }
    }
    // used_ is taken from the write pointer because room may have spilled and reset it to 0.
    used_ = out - buffer_.get();
}

void Utf8Writer::putInt(qint64 value) {
    // 24 bytes hold any qint64 with its sign, at most 20 characters.
    char* out = room(24);
    used_ = std::to_chars(out, out + 24, value).ptr - buffer_.get();
}

void Utf8Writer::putShortest(float value) {
    char* out = room(48);
    used_ = std::to_chars(out, out + 48, value).ptr - buffer_.get();
}

void Utf8Writer::putShortest(double value) {
    char* out = room(48);
    used_ = std::to_chars(out, out + 48, value).ptr - buffer_.get();
}

} // namespace hueloom
