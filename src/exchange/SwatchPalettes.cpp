/*
 * Converts between the colour list and three palette file formats. Writing goes from a RecordList
 * through PaletteColorsOf, which gives each record a unique name and 0–255 channels, to the .ase,
 * .gpl or .css encoder and then an atomic file write. Reading recognises .ase and .gpl by content
 * before extension, decodes binary .ase blocks through BigEndianReader and streams GIMP lines
 * through ReadGpl. Both produce a SwatchPalette whose values are still text. ImportSwatches
 * presents those swatches to the spreadsheet import as a sheet, so palette values go through the
 * same row import as spreadsheet cells.
 */
#include "SwatchPalettes.h"

#include "ListLines.h"
#include "TextFunctions.h"
#include "TextLines.h"
#include "Translate.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace hueloom {

namespace {

// Block kinds of an .ase file.
constexpr std::uint16_t AseGroupStart = 0xC001;
constexpr std::uint16_t AseGroupEnd = 0xC002;
constexpr std::uint16_t AseColor = 0x0001;
// Written as the colour type after the three values of each colour block.
constexpr std::uint16_t AseNormalColor = 2;
// The smallest block: its kind and its length.
constexpr qsizetype AseBlockHead = 6;

const QByteArray AseSignature = QByteArrayLiteral("ASEF");
const QByteArray GplHeader = QByteArrayLiteral("GIMP Palette");
const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

QString ParenthesisedSuffix(int k) {
    return QStringLiteral(" (%1)").arg(k);
}

QString HyphenSuffix(int k) {
    return QStringLiteral("-%1").arg(k);
}

// The names in order, each one met before given suffix(k) with the smallest k = 2, 3 …
// that no name given so far holds.
std::vector<QString> UniqueNames(std::vector<QString> names, QString (*suffix)(int)) {
    QSet<QString> given;
    given.reserve(qsizetype(names.size()));
    for (QString& name : names) {
        if (given.contains(name)) {
            int k = 2;
            while (given.contains(name + suffix(k)))
                ++k;
            name += suffix(k);
        }
        given.insert(name);
    }
    return names;
}

// For example, -5 gives 0 and 300 gives 255.
int Channel(std::int16_t value) {
    return std::clamp<int>(value, 0, 255);
}

// Control characters would break a line of the text formats.
QString WithoutControls(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return text;
}

void AppendU16(QByteArray& out, std::uint16_t value) {
    out.append(char(value >> 8));
    out.append(char(value & 0xFF));
}

void AppendU32(QByteArray& out, std::uint32_t value) {
    AppendU16(out, std::uint16_t(value >> 16));
    AppendU16(out, std::uint16_t(value & 0xFFFF));
}

// Its length in UTF-16 units with the closing zero, the units big-endian, the zero.
void AppendAseName(QByteArray& out, const QString& name) {
    const QStringView units = QStringView(name).left(0xFFFE);
    AppendU16(out, std::uint16_t(units.size() + 1));
    for (QChar c : units)
        AppendU16(out, c.unicode());
    AppendU16(out, 0);
}

// The 32-bit length covers only the body, not the six head bytes.
void AppendAseBlock(QByteArray& out, std::uint16_t kind, const QByteArray& body) {
    AppendU16(out, kind);
    AppendU32(out, std::uint32_t(body.size()));
    out.append(body);
}

// Big-endian reads within a view that say when they would run past its end.
class BigEndianReader {
public:
    explicit BigEndianReader(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype left() const { return bytes_.size() - at_; }
    qsizetype at() const { return at_; }

    // On too few bytes, nothing is consumed and no value is returned.
    std::optional<std::uint16_t> u16() {
        if (left() < 2)
            return std::nullopt;
        const auto b = [this](qsizetype k) {
            return std::uint8_t(bytes_[at_ + k]);
        };
        const std::uint16_t value = std::uint16_t((b(0) << 8) | b(1));
        at_ += 2;
        return value;
    }
    std::optional<std::uint32_t> u32() {
        const std::optional<std::uint16_t> high = u16();
        const std::optional<std::uint16_t> low = high ? u16() : std::nullopt;
        if (!low)
            return std::nullopt;
        return (std::uint32_t(*high) << 16) | *low;
    }
    std::optional<float> f32() {
        const std::optional<std::uint32_t> bits = u32();
        if (!bits)
            return std::nullopt;
        // Reinterprets the bits as an IEEE single; 0x3F800000 gives 1.0.
        return std::bit_cast<float>(*bits);
    }
    // A negative length is refused. The returned part is a view into the same bytes.
    std::optional<QByteArrayView> take(qsizetype n) {
        if (n < 0 || left() < n)
            return std::nullopt;
        const QByteArrayView part = bytes_.sliced(at_, n);
        at_ += n;
        return part;
    }
    // A name: its length in UTF-16 units (the closing zero counted), then the units. The
    // text ends at its first zero unit.
    std::optional<QString> name() {
        const std::optional<std::uint16_t> units = u16();
        if (!units || left() < 2 * qsizetype(*units))
            return std::nullopt;
        QString text;
        text.reserve(*units);
        bool ended = false;
        for (int k = 0; k < *units; ++k) {
            const char16_t c = *u16();
            ended = ended || c == 0;
            if (!ended)
                text.append(QChar(c));
        }
        return text;
    }

private:
    // A view only: the bytes it covers must outlive the reader.
    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

SwatchPalette Unreadable(const QString& error) {
    SwatchPalette palette;
    palette.outcome = PaletteReadOutcome::Unreadable;
    palette.error = error;
    return palette;
}

SwatchPalette TooMany() {
    SwatchPalette palette;
    palette.outcome = PaletteReadOutcome::TooMany;
    return palette;
}

// A value read from a file as the number text an entry holds.
QString ValueText(double value) {
    // -0.0 compares equal to 0, so it is written as 0.
    return NumberText(value == 0 ? 0.0 : value); // no "-0"
}

// A colour channel of 0–1 on the entry's 0–255 scale.
QString ChannelText(float value) {
    // For example, 0.5 × 255 = 127.5 rounds half to even, giving 128.
    return ValueText(RoundHalfEven(double(value) * 255));
}

// The colour of an .ase colour block's body from its model on; error names what is wrong.
std::optional<Swatch> AseSwatch(BigEndianReader& body, QString* error) {
    const std::optional<QByteArrayView> model = body.take(4);
    if (!model) {
        *error = Tr("色のモデルがありません。");
        return std::nullopt;
    }
    struct Model {
        const char* name;
        int components;
    };
    static constexpr Model models[] = {{"RGB ", 3}, {"LAB ", 3}, {"Gray", 1}, {"CMYK", 4}};
    const Model* known = nullptr;
    for (const Model& m : models)
        if (*model == QByteArrayView(m.name, 4))
            known = &m;
    if (!known) {
        *error = Tr("色のモデル「%1」は読めません。")
                     .arg(QString::fromLatin1(model->data(), 4).trimmed());
        return std::nullopt;
    }
    if (known->components == 4) {
        *error = Tr("CMYK の色は読めません。パレットを RGB（または LAB）の色で保存してください。");
        return std::nullopt;
    }
    // Three slots suffice because the four-component model is refused above.
    std::array<float, 3> v{};
    for (int k = 0; k < known->components; ++k) {
        const std::optional<float> value = body.f32();
        if (!value) {
            *error = Tr("色の値がブロックの終わりを越えています。");
            return std::nullopt;
        }
        if (!std::isfinite(*value)) {
            *error = Tr("色の値が数ではありません。");
            return std::nullopt;
        }
        v[std::size_t(k)] = *value;
    }
    Swatch swatch;
    if (known->components == 1) {
        const QString gray = ChannelText(v[0]);
        swatch.values = {gray, gray, gray};
    } else if (known->name[0] == 'L') {
        swatch.system = SystemLab;
        const auto hundredth = [](double x) {
            // For example, 0.125 × 100 = 12.5 rounds half to even, giving 12, so the value is
            // 0.12.
            return ValueText(RoundHalfEven(x * 100) / 100);
        };
        swatch.values = {hundredth(double(v[0]) * 100), hundredth(v[1]), hundredth(v[2])};
    } else {
        swatch.values = {ChannelText(v[0]), ChannelText(v[1]), ChannelText(v[2])};
    }
    // The colour type (global, spot, normal) that may follow does not change the colour.
    return swatch;
}

QString NotGpl() {
    return Tr("GIMP のパレットではありません（先頭に「GIMP Palette」の行がありません）。");
}

bool StartsWithGplHeader(QByteArrayView bytes) {
    // A UTF-8 byte-order mark before the header is allowed.
    if (bytes.startsWith(Utf8Bom))
        bytes = bytes.sliced(Utf8Bom.size());
    return bytes.startsWith(GplHeader);
}

// Whether a line begins with the keyword, letter case aside.
bool IsKeywordLine(QStringView line, QLatin1String keyword) {
    return line.startsWith(keyword, Qt::CaseInsensitive);
}

// A sheet over the swatches for the spreadsheet import's rows: row n is swatch n with its
// name, its system's type label and its three values from column 1 on.
class SwatchSheet : public SheetReader {
public:
    explicit SwatchSheet(const std::vector<Swatch>& swatches) : swatches_(swatches) {}
    QString CellText(int row, int column) const override {
        if (row < 1 || std::size_t(row) > swatches_.size())
            return {};
        const Swatch& swatch = swatches_[std::size_t(row - 1)];
        if (column == 1)
            return swatch.name;
        if (column == 2)
            return SystemDataLabel(swatch.system);
        if (column >= 3 && column <= 5)
            return swatch.values[std::size_t(column - 3)];
        return {};
    }

private:
    const std::vector<Swatch>& swatches_;
};

// A GIMP palette's lines (see DecodeGpl); readFailure gives the reason when the source
// fails. Reading stops at the colour after a document's worth.
SwatchPalette ReadGpl(TextLines::Source source, const std::function<QString()>& readFailure) {
    TextLines lines(std::move(source), LineEnds::Lf, EmptyLines::Skipped);
    SwatchPalette palette;
    bool headed = false;
    bool named = false;
    for (;;) {
        switch (lines.Next()) {
        case TextLines::Outcome::Line:
            break;
        case TextLines::Outcome::End:
            // A file that ends before any line, such as an empty one, is not a GIMP palette.
            return headed ? palette : Unreadable(NotGpl());
        case TextLines::Outcome::TooLong:
            return Unreadable(LineTooLongReason(lines.number()));
        case TextLines::Outcome::Failed:
            return Unreadable(readFailure());
        }
        if (!headed) {
            if (lines.number() != 1 || !StartsWithGplHeader(lines.line()))
                return Unreadable(NotGpl());
            headed = true;
            continue;
        }
        const QString text = QString::fromUtf8(lines.line());
        const QStringView line = QStringView(text).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') ||
            IsKeywordLine(line, QLatin1String("Columns:")))
            continue;
        if (IsKeywordLine(line, QLatin1String("Name:"))) {
            if (!named)
                palette.title = line.mid(5).trimmed().toString();
            named = true;
            continue;
        }
        // Checked before a colour is added, so RecordCapacity colours are read and one more gives
        // TooMany.
        if (palette.swatches.size() >= std::size_t(RecordCapacity))
            return TooMany();
        // Three words, then the name: the rest of the line.
        Swatch swatch;
        QStringView rest = line;
        for (QString& value : swatch.values) {
            rest = rest.trimmed();
            qsizetype end = 0;
            while (end < rest.size() && !rest[end].isSpace())
                ++end;
            value = rest.left(end).toString();
            rest = rest.mid(end);
        }
        swatch.name = rest.trimmed().toString();
        palette.swatches.push_back(std::move(swatch));
    }
}

} // namespace

PaletteFormat PaletteFormatOfPath(const QString& path) {
    // For example, "a.GPL" gives ".gpl". A path without a suffix gives ".", which matches no
    // format.
    const QString suffix = u'.' + QFileInfo(path).suffix().toLower();
    for (PaletteFormat format : {PaletteFormat::Ase, PaletteFormat::Gpl, PaletteFormat::Css})
        if (suffix == PaletteExtension(format))
            return format;
    return PaletteFormat::Unknown;
}

QString PaletteExtension(PaletteFormat format) {
    switch (format) {
    case PaletteFormat::Ase:
        return QStringLiteral(".ase");
    case PaletteFormat::Gpl:
        return QStringLiteral(".gpl");
    case PaletteFormat::Css:
        return QStringLiteral(".css");
    case PaletteFormat::Unknown:
        break;
    }
    return {};
}

QString PaletteTitleOf(const QString& documentPath) {
    const QString name = QFileInfo(documentPath).fileName();
    // The title is the file name up to its first dot: "my.palette.hue" gives "my". ".hidden" gives
    // an empty title and falls back to "Hueloom".
    const QString title = name.left(name.indexOf(u'.'));
    return title.isEmpty() ? QStringLiteral("Hueloom") : title;
}

// The list is indexed from 1. A record with no shown text is named "No. n". Names are made unique
// with " (k)" suffixes before being paired with clamped channels.
std::vector<PaletteColor> PaletteColorsOf(const RecordList& list) {
    std::vector<QString> names;
    names.reserve(std::size_t(list.RecordCount()));
    for (int n = 1; n <= list.RecordCount(); ++n) {
        const QString shown = ShownItemText(list[n]);
        names.push_back(shown.isEmpty() ? QStringLiteral("No. %1").arg(n) : shown);
    }
    names = UniqueNames(std::move(names), ParenthesisedSuffix);
    std::vector<PaletteColor> colors;
    colors.reserve(names.size());
    for (int n = 1; n <= list.RecordCount(); ++n) {
        const ColorRecord& entry = list[n];
        colors.push_back({std::move(names[std::size_t(n - 1)]), Channel(entry.R), Channel(entry.G),
                          Channel(entry.B)});
    }
    return colors;
}

QByteArray EncodeAse(const QString& title, const std::vector<PaletteColor>& colors) {
    QByteArray out = AseSignature;
    AppendU16(out, 1); // version 1.0
    AppendU16(out, 0);
    // One block per colour, plus the group start and group end.
    AppendU32(out, std::uint32_t(colors.size() + 2));
    QByteArray body;
    AppendAseName(body, title);
    AppendAseBlock(out, AseGroupStart, body);
    for (const PaletteColor& color : colors) {
        body.clear();
        AppendAseName(body, color.name);
        body.append("RGB ");
        for (int channel : {color.R, color.G, color.B})
            AppendU32(body, std::bit_cast<std::uint32_t>(float(channel) / 255));
        AppendU16(body, AseNormalColor);
        AppendAseBlock(out, AseColor, body);
    }
    AppendAseBlock(out, AseGroupEnd, {});
    return out;
}

QByteArray EncodeGpl(const QString& title, const std::vector<PaletteColor>& colors) {
    QString text =
        QStringLiteral("GIMP Palette\nName: ") + WithoutControls(title) + QStringLiteral("\n#\n");
    for (const PaletteColor& color : colors)
        text += QStringLiteral("%1 %2 %3\t").arg(color.R, 3).arg(color.G, 3).arg(color.B, 3) +
                WithoutControls(color.name) + u'\n';
    return text.toUtf8();
}

// ASCII letters, digits and underscores are kept, with A–Z lowered. Non-ASCII printable, non-space
// characters are kept as they are. Any other run, hyphens included, becomes a single hyphen, but
// only between kept characters. For example, "Deep  Sky-Blue!" gives "deep-sky-blue". An empty
// result becomes "color-n"; after the "--" prefix, repeats get "-2", "-3" and so on.
std::vector<QString> CssPropertyNames(const std::vector<PaletteColor>& colors) {
    std::vector<QString> names;
    names.reserve(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        QString name;
        bool gap = false;
        for (char32_t c : colors[i].name.toUcs4()) {
            const bool ascii = c < 0x80;
            const bool kept = ascii ? (QChar::isLetterOrNumber(c) || c == u'-' || c == u'_')
                                    : QChar::isPrint(c) && !QChar::isSpace(c);
            if (!kept || c == u'-') {
                gap = true;
                continue;
            }
            if (gap && !name.isEmpty())
                name += u'-';
            gap = false;
            const char32_t lower = ascii && c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c;
            name += QString::fromUcs4(&lower, 1);
        }
        if (name.isEmpty())
            name = QStringLiteral("color-%1").arg(i + 1);
        names.push_back(QStringLiteral("--") + name);
    }
    return UniqueNames(std::move(names), HyphenSuffix);
}

QByteArray EncodeCss(const QString& title, const std::vector<PaletteColor>& colors) {
    QString comment = WithoutControls(title);
    comment.replace(QStringLiteral("*/"), QStringLiteral("* /"));
    QString text = QStringLiteral("/* ") + comment + QStringLiteral(" */\n:root {\n");
    const std::vector<QString> names = CssPropertyNames(colors);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const PaletteColor& c = colors[i];
        text += QStringLiteral("  ") + names[i] +
                QStringLiteral(": #%1%2%3;\n")
                    .arg(c.R, 2, 16, QLatin1Char('0'))
                    .arg(c.G, 2, 16, QLatin1Char('0'))
                    .arg(c.B, 2, 16, QLatin1Char('0'));
    }
    text += QStringLiteral("}\n");
    return text.toUtf8();
}

