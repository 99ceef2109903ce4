#include "ListPrinter.h"

#include "PrintLines.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace hueloom {

namespace {

constexpr double TwipsPerInch = 1440;
// The header's rule: 10 twips below the print position, 100 twips in from either side.
constexpr double RuleDrop = 10;
constexpr double RuleInset = 100;

double TwipsX(const QPagedPaintDevice& device, double twips) {
    return twips * device.logicalDpiX() / TwipsPerInch;
}
double TwipsY(const QPagedPaintDevice& device, double twips) {
    return twips * device.logicalDpiY() / TwipsPerInch;
}

// Prints line after line from the top of the page, starting a new page when the next
// line would not fit.
class LineWriter {
public:
    LineWriter(QPainter& painter, QPagedPaintDevice& device)
        : painter_(painter), device_(device), metrics_(painter.font(), &device) {}

    const QFontMetricsF& metrics() const { return metrics_; }
    double y() const { return y_; }
    void setY(double y) { y_ = y; }

    // Starts a new page when the next line would pass the bottom; false when the device
    // refused the page.
    bool EnsureRoom() {
        if (y_ > 0 && y_ + metrics_.lineSpacing() > device_.height())
            return NewPage();
        return true;
    }
    bool NewPage() {
        y_ = 0;
        ++pages_;
        return device_.newPage();
    }
    int pages() const { return pages_; }
    double lineWidth() const { return device_.width(); }
    void Draw(double x, const QString& text) {
        painter_.drawText(QPointF(x, y_ + metrics_.ascent()), text);
    }
    void Advance() { y_ += metrics_.lineSpacing(); }

private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
    QFontMetricsF metrics_;
    double y_ = 0;
    int pages_ = 1;
};

// The font at its own size, or at the largest whole size at which the widest character fits
// the page's width and one line its height: larger, a character would pass the margins
// wherever it stood (the font dialog takes up to 999 pt).
QFont FittedFont(QFont font, const QPaintDevice& device) {
    while (font.pointSize() > 1) {
        const QFontMetricsF metrics(font, &device);
        const double room =
            std::min(device.width() / metrics.maxWidth(), device.height() / metrics.lineSpacing());
        if (room >= 1)
            break;
        font.setPointSize(std::clamp(int(font.pointSize() * room), 1, font.pointSize() - 1));
    }
    return font;
}

bool PrintEntry(LineWriter& out, int number, const ColorRecord& record) {
    const auto pieces = PrintPieces(number, record);
    const PrintLineLayout layout = LayOutPrintLine(
        pieces, [&](const QString& text) { return out.metrics().horizontalAdvance(text); },
        out.metrics().averageCharWidth(), out.lineWidth());
    std::size_t next = 0;
    for (int line = 0; line < layout.lines; ++line) {
        if (!out.EnsureRoom())
            return false;
        for (; next < layout.texts.size() && layout.texts[next].line == line; ++next) {
            const PlacedText& placed = layout.texts[next];
            const QString& piece = pieces[std::size_t(placed.piece)];
            out.Draw(placed.x,
                     placed.length == piece.size() ? piece : piece.mid(placed.from, placed.length));
        }
        out.Advance();
    }
    return true;
}

} // namespace

double Printer_Head(QPainter& painter, const QPagedPaintDevice& device, double y,
                    const QString& documentPath) {
    const QFontMetricsF metrics(painter.font(), &device);
    painter.drawText(QPointF(0, y + metrics.ascent()), PrintHeaderText(documentPath));
    y += 2 * metrics.lineSpacing(); // the header line and an empty line
    const double ruleY = y + TwipsY(device, RuleDrop);
    painter.save();
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(QPointF(TwipsX(device, RuleInset), ruleY),
                     QPointF(device.width() - TwipsX(device, RuleInset), ruleY));
    painter.restore();
    return y + 2 * metrics.lineSpacing();
}

PrintOutcome PrintList(QPagedPaintDevice& device, const PrintJob& job) {
    QPainter painter;
    if (!painter.begin(&device))
        return {};
    painter.setFont(FittedFont(job.font, device));
    painter.setPen(Qt::black);
    LineWriter out(painter, device);
    bool ok = true;
    for (int copy = 1; ok && copy <= job.copies; ++copy) {
        if (copy > 1)
            ok = out.NewPage();
        if (ok)
            out.setY(Printer_Head(painter, device, out.y(), job.documentPath));
        for (int n = 1; ok && n <= job.count; ++n)
            ok = PrintEntry(out, n, job.entry(n));
    }
    // Ending the painter ends the document, also after a failure.
    ok = painter.end() && ok;
    return {ok, out.pages()};
}

void SetDefaultPrintPage(QPagedPaintDevice& device) {
    const double quarterInch = 25.4 / 4;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(quarterInch, quarterInch, quarterInch, quarterInch),
                                     QPageLayout::Millimeter));
}

} // namespace hueloom
