/*
 * Reads the first table of a CGATS text and writes entries out as a CGATS.17 document. CgatsLines
 * cuts the bytes into token lines, skipping blank and comment lines, and notes whether every line
 * so far is valid UTF-8. CgatsParser steps through Start, Header, Format and Data. It keeps only
 * the values of the item field and the colour-system fields, packed into one byte array, and
 * decodes field names and keywords once the encoding is settled. CgatsRows shows the parsed sets
 * as spreadsheet rows for ImportRows. CgatsText builds the output with CR LF line ends and encodes
 * it as UTF-8.
 */
#include "Cgats.h"

#include "Cp932.h"
#include "DataFile.h"
#include "TextFunctions.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace hueloom {

namespace {

// A token views either the line or the shared unquoted buffer, and those views are only good until
// the next line is split.
struct Token {
    QByteArrayView text;
    bool quoted = false;
};

constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

// Splits a line into tokens: blanks and tabs separate them, "#" outside quotes ends the
// line, a quoted token keeps its blanks and reads "" as one quote. A token views the line,
// or unquoted where its "" had to become one quote. False when the line ends inside a
// quoted string (the tokens before it are kept).
bool SplitTokens(QByteArrayView line, std::vector<Token>& tokens, std::vector<char>& unquoted) {
    tokens.clear();
    const char* c = line.data();
    const qsizetype n = line.size();
    // An unquoted token is never longer than its line, so growing the buffer to the line's size
    // lets the copies below run without bounds checks; it never shrinks, so later lines reuse it.
    if (unquoted.size() < std::size_t(n))
        unquoted.resize(std::size_t(n));
    qsizetype used = 0;
    qsizetype k = 0;
    while (k < n) {
        if (c[k] == ' ' || c[k] == '\t') {
            ++k;
        } else if (c[k] == '#') {
            return true;
        } else if (c[k] == '"') {
            const qsizetype start = ++k;
            while (k < n && c[k] != '"')
                ++k;
            if (k >= n)
                return false;
            // With no doubled quote, the token views the line directly and nothing is copied: "a
            // b" gives a b.
            if (k + 1 >= n || c[k + 1] != '"') {
                tokens.push_back({line.sliced(start, k - start), true});
                ++k;
                continue;
            }
            // Example: "say ""hi""" copies say , then for each pair writes one quote and the text
            // up to the next quote, which yields say "hi".
            const qsizetype from = used;
            std::memcpy(unquoted.data() + used, c + start, std::size_t(k - start));
            used += k - start;
            // c[k] is a quote: one of a pair, or the closing one.
            while (k + 1 < n && c[k + 1] == '"') {
                unquoted[std::size_t(used++)] = '"';
                k += 2;
                while (k < n && c[k] != '"')
                    unquoted[std::size_t(used++)] = c[k++];
                if (k >= n)
                    return false;
            }
            ++k;
            tokens.push_back({QByteArrayView(unquoted.data() + from, used - from), true});
        } else {
            const qsizetype start = k;
            // An unquoted token also stops at a quote or "#", so a#b gives a and the rest of the
            // line is dropped.
            while (k < n && c[k] != ' ' && c[k] != '\t' && c[k] != '"' && c[k] != '#')
                ++k;
            tokens.push_back({line.sliced(start, k - start), false});
        }
    }
    return true;
}

// ORs the bytes together eight at a time, so any byte with its top bit set leaves a bit under the
// 0x80 mask; memcpy keeps the reads aligned-safe.
bool IsAscii(QByteArrayView bytes) {
    const char* c = bytes.data();
    qsizetype k = 0;
    std::uint64_t high = 0;
    for (; k + 8 <= bytes.size(); k += 8) {
        std::uint64_t word;
        std::memcpy(&word, c + k, 8);
        high |= word;
    }
    for (; k < bytes.size(); ++k)
        high |= std::uint8_t(c[k]);
    return (high & 0x8080808080808080u) == 0;
}

// The lines of a CGATS text that hold tokens, each split into them. The structure of a line
// (blanks, tabs, quotes, "#", line ends) is ASCII, which neither UTF-8 nor code page 932 uses
// inside a character, so the bytes are split before the encoding is known.
class CgatsLines {
public:
    explicit CgatsLines(TextLines::Source source)
        : lines_(std::move(source), LineEnds::CrLfOrCr, EmptyLines::Skipped) {}

