#pragma once

#include "ColorRecord.h"
#include "Cp932.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace hueloom {

// Fixed binary layouts on disk (the data file's records, the settings record): fields one
// after another with no gaps, little-endian numbers, texts in code page 932.
static_assert(std::endian::native == std::endian::little,
              "the layouts are little-endian and copied as they are");

// Reads the fields of one record in order, trusting no length. Bytes past the end of the
// data but inside the record read as zeros (a short file). A field that would run past the
// record, or a byte count that points past the record or past the data, damages the
// record: that field and every later one read as zeros or empty.
class LayoutReader {
public:
    LayoutReader(const char* data, qsizetype available, qsizetype recordSize)
        : data_(data), available_(std::clamp<qsizetype>(available, 0, recordSize)),
          size_(recordSize) {}

    template <typename T> T number() {
        static_assert(std::is_arithmetic_v<T>);
        T value{};
        char bytes[sizeof(T)];
        take(bytes, sizeof(T));
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    QByteArray raw(int width) {
        QByteArray out(width, '\0');
        take(out.data(), width);
        return out;
    }

    // A field of N bytes into a text of N characters, filled with blanks.
    template <int N> void fixedText(FixedText<N>& text) {
        if (!damaged_ && pos_ + N <= available_) {
            DecodeCp932Field(data_ + pos_, N, text.data());
            pos_ += N;
            return;
        }
        char bytes[N];
        take(bytes, N);
        DecodeCp932Field(bytes, N, text.data());
    }

    // A 16-bit byte count followed by that many bytes.
    QString countedText() {
        const auto count = number<std::uint16_t>();
        // A count of 0 (also one read from missing bytes) is an empty text, not damage.
        if (damaged_ || (count != 0 && (pos_ + count > size_ || pos_ + count > available_))) {
            damaged_ = true;
            return {};
        }
        const QString text = DecodeCp932(data_ + pos_, count);
        pos_ += count;
        return text;
    }

    // The same as field visits, so that one list of fields serves reading and writing.
    template <typename T> void field(T& value) { value = number<T>(); }
    template <int N> void field(FixedText<N>& text) { fixedText(text); }
    void field(QByteArray& bytes, int width) { bytes = raw(width); }
    void counted(QString& text) { text = countedText(); }

    bool damaged() const { return damaged_; }

private:
    // The next width bytes into out, zeros where the data ends.
    void take(char* out, qsizetype width) {
        std::memset(out, 0, std::size_t(width));
        if (damaged_ || pos_ + width > size_) {
            damaged_ = true;
            return;
        }
        if (pos_ < available_)
            std::memcpy(out, data_ + pos_, std::size_t(std::min(width, available_ - pos_)));
        pos_ += width;
    }

    const char* data_;
    qsizetype available_;
    qsizetype size_;
    qsizetype pos_ = 0;
    bool damaged_ = false;
};

// Writes the fields of one record in order into a buffer of the record's size. A field
// that would not fit is not written and leaves the writer failed.
class LayoutWriter {
public:
    LayoutWriter(char* data, qsizetype recordSize) : data_(data), size_(recordSize) {}

    template <typename T> void number(T value) {
        static_assert(std::is_arithmetic_v<T>);
        if (room(sizeof(T)))
            std::memcpy(data_ + pos_, &value, sizeof(T));
        advance(sizeof(T));
    }

    // The bytes, cut or filled with zeros to width.
    void raw(const QByteArray& bytes, int width) {
        if (room(width)) {
            const qsizetype n = std::min<qsizetype>(width, bytes.size());
            std::memcpy(data_ + pos_, bytes.constData(), std::size_t(n));
            std::memset(data_ + pos_ + n, 0, std::size_t(width - n));
        }
        advance(width);
    }

    // A text of N characters into a field of N bytes (see EncodeCp932Field).
    template <int N> void fixedText(const FixedText<N>& text) {
        if (room(N))
            EncodeCp932Field(text.data(), N, data_ + pos_, N);
        advance(N);
    }

    // A 16-bit byte count followed by the bytes of an encoded text.
    void countedText(const QByteArray& encoded) {
        if (encoded.size() > 0xFFFF || !room(2 + encoded.size())) {
            failed_ = true;
            return;
        }
        number(static_cast<std::uint16_t>(encoded.size()));
        std::memcpy(data_ + pos_, encoded.constData(), std::size_t(encoded.size()));
        pos_ += encoded.size();
    }

    template <typename T> void field(const T& value) { number(value); }
    template <int N> void field(const FixedText<N>& text) { fixedText(text); }
    void field(const QByteArray& bytes, int width) { raw(bytes, width); }
    void counted(const QString& text) { countedText(EncodeCp932(text)); }

    bool ok() const { return !failed_; }

private:
    bool room(qsizetype width) const { return !failed_ && pos_ + width <= size_; }
    void advance(qsizetype width) {
        if (room(width))
            pos_ += width;
        else
            failed_ = true;
    }

    char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

} // namespace hueloom
