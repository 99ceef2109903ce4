/*
 * Carries the usable cells of a sheet from the reader process to the importing process as text
 * lines, and holds them there for lookup. SheetCellWriter trims each cell with KeepCellText,
 * charges it against SheetKeptBytes, escapes it into a line and hands out batches of about 64 KiB,
 * ending with one end or reason line. SheetCellReceiver takes the same bytes in chunks of any
 * size, joins them into lines, checks each line against the protocol and appends it to a
 * SheetCells. SheetCells keeps every text in one byte array, indexed by sorted row-column keys.
 * take yields the cells only after a clean end line.
 */
#include "SheetCells.h"

#include "ColorRecord.h"

#include <algorithm>

namespace hueloom {

namespace {

// Marks a cut cell in the size half of an at_ entry; the receiver's line limit keeps real sizes
// far below this bit.
constexpr std::uint32_t CutBit = 0x80000000u;
constexpr int ColumnBits = 14; // SheetMaxColumns
// The longest line a cell can make (every byte escaped), with room for its numbers.
constexpr qsizetype MaxLineBytes = 2 * 3 * SheetWholeCellChars + 64;
// Bounds a refusal reason in characters, both when it is written and when it is read back.
constexpr qsizetype MaxReasonChars = 1000;

// Puts the row above the zero-based column, so keys sort by row and then by column, which is the
// order append demands. For example, row 3, column 2 gives 3 << 14 | 1 = 49153. Callers check the
// range with InKeptRows first.
std::uint32_t Key(int row, int column) {
    return std::uint32_t(row) << ColumnBits | std::uint32_t(column - 1);
}

bool InKeptRows(int row, int column) {
    return row >= 1 && row <= SheetKeptRows && column >= 1 && column <= SheetMaxColumns;
}

// Escapes only backslash, tab, line feed and carriage return, so escaped text never holds the tab
// or newline that delimit a protocol line. Text without any of them is appended unchanged.
void AppendEscaped(QByteArray& out, QByteArrayView text) {
    const auto special = [](char c) {
        return c == '\\' || c == '\t' || c == '\n' || c == '\r';
    };
    if (std::none_of(text.begin(), text.end(), special)) {
        out += text;
        return;
    }
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// False for a backslash that escapes nothing known or ends the text.
bool Unescape(QByteArrayView text, QByteArray& out) {
    out.resize(0);
    if (!text.contains('\\')) {
        out += text;
        return true;
    }
    // An escape pair becomes one byte: backslash followed by 't' becomes a tab. An escaped
    // backslash leaves c as the backslash already read.
    for (qsizetype i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            // A backslash that is the last byte cannot start a pair, so the text is rejected.
            if (++i == text.size())
                return false;
            switch (text[i]) {
            case '\\':
                break;
            case 't':
                c = '\t';
                break;
            case 'n':
                c = '\n';
                break;
            case 'r':
                c = '\r';
                break;
            // Only the four escapes that AppendEscaped writes are accepted.
            default:
                return false;
            }
        }
        out += c;
    }
    return true;
}

// A whole number of at most nine digits, or -1.
int Number(QByteArrayView digits) {
    // At most nine digits keeps the value below 10^9, so n cannot overflow an int. Signs, spaces
    // and empty text give -1, which matches no row, column or cell count.
    if (digits.isEmpty() || digits.size() > 9)
        return -1;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

// A short text is kept uncut, and so is one whose part past SheetWholeCellChars holds only units
// up to U+0020; that part is dropped. Any other text, and every text that goesOn, is cut to
// ItemTextWidth UTF-16 units.
KeptText KeepCellText(QString text, bool goesOn) {
    if (!goesOn) {
        if (text.size() <= SheetWholeCellChars)
            return {std::move(text), false};
        const auto tail = QStringView(text).sliced(SheetWholeCellChars);
        if (std::all_of(tail.begin(), tail.end(), [](QChar c) { return c.unicode() <= 0x20; })) {
            text.truncate(SheetWholeCellChars);
            return {std::move(text), false};
        }
    }
    // The item field takes its width in UTF-16 units; a pair cut there keeps both halves, so
    // that the field takes the same unit from the kept text as from the whole one.
    qsizetype keep = std::min<qsizetype>(ItemTextWidth, text.size());
    if (keep > 0 && keep < text.size() && text[keep - 1].isHighSurrogate())
        ++keep;
    text.truncate(keep);
    return {std::move(text), true};
}

// Binary search over keys_, which append keeps strictly increasing. An out-of-range position
// returns -1 before a key is built; column 0, for example, would otherwise wrap column - 1 and
// give a key that collides with another cell.
std::ptrdiff_t SheetCells::find(int row, int column) const {
    if (!InKeptRows(row, column))
        return -1;
    const std::uint32_t key = Key(row, column);
    const auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
    return it != keys_.end() && *it == key ? it - keys_.begin() : -1;
}

QString SheetCells::CellText(int row, int column) const {
    const std::ptrdiff_t k = find(row, column);
    if (k < 0)
        return {};
    // The size half carries the cut flag in its top bit, which is masked off before the UTF-8
    // bytes are decoded.
    const auto [offset, size] = at_[std::size_t(k)];
    return QString::fromUtf8(text_.constData() + offset, qsizetype(size & ~CutBit));
}

bool SheetCells::CellTextCut(int row, int column) const {
    const std::ptrdiff_t k = find(row, column);
    return k >= 0 && (at_[std::size_t(k)].second & CutBit);
}

// A key that is not above the last one fails, so duplicates and any reordering are refused. keys_
// and at_ grow together and stay index-aligned, and each at_ entry points into text_.
bool SheetCells::append(int row, int column, QByteArrayView utf8, bool cut) {
    if (!InKeptRows(row, column))
        return false;
    const std::uint32_t key = Key(row, column);
    if (!keys_.empty() && key <= keys_.back())
        return false;
    keys_.push_back(key);
    at_.emplace_back(std::uint32_t(text_.size()), std::uint32_t(utf8.size()) | (cut ? CutBit : 0));
    text_.append(utf8);
    return true;
}

SheetCellWriter::SheetCellWriter(std::function<bool(QByteArrayView)> write)
    : write_(std::move(write)) {}

bool SheetCellWriter::flush() {
    const bool ok = buffer_.isEmpty() || write_(buffer_);
    buffer_.clear();
    return ok;
}

bool SheetCellWriter::cell(int row, int column, const QString& text, bool cut) {
    if (ended_)
        return false;
    // Empty texts are neither written nor counted; the receiver rejects an empty cell.
    if (text.isEmpty())
        return true;
    const KeptText kept = cut ? KeptText{text, true} : KeepCellText(text);
    const QByteArray utf8 = kept.text.toUtf8();
    // Charged exactly as SheetCells::keptBytes counts: UTF-8 bytes plus 16 per cell. The writer
    // therefore refuses at the same point where the receiver would break.
    kept_ += utf8.size() + 16;
    if (kept_ > SheetKeptBytes)
        return refuse(QStringLiteral("the sheet holds more than %1 MiB of cells in the rows the "
                                     "import reads (1 to %2)")
                          .arg(SheetKeptBytes >> 20)
                          .arg(SheetKeptRows));
    ++count_;
    buffer_ += kept.cut ? '>' : '=';
    buffer_ += QByteArray::number(row) + '\t' + QByteArray::number(column) + '\t';
    AppendEscaped(buffer_, utf8);
    buffer_ += '\n';
    // When a write fails, the writer ends without a reason line, because the output itself is
    // lost.
    if (buffer_.size() >= (1 << 16) && !flush()) {
        ended_ = true;
        return false;
    }
    return true;
}

// Setting ended_ before flushing makes later cell and refuse calls return false. The cell count
// lets the receiver tell a complete stream from a truncated one.
bool SheetCellWriter::finish() {
    if (ended_)
        return false;
    ended_ = true;
    buffer_ += '.' + QByteArray::number(count_) + '\n';
    return flush();
}

// The reason is escaped like cell text, so a newline inside it cannot end the line early. The
// flush result is ignored because refuse always returns false.
bool SheetCellWriter::refuse(const QString& reason) {
    if (ended_)
        return false;
    ended_ = true;
    buffer_ += '!';
    AppendEscaped(buffer_, reason.left(MaxReasonChars).toUtf8());
    buffer_ += '\n';
    flush();
    return false;
}

// Only the first error is kept, so the earliest break is the one reported.
bool SheetCellReceiver::broken(const QString& why) {
    if (error_.isEmpty())
        error_ = why;
    return false;
}

// A chunk may split a line anywhere, so the start of a line waits in partial_ until its newline
// arrives. The length is checked before appending, which keeps partial_ within MaxLineBytes (6208
// bytes). Any byte after the end or reason line breaks the stream.
bool SheetCellReceiver::feed(QByteArrayView bytes) {
    if (!error_.isEmpty())
        return false;
    while (!bytes.isEmpty()) {
        if (ended_)
            return broken(QStringLiteral("the reader wrote on after its end"));
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
        if (partial_.size() + piece.size() > MaxLineBytes)
            return broken(QStringLiteral("the reader wrote a line longer than a cell can make"));
        if (end < 0) {
            partial_.append(piece);
            return true;
        }
        bool ok;
        // A line that lies wholly inside the chunk is parsed in place, without copying.
        if (partial_.isEmpty()) {
            ok = line(piece);
        } else {
            partial_.append(piece);
            ok = line(partial_);
            partial_.clear();
        }
        if (!ok)
            return false;
        bytes = bytes.sliced(end + 1);
    }
    return true;
}

bool SheetCellReceiver::line(QByteArrayView text) {
    const auto malformed = [this] {
        return broken(QStringLiteral("the reader's output is damaged"));
    };
    if (text.isEmpty())
        return malformed();
    const char kind = text[0];
    const QByteArrayView rest = text.sliced(1);
    QByteArray& decoded = decoded_;
    // A reason line ends the stream and stores the reader's reason as the error, so take returns
    // null and error() reports that reason.
    if (kind == '!') {
        if (!Unescape(rest, decoded))
            return malformed();
        ended_ = true;
        refused_ = true;
        error_ = QString::fromUtf8(decoded).left(MaxReasonChars);
        return true;
    }
    if (kind == '.') {
        // For example, after 42 cells only ".42" is accepted. Any other count, or bad digits,
        // means lines were lost.
        if (Number(rest) != qsizetype(cells_->size()))
            return broken(QStringLiteral("the reader's output is incomplete"));
        ended_ = true;
        return true;
    }
    if (kind != '=' && kind != '>')
        return malformed();
    const qsizetype tab1 = rest.indexOf('\t');
    const qsizetype tab2 = tab1 < 0 ? -1 : rest.indexOf('\t', tab1 + 1);
    // The text after the second tab holds tabs only in escaped form, so splitting on the first two
    // tabs is unambiguous.
    if (tab2 < 0 || !Unescape(rest.sliced(tab2 + 1), decoded))
        return malformed();
    const int row = Number(rest.first(tab1));
    const int column = Number(rest.sliced(tab1 + 1, tab2 - tab1 - 1));
    // Bad digits give -1, which append rejects as outside the kept rows. append also rejects a row
    // past SheetKeptRows and an out-of-order cell.
    if (decoded.isEmpty() || !cells_->append(row, column, decoded, kind == '>'))
        return malformed();
    // Checked after each append against the same figure the writer charges, so a writer that
    // ignores the budget is still stopped.
    if (cells_->keptBytes() > SheetKeptBytes)
        return broken(QStringLiteral("the reader handed over more than %1 MiB of cells")
                          .arg(SheetKeptBytes >> 20));
    return true;
}

// Hands the cells over once; a later call gets null because cells_ has been moved out.
std::unique_ptr<SheetCells> SheetCellReceiver::take() {
    if (!ended_ || refused_ || !error_.isEmpty())
        return nullptr;
    return std::move(cells_);
}

} // namespace hueloom
