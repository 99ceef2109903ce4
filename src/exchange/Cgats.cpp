#include "Cgats.h"

#include "Cp932.h"
#include "DataFile.h"
#include "TextFunctions.h"

#include <QFile>
#include <QStringDecoder>

#include <array>
#include <cmath>
#include <optional>

namespace hueloom {

namespace {

struct Token {
    QString text;
    bool quoted = false;
};

// The lines of a text, each split into tokens: blanks and tabs separate them, "#" outside
// quotes ends the line, a quoted token keeps its blanks and reads "" as one quote.
class CgatsLines {
public:
    explicit CgatsLines(QStringView text) : text_(text) {}

    // The next line; false after the last one.
    bool Next() {
        if (pos_ > text_.size())
            return false;
        qsizetype end = pos_;
        while (end < text_.size() && text_[end] != u'\r' && text_[end] != u'\n')
            ++end;
        Split(text_.sliced(pos_, end - pos_));
        pos_ = end + 1;
        if (end < text_.size() && text_[end] == u'\r' && pos_ < text_.size() &&
            text_[pos_] == u'\n')
            ++pos_;
        ++number;
        return true;
    }

    int number = 0;
    std::vector<Token> tokens;
    bool openQuote = false; // the line ended inside a quoted string

private:
    void Split(QStringView line) {
        tokens.clear();
        openQuote = false;
        qsizetype k = 0;
        const qsizetype n = line.size();
        while (k < n) {
            const QChar c = line[k];
            if (c == u' ' || c == u'\t') {
                ++k;
            } else if (c == u'#') {
                return;
            } else if (c == u'"') {
                Token token{{}, true};
                ++k;
                for (;;) {
                    if (k >= n) {
                        openQuote = true;
                        return;
                    }
                    if (line[k] == u'"') {
                        if (k + 1 < n && line[k + 1] == u'"') {
                            token.text += u'"';
                            k += 2;
                            continue;
                        }
                        ++k;
                        break;
                    }
                    token.text += line[k++];
                }
                tokens.push_back(std::move(token));
            } else {
                const qsizetype start = k;
                while (k < n && line[k] != u' ' && line[k] != u'\t' && line[k] != u'"' &&
                       line[k] != u'#')
                    ++k;
                tokens.push_back({line.sliced(start, k - start).toString(), false});
            }
        }
    }

    QStringView text_;
    qsizetype pos_ = 0;
};

QString DecodeCgats(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return DecodeCp932(bytes.data(), bytes.size());
    return text;
}

bool IsFileTypeWord(const Token& token) {
    if (token.quoted || token.text.isEmpty())
        return false;
    for (qsizetype k = 0; k < token.text.size(); ++k) {
        const char16_t u = token.text[k].unicode();
        const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
        const bool other =
            (u >= u'0' && u <= u'9') || u == u'.' || u == u'/' || u == u'_' || u == u'-';
        if (!letter && (k == 0 || !other))
            return false;
    }
    return true;
}

bool IsWord(const Token& token, const char* word) {
    return !token.quoted && token.text == QLatin1String(word);
}

QString LineError(int line, const QString& what) {
    return QStringLiteral("%1行目: ").arg(line) + what;
}

const QString QuoteOpen = QStringLiteral("引用符が閉じていません。");

// The file's bytes, or its reason when it cannot be read.
std::optional<QByteArray> ReadFileBytes(const QString& path, QString* error, qint64 limit = -1) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = limit < 0 ? file.readAll() : file.read(limit);
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

// The three fields of each system a set may take, in the order they are looked for.
struct SystemFields {
    ColorSystem system;
    std::array<const char*, 3> names;
};
constexpr std::array<SystemFields, 5> ReadOrder = {{
    {SystemXYZ, {"XYZ_X", "XYZ_Y", "XYZ_Z"}},
    {SystemLab, {"LAB_L", "LAB_A", "LAB_B"}},
    {SystemXyY, {"XYY_X", "XYY_Y", "XYY_CAPY"}},
    {SystemMunsell, {"MUNSELL_H", "MUNSELL_V", "MUNSELL_C"}},
    {SystemRGB, {"RGB_R", "RGB_G", "RGB_B"}},
}};

const SystemFields& FieldsOf(ColorSystem system) {
    for (const SystemFields& fields : ReadOrder)
        if (fields.system == system)
            return fields;
    return ReadOrder.back();
}

// The positions of a system's three fields; empty when the table lacks one.
std::optional<std::array<int, 3>> FieldPositions(const CgatsTable& table,
                                                 const SystemFields& fields) {
    std::array<int, 3> at{};
    for (int k = 0; k < 3; ++k) {
        at[std::size_t(k)] = table.FieldIndex(QLatin1String(fields.names[std::size_t(k)]));
        if (at[std::size_t(k)] < 0)
            return std::nullopt;
    }
    return at;
}

// A value text that reads whole as a finite number; empty otherwise.
std::optional<double> WholeNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The sets of a table as rows of the spreadsheet import: column 1 the item, 2 the system's
// type name, 3 to 5 the values.
class CgatsRows : public SheetReader {
public:
    explicit CgatsRows(const CgatsTable& table) : table_(table) {
        item_ = table.FieldIndex(QStringLiteral("SAMPLE_NAME"));
        if (item_ < 0)
            item_ = table.FieldIndex(QStringLiteral("SAMPLE_ID"));
        for (const SystemFields& fields : ReadOrder)
            if (const auto at = FieldPositions(table, fields))
                systems_.push_back({fields.system, *at});
        rgbScale_ = CgatsRgbScale(table);
    }