    // The next line that holds a token, or ends inside a quoted string.
    TextLines::Outcome Next() {
        for (;;) {
            const TextLines::Outcome outcome = lines_.Next();
            if (outcome != TextLines::Outcome::Line)
                return outcome;
            QByteArrayView line = lines_.line();
            // A UTF-8 byte order mark is only looked for on the first line.
            if (lines_.number() == 1 && line.startsWith(Utf8Bom))
                line = line.sliced(Utf8Bom.size());
            // ASCII lines are valid in both encodings and leave the verdict alone. Once one line
            // fails, utf8_ stays false for the rest of the text.
            if (utf8_ && !IsAscii(line))
                utf8_ = line.isValidUtf8();
            // Blank and comment lines, which may fill a file, are passed over here.
            qsizetype k = 0;
            while (k < line.size() && (line[k] == ' ' || line[k] == '\t'))
                ++k;
            // These lines still counted toward the UTF-8 verdict above, so a comment in code page
            // 932 rules UTF-8 out.
            if (k == line.size() || line[k] == '#')
                continue;
            openQuote_ = !SplitTokens(line, tokens_, unquoted_);
            // The first non-blank byte is neither a blank nor "#", so SplitTokens yields at least
            // one token unless the quote stays open; callers that rule out an open quote may read
            // tokens()[0].
            if (!tokens_.empty() || openQuote_)
                return outcome;
        }
    }

    int number() const { return lines_.number(); }
    const std::vector<Token>& tokens() const { return tokens_; }
    bool openQuote() const { return openQuote_; } // the line ended inside a quoted string
    bool utf8() const { return utf8_; }           // every line so far is UTF-8

private:
    TextLines lines_;
    std::vector<Token> tokens_;
    std::vector<char> unquoted_;
    bool openQuote_ = false;
    bool utf8_ = true;
};

QString Decoded(QByteArrayView bytes, bool utf8) {
    return utf8 ? QString::fromUtf8(bytes) : DecodeCp932(bytes.data(), bytes.size());
}

// The first character must be an ASCII letter, and later ones may also be digits, ".", "/", "_" or
// "-". CGATS.17 and CTI2 pass; 17 and any quoted token fail.
bool IsFileTypeWord(const Token& token) {
    if (token.quoted || token.text.isEmpty())
        return false;
    for (qsizetype k = 0; k < token.text.size(); ++k) {
        const char u = token.text[k];
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
        const bool other = (u >= '0' && u <= '9') || u == '.' || u == '/' || u == '_' || u == '-';
        if (!letter && (k == 0 || !other))
            return false;
    }
    return true;
}

bool IsWord(const Token& token, const char* word) {
    return !token.quoted && token.text == QByteArrayView(word);
}

char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// Only ASCII letters are folded. A name read as Latin-1 and the same name decoded later therefore
// compare alike, and xyz_x finds XYZ_X.
bool SameAsciiCaseless(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype k = 0; k < a.size(); ++k)
        if (AsciiLower(a[k].unicode()) != AsciiLower(b[k].unicode()))
            return false;
    return true;
}

QString LineError(int line, const QString& what) {
    return QStringLiteral("%1行目: ").arg(line) + what;
}

const QString QuoteOpen = QStringLiteral("引用符が閉じていません。");
const QString NotCgats = QStringLiteral("CGATS のファイルではありません。");

