#pragma once

#include "RecordList.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace hueloom {

// The two diagrams: CIE 1931 chromaticity (x, y) and the a*b* plane of CIE L*a*b*.
enum class PlotKind { Chromaticity, LabPlane };

// One entry as a point of the diagrams.
struct PlotPoint {
    int entry = 0; // its number in the document, from 1
    QString item;  // ShownItemText
    double x = 0, y = 0;         // chromaticity
    double L = 0, a = 0, b = 0;  // L*a*b* (D65)
    QRgb color = 0;              // the display colour the document stores for it
};

// Every entry whose values give a colour, in document order; an entry that fails the
// check (or is black, which has no chromaticity, for x and y) is left out of that diagram.
std::vector<PlotPoint> PlotPointsOf(const RecordList& records);

// The data rectangle a picture shows (x to the right, y upward). The picture keeps one
// scale for both axes: the rectangle is fitted into it and centred.
struct PlotView {
    QRectF area;
};
PlotView DefaultPlotView(PlotKind kind);
QPointF DataToPixel(const PlotView& view, QSizeF picture, QPointF data);
QPointF PixelToData(const PlotView& view, QSizeF picture, QPointF pixel);
// factor > 1 zooms in; the data point under pixel stays under it.
PlotView ZoomedView(const PlotView& view, QSizeF picture, QPointF pixel, double factor);
// Moves the picture by a drag of delta pixels.
PlotView PannedView(const PlotView& view, QSizeF picture, QPointF delta);

struct PlotOptions {
    PlotKind kind = PlotKind::Chromaticity;
    PlotView view = DefaultPlotView(PlotKind::Chromaticity);
    int currentEntry = 0; // ringed; 0 for none
    // a*b* only: only entries with lo ≤ L* ≤ hi are drawn.
    std::optional<std::pair<double, double>> lightness;
};

// Where a point lies in the kind's data coordinates (x, y or a*, b*).
QPointF PlotCoordinates(const PlotPoint& point, PlotKind kind);
// Whether options draw the point (the kind has coordinates for it, the L* filter passes).
bool PlotShows(const PlotPoint& point, const PlotOptions& options);

// Draws the whole picture: background, axes and grid, for x, y the spectral locus, the
// purple line, the sRGB triangle and the D65 white point; then the dots, the current one
// ringed.
void DrawPlot(QPainter& painter, QSizeF picture, const std::vector<PlotPoint>& points,
              const PlotOptions& options);
// The same picture as an SVG document: every drawn entry one <circle> filled "#RRGGBB"
// with a <title> of its number and item text.
QByteArray PlotSvg(QSizeF picture, const std::vector<PlotPoint>& points,
                   const PlotOptions& options);
// The entry whose dot lies under pixel (the one drawn last wins), 0 when none.
int EntryAtPixel(QSizeF picture, const std::vector<PlotPoint>& points,
                 const PlotOptions& options, QPointF pixel);

// The spectral locus of the CIE 1931 2° observer as chromaticities, short to long
// wavelengths.
const std::vector<QPointF>& SpectralLocus();

} // namespace hueloom
