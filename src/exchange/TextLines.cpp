/*
 * Splits text pulled from a Source into lines held in one buffer that is reused and grows only as
 * a line needs. Next searches the unread bytes for a line end, keeping in scanned_ how far it has
 * already looked, and calls Fill to compact the buffer and read more when it finds none. Stop
 * keeps the first End, TooLong or Failed, and every later call returns it.
 */
#include "TextLines.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace hueloom {

namespace {

// What is read at a time; the buffer grows past it only for a longer line.
constexpr qsizetype ChunkSize = 64 * 1024;

// Index of the first line end in [from, to), or to when there is none; in Lf mode only LF counts,
// so a CR stays in the line.
qsizetype FindLineEnd(const char* data, qsizetype from, qsizetype to, LineEnds ends) {
    if (ends == LineEnds::Lf) {
        const void* at = std::memchr(data + from, '\n', std::size_t(to - from));
        return at ? static_cast<const char*>(at) - data : to;
    }
    for (qsizetype k = from; k < to; ++k)
        if (data[k] == '\n' || data[k] == '\r')
            return k;
    return to;
}

} // namespace

TextLines::Source TextLines::FromBytes(QByteArrayView bytes) {
    // Each call copies the bytes after position at and moves at on, so every byte is handed out
    // once and 0 follows the last.
    return [bytes, at = qsizetype(0)](char* buffer, qint64 size) mutable -> qint64 {
        const qsizetype n = std::min(qsizetype(size), bytes.size() - at);
        if (n > 0)
            std::memcpy(buffer, bytes.data() + at, std::size_t(n));
        at += n;
        return n;
    };
}

TextLines::Source TextLines::FromDevice(QIODevice& device) {
    return [&device](char* buffer, qint64 size) {
        return device.read(buffer, size);
    };
}

TextLines::Source TextLines::Limited(Source source, qint64 limit, bool* over) {
    return [source = std::move(source), limit, over, given = qint64(0)](char* buffer,
                                                                        qint64 size) mutable {
        // Once limit bytes are given, a one-byte probe decides: 0 or a failure passes through, and
        // any byte sets over and fails. With limit 10 and a 10-byte source, the probe gets 0 and
        // the text ends normally.
        if (given == limit) {
            // Only a byte more tells whether the text goes on.
            char next;
            const qint64 got = source(&next, 1);
            if (got <= 0)
                return got;
            *over = true;
            return qint64(-1);
        }
        const qint64 got = source(buffer, std::min(size, limit - given));
        given += std::max<qint64>(got, 0);
        return got;
    };
}

TextLines::TextLines(Source source, LineEnds ends, EmptyLines empty, qsizetype limit)
    : source_(std::move(source)), ends_(ends), empty_(empty), limit_(limit) {}

TextLines::Outcome TextLines::Stop(Outcome outcome) {
    stopped_ = true;
    stoppedAs_ = outcome;
    line_ = {};
    return outcome;
}

// The buffer doubles when full, to at least ChunkSize and at most limit_ + 2. With the default
// limit a new reader gets 64 KiB, then 128 KiB and so on up to 1 MiB + 2. A read of 0 marks the
// source ended.
bool TextLines::Fill() {
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.constData() + begin_, std::size_t(end_ - begin_));
        end_ -= begin_;
        begin_ = 0;
    }
    // Room for a whole line of the limit, its end and the byte after a CR.
    if (end_ == buffer_.size())
        buffer_.resize(std::min(std::max(2 * buffer_.size(), ChunkSize), limit_ + 2));
    const qint64 got = source_(buffer_.data() + end_, buffer_.size() - end_);
    if (got < 0)
        return false;
    if (got == 0)
        sourceEnded_ = true;
    end_ += qsizetype(got);
    sourceBytes_ += got;
    return true;
}

void TextLines::SkipLineEnds() {
    // Locals: the bytes read through a char pointer could be any member.
    const char* data = buffer_.constData();
    const qsizetype end = end_;
    const bool crEnds = ends_ == LineEnds::CrLfOrCr;
    // A CR as the last byte read may be the first half of a CR LF.
    const qsizetype crLast = sourceEnded_ ? end : end - 1;
    qsizetype at = begin_;
    int lines = 0;
    while (at < end) {
        if (data[at] == '\n') {
            ++at;
        } else if (data[at] == '\r' && crEnds && at < crLast) {
            ++at;
            if (at < end && data[at] == '\n')
                ++at;
        } else {
            break;
        }
        ++lines;
    }
    begin_ = at;
    number_ += lines;
}

TextLines::Outcome TextLines::Next() {
    if (stopped_)
        return stoppedAs_;
    for (;;) {
        // Taken again on each pass because Fill may reallocate buffer_.
        const char* data = buffer_.constData();
        if (empty_ == EmptyLines::Skipped)
            SkipLineEnds();
        // Bytes already searched are not searched again.
        const qsizetype at = FindLineEnd(data, begin_ + scanned_, end_, ends_);
        if (at < end_) {
            if (at - begin_ > limit_) {
                ++number_;
                return Stop(Outcome::TooLong);
            }
            // A CR as the last byte read may be the first half of a CR LF.
            if (data[at] == '\r' && at + 1 == end_ && !sourceEnded_) {
                // The CR is searched again once more bytes show whether an LF follows; scanned_ is
                // relative to begin_, which Fill moves.
                scanned_ = at - begin_;
                if (!Fill())
                    return Stop(Outcome::Failed);
                continue;
            }
            ++number_;
            line_ = QByteArrayView(data + begin_, at - begin_);
            begin_ = at + 1;
            if (data[at] == '\r' && begin_ < end_ && data[begin_] == '\n')
                ++begin_;
            scanned_ = 0;
            if (line_.isEmpty() && empty_ == EmptyLines::Skipped)
                continue;
            return Outcome::Line;
        }
        // No end among the unread bytes: more than limit_ of them gives TooLong without reading
        // the rest of the line.
        scanned_ = end_ - begin_;
        if (scanned_ > limit_) {
            ++number_;
            return Stop(Outcome::TooLong);
        }
        // A last line with no end is returned as it is; the following call gives End.
        if (sourceEnded_) {
            if (begin_ == end_)
                return Stop(Outcome::End);
            ++number_;
            line_ = QByteArrayView(data + begin_, end_ - begin_);
            begin_ = end_;
            scanned_ = 0;
            return Outcome::Line;
        }
        if (!Fill())
            return Stop(Outcome::Failed);
    }
}

QString LineTooLongReason(int line) {
    return QStringLiteral("%1行目: ").arg(line) +
           QStringLiteral("行が長すぎます（%1 バイトまで）。").arg(TextLineLimit);
}

} // namespace hueloom
