#pragma once

// The lines of a text file read piece by piece, for the readers of text formats (CGATS,
// GIMP palettes): a file of any size takes no more memory than its longest line, and a
// line past the limit is refused rather than read.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace hueloom {

// The longest line the readers take, its end not counted.
inline constexpr qsizetype TextLineLimit = 1024 * 1024;

// Where lines end: at CR LF, LF or CR; or at LF only (a CR before it stays in the line).
enum class LineEnds { CrLfOrCr, Lf };
// Whether empty lines are handed out, or only counted: the readers pass over them anyway,
// and a file of nothing but line ends is passed over fast.
enum class EmptyLines { Returned, Skipped };

class TextLines {
public:
    // Reads up to size bytes into buffer: how many it read, 0 at the end, -1 on failure.
    using Source = std::function<qint64(char* buffer, qint64 size)>;
    static Source FromBytes(QByteArrayView bytes); // the bytes must outlive the reader
    static Source FromDevice(QIODevice& device);
    // A source's first limit bytes; when it holds more, reading them fails and over is set.
    static Source Limited(Source source, qint64 limit, bool* over);

    TextLines(Source source, LineEnds ends, EmptyLines empty = EmptyLines::Returned,
              qsizetype limit = TextLineLimit);

    enum class Outcome { Line, End, TooLong, Failed };
    // Reads the next line. Line: line() holds it without its end, valid until the next
    // call. TooLong: line number() is longer than the limit. Failed: the source failed.
    // After End, TooLong or Failed nothing more is read.
    Outcome Next();
    QByteArrayView line() const { return line_; }
    // The number of the line read last (from 1), or of the line too long.
    int number() const { return number_; }
    // How many bytes of the text lie before the next line.
    qint64 position() const { return sourceBytes_ - (end_ - begin_); }

private:
    // Moves the unread bytes to the front and reads more behind them; false on failure.
    bool Fill();
    // Counts the empty lines at the start of the unread bytes and passes over them.
    void SkipLineEnds();
    Outcome Stop(Outcome outcome);

    Source source_;
    LineEnds ends_;
    EmptyLines empty_;
    qsizetype limit_;
    qint64 sourceBytes_ = 0; // read from the source so far
    QByteArray buffer_;
    qsizetype begin_ = 0; // the unread bytes: [begin_, end_)
    qsizetype end_ = 0;
    qsizetype scanned_ = 0; // unread bytes known to hold no line end
    bool sourceEnded_ = false;
    bool stopped_ = false;
    Outcome stoppedAs_ = Outcome::End;
    QByteArrayView line_;
    int number_ = 0;
};

// The reason given for a line longer than TextLineLimit: "N行目: …".
QString LineTooLongReason(int line);

} // namespace hueloom
