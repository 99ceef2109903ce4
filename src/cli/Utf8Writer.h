#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <functional>
#include <memory>

namespace hueloom {

// Output of the command-line tool: texts are encoded as UTF-8 straight into one buffer,
// which is handed to the sink in pieces of at least ChunkSize bytes. Once the sink refuses
// a piece the writer has failed: whatever comes later is dropped.
class Utf8Writer {
public:
    // Takes one piece; false when it cannot be written.
    using Sink = std::function<bool(QByteArrayView)>;
    static constexpr qsizetype ChunkSize = 1 << 16;

    explicit Utf8Writer(Sink sink);
    Utf8Writer(const Utf8Writer&) = delete;
    Utf8Writer& operator=(const Utf8Writer&) = delete;

    void put(char c) {
        if (used_ == Capacity)
            spill();
        buffer_[used_++] = c;
    }
    // Bytes as they are (UTF-8 already).
    void put(QByteArrayView bytes);
    // The text in UTF-8; a lone surrogate becomes "?", as QString::toUtf8 has it.
    void put(QStringView text);
    void putInt(qint64 value);
    // The shortest decimal text that reads back as the same number (finite values only).
    void putShortest(float value);
    void putShortest(double value);

    // Hands what is buffered to the sink; false once the sink has refused a piece.
    bool flush();
    // Drops what is buffered and not yet handed on.
    void discard() { used_ = 0; }
    bool failed() const { return failed_; }

private:
    static constexpr qsizetype Capacity = 2 * ChunkSize;

    // Makes room for n more bytes (n <= ChunkSize), handing a full chunk on first.
    char* room(qsizetype n) {
        if (used_ + n > Capacity)
            spill();
        return buffer_.get() + used_;
    }
    void spill();
    void encode(QStringView text); // text.size() * 3 <= ChunkSize

    Sink sink_;
    std::unique_ptr<char[]> buffer_;
    qsizetype used_ = 0;
    bool failed_ = false;
};

// A writer that collects everything in memory.
class Utf8Buffer {
public:
    Utf8Buffer()
        : writer_([this](QByteArrayView piece) {
              bytes_ += piece;
              return true;
          }) {}
    Utf8Writer& writer() { return writer_; }
    QByteArray take() {
        writer_.flush();
        return std::move(bytes_);
    }

private:
    QByteArray bytes_;
    Utf8Writer writer_;
};

} // namespace hueloom