// The three fields of each system a set may take, in the order they are looked for.
struct SystemFields {
    ColorSystem system;
    std::array<const char*, 3> names;
};
// CgatsRows tries the systems in this order, so a set holding values for several systems is read
// in the first of them, XYZ before Lab.
constexpr std::array<SystemFields, 5> ReadOrder = {{
    {SystemXYZ, {"XYZ_X", "XYZ_Y", "XYZ_Z"}},
    {SystemLab, {"LAB_L", "LAB_A", "LAB_B"}},
    {SystemXyY, {"XYY_X", "XYY_Y", "XYY_CAPY"}},
    {SystemMunsell, {"MUNSELL_H", "MUNSELL_V", "MUNSELL_C"}},
    {SystemRGB, {"RGB_R", "RGB_G", "RGB_B"}},
}};

// A system not listed in ReadOrder falls back to the last entry, RGB.
const SystemFields& FieldsOf(ColorSystem system) {
    for (const SystemFields& fields : ReadOrder)
        if (fields.system == system)
            return fields;
    return ReadOrder.back();
}

// The positions of a system's three fields; empty when the table lacks one.
std::optional<std::array<int, 3>> FieldPositions(const CgatsTable& table,
                                                 const SystemFields& fields) {
    // All three names must be present; a table with only XYZ_X and XYZ_Y gives nothing for XYZ.
    std::array<int, 3> at{};
    for (int k = 0; k < 3; ++k) {
        at[std::size_t(k)] = table.FieldIndex(QString::fromLatin1(fields.names[std::size_t(k)]));
        if (at[std::size_t(k)] < 0)
            return std::nullopt;
    }
    return at;
}

// A value text that reads whole as a finite number; empty otherwise.
std::optional<double> WholeNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A text that parses to an infinity or NaN counts as no number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The field the items come from: SAMPLE_NAME, else SAMPLE_ID; -1 when there is neither.
int ItemField(const CgatsTable& table) {
    const int name = table.FieldIndex(u"SAMPLE_NAME");
    // SAMPLE_NAME wins whenever the field exists, even for sets whose name is empty.
    return name >= 0 ? name : table.FieldIndex(u"SAMPLE_ID");
}

// The sets of a table as rows of the spreadsheet import: column 1 the item, 2 the system's
// type name, 3 to 5 the values.
class CgatsRows : public SheetReader {
public:
    // The usable systems and the RGB scale are worked out once for the whole table, and not per
    // row.
    explicit CgatsRows(const CgatsTable& table) : table_(table) {
        item_ = ItemField(table);
        for (const SystemFields& fields : ReadOrder)
            if (const auto at = FieldPositions(table, fields))
                systems_.push_back({fields.system, *at});
        rgbScale_ = CgatsRgbScale(table);
    }

    QString CellText(int row, int column) const override {
        if (row < 1 || row > table_.SetCount())
            return {};
        // Rows are 1-based, so row 1 is set 0.
        const int set = row - 1;
        if (column == 1)
            return item_ >= 0 ? table_.Value(set, item_) : QString();
        // A set with no usable system still shows its item in column 1, but columns 2 to 5 stay
        // empty.
        const Chosen* chosen = ChosenSystem(set);
        if (!chosen)
            return {};
        if (column == 2)
            return SystemDataLabel(chosen->system);
        if (column < 3 || column > 5)
            return {};
        return ValueText(chosen->system, table_.Value(set, chosen->at[std::size_t(column - 3)]));
    }

private:
    struct Chosen {
        ColorSystem system;
        std::array<int, 3> at;
    };

    // A set with fewer or more tokens than fields gets no system. Otherwise the first system, in
    // ReadOrder, for which HasValue holds on any of its three fields is chosen; empty XYZ fields
    // beside Lab values give Lab.
    const Chosen* ChosenSystem(int set) const {
        if (!table_.Complete(set))
            return nullptr;
        for (const Chosen& chosen : systems_)
            for (int k : chosen.at)
                if (table_.HasValue(set, k))
                    return &chosen;
        return nullptr;
    }