WriteResult WritePalette(const QString& path, PaletteFormat format, const QString& title,
                         const RecordList& list) {
    const std::vector<PaletteColor> colors = PaletteColorsOf(list);
    switch (format) {
    case PaletteFormat::Ase:
        return WriteFileAtomically(path, EncodeAse(title, colors));
    case PaletteFormat::Gpl:
        return WriteFileAtomically(path, EncodeGpl(title, colors));
    case PaletteFormat::Css:
        return WriteFileAtomically(path, EncodeCss(title, colors));
    case PaletteFormat::Unknown:
        break;
    }
    // An unknown format writes no file.
    return {false, Tr("パレットの種類（.ase、.gpl、.css）ではありません。")};
}

SwatchPalette DecodeAse(QByteArrayView bytes) {
    BigEndianReader file(bytes);
    const std::optional<QByteArrayView> signature = file.take(4);
    if (!signature || *signature != AseSignature)
        return Unreadable(
            Tr("Adobe Swatch Exchange のファイルではありません（先頭に「ASEF」がありません）。"));
    const std::optional<std::uint16_t> major = file.u16();
    const std::optional<std::uint16_t> minor = file.u16();
    const std::optional<std::uint32_t> count = file.u32();
    // The reads are sequential, so if the count is present the two version fields are too, and the
    // dereferences below are valid.
    if (!count)
        return Unreadable(Tr("ファイルがヘッダーの途中で終わっています。"));
    if (*major != 1)
        return Unreadable(Tr("形式のバージョン %1.%2 は読めません（読めるのは 1.x です）。")
                              .arg(*major)
                              .arg(*minor));
    // For example, 20 blocks with 100 bytes left fail, since at most 100 / 6 = 16 fit.
    if (*count > std::uint64_t(file.left() / AseBlockHead))
        return Unreadable(Tr("ブロック数 %1 は、%2 バイトのファイルに収まりません。")
                              .arg(*count)
                              .arg(bytes.size()));

    SwatchPalette palette;
    bool titled = false;
    for (std::uint32_t block = 1; block <= *count; ++block) {
        const qsizetype at = file.at();
        const std::optional<std::uint16_t> kind = file.u16();
        const std::optional<std::uint32_t> length = kind ? file.u32() : std::nullopt;
        if (!length)
            return Unreadable(
                Tr("ファイルがブロック %1（全 %2、%3 バイト目）の途中で終わっています。")
                    .arg(block)
                    .arg(*count)
                    .arg(at));
        const std::optional<QByteArrayView> data = file.take(qsizetype(*length));
        if (!data)
            return Unreadable(
                Tr("ブロック %1（%2 バイト目）の長さ %3 バイトがファイルの終わりを越えています。")
                    .arg(block)
                    .arg(at)
                    .arg(*length));
        // Each body gets its own reader, so a short body cannot read into the next block; bytes it
        // leaves unread are ignored.
        BigEndianReader body(*data);
        // Only the first group start names the palette. Later group starts and all group ends are
        // skipped by the kind check below.
        if (*kind == AseGroupStart && !titled) {
            const std::optional<QString> name = body.name();
            if (!name)
                return Unreadable(Tr("グループのブロック %1（%2 "
                                     "バイト目）の名前がブロックの終わりを越えています。")
                                      .arg(block)
                                      .arg(at));
            palette.title = *name;
            titled = true;
        }
        if (*kind != AseColor)
            continue;
        const int number = int(palette.swatches.size()) + 1;
        // Checked before the name is read, so RecordCapacity swatches are kept and one more gives
        // TooMany.
        if (number > RecordCapacity)
            return TooMany();
        const std::optional<QString> name = body.name();
        if (!name)
            return Unreadable(Tr("スウォッチ %1（ブロック %2、%3 "
                                 "バイト目）の名前がブロックの終わりを越えています。")
                                  .arg(number)
                                  .arg(block)
                                  .arg(at));
        QString why;
        std::optional<Swatch> swatch = AseSwatch(body, &why);
        if (!swatch)
            return Unreadable(Tr("スウォッチ %1「%2」（ブロック %3）: %4")
                                  .arg(number)
                                  .arg(*name)
                                  .arg(block)
                                  .arg(why));
        swatch->name = *name;
        palette.swatches.push_back(std::move(*swatch));
    }
    return palette;
}

