#include "PrintLines.h"

#include "ListLines.h"
#include "TextFunctions.h"

#include <QTextBoundaryFinder>

namespace hueloom {

namespace {

constexpr int ItemWidth = 10;
constexpr int ValueWidth = 6;
constexpr int LastPieceWidth = 4;
const QString Separator = QStringLiteral(" :");

QString FittedItemText(const QString& item) {
    if (item.size() > ItemWidth)
        return item.left(ItemWidth) + QStringLiteral("  ");
    return item.leftJustified(ItemWidth);
}

// XYZ and xyY are padded to six characters, HVC and RGB are not.
QString PrintedSystemName(int system) {
    static const std::array<QString, 5> names = {QStringLiteral("XYZ   "), QStringLiteral("xyY   "),
                                                 QStringLiteral("L*a*b*"), QStringLiteral("HVC"),
                                                 QStringLiteral("RGB")};
    return IsKnownSystem(system) ? names[std::size_t(system - 1)] : QString();
}

// The text up to its last blank-free character: what reaches the paper.
QString Inked(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// Lays out a piece wider than a line from the left edge of the line given, in runs of whole
// characters; returns the position after the last run and leaves line at its line. A run
// ends before the character that would pass the edge; blanks may pass it, so no run is cut
// before a blank. The piece's leading blanks are left out: every run begins with a character.
double BreakPiece(PrintLineLayout& layout, int piece, const QString& text,
                  const std::function<double(const QString&)>& width, double lineWidth, int& line) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype from = 0;
    while (from < text.size() && text[from].isSpace())
        ++from;
    double x = 0;
    while (from < text.size()) {
        characters.setPosition(from);
        qsizetype end = characters.toNextBoundary(); // a run holds one character at least
        for (qsizetype next = characters.toNextBoundary(); next > 0;
             next = characters.toNextBoundary()) {
            if (!text[next - 1].isSpace() && width(text.mid(from, next - from)) > lineWidth)
                break;
            end = next;
        }
        layout.texts.push_back({piece, from, end - from, line, 0});
        x = width(text.mid(from, end - from));
        from = end;
        if (from < text.size())
            ++line;
    }
    return x;
}

} // namespace

QString PrintHeaderText(const QString& documentPath) {
    return QStringLiteral("Document=") + documentPath;
}

std::array<QString, PrintPieceCount> PrintPieces(int number, const ColorRecord& r) {
    // A number printed as a number: a blank in place of the sign and a blank after it.
    const QString numberText = QStringLiteral("     ") + PlainNumberText(double(number)) + u' ';
    return {numberText + u':' + FittedItemText(ShownItemText(r)),
            Separator + PrintedSystemName(r.System),
            Separator + r.Value1.str().left(ValueWidth),
            Separator + r.Value2.str().left(ValueWidth),
            Separator + r.Value3.str().left(ValueWidth),
            Separator + r.HexText.str(),
            Separator + SpacedNumberText(int(r.R)),
            Separator + SpacedNumberText(int(r.G)),
            Separator +
                SpacedNumberText(int(r.B)).left(LastPieceWidth).leftJustified(LastPieceWidth)};
}

PrintLineLayout LayOutPrintLine(const std::array<QString, PrintPieceCount>& pieces,
                                const std::function<double(const QString&)>& width,
                                double charWidth, double lineWidth) {
    PrintLineLayout layout;
    const double typeColumn = (PrintTabColumns[0] - 1) * charWidth;
    int line = 0;
    double x = 0;
    double shift = 0;      // how far the columns moved with the pieces carried over
    bool lineUsed = false; // whether anything stands on the line yet
    for (int i = 0; i < PrintPieceCount; ++i) {
        const QString& text = pieces[std::size_t(i)];
        const double full = width(text);
        const double ink = x + full > lineWidth ? width(Inked(text)) : full;
        // What would pass the right margin is lost on paper: it goes on below, and the
        // columns after it keep their distances from it.
        if (x + ink > lineWidth) {
            const double start = typeColumn + ink <= lineWidth ? typeColumn : 0;
            if (start < x) {
                if (lineUsed)
                    ++line;
                shift += start - x;
                x = start;
                lineUsed = false;
            }
        }
        if (x + ink > lineWidth) {
            if (lineUsed)
                ++line;
            x = BreakPiece(layout, i, text, width, lineWidth, line);
        } else {
            layout.texts.push_back({i, 0, text.size(), line, x});
            x += full;
        }
        lineUsed = true;
        if (i + 1 == PrintPieceCount)
            break;
        const double column = (PrintTabColumns[std::size_t(i)] - 1) * charWidth + shift;
        if (x > column) {
            ++line;
            lineUsed = false;
        }
        x = column;
    }
    layout.lines = line + 1;
    return layout;
}

} // namespace hueloom