    QString ValueText(ColorSystem system, const QString& text) const {
        if (system == SystemMunsell)
            return text;
        const std::optional<double> value = WholeNumber(text);
        if (!value)
            return text;
        if (system == SystemRGB) {
            // + 0.0 makes -0 (from -0.2, or "-0") read "0".
            const double channel = RoundHalfEven(*value * 255 / rgbScale_) + 0.0;
            return std::isfinite(channel) ? NumberText(channel) : text;
        }
        // Other systems are rounded to single precision, and the + 0.0f turns -0 into 0. A value
        // past the single range stays as it was written.
        return FitsSingle(*value) ? NumberText(ToSingle(*value) + 0.0f) : text;
    }

    const CgatsTable& table_;
    int item_ = -1;
    std::vector<Chosen> systems_;
    int rgbScale_ = 255;
};

// A value as a CGATS token: quoted when it is empty or holds a blank, a quote or "#". A
// line break, which no token can hold, becomes a blank.
QString TokenText(const QString& text, bool alwaysQuoted = false) {
    // alwaysQuoted is used for the item and the descriptor, which are quoted even when they hold
    // no blank.
    bool plain = !alwaysQuoted && !text.isEmpty();
    for (qsizetype k = 0; plain && k < text.size(); ++k)
        plain = !text[k].isSpace() && text[k] != u'"' && text[k] != u'#';
    if (plain)
        return text;
    QString quoted = text;
    // A line break inside the quotes would end the line with the quote still open, which
    // SplitTokens refuses.
    quoted.replace(u'\r', u' ').replace(u'\n', u' ');
    // Quotes are doubled, as SplitTokens reads them back: a "b" is written as "a ""b""".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString TrimmedEnd(const QString& text) {
    qsizetype end = text.size();
    // Only spaces are dropped; tabs and other blanks stay.
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

} // namespace

// Reads the first table of a CGATS text (see ParseCgats).
class CgatsParser {
public:
    explicit CgatsParser(TextLines::Source source)
        : lines_(TextLines::Limited(std::move(source), CgatsReadLimit, &tooBig_)) {}

    // readFailure gives the reason when the source fails.
    CgatsRead Read(const std::function<QString()>& readFailure) {
        // Each line that holds tokens goes to Take; any outcome other than a line ends the read
        // with a reason.
        for (;;) {
            switch (lines_.Next()) {
            case TextLines::Outcome::Line:
                break;
            case TextLines::Outcome::End:
                out_.error = MissingPart();
                return std::move(out_);
            case TextLines::Outcome::TooLong:
                out_.error = LineTooLongReason(lines_.number());
                return std::move(out_);
            case TextLines::Outcome::Failed:
                // A failure after the size limit has been passed reports the limit in MiB rather
                // than the source's own reason.
                out_.error = tooBig_ ? QStringLiteral("最初の表が %1 MiB を超えています。")
                                           .arg(CgatsReadLimit / (1024 * 1024))
                                     : readFailure();
                return std::move(out_);
            }
            if (lines_.openQuote()) {
                out_.error = LineError(lines_.number(), QuoteOpen);
                return std::move(out_);
            }
            // Take returning false without an error means END_DATA, or the set just past
            // RecordCapacity. Finish then decodes the names, leaving CgatsRefusal to report too
            // many records.
            if (!Take()) {
                if (out_.ok())
                    Finish();
                return std::move(out_);
            }
        }
    }

private:
    enum class Part { Start, Header, Format, Data };