SwatchPalette DecodeGpl(QByteArrayView bytes) {
    return ReadGpl(TextLines::FromBytes(bytes), [] { return QString(); });
}

// Content comes first, then the extension. A .css file is not counted, as it cannot be read back.
bool IsPaletteFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.read(Utf8Bom.size() + GplHeader.size());
        if (head.startsWith(AseSignature) || StartsWithGplHeader(head))
            return true;
    }
    const PaletteFormat format = PaletteFormatOfPath(path);
    return format == PaletteFormat::Ase || format == PaletteFormat::Gpl;
}

SwatchPalette ReadPaletteFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Unreadable(file.errorString());
    if (file.size() > PaletteFileLimit)
        return Unreadable(
            Tr("ファイルが %1 MiB を超えています（%2 色のパレットはそれより小さくなります）。")
                .arg(PaletteFileLimit / (1024 * 1024))
                .arg(RecordCapacity));
    const QByteArray head = file.read(Utf8Bom.size() + GplHeader.size());
    if (file.error() != QFileDevice::NoError)
        return Unreadable(file.errorString());
    // The signature or header at the start outweighs the extension, so a GIMP palette named .ase
    // is still read as GIMP.
    PaletteFormat format = head.startsWith(AseSignature) ? PaletteFormat::Ase
                           : StartsWithGplHeader(head)   ? PaletteFormat::Gpl
                                                         : PaletteFormatOfPath(path);
    if (format != PaletteFormat::Ase && format != PaletteFormat::Gpl)
        return Unreadable(Tr("スウォッチのパレット（.ase、.gpl）ではありません。"));
    // A GIMP palette is read line by line; an .ase file, within the size limit, whole.
    if (format == PaletteFormat::Gpl) {
        if (!file.seek(0))
            return Unreadable(file.errorString());
        return ReadGpl(TextLines::FromDevice(file), [&file] { return file.errorString(); });
    }
    // Reads at most PaletteFileLimit + 1 bytes in all, the head included.
    const QByteArray bytes = head + file.read(PaletteFileLimit + 1 - head.size());
    if (file.error() != QFileDevice::NoError)
        return Unreadable(file.errorString());
    return DecodeAse(bytes);
}

ImportResult ImportSwatches(const SwatchPalette& palette, const DisplayParams& params,
                            const DisplayRgb& rgb,
                            const std::function<void(int, int, const ImportedRow&)>& progress) {
    const SwatchSheet sheet(palette.swatches);
    return ImportRows(sheet, 1, 1, int(palette.swatches.size()), params, rgb, progress);
}

QString SwatchFailureMessage(const SwatchPalette& palette, const ImportResult& result,
                             const QString& lineBreak) {
    QString message = ImportFailureMessage(result.failedRow, lineBreak);
    // A failedRow of 0 or less wraps index to a huge value, but the failedRow >= 1 test comes
    // first.
    const std::size_t index = std::size_t(result.failedRow - 1);
    if (result.failedRow >= 1 && index < palette.swatches.size() &&
        !palette.swatches[index].name.isEmpty())
        message += lineBreak + QStringLiteral("スウォッチ: ") + palette.swatches[index].name;
    return message;
}

} // namespace hueloom
