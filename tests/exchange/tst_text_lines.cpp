// Lines of a text read piece by piece: the same lines whatever pieces the source hands over,
// and a line past the limit refused with its number.
#include "TextLines.h"

#include <QBuffer>
#include <QTest>

#include <algorithm>
#include <cstring>

using namespace hueloom;

namespace {

// A source that hands over at most `piece` bytes a call, so that line ends fall across
// every boundary.
TextLines::Source InPieces(QByteArrayView bytes, qsizetype piece) {
    // The lambda is mutable so that `at`, its read offset, carries over from call to call. Each
    // call resumes where the last one stopped. `bytes` is only a view, so the array behind it must
    // outlive the source.
    return [bytes, piece, at = qsizetype(0)](char* buffer, qint64 size) mutable -> qint64 {
        // Each call hands over the smallest of three amounts: what the reader asks for, the piece
        // size, and what is left. For 5 bytes in pieces of 2, successive calls return 2, 2 and 1,
        // then 0 from then on, which the tests read as the end of input.
        const qsizetype n = std::min({qsizetype(size), piece, bytes.size() - at});
        // Copying is skipped once nothing is left, so `bytes.data() + at` is never read from at
        // the end.
        if (n > 0)
            std::memcpy(buffer, bytes.data() + at, std::size_t(n));
        at += n;
        return n;
    };
}

// The lines read, then what ended the reading: "end", "too long N" or "failed".
QStringList ReadAll(TextLines&& lines) {
    // Each line read is turned into text, and then one closing word names the outcome that stopped
    // the loop. A comparison therefore checks the lines and the way the reading ended in one go.
    QStringList read;
    for (;;) {
        // Next is called until it returns anything but Line. line() and number() are read straight
        // after the Next that produced them.
        switch (lines.Next()) {
        case TextLines::Outcome::Line:
            // fromLatin1 maps each byte to one character. A CR kept in LF-only mode therefore
            // shows as "\r" in the expected strings.
            read.append(QString::fromLatin1(lines.line()));
            continue;
        case TextLines::Outcome::End:
            read.append(QStringLiteral("end"));
            return read;
        case TextLines::Outcome::TooLong:
            read.append(QStringLiteral("too long %1").arg(lines.number()));
            return read;
        case TextLines::Outcome::Failed:
            read.append(QStringLiteral("failed"));
            return read;
        }
    }
}

} // namespace

// QTest runs each private slot as a test. A slot named X_data fills the rows that X then reads
// with QFETCH.
class TextLinesTest : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void longLines_data();
    void longLines();
    void aLineLongerThanAChunk();
    void emptyLinesSkipped();
    void limitedSource_data();
    void limitedSource();
    void failingSource();
    void fromDevice();
};

void TextLinesTest::lines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ends");
    QTest::addColumn<QStringList>("expected");
    // The enum values travel through the data table as ints and are turned back with
    // LineEnds(ends).
    const int any = int(LineEnds::CrLfOrCr), lf = int(LineEnds::Lf);
    QTest::newRow("LF") << QByteArray("a\nbc\n") << any << QStringList{"a", "bc", "end"};
    QTest::newRow("CR LF") << QByteArray("a\r\nbc\r\n") << any << QStringList{"a", "bc", "end"};
    QTest::newRow("CR") << QByteArray("a\rbc\r") << any << QStringList{"a", "bc", "end"};
    // "a\r\rb\n\r\nc" is split at CR, CR, LF and CR LF, giving "a", "", "b" and "". The unended
    // "c" still counts as a line.
    QTest::newRow("mixed, the last line unended")
        << QByteArray("a\r\rb\n\r\nc") << any << QStringList{"a", "", "b", "", "c", "end"};
    // LF followed by CR is not one pair: the LF ends "a" and the CR then ends an empty line.
    QTest::newRow("LF CR is two ends")
        << QByteArray("a\n\rb") << any << QStringList{"a", "", "b", "end"};
    // No bytes gives End straight away, with no empty line before it.
    QTest::newRow("empty") << QByteArray() << any << QStringList{"end"};
    // With LineEnds::Lf only LF ends a line, so "a\r\n" yields "a\r" and the lone CR in "b\rc"
    // stays inside the line.
    QTest::newRow("LF only: a CR stays")
        << QByteArray("a\r\nb\rc\n") << lf << QStringList{"a\r", "b\rc", "end"};
}

void TextLinesTest::lines() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, ends);
    QFETCH(QStringList, expected);
    // Pieces of 1, 2 and 3 bytes put a boundary between CR and LF, or inside a line, in these
    // rows. A piece of 1000 hands over everything at once. Every piece size must give the same
    // list.
    for (qsizetype piece : {1, 2, 3, 1000}) {
        const QStringList read = ReadAll(TextLines(InPieces(bytes, piece), LineEnds(ends)));
        // On failure, the message shows the piece size and the lines read, joined by '|'.
        QVERIFY2(read == expected,
                 qPrintable(QStringLiteral("pieces of %1: ").arg(piece) + read.join(u'|')));
    }
    // The byte-array source must agree with the piecewise one.
    QCOMPARE(ReadAll(TextLines(TextLines::FromBytes(bytes), LineEnds(ends))), expected);
}