    // Takes a line of tokens; false when reading ends here (error tells whether well).
    bool Take() {
        const std::vector<Token>& tokens = lines_.tokens();
        CgatsTable& table = out_.table;
        switch (part_) {
        case Part::Start:
            if (!IsFileTypeWord(tokens[0])) {
                out_.error = NotCgats;
                return false;
            }
            table.fileType = QString::fromLatin1(tokens[0].text);
            part_ = Part::Header;
            return true;
        case Part::Header:
            // A new BEGIN_DATA_FORMAT drops any earlier field list. Fields may follow on the same
            // line, and an END_DATA_FORMAT there ends the format and drops the tokens after it.
            if (IsWord(tokens[0], "BEGIN_DATA_FORMAT")) {
                fields_.clear();
                formatBytes_ = 0;
                part_ = Part::Format;
                for (std::size_t k = 1; k < tokens.size() && part_ == Part::Format; ++k)
                    if (!TakeField(tokens[k]))
                        return false;
                return true;
            }
            if (IsWord(tokens[0], "BEGIN_DATA")) {
                // BEGIN_DATA is only accepted after a format has been closed by END_DATA_FORMAT.
                if (!formatRead_) {
                    out_.error = LineError(lines_.number(),
                                           QStringLiteral("BEGIN_DATA_FORMAT の前に BEGIN_DATA "
                                                          "があります。"));
                    return false;
                }
                BeginData();
                part_ = Part::Data;
                return true;
            }
            // Any other header line is kept as a keyword.
            TakeKeyword(tokens);
            return true;
        case Part::Format:
            for (const Token& token : tokens)
                if (!TakeField(token) || part_ != Part::Format)
                    return out_.ok();
            return true;
        case Part::Data:
            // Reading stops at the first END_DATA without an error, so any later table is never
            // read.
            if (IsWord(tokens[0], "END_DATA"))
                return false;
            return TakeSet(tokens);
        }
        return false;
    }

    // A token of the data format: a field, or its end.
    bool TakeField(const Token& token) {
        if (IsWord(token, "END_DATA_FORMAT")) {
            part_ = Part::Header;
            formatRead_ = true;
            return true;
        }
        // The + 1 counts a separator for each field, so the limit covers the names together with
        // one byte between each pair.
        formatBytes_ += token.text.size() + 1;
        if (formatBytes_ > CgatsFormatLimit) {
            out_.error = LineError(
                lines_.number(),
                QStringLiteral("データ形式が長すぎます（%1 バイトまで）。").arg(CgatsFormatLimit));
            return false;
        }
        fields_.push_back(token.text.toByteArray());
        return true;
    }

    // A header line: a keyword and its value, the tokens after it joined by blanks. They
    // are kept up to the first that does not fit, none after it.
    void TakeKeyword(const std::vector<Token>& tokens) {
        // Once the budget has been passed it stays passed, so the keyword that crosses it and
        // every later one are dropped.
        if (keywordBytes_ > CgatsKeywordBytes)
            return;
        keywordBytes_ += 2 * CgatsEntryCost + qsizetype(tokens.size());
        for (const Token& token : tokens)
            keywordBytes_ += token.text.size();
        if (keywordBytes_ > CgatsKeywordBytes)
            return;
        QByteArray value;
        // Quoting is lost here: DESCRIPTOR "a  b" c is kept as a  b c.
        for (std::size_t k = 1; k < tokens.size(); ++k) {
            if (k > 1)
                value += ' ';
            value += tokens[k].text;
        }
        keywords_.emplace_back(tokens[0].text.toByteArray(), std::move(value));
    }

    // The data begins: the fields whose values are kept are known. The names are taken as
    // Latin-1 until the encoding is known; only ASCII letters are compared.
    void BeginData() {
        // The fields are set as Latin-1 only so that FieldIndex can find the kept positions;
        // Finish replaces them with decoded names.
        CgatsTable& table = out_.table;
        table.fields.clear();
        for (const QByteArray& field : fields_)
            table.fields.append(QString::fromLatin1(field));
        item_ = ItemField(table);
        std::vector<int>& kept = table.kept_;
        kept.clear();
        if (item_ >= 0)
            kept.push_back(item_);
        for (const SystemFields& fields : ReadOrder)
            if (const auto at = FieldPositions(table, fields))
                kept.insert(kept.end(), at->begin(), at->end());
        // Sorting lets TakeSet stop at the first kept field past a short line, and removing
        // duplicates keeps a field used twice (item and colour) from being stored twice.
        std::sort(kept.begin(), kept.end());
        kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    }