    QString CellText(int row, int column) const override {
        if (row < 1 || std::size_t(row) > table_.sets.size())
            return {};
        const QStringList& set = table_.sets[std::size_t(row - 1)];
        if (column == 1)
            return item_ >= 0 && item_ < set.size() ? set[item_] : QString();
        const Chosen* chosen = ChosenSystem(set);
        if (!chosen)
            return {};
        if (column == 2)
            return SystemDataLabel(chosen->system);
        if (column < 3 || column > 5)
            return {};
        return ValueText(chosen->system, set[chosen->at[std::size_t(column - 3)]]);
    }

private:
    struct Chosen {
        ColorSystem system;
        std::array<int, 3> at;
    };

    const Chosen* ChosenSystem(const QStringList& set) const {
        if (set.size() != table_.fields.size())
            return nullptr;
        for (const Chosen& chosen : systems_)
            for (int k : chosen.at)
                if (!set[k].isEmpty())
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
    bool plain = !alwaysQuoted && !text.isEmpty();
    for (qsizetype k = 0; plain && k < text.size(); ++k)
        plain = !text[k].isSpace() && text[k] != u'"' && text[k] != u'#';
    if (plain)
        return text;
    QString quoted = text;
    quoted.replace(u'\r', u' ').replace(u'\n', u' ');
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString TrimmedEnd(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

} // namespace

QString CgatsTable::Keyword(const QString& name) const {
    for (const auto& [key, value] : keywords)
        if (key == name)
            return value;
    return {};
}

int CgatsTable::FieldIndex(const QString& name) const {
    for (int k = 0; k < fields.size(); ++k)
        if (fields[k].compare(name, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

bool IsCgatsText(QByteArrayView bytes) {
    const QString text = DecodeCgats(bytes);
    CgatsLines lines(text);
    bool typeSeen = false;
    while (lines.Next()) {
        if (lines.tokens.empty())
            continue;
        if (!typeSeen) {
            if (!IsFileTypeWord(lines.tokens[0]))
                return false;
            typeSeen = true;
        } else if (IsWord(lines.tokens[0], "BEGIN_DATA_FORMAT")) {
            return true;
        }
    }
    return false;
}

bool IsCgatsFile(const QString& path) {
    // The first token decides most files from their first bytes; only text that starts
    // like CGATS is read whole.
    const std::optional<QByteArray> head = ReadFileBytes(path, nullptr, 65536);
    if (!head)
        return false;
    const QString text = DecodeCgats(*head);
    CgatsLines lines(text);
    while (lines.Next())
        if (!lines.tokens.empty()) {
            if (!IsFileTypeWord(lines.tokens[0]))
                return false;
            break;
        }
    const std::optional<QByteArray> whole = ReadFileBytes(path, nullptr);
    return whole && IsCgatsText(*whole);
}

CgatsRead ParseCgats(QByteArrayView bytes) {
    CgatsRead out;
    CgatsTable& table = out.table;
    const QString text = DecodeCgats(bytes);
    CgatsLines lines(text);
    enum class Part { Start, Header, Format, Data } part = Part::Start;
    bool formatRead = false;
    while (lines.Next()) {
        if (lines.openQuote) {
            out.error = LineError(lines.number, QuoteOpen);
            return out;
        }
        const std::vector<Token>& tokens = lines.tokens;
        if (tokens.empty())
            continue;
        switch (part) {
        case Part::Start:
            if (!IsFileTypeWord(tokens[0])) {
                out.error = QStringLiteral("CGATS のファイルではありません。");
                return out;
            }
            table.fileType = tokens[0].text;
            part = Part::Header;
            break;
        case Part::Header:
            if (IsWord(tokens[0], "BEGIN_DATA_FORMAT")) {
                table.fields.clear();
                part = Part::Format;
                for (std::size_t k = 1; k < tokens.size() && part == Part::Format; ++k) {
                    if (IsWord(tokens[k], "END_DATA_FORMAT")) {
                        part = Part::Header;
                        formatRead = true;
                    } else {
                        table.fields.append(tokens[k].text);
                    }
                }
            } else if (IsWord(tokens[0], "BEGIN_DATA")) {
                if (!formatRead) {
                    out.error = LineError(lines.number,
                                          QStringLiteral("BEGIN_DATA_FORMAT の前に BEGIN_DATA "
                                                         "があります。"));
                    return out;
                }
                part = Part::Data;
            } else {
                QStringList value;
                for (std::size_t k = 1; k < tokens.size(); ++k)
                    value.append(tokens[k].text);
                table.keywords.append({tokens[0].text, value.join(u' ')});
            }
            break;
        case Part::Format:
            for (const Token& token : tokens) {
                if (IsWord(token, "END_DATA_FORMAT")) {
                    part = Part::Header;
                    formatRead = true;
                    break;
                }
                table.fields.append(token.text);
            }
            break;
        case Part::Data:
            if (IsWord(tokens[0], "END_DATA"))
                return out;
            {
                QStringList set;
                set.reserve(qsizetype(tokens.size()));
                for (const Token& token : tokens)
                    set.append(token.text);
                table.sets.push_back(std::move(set));
                table.setLines.push_back(lines.number);
            }
            break;
        }
    }
    switch (part) {
    case Part::Start:
        out.error = QStringLiteral("CGATS のファイルではありません。");
        break;
    case Part::Header:
        out.error = formatRead ? QStringLiteral("BEGIN_DATA がありません。")
                               : QStringLiteral("BEGIN_DATA_FORMAT がありません。");
        break;
    case Part::Format:
        out.error = QStringLiteral("END_DATA_FORMAT がありません。");
        break;
    case Part::Data:
        out.error = QStringLiteral("END_DATA がありません。");
        break;
    }
    return out;
}

CgatsRead ReadCgatsFile(const QString& path) {
    QString error;
    const std::optional<QByteArray> bytes = ReadFileBytes(path, &error);
    if (!bytes) {
        CgatsRead out;
        out.error = error;
        return out;
    }
    return ParseCgats(*bytes);
}

QString CgatsRefusal(const CgatsTable& table) {
    if (table.sets.size() > std::size_t(RecordCapacity))
        return MessageTooManyRecords;
    for (const SystemFields& fields : ReadOrder)
        if (FieldPositions(table, fields))
            return {};
    for (const QString& field : table.fields)
        if (field.startsWith(QLatin1String("SPECTRAL_"), Qt::CaseInsensitive))
            return MessageCgatsSpectralOnly;
    return MessageCgatsNoColorFields;
}

int CgatsRgbScale(const CgatsTable& table) {
    const auto at = FieldPositions(table, FieldsOf(SystemRGB));
    if (!at)
        return 255;
    bool fraction = false;
    for (const QStringList& set : table.sets)
        for (int k : *at) {
            if (k >= set.size())
                continue;
            const std::optional<double> value = WholeNumber(set[k]);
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
    return ImportRows(rows, 1, 1, int(table.sets.size()), params, rgb, progress);
}

QByteArray CgatsText(std::span<const ColorRecord> entries, const QDateTime& created,
                     const QString& descriptor) {
    // The systems the document uses, in code order; RGB takes the display colour's fields.
    std::vector<ColorSystem> systems;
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
        QStringList set = {QString::number(++number), TokenText(TrimmedEnd(entry.ItemText), true)};
        for (ColorSystem system : systems)
            for (const QString& value : own)
                set.append(TokenText(entry.System == system ? value : QString()));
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
    return text.toUtf8();
}

WriteResult WriteCgatsFile(const QString& path, std::span<const ColorRecord> entries,
                           const QDateTime& created, const QString& descriptor) {
    return WriteFileAtomically(path, CgatsText(entries, created, descriptor));
}

bool IsCgatsFileName(const QString& path) {
    return path.endsWith(QLatin1String(".cgats"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

} // namespace hueloom