void TextLinesTest::longLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    // A limit of 4 bytes, the line end not counted.
    QTest::newRow("at the limit") << QByteArray("abcd\r\nx") << QStringList{"abcd", "x", "end"};
    // A CR as the very last byte still ends the line, even though no more input follows that could
    // show whether an LF comes next.
    QTest::newRow("at the limit, CR last") << QByteArray("abcd\r") << QStringList{"abcd", "end"};
    QTest::newRow("one byte more") << QByteArray("ab\nabcde\nx") << QStringList{"ab", "too long 2"};
    QTest::newRow("one byte more, unended")
        << QByteArray("ab\r\nabcde") << QStringList{"ab", "too long 2"};
    // The refusal comes from the fifth byte, even though a proper CR LF follows it.
    QTest::newRow("one byte more before a CR")
        << QByteArray("abcde\r\n") << QStringList{"too long 1"};
}

void TextLinesTest::longLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    for (qsizetype piece : {1, 3, 1000}) {
        // The last argument lowers the line limit to 4 bytes. EmptyLines::Returned keeps empty
        // lines as Line outcomes.
        TextLines lines(InPieces(bytes, piece), LineEnds::CrLfOrCr, EmptyLines::Returned, 4);
        // ReadAll takes an rvalue, hence the move; `lines` is not used again.
        QCOMPARE(ReadAll(std::move(lines)), expected);
    }
}

void TextLinesTest::aLineLongerThanAChunk() {
    // Lines of the limit and past it, far longer than what is read at a time; a CR LF
    // parted between two reads.
    const QByteArray line(TextLineLimit, 'x');
    const QByteArray bytes = "a\r" + line + "\r\n" + line + "y\n";
    const QStringList read = ReadAll(TextLines(TextLines::FromBytes(bytes), LineEnds::CrLfOrCr));
    // Three entries are expected: "a", the full-length line, and the refusal. There is no "end",
    // because TooLong stops the reading.
    QCOMPARE(read.size(), 3);
    QCOMPARE(read[0], "a");
    QCOMPARE(read[1].size(), TextLineLimit);
    QCOMPARE(read[2], "too long 3");
    // LineTooLongReason builds the user-facing message from the line number alone.
    QCOMPARE(LineTooLongReason(3), QStringLiteral("3行目: 行が長すぎます（1048576 バイトまで）。"));

    // The CR sits at offset 64 * 1024 - 1, so a reader taking 64 KiB blocks gets the CR and the LF
    // in different reads.
    const QByteArray crLf = QByteArray(64 * 1024 - 1, 'z') + "\r\nb";
    // mid(1) drops the long first line. An extra "" before "b" would show that the CR LF pair had
    // been split into two ends.
    QCOMPARE(ReadAll(TextLines(TextLines::FromBytes(crLf), LineEnds::CrLfOrCr)).mid(1),
             (QStringList{"b", "end"}));
}

void TextLinesTest::emptyLinesSkipped() {
    // Counted, not handed out.
    const QByteArray bytes = "a\n\n\r\n\rb\n\nc\n\n";
    for (qsizetype piece : {1, 2, 1000}) {
        TextLines lines(InPieces(bytes, piece), LineEnds::CrLfOrCr, EmptyLines::Skipped);
        QStringList read;
        // The loop stops at the first outcome that is not a Line. The trailing empty line is
        // skipped, so that outcome is End.
        while (lines.Next() == TextLines::Outcome::Line)
            read.append(QString::number(lines.number()) + ':' + QString::fromLatin1(lines.line()));
        QCOMPARE(read, (QStringList{"1:a", "5:b", "7:c"}));
        // After End, position() equals the byte count: the skipped empty lines at the end were
        // consumed as well.
        QCOMPARE(lines.position(), bytes.size());
    }
}

void TextLinesTest::limitedSource_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    // `over` says whether the limited source is expected to report more bytes than it lets
    // through.
    QTest::addColumn<bool>("over");
    // The first 6 bytes.
    QTest::newRow("within") << QByteArray("ab\ncd\n") << QStringList{"ab", "cd", "end"} << false;
    // The seventh byte lies past the 6-byte limit. Instead of an eighth-byte line "x", the reading
    // fails after the two complete lines.
    QTest::newRow("a byte more") << QByteArray("ab\ncd\nx") << QStringList{"ab", "cd", "failed"}
                                 << true;
    QTest::newRow("a line across")
        << QByteArray("ab\ncdef\n") << QStringList{"ab", "failed"} << true;
}

void TextLinesTest::limitedSource() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QFETCH(bool, over);
    for (qsizetype piece : {1, 4, 1000}) {
        bool tooBig = false;
        // Limited lets 6 bytes through and reports overflow through the pointer. `tooBig` must
        // outlive `lines`.
        TextLines lines(TextLines::Limited(InPieces(bytes, piece), 6, &tooBig), LineEnds::CrLfOrCr);
        QCOMPARE(ReadAll(std::move(lines)), expected);
        QCOMPARE(tooBig, over);
    }
}

void TextLinesTest::failingSource() {
    int calls = 0;
    TextLines lines(
        [&calls](char* buffer, qint64) -> qint64 {
            if (++calls > 1)
                return -1;
            std::memcpy(buffer, "a\nb", 3);
            return 3;
        },
        LineEnds::Lf);
    // The unended "b" is not returned: the failed read that follows it ends the reading with
    // Failed instead.
    QCOMPARE(ReadAll(std::move(lines)), (QStringList{"a", "failed"}));
}

void TextLinesTest::fromDevice() {
    QByteArray bytes = "one\r\ntwo";
    // QBuffer works on `bytes` in place, so the array must outlive the buffer. The buffer must be
    // open before FromDevice reads from it.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // "two" has no line end, yet the end of the device still makes it a line.
    QCOMPARE(ReadAll(TextLines(TextLines::FromDevice(buffer), LineEnds::CrLfOrCr)),
             (QStringList{"one", "two", "end"}));
}

QTEST_GUILESS_MAIN(TextLinesTest)
#include "tst_text_lines.moc"