    // A data line: its kept values, missing ones empty; false when it is refused or when it
    // is the set after a document's worth.
    bool TakeSet(const std::vector<Token>& tokens) {
        CgatsTable& table = out_.table;
        const std::vector<int>& kept = table.kept_;
        std::size_t slot = 0;
        // Kept positions rise, so once one lies past the line's last token all later ones do too;
        // they get empty values below.
        for (; slot < kept.size() && std::size_t(kept[slot]) < tokens.size(); ++slot) {
            const int field = kept[slot];
            QByteArrayView value = tokens[std::size_t(field)].text;
            if (field == item_) {
                // An over-long item is cut to CgatsItemBytes rather than refused.
                value = value.first(std::min(value.size(), CgatsItemBytes));
            } else if (value.size() > CgatsValueLimit) {
                out_.error = LineError(lines_.number(), table.fields[field] + QStringLiteral(": ") +
                                                            QStringLiteral("値が長すぎます（%1 "
                                                                           "バイトまで）。")
                                                                .arg(CgatsValueLimit));
                return false;
            }
            table.values_.append(value);
            // Each set gets exactly kept.size() end offsets, and RawValue finds a value by that
            // count.
            table.valueEnds_.push_back(quint32(table.values_.size()));
        }
        for (; slot < kept.size(); ++slot)
            table.valueEnds_.push_back(quint32(table.values_.size()));
        // Complete only when the token count equals the field count exactly; extra tokens make a
        // set incomplete as well.
        table.complete_.push_back(tokens.size() == fields_.size());
        table.setLines.push_back(lines_.number());
        // The set past RecordCapacity is still stored before reading stops, so the count can show
        // the excess.
        return table.SetCount() <= RecordCapacity;
    }

    // The table is whole: its texts in the encoding of the lines read.
    void Finish() {
        CgatsTable& table = out_.table;
        // The verdict covers every line read, data included, so names, keywords and values are all
        // decoded the same way.
        table.utf8_ = lines_.utf8();
        table.fields.clear();
        for (const QByteArray& field : fields_)
            table.fields.append(Decoded(field, table.utf8_));
        for (const auto& [name, value] : keywords_)
            table.keywords.append({Decoded(name, table.utf8_), Decoded(value, table.utf8_)});
    }

    // Why a text that ended before its first table did was no table.
    QString MissingPart() const {
        switch (part_) {
        case Part::Start:
            return NotCgats;
        case Part::Header:
            return formatRead_ ? QStringLiteral("BEGIN_DATA がありません。")
                               : QStringLiteral("BEGIN_DATA_FORMAT がありません。");
        case Part::Format:
            return QStringLiteral("END_DATA_FORMAT がありません。");
        case Part::Data:
            return QStringLiteral("END_DATA がありません。");
        }
        return {};
    }

    // Declared before lines_ so that its initialiser runs first; lines_ is given its address and
    // may set it while reading.
    bool tooBig_ = false;
    CgatsLines lines_;
    CgatsRead out_;
    Part part_ = Part::Start;
    bool formatRead_ = false;
    std::vector<QByteArray> fields_;
    qsizetype formatBytes_ = 0;
    std::vector<std::pair<QByteArray, QByteArray>> keywords_;
    qsizetype keywordBytes_ = 0;
    int item_ = -1;
};

QString CgatsTable::Keyword(const QString& name) const {
    // Keyword names match exactly, case included, and the first match wins.
    for (const auto& [key, value] : keywords)
        if (key == name)
            return value;
    return {};
}

// The first field matching without regard to ASCII case wins.
int CgatsTable::FieldIndex(QStringView name) const {
    for (int k = 0; k < fields.size(); ++k)
        if (SameAsciiCaseless(fields[k], name))
            return k;
    return -1;
}

