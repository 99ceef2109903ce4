#pragma once

#include "RecordList.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace hueloom {

// The two diagrams: CIE 1931 chromaticity (x, y) and the a*b* plane of CIE L*a*b*.
enum class PlotKind { Chromaticity, LabPlane };

// One entry as a point of the diagrams.
struct PlotPoint {
    int entry = 0;               // its number in the document, from 1
    QString item;                // ShownItemText
    bool hasChromaticity = true; // false for black: X + Y + Z = 0 has no x, y
    double x = 0, y = 0;         // chromaticity
    double L = 0, a = 0, b = 0;  // L*a*b* (D65)
    QRgb color = 0;              // the display colour the document stores for it
};

// Every entry whose values give a colour, in document order; an entry that fails the
// check is left out, a black one (no chromaticity) out of the x, y diagram only.
std::vector<PlotPoint> PlotPointsOf(const RecordList& records);
// The same over entries numbered from 1 in their order (a data file's records).
std::vector<PlotPoint> PlotPointsOf(std::span<const ColorRecord> records);

// "12.item": the point's number and item text, as the item list shows an entry.
QString PlotPointLabel(const PlotPoint& point);

// The display's gamut as chromaticities: the primaries and the white of the display
// pipeline's matrix (the columns of its inverse, and their sum). A colour outside this
// triangle needs a channel below 0 and carries the gamut mark; one inside carries it only
// when it is too bright for the screen.
struct GamutTriangle {
    QPointF red, green, blue, white;
};
const GamutTriangle& DisplayGamutTriangle();

// The diagram's label of that triangle, in the interface language.
QString DisplayGamutLabel();

// The sRGB primaries and the D65 white point as chromaticities: the dashed reference.
inline constexpr QPointF SrgbRedPoint{0.64, 0.33};
inline constexpr QPointF SrgbGreenPoint{0.30, 0.60};
inline constexpr QPointF SrgbBluePoint{0.15, 0.06};
inline constexpr QPointF D65WhitePoint{0.3127, 0.3290};

// The data rectangle a picture shows (x to the right, y upward): area.left() … right() in x,
// area.top() … bottom() in y from the lower value to the higher. The picture keeps one scale
// for both axes: the rectangle is fitted into the picture's frame and centred.
struct PlotView {
    QRectF area;
};
PlotView DefaultPlotView(PlotKind kind);
// The pixel rectangle inside a picture that holds the diagram; the tick labels and axis
// names lie around it. Dots are drawn and found only inside it.
QRectF PlotFrame(QSizeF picture);
QPointF DataToPixel(const PlotView& view, QSizeF picture, QPointF data);
QPointF PixelToData(const PlotView& view, QSizeF picture, QPointF pixel);
// factor > 1 zooms in; the data point under pixel stays under it. A factor that is not
// positive, or one that would make the area narrower than 1e-6 or wider than 1e6 data units,
// leaves the view as it is.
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

// The radius of a dot in pixels (its outline included), whatever the zoom.
inline constexpr double PlotDotRadius = 4.5;

// Draws the whole picture: background, axes and grid, for x, y the spectral locus, the
// purple line, the display's gamut triangle, the sRGB triangle dashed, a legend naming both
// in the frame's top right corner, and the display's white; then the dots whose centres lie
// in the frame, in document order, the current one ringed.
void DrawPlot(QPainter& painter, QSizeF picture, const std::vector<PlotPoint>& points,
              const PlotOptions& options);
// The same picture as an SVG document (UTF-8): every drawn entry one <circle> filled
// "#RRGGBB" with a <title> of PlotPointLabel; nothing else is a <circle>.
QByteArray PlotSvg(QSizeF picture, const std::vector<PlotPoint>& points,
                   const PlotOptions& options);
// The same picture drawn by DrawPlot, as PNG bytes; empty when it could not be drawn.
QByteArray PlotPng(QSize picture, const std::vector<PlotPoint>& points, const PlotOptions& options);
// How many dots DrawPlot and PlotSvg draw: the points the options show whose centres lie in
// the frame.
int DrawnDotCount(QSizeF picture, const std::vector<PlotPoint>& points, const PlotOptions& options);
// The entry whose dot lies under pixel (the one drawn last wins), 0 when none.
int EntryAtPixel(QSizeF picture, const std::vector<PlotPoint>& points, const PlotOptions& options,
                 QPointF pixel);

// The spectral locus of the CIE 1931 2° observer as chromaticities, 380 to 700 nm in steps
// of 5 nm.
const std::vector<QPointF>& SpectralLocus();

} // namespace hueloom