// A field that was not kept reads as empty.
QByteArrayView CgatsTable::RawValue(int set, int field) const {
    const auto slot = std::find(kept_.begin(), kept_.end(), field);
    if (slot == kept_.end())
        return {};
    // Example: with kept {0, 3, 4, 5}, set 2 and field 4 give at = 2 * 4 + 1 = 9, so the value
    // runs from valueEnds_[8] to valueEnds_[9].
    const std::size_t at = std::size_t(set) * kept_.size() + std::size_t(slot - kept_.begin());
    const quint32 begin = at == 0 ? 0 : valueEnds_[at - 1];
    return QByteArrayView(values_).sliced(begin, valueEnds_[at] - begin);
}

QString CgatsTable::Value(int set, int field) const {
    return Decoded(RawValue(set, field), utf8_);
}

// A text counts as CGATS when its first token line starts with a file type word and a
// BEGIN_DATA_FORMAT line follows somewhere in it.
bool IsCgatsText(QByteArrayView bytes) {
    CgatsLines lines(TextLines::FromBytes(bytes));
    bool typeSeen = false;
    while (lines.Next() == TextLines::Outcome::Line) {
        const std::vector<Token>& tokens = lines.tokens();
        if (tokens.empty())
            continue;
        if (!typeSeen) {
            if (!IsFileTypeWord(tokens[0]))
                return false;
            typeSeen = true;
        } else if (IsWord(tokens[0], "BEGIN_DATA_FORMAT")) {
            return true;
        }
    }
    return false;
}

bool IsCgatsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // One byte more than the limit is read, to tell whether the file goes on past it.
    QByteArray head = file.read(CgatsDetectBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return false;
    if (head.size() > CgatsDetectBytes) {
        // The file goes on: its last line here may be cut short.
        head.truncate(CgatsDetectBytes);
        // The head is cut after its last line end; with none, end is -1, the head becomes empty
        // and the test fails.
        const qsizetype end = std::max(head.lastIndexOf('\n'), head.lastIndexOf('\r'));
        head.truncate(end + 1);
    }
    return IsCgatsText(head);
}

CgatsRead ParseCgats(QByteArrayView bytes) {
    // Bytes in memory cannot fail to read, so no reason is given for a failure.
    return CgatsParser(TextLines::FromBytes(bytes)).Read([] { return QString(); });
}

CgatsRead ReadCgatsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        CgatsRead out;
        out.error = file.errorString();
        return out;
    }
    return CgatsParser(TextLines::FromDevice(file)).Read([&file] { return file.errorString(); });
}

// Too many sets is checked first. A table with any complete set of system fields is accepted.
// Otherwise a SPECTRAL_ field chooses the spectral-only message.
QString CgatsRefusal(const CgatsTable& table) {
    if (table.SetCount() > RecordCapacity)
        return MessageTooManyRecords;
    for (const SystemFields& fields : ReadOrder)
        if (FieldPositions(table, fields))
            return {};
    for (const QString& field : table.fields)
        if (field.startsWith(QLatin1String("SPECTRAL_"), Qt::CaseInsensitive))
            return MessageCgatsSpectralOnly;
    return MessageCgatsNoColorFields;
}

// Any RGB value above 100 means 0 to 255. Failing that, a fraction or a CTI kind means
// percentages. A CGATS.17 table holding 0, 50 and 100 scales to 255; one holding 0 and 50.5 scales
// to 100.
int CgatsRgbScale(const CgatsTable& table) {
    const auto at = FieldPositions(table, FieldsOf(SystemRGB));
    if (!at)
        return 255;
    bool fraction = false;
    for (int set = 0; set < table.SetCount(); ++set)
        for (int k : *at) {
            const std::optional<double> value = WholeNumber(table.Value(set, k));
            if (!value)
                continue;
            if (*value > 100)
                return 255;
            fraction = fraction || *value != std::floor(*value);
        }
    // The CTI1, CTI2 and CTI3 kinds of CGATS keep device values as percentages.
    static const QStringList percentKinds = {QStringLiteral("CTI1"), QStringLiteral("CTI2"),
                                             QStringLiteral("CTI3")};
    return fraction || percentKinds.contains(table.fileType, Qt::CaseInsensitive) ? 100 : 255;
}

ImportResult ImportCgats(const CgatsTable& table, const DisplayParams& params,
                         const DisplayRgb& rgb,
                         const std::function<void(int, int, const ImportedRow&)>& progress) {
    const CgatsRows rows(table);
    return ImportRows(rows, 1, 1, table.SetCount(), params, rgb, progress);
}

QByteArray CgatsText(std::span<const ColorRecord> entries, const QDateTime& created,
                     const QString& descriptor) {
    // The systems the document uses, in code order; RGB takes the display colour's fields.
    std::vector<ColorSystem> systems;
    // Only the systems some entry uses are listed, always in this fixed order. RGB is left out
    // because every set gets RGB fields.
    for (ColorSystem system : {SystemXYZ, SystemXyY, SystemLab, SystemMunsell})
        for (const ColorRecord& entry : entries)
            if (entry.System == system) {
                systems.push_back(system);
                break;
            }

    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("CGATS.17") + crlf;
    text += QStringLiteral("ORIGINATOR\t\"Hueloom\"") + crlf;
    if (!descriptor.isEmpty())
        text += QStringLiteral("DESCRIPTOR\t") + TokenText(descriptor, true) + crlf;
    text += QStringLiteral("CREATED\t\"") + created.toString(Qt::ISODate) + u'"' + crlf;
    QStringList fields = {QStringLiteral("SAMPLE_ID"), QStringLiteral("SAMPLE_NAME")};
    for (ColorSystem system : systems)
        for (const char* name : FieldsOf(system).names) {
            fields.append(QLatin1String(name));
            if (system == SystemMunsell)
                text += QStringLiteral("KEYWORD\t\"") + QLatin1String(name) + u'"' + crlf;
        }
    for (const char* name : FieldsOf(SystemRGB).names)
        fields.append(QLatin1String(name));
    // Two sample fields, three for each listed system and three for RGB: entries in XYZ and Lab
    // give 11.
    text += QStringLiteral("NUMBER_OF_FIELDS\t") + QString::number(fields.size()) + crlf;
    text += QStringLiteral("BEGIN_DATA_FORMAT") + crlf + fields.join(u'\t') + crlf;
    text += QStringLiteral("END_DATA_FORMAT") + crlf;
    text += QStringLiteral("NUMBER_OF_SETS\t") + QString::number(entries.size()) + crlf;
    text += QStringLiteral("BEGIN_DATA") + crlf;
    int number = 0;
    for (const ColorRecord& entry : entries) {
        const std::array<QString, 3> own = {entry.Value1.str().trimmed(),
                                            entry.Value2.str().trimmed(),
                                            entry.Value3.str().trimmed()};
        // Sets are numbered from 1; the item is always quoted, with its trailing spaces dropped.
        QStringList set = {QString::number(++number), TokenText(TrimmedEnd(entry.ItemText), true)};
        for (ColorSystem system : systems)
            for (const QString& value : own)
                set.append(TokenText(entry.System == system ? value : QString()));
        // RGB entries write their own values into the RGB columns, while the rest write their
        // display colour's channels as integers.
        if (entry.System == SystemRGB) {
            for (const QString& value : own)
                set.append(TokenText(value));
        } else {
            for (int channel : {entry.R, entry.G, entry.B})
                set.append(QString::number(channel));
        }
        text += set.join(u'\t') + crlf;
    }
    text += QStringLiteral("END_DATA") + crlf;
    // The UTF-8 text is written without a byte order mark.
    return text.toUtf8();
}

WriteResult WriteCgatsFile(const QString& path, std::span<const ColorRecord> entries,
                           const QDateTime& created, const QString& descriptor) {
    return WriteFileAtomically(path, CgatsText(entries, created, descriptor));
}

bool IsCgatsFileName(const QString& path) {
    // A .txt name also counts as CGATS.
    return path.endsWith(QLatin1String(".cgats"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

} // namespace hueloom
