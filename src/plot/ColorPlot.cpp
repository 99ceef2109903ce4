/*
 * Turns colour records into plot points and draws them either as a CIE xy chromaticity diagram or
 * as an a*b* plane. BuildScene works out everything in pixels once into a Scene; DrawPlot renders
 * a Scene through QPainter (PlotPng through an image) and PlotSvg writes the same Scene as SVG
 * text, so both show identical geometry. Fit maps the view's data rectangle into the frame with
 * one scale for both axes, and zooming, panning, hit testing and dot counting build a Fit from the
 * same view and picture so they agree with what was drawn. DotCentre decides which points appear
 * and snaps each to a pixel centre.
 */
#include "ColorPlot.h"

#include "DisplayPipeline.h"
#include "ListLines.h"
#include "Translate.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace hueloom {

namespace {

// Room around the frame for the tick labels and the axis names.
constexpr double MarginLeft = 52;
constexpr double MarginRight = 16;
constexpr double MarginTop = 14;
constexpr double MarginBottom = 40;

// Bounds on the view area's width and height; ZoomedView refuses to leave them.
constexpr double MinimumArea = 1e-6;
constexpr double MaximumArea = 1e6;

constexpr double InnerDotRadius = PlotDotRadius - 1; // the outline is one pixel wide
constexpr double RingRadius = 8;
constexpr int TextPixelSize = 11;

const QRgb BackgroundColor = qRgb(255, 255, 255);
const QRgb GridColor = qRgb(228, 228, 228);
const QRgb ZeroLineColor = qRgb(170, 170, 170);
const QRgb FrameColor = qRgb(128, 128, 128);
const QRgb TextColor = qRgb(64, 64, 64);
const QRgb LocusColor = qRgb(32, 32, 32);
const QRgb TriangleColor = qRgb(96, 96, 96);
const QRgb ReferenceColor = qRgb(150, 150, 150);
constexpr double TriangleWidth = 1.5;
constexpr double ReferenceWidth = 1;
const QRgb DotOutlineColor = qRgb(60, 60, 60);
const QRgb RingColor = qRgb(0, 0, 0);

// CIE 1931 2° colour matching functions x̄, ȳ, z̄ from 380 nm in steps of 5 nm.
constexpr double ObserverFirstNm = 380;
constexpr double ObserverStepNm = 5;
constexpr std::array<std::array<double, 3>, 65> ColourMatching = {{
    {0.001368, 0.000039, 0.006450}, {0.002236, 0.000064, 0.010550}, {0.004243, 0.000120, 0.020050},
    {0.007650, 0.000217, 0.036210}, {0.014310, 0.000396, 0.067850}, {0.023190, 0.000640, 0.110200},
    {0.043510, 0.001210, 0.207400}, {0.077630, 0.002180, 0.371300}, {0.134380, 0.004000, 0.645600},
    {0.214770, 0.007300, 1.039050}, {0.283900, 0.011600, 1.385600}, {0.328500, 0.016840, 1.622960},
    {0.348280, 0.023000, 1.747060}, {0.348060, 0.029800, 1.782600}, {0.336200, 0.038000, 1.772110},
    {0.318700, 0.048000, 1.744100}, {0.290800, 0.060000, 1.669200}, {0.251100, 0.073900, 1.528100},
    {0.195360, 0.090980, 1.287640}, {0.142100, 0.112600, 1.041900}, {0.095640, 0.139020, 0.812950},
    {0.057950, 0.169300, 0.616200}, {0.032010, 0.208020, 0.465180}, {0.014700, 0.258600, 0.353300},
    {0.004900, 0.323000, 0.272000}, {0.002400, 0.407300, 0.212300}, {0.009300, 0.503000, 0.158200},
    {0.029100, 0.608200, 0.111700}, {0.063270, 0.710000, 0.078250}, {0.109600, 0.793200, 0.057250},
    {0.165500, 0.862000, 0.042160}, {0.225750, 0.914850, 0.029840}, {0.290400, 0.954000, 0.020300},
    {0.359700, 0.980300, 0.013400}, {0.433450, 0.994950, 0.008750}, {0.512050, 1.000000, 0.005750},
    {0.594500, 0.995000, 0.003900}, {0.678400, 0.978600, 0.002750}, {0.762100, 0.952000, 0.002100},
    {0.842500, 0.915400, 0.001800}, {0.916300, 0.870000, 0.001650}, {0.978600, 0.816300, 0.001400},
    {1.026300, 0.757000, 0.001100}, {1.056700, 0.694900, 0.001000}, {1.062200, 0.631000, 0.000800},
    {1.045600, 0.566800, 0.000600}, {1.002600, 0.503000, 0.000340}, {0.938400, 0.441200, 0.000240},
    {0.854450, 0.381000, 0.000190}, {0.751400, 0.321000, 0.000100}, {0.642400, 0.265000, 0.000050},
    {0.541900, 0.217000, 0.000030}, {0.447900, 0.175000, 0.000020}, {0.360800, 0.138200, 0.000010},
    {0.283500, 0.107000, 0.000000}, {0.218700, 0.081600, 0.000000}, {0.164900, 0.061000, 0.000000},
    {0.121200, 0.044580, 0.000000}, {0.087400, 0.032000, 0.000000}, {0.063600, 0.023200, 0.000000},
    {0.046770, 0.017000, 0.000000}, {0.032900, 0.011920, 0.000000}, {0.022700, 0.008210, 0.000000},
    {0.015840, 0.005723, 0.000000}, {0.011359, 0.004102, 0.000000},
}};

// The wavelengths named along the locus.
constexpr std::array<int, 12> NamedWavelengths = {460, 470, 480, 490, 500, 510,
                                                  520, 540, 560, 580, 600, 620};

// Nothing when the record's three values give no measured colour. Chromaticity is X/(X+Y+Z),
// Y/(X+Y+Z), e.g. X = Y = Z = 1 gives (1/3, 1/3); it is left unset when the sum is not positive,
// and such a point can still appear in the a*b* plot.
std::optional<PlotPoint> PointOf(int number, const ColorRecord& record) {
    const std::optional<MeasuredColor> color = EntryMeasuredColor(
        record.System, {record.Value1.str(), record.Value2.str(), record.Value3.str()});
    if (!color)
        return std::nullopt;
    PlotPoint point;
    point.entry = number;
    point.item = ShownItemText(record);
    const Xyz& t = color->xyz;
    const double sum = t.X + t.Y + t.Z;
    point.hasChromaticity = sum > 0;
    if (point.hasChromaticity) {
        point.x = t.X / sum;
        point.y = t.Y / sum;
    }
    point.L = color->lab.L;
    point.a = color->lab.a;
    point.b = color->lab.b;
    // The record's 16-bit channels are clamped into 0–255 for the dot's fill.
    auto channel = [](std::int16_t c) {
        return std::clamp<int>(c, 0, 255);
    };
    point.color = qRgb(channel(record.R), channel(record.G), channel(record.B));
    return point;
}

// How a view lies in a picture: one scale, the area's centre at the frame's centre.
struct Fit {
    QRectF frame;
    double scale = 1;
    QPointF dataCentre;
    QPointF pixelCentre;

    // The smaller ratio makes the whole area fit both ways, e.g. a 400×300 frame and a 0.8×0.9
    // area give min(500, 333.3) = 333.3, so x shows more than the area. An empty frame or area
    // gives zero or a non-finite ratio, and then scale 1.
    Fit(const PlotView& view, QSizeF picture) : frame(PlotFrame(picture)) {
        const double s =
            std::min(frame.width() / view.area.width(), frame.height() / view.area.height());
        scale = std::isfinite(s) && s > 0 ? s : 1;
        dataCentre = view.area.center();
        pixelCentre = frame.center();
    }
    // Data y grows upwards and pixel y downwards, hence the minus.
    QPointF toPixel(QPointF d) const {
        return {pixelCentre.x() + (d.x() - dataCentre.x()) * scale,
                pixelCentre.y() - (d.y() - dataCentre.y()) * scale};
    }
    // The exact inverse of toPixel.
    QPointF toData(QPointF p) const {
        return {dataCentre.x() + (p.x() - pixelCentre.x()) / scale,
                dataCentre.y() - (p.y() - pixelCentre.y()) / scale};
    }
};

// A dot's centre: the centre of the pixel the point falls in, so that every renderer puts
// the dot on the same pixels. Nothing when the options do not draw it or it lies outside
// the frame.
std::optional<QPointF> DotCentre(const Fit& fit, const PlotPoint& point,
                                 const PlotOptions& options) {
    if (!PlotShows(point, options))
        return std::nullopt;
    const QPointF p = fit.toPixel(PlotCoordinates(point, options.kind));
    if (!(std::isfinite(p.x()) && std::isfinite(p.y())))
        return std::nullopt;
    // E.g. a point at (10.7, 20.2) is drawn at (10.5, 20.5).
    const QPointF centre(std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5);
    if (!fit.frame.contains(centre))
        return std::nullopt;
    return centre;
}

// 1, 2 or 5 times a power of ten, near span / 8.
double TickStep(double span) {
    // E.g. span 0.9: raw 0.1125, magnitude 0.1, n 1.125, step 0.1; span 256: raw 32, magnitude 10,
    // n 3.2, step 20. A span of zero or less gives a non-finite step, which AddAxis rejects.
    const double raw = span / 8;
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    const double n = raw / magnitude;
    return (n < 1.5 ? 1 : n < 3.5 ? 2 : n < 7.5 ? 5 : 10) * magnitude;
}

enum class Anchor { Start, Middle, End };

// A text, vertically centred on at.
struct Label {
    QPointF at;
    QString text;
    Anchor anchor = Anchor::Middle;
};

struct Dot {
    QPointF centre;
    QRgb color = 0;
    std::size_t index = 0; // into the points
};

// Everything a picture shows, in pixels; DrawPlot and PlotSvg both render it.
struct Scene {
    QRectF frame;
    std::vector<QLineF> grid;
    std::vector<QLineF> zeroLines;
    std::vector<Label> axisLabels; // outside the frame
    // Inside the frame (clipped to it).
    QPolygonF locus;
    QLineF purpleLine;
    std::vector<QLineF> wavelengthTicks;
    std::vector<Label> wavelengthLabels;
    QPolygonF gamut; // the display's
    QPolygonF srgb;  // dashed
    // The legend: a sample of each triangle's line, with its name to the left.
    QLineF gamutSample, srgbSample;
    std::vector<Label> legendLabels;
    std::optional<QPointF> white;
    std::vector<Dot> dots;
    std::optional<QPointF> ring;
};

void AddAxis(Scene& scene, const Fit& fit, bool horizontal) {
    const QRectF& frame = scene.frame;
    // With y flipped, the frame's bottom-left and top-right give the lowest and highest data
    // values on both axes.
    const QPointF low = fit.toData(frame.bottomLeft()), high = fit.toData(frame.topRight());
    const double lo = horizontal ? low.x() : low.y(), hi = horizontal ? high.x() : high.y();
    const double step = TickStep(hi - lo);
    if (!(std::isfinite(step) && step > 0))
        return;
    // Step 0.1 gives 1 decimal, 0.05 gives 2, 20 gives 0; the 1e-9 keeps a log10 a hair below an
    // integer from adding a decimal.
    const int decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
    // Ticks are whole multiples of step, so k == 0 is exactly the zero line; at most 101 ticks are
    // made.
    for (double k = std::ceil(lo / step); k * step <= hi && k <= std::ceil(lo / step) + 100; ++k) {
        const double value = k * step;
        // The zero tick always reads "0" rather than, say, "0.0".
        const QString text = k == 0 ? QStringLiteral("0") : QString::number(value, 'f', decimals);
        if (horizontal) {
            const double x = fit.toPixel({value, 0}).x();
            const QLineF line(x, frame.top(), x, frame.bottom());
            (k == 0 ? scene.zeroLines : scene.grid).push_back(line);
            scene.axisLabels.push_back({{x, frame.bottom() + 11}, text, Anchor::Middle});
        } else {
            const double y = fit.toPixel({0, value}).y();
            const QLineF line(frame.left(), y, frame.right(), y);
            (k == 0 ? scene.zeroLines : scene.grid).push_back(line);
            scene.axisLabels.push_back({{frame.left() - 6, y}, text, Anchor::End});
        }
    }
}

Scene BuildScene(QSizeF picture, const std::vector<PlotPoint>& points, const PlotOptions& options) {
    const Fit fit(options.view, picture);
    Scene scene;
    scene.frame = fit.frame;
    const QRectF& frame = scene.frame;
    AddAxis(scene, fit, true);
    AddAxis(scene, fit, false);
    const bool xy = options.kind == PlotKind::Chromaticity;
    scene.axisLabels.push_back({{frame.center().x(), frame.bottom() + 29},
                                xy ? QStringLiteral("x") : QStringLiteral("a*"),
                                Anchor::Middle});
    scene.axisLabels.push_back({{12, frame.center().y()},
                                xy ? QStringLiteral("y") : QStringLiteral("b*"),
                                Anchor::Middle});

    if (xy) {
        const std::vector<QPointF>& locus = SpectralLocus();
        for (const QPointF& p : locus)
            scene.locus.append(fit.toPixel(p));
        // Closes the locus from its last row (the longest wavelength) back to its first.
        scene.purpleLine = QLineF(scene.locus.back(), scene.locus.front());
        const GamutTriangle& gamut = DisplayGamutTriangle();
        const QPointF white = fit.toPixel(gamut.white);
        for (int nm : NamedWavelengths) {
            // The locus has one point per table row, so the index is (nm − 380) / 5, e.g. 520 nm
            // is row 28.
            const QPointF at = scene.locus[int((nm - ObserverFirstNm) / ObserverStepNm)];
            // Ticks and labels point away from the display's white point.
            QLineF outward(white, at);
            if (outward.length() <= 0)
                continue;
            const QPointF unit = (at - white) / outward.length();
            scene.wavelengthTicks.push_back(QLineF(at, at + unit * 5));
            // Outside the locus, unless that is past the frame's edge (500 nm lies close to
            // x = 0): then inside.
            const QPointF outside = at + unit * 12;
            // The frame is shrunk by 24 px at each side and 10 px at top and bottom to leave room
            // for the text; a wavelength outside the frame keeps the outward place, since it is
            // clipped anyway.
            const bool fits =
                frame.adjusted(24, 10, -24, -10).contains(outside) || !frame.contains(at);
            const QPointF direction = fits ? unit : -unit;
            // Mostly leftward labels end at their point, mostly rightward ones start there, the
            // rest are centred on it.
            const Anchor anchor = direction.x() < -0.3  ? Anchor::End
                                  : direction.x() > 0.3 ? Anchor::Start
                                                        : Anchor::Middle;
            scene.wavelengthLabels.push_back({at + direction * 12, QString::number(nm), anchor});
        }
        scene.gamut << fit.toPixel(gamut.red) << fit.toPixel(gamut.green)
                    << fit.toPixel(gamut.blue);
        scene.srgb << fit.toPixel(SrgbRedPoint) << fit.toPixel(SrgbGreenPoint)
                   << fit.toPixel(SrgbBluePoint);
        scene.white = white;
        scene.wavelengthLabels.push_back(
            {white + QPointF(8, -8), QStringLiteral("D65"), Anchor::Start});
        // The two triangles lie a few pixels apart: a legend, not labels at their corners,
        // tells them apart. The corner it takes lies outside the locus in the whole diagram.
        const double right = frame.right() - 8, first = frame.top() + 12, second = first + 16;
        scene.gamutSample = QLineF(right - 24, first, right, first);
        scene.srgbSample = QLineF(right - 24, second, right, second);
        scene.legendLabels.push_back({{right - 30, first}, DisplayGamutLabel(), Anchor::End});
        scene.legendLabels.push_back({{right - 30, second}, QStringLiteral("sRGB"), Anchor::End});
    }

    scene.dots.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::optional<QPointF> centre = DotCentre(fit, points[i], options);
        if (!centre)
            continue;
        scene.dots.push_back({*centre, points[i].color, i});
        // Entry 0 means no current entry; should several dots share the entry, the last one gets
        // the ring.
        if (points[i].entry == options.currentEntry && options.currentEntry != 0)
            scene.ring = *centre;
    }
    return scene;
}

// ---- drawing on a painter ----

// How much of each pixel a dot covers: the whole dot and its inside (the fill), 0–255,
// for the pixels around the centre's pixel.
struct DotStamp {
    struct Texel {
        int dx, dy;
        std::uint32_t inner, outer;
    };
    int reach = 0;
    std::vector<Texel> texels;

    // scale is the device pixel ratio, so the stamp is built in device pixels; reach is the outer
    // radius rounded up. Each texel is sampled 4×4; coverage is rounded to 0–255, e.g. 8 of 16
    // samples give (8·255 + 8) / 16 = 128.
    explicit DotStamp(double scale) {
        const double outerRadius = PlotDotRadius * scale, innerRadius = InnerDotRadius * scale;
        reach = int(std::ceil(outerRadius));
        constexpr int Samples = 4;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                std::uint32_t inner = 0, outer = 0;
                for (int sy = 0; sy < Samples; ++sy) {
                    for (int sx = 0; sx < Samples; ++sx) {
                        // Sample positions relative to the dot's centre, spread evenly over the
                        // pixel dx, dy.
                        const double u = dx - 0.5 + (sx + 0.5) / Samples;
                        const double v = dy - 0.5 + (sy + 0.5) / Samples;
                        const double r2 = u * u + v * v;
                        outer += r2 <= outerRadius * outerRadius;
                        inner += r2 <= innerRadius * innerRadius;
                    }
                }
                // Pixels no sample touches are left out, so stamping never visits them.
                if (outer > 0) {
                    constexpr std::uint32_t All = Samples * Samples;
                    texels.push_back(
                        {dx, dy, (inner * 255 + All / 2) / All, (outer * 255 + All / 2) / All});
                }
            }
        }
    }
};

// fill·inner + outline·(outer − inner) + under·(255 − outer), divided by 255, for each
// channel of premultiplied ARGB; two channels at a time in 16-bit lanes (the weights add up
// to 255, so no lane overflows).
inline std::uint32_t Blend(std::uint32_t fill, std::uint32_t outline, std::uint32_t under,
                           std::uint32_t inner, std::uint32_t outer) {
    // Red and blue sit in the low byte of each 16-bit lane, alpha and green after a shift of 8, so
    // each multiply handles two channels.
    constexpr std::uint32_t Lanes = 0x00FF00FF, Half = 0x00800080;
    // inner ≤ outer ≤ 255 holds for every texel, since the inner radius is the smaller.
    const std::uint32_t wo = outer - inner, wu = 255 - outer;
    std::uint32_t rb = (fill & Lanes) * inner + (outline & Lanes) * wo + (under & Lanes) * wu;
    std::uint32_t ag =
        ((fill >> 8) & Lanes) * inner + ((outline >> 8) & Lanes) * wo + ((under >> 8) & Lanes) * wu;
    rb += Half;
    ag += Half;
    // Adding 128 and then x + (x >> 8), shifted down by 8, divides by 255 with rounding, e.g. c =
    // 200 with all weight on fill: 51128 → 199 → 51327 → 200.
    rb = ((rb + ((rb >> 8) & Lanes)) >> 8) & Lanes;
    // The alpha–green lanes were shifted down before multiplying, so their results stay in the
    // high bytes and need only the mask.
    ag = (ag + ((ag >> 8) & Lanes)) & ~Lanes;
    return rb | ag;
}

// The dots are stamped into one layer over the frame and drawn in one go: a painter call per
// dot would cost far more than the pixels it sets.
void DrawDots(QPainter& painter, const Scene& scene) {
    if (scene.dots.empty())
        return;
    const QPaintDevice* device = painter.device();
    const double scale = device ? device->devicePixelRatioF() : 1;
    // The layer spans the frame in device pixels, which also clips every dot to the frame.
    const QRect area =
        QRectF(scene.frame.topLeft() * scale, scene.frame.size() * scale).toAlignedRect();
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);
    const DotStamp stamp(scale);
    const int width = layer.width(), height = layer.height();
    // Stride in 32-bit pixels, since rows may be padded.
    const auto stride = std::size_t(layer.bytesPerLine() / 4);
    auto* bits = reinterpret_cast<std::uint32_t*>(layer.bits());
    // The colours are opaque, so their premultiplied form is the plain value with full alpha.
    const std::uint32_t outline = 0xFF000000u | DotOutlineColor;
    for (const Dot& dot : scene.dots) {
        const std::uint32_t fill = 0xFF000000u | dot.color;
        const int cx = int(std::floor(dot.centre.x() * scale)) - area.left();
        const int cy = int(std::floor(dot.centre.y() * scale)) - area.top();
        // A dot wholly inside the layer skips the per-texel bounds test.
        const bool inside = cx - stamp.reach >= 0 && cy - stamp.reach >= 0 &&
                            cx + stamp.reach < width && cy + stamp.reach < height;
        for (const DotStamp::Texel& t : stamp.texels) {
            const int px = cx + t.dx, py = cy + t.dy;
            if (!inside && (px < 0 || py < 0 || px >= width || py >= height))
                continue;
            std::uint32_t& pixel = bits[std::size_t(py) * stride + std::size_t(px)];
            // Fully inner texels take the fill outright; the rest blend over what is there, so
            // later dots cover earlier ones.
            pixel = t.inner == 255 ? fill : Blend(fill, outline, pixel, t.inner, t.outer);
        }
    }
    // With the ratio set, the layer is drawn at the frame's logical size and position.
    layer.setDevicePixelRatio(scale);
    painter.drawImage(QPointF(area.topLeft()) / scale, layer);
}

void DrawLabels(QPainter& painter, const std::vector<Label>& labels) {
    const QFontMetricsF metrics(painter.font());
    for (const Label& label : labels) {
        const double width = metrics.horizontalAdvance(label.text);
        const double x = label.anchor == Anchor::Start    ? label.at.x()
                         : label.anchor == Anchor::Middle ? label.at.x() - width / 2
                                                          : label.at.x() - width;
        // Puts the midpoint between ascent and descent on at.y, so at is the text's vertical
        // centre.
        const double baseline = label.at.y() + (metrics.ascent() - metrics.descent()) / 2;
        painter.drawText(QPointF(x, baseline), label.text);
    }
}

QFont LabelFont() {
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(TextPixelSize);
    return font;
}

// ---- SVG ----

QByteArray Number(double value) {
    // Two decimals with trailing zeros trimmed: 12.50 gives "12.5", 3.00 gives "3", and -0.001
    // goes "-0.00" → "-0" → "0".
    QByteArray text = QByteArray::number(value, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray HexColor(QRgb color) {
    char text[8];
    // Alpha is dropped; the text is always seven characters.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", qRed(color), qGreen(color), qBlue(color));
    return QByteArray(text, 7);
}

// The text as XML character data: markup characters escaped, characters XML cannot carry
// (controls) shown as U+FFFD.
QByteArray XmlText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += QLatin1String("&amp;");
            break;
        case u'<':
            escaped += QLatin1String("&lt;");
            break;
        case u'>':
            escaped += QLatin1String("&gt;");
            break;
        case u'"':
            escaped += QLatin1String("&quot;");
            break;
        default:
            // XML 1.0 allows no control characters except tab, line feed and carriage return, and
            // neither U+FFFE nor U+FFFF.
            if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') ||
                c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
                escaped += QChar(0xFFFD);
            else
                escaped += c;
        }
    }
    return escaped.toUtf8();
}

void SvgLine(QByteArray& out, const QLineF& line) {
    out += "<line x1=\"" + Number(line.x1()) + "\" y1=\"" + Number(line.y1()) + "\" x2=\"" +
           Number(line.x2()) + "\" y2=\"" + Number(line.y2()) + "\"/>\n";
}

QByteArray SvgPoints(const QPolygonF& polygon) {
    QByteArray points;
    for (const QPointF& p : polygon) {
        if (!points.isEmpty())
            points += ' ';
        points += Number(p.x()) + ',' + Number(p.y());
    }
    return points;
}

void SvgLabels(QByteArray& out, const std::vector<Label>& labels) {
    // Centred on the line as the painter centres them: the middle of a digit's height.
    const double drop = TextPixelSize * 0.35;
    for (const Label& label : labels) {
        const char* anchor = label.anchor == Anchor::Start    ? "start"
                             : label.anchor == Anchor::Middle ? "middle"
                                                              : "end";
        out += QByteArray("<text x=\"") + Number(label.at.x()) + "\" y=\"" +
               Number(label.at.y() + drop) + "\" text-anchor=\"" + anchor + "\">" +
               XmlText(label.text) + "</text>\n";
    }
}

// A ring as a path: circles are the entries' alone.
QByteArray RingPath(QPointF centre, double radius) {
    // Two 180° arcs from the leftmost point; one arc ending where it starts would draw nothing.
    const QByteArray r = Number(radius);
    return "M" + Number(centre.x() - radius) + ',' + Number(centre.y()) + " a" + r + ',' + r +
           " 0 1,0 " + Number(2 * radius) + ",0 a" + r + ',' + r + " 0 1,0 " + Number(-2 * radius) +
           ",0 Z";
}

} // namespace

// Records are numbered from 1; a record without a colour is skipped but keeps its number, so
// entries may have gaps.
std::vector<PlotPoint> PlotPointsOf(const RecordList& records) {
    std::vector<PlotPoint> points;
    points.reserve(std::size_t(records.RecordCount()));
    for (int n = 1; n <= records.RecordCount(); ++n) {
        if (std::optional<PlotPoint> point = PointOf(n, records[n]))
            points.push_back(std::move(*point));
    }
    return points;
}

// Numbers from 1 like the RecordList overload, so both give the same entries for the same records.
std::vector<PlotPoint> PlotPointsOf(std::span<const ColorRecord> records) {
    std::vector<PlotPoint> points;
    points.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (std::optional<PlotPoint> point = PointOf(int(i + 1), records[i]))
            points.push_back(std::move(*point));
    }
    return points;
}

QString PlotPointLabel(const PlotPoint& point) {
    return QString::number(point.entry) + QLatin1Char('.') + point.item;
}

// x 0–0.8 and y 0–0.9 for chromaticity; a* and b* from -128 to 128 otherwise.
PlotView DefaultPlotView(PlotKind kind) {
    if (kind == PlotKind::Chromaticity)
        return {QRectF(0, 0, 0.8, 0.9)};
    return {QRectF(-128, -128, 256, 256)};
}

// Pictures narrower than 136 px or shorter than 108 px have no margins.
QRectF PlotFrame(QSizeF picture) {
    const double width = std::max(picture.width(), 0.0), height = std::max(picture.height(), 0.0);
    // A picture too small for the margins is all frame.
    if (width < 2 * (MarginLeft + MarginRight) || height < 2 * (MarginTop + MarginBottom))
        return QRectF(0, 0, width, height);
    return QRectF(MarginLeft, MarginTop, width - MarginLeft - MarginRight,
                  height - MarginTop - MarginBottom);
}

QPointF DataToPixel(const PlotView& view, QSizeF picture, QPointF data) {
    return Fit(view, picture).toPixel(data);
}

QPointF PixelToData(const PlotView& view, QSizeF picture, QPointF pixel) {
    return Fit(view, picture).toData(pixel);
}

// The data point under pixel stays put, e.g. factor 2 halves every distance from it. Non-finite or
// non-positive factors and areas outside the size bounds (including NaN) leave the view unchanged.
PlotView ZoomedView(const PlotView& view, QSizeF picture, QPointF pixel, double factor) {
    if (!(std::isfinite(factor) && factor > 0))
        return view;
    const QPointF d = PixelToData(view, picture, pixel);
    const QRectF& area = view.area;
    const QRectF zoomed(d.x() + (area.left() - d.x()) / factor,
                        d.y() + (area.top() - d.y()) / factor, area.width() / factor,
                        area.height() / factor);
    for (double extent : {zoomed.width(), zoomed.height()}) {
        if (!(extent >= MinimumArea && extent <= MaximumArea))
            return view;
    }
    return {zoomed};
}

PlotView PannedView(const PlotView& view, QSizeF picture, QPointF delta) {
    const double scale = Fit(view, picture).scale;
    // Dragging right moves the area left and dragging down moves it up, so the content follows the
    // pointer, e.g. 10 px at scale 100 shifts x by 0.1.
    return {view.area.translated(-delta.x() / scale, delta.y() / scale)};
}

QPointF PlotCoordinates(const PlotPoint& point, PlotKind kind) {
    return kind == PlotKind::Chromaticity ? QPointF(point.x, point.y) : QPointF(point.a, point.b);
}

bool PlotShows(const PlotPoint& point, const PlotOptions& options) {
    if (options.kind == PlotKind::Chromaticity)
        return point.hasChromaticity;
    // The lightness range is inclusive at both ends; without one every Lab point shows.
    return !options.lightness ||
           (point.L >= options.lightness->first && point.L <= options.lightness->second);
}

void DrawPlot(QPainter& painter, QSizeF picture, const std::vector<PlotPoint>& points,
              const PlotOptions& options) {
    const Scene scene = BuildScene(picture, points, options);
    painter.save();
    // The grid, zero lines, frame and axis labels are drawn without antialiasing and before the
    // clip, since the labels lie outside the frame.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(QPointF(0, 0), picture), QColor(BackgroundColor));
    painter.setPen(QPen(QColor(GridColor), 1));
    painter.drawLines(scene.grid.data(), int(scene.grid.size()));
    painter.setPen(QPen(QColor(ZeroLineColor), 1));
    painter.drawLines(scene.zeroLines.data(), int(scene.zeroLines.size()));
    painter.setPen(QPen(QColor(FrameColor), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(scene.frame);
    painter.setFont(LabelFont());
    painter.setPen(QColor(TextColor));
    DrawLabels(painter, scene.axisLabels);

    // Everything from here is clipped to the frame, as PlotSvg's frame clip path does.
    painter.setClipRect(scene.frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!scene.locus.isEmpty()) {
        painter.setPen(QPen(QColor(LocusColor), 1.5));
        painter.drawPolyline(scene.locus);
        painter.drawLines(scene.wavelengthTicks.data(), int(scene.wavelengthTicks.size()));
        painter.setPen(QPen(QColor(LocusColor), 1.5, Qt::DashLine));
        painter.drawLine(scene.purpleLine);
        painter.setPen(QPen(QColor(ReferenceColor), ReferenceWidth, Qt::DashLine));
        painter.drawPolygon(scene.srgb);
        painter.drawLine(scene.srgbSample);
        painter.setPen(QPen(QColor(TriangleColor), TriangleWidth));
        painter.drawPolygon(scene.gamut);
        painter.drawLine(scene.gamutSample);
    }
    if (scene.white) {
        const QPointF w = *scene.white;
        painter.setPen(QPen(QColor(LocusColor), 1.5));
        painter.drawLine(QLineF(w - QPointF(5, 0), w + QPointF(5, 0)));
        painter.drawLine(QLineF(w - QPointF(0, 5), w + QPointF(0, 5)));
    }
    painter.setPen(QColor(TextColor));
    DrawLabels(painter, scene.wavelengthLabels);
    DrawLabels(painter, scene.legendLabels);
    // Dots go over the diagram and its labels; the ring goes over the dots.
    DrawDots(painter, scene);
    if (scene.ring) {
        painter.setPen(QPen(QColor(RingColor), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(*scene.ring, RingRadius, RingRadius);
    }
    // Restores the painter's state as the caller had it.
    painter.restore();
}

QByteArray PlotPng(QSize picture, const std::vector<PlotPoint>& points,
                   const PlotOptions& options) {
    // An opaque format: DrawPlot fills every pixel with the background.
    QImage image(picture, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    {
        // The painter ends with this scope, before the image is saved.
        QPainter painter(&image);
        DrawPlot(painter, QSizeF(picture), points, options);
    }
    QByteArray bytes;
    QBuffer png(&bytes);
    png.open(QIODevice::WriteOnly);
    // An empty array means the image could not be made or encoded.
    if (!image.save(&png, "PNG"))
        return {};
    return bytes;
}

QByteArray PlotSvg(QSizeF picture, const std::vector<PlotPoint>& points,
                   const PlotOptions& options) {
    const Scene scene = BuildScene(picture, points, options);
    const QByteArray width = Number(picture.width()), height = Number(picture.height());
    const QRectF& f = scene.frame;
    QByteArray out;
    // A rough guess of the output's size, scaled by the dot count.
    out.reserve(qsizetype(4096 + 120 * scene.dots.size()));
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height + "\">\n";
    const QByteArray frameRect = "x=\"" + Number(f.x()) + "\" y=\"" + Number(f.y()) +
                                 "\" width=\"" + Number(f.width()) + "\" height=\"" +
                                 Number(f.height()) + '"';
    // The clip path keeps the diagram and dots inside the frame, as setClipRect does for the
    // painter.
    out += "<defs><clipPath id=\"frame\"><rect " + frameRect + "/></clipPath></defs>\n";
    out += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" +
           HexColor(BackgroundColor) + "\"/>\n";
    out += "<g stroke=\"" + HexColor(GridColor) + "\" stroke-width=\"1\">\n";
    for (const QLineF& line : scene.grid)
        SvgLine(out, line);
    out += "</g>\n<g stroke=\"" + HexColor(ZeroLineColor) + "\" stroke-width=\"1\">\n";
    for (const QLineF& line : scene.zeroLines)
        SvgLine(out, line);
    out += "</g>\n<rect " + frameRect + " fill=\"none\" stroke=\"" + HexColor(FrameColor) +
           "\" stroke-width=\"1\"/>\n";
    const QByteArray textGroup = "<g font-family=\"sans-serif\" font-size=\"" +
                                 QByteArray::number(TextPixelSize) + "\" fill=\"" +
                                 HexColor(TextColor) + "\">\n";
    out += textGroup;
    SvgLabels(out, scene.axisLabels);
    out += "</g>\n<g clip-path=\"url(#frame)\">\n";
    if (!scene.locus.isEmpty()) {
        const QByteArray locus = HexColor(LocusColor);
        out += "<polyline points=\"" + SvgPoints(scene.locus) + "\" fill=\"none\" stroke=\"" +
               locus + "\" stroke-width=\"1.5\"/>\n";
        out += "<g stroke=\"" + locus + "\" stroke-width=\"1.5\">\n";
        for (const QLineF& line : scene.wavelengthTicks)
            SvgLine(out, line);
        out += "</g>\n<line x1=\"" + Number(scene.purpleLine.x1()) + "\" y1=\"" +
               Number(scene.purpleLine.y1()) + "\" x2=\"" + Number(scene.purpleLine.x2()) +
               "\" y2=\"" + Number(scene.purpleLine.y2()) + "\" stroke=\"" + locus +
               "\" stroke-width=\"1.5\" stroke-dasharray=\"6,3\"/>\n";
        // A pen's dash pattern is 4 and 2 of its widths.
        out += "<g fill=\"none\" stroke=\"" + HexColor(ReferenceColor) + "\" stroke-width=\"" +
               Number(ReferenceWidth) + "\" stroke-dasharray=\"" + Number(4 * ReferenceWidth) +
               ',' + Number(2 * ReferenceWidth) + "\">\n<polygon points=\"" +
               SvgPoints(scene.srgb) + "\"/>\n";
        SvgLine(out, scene.srgbSample);
        out += "</g>\n<g fill=\"none\" stroke=\"" + HexColor(TriangleColor) + "\" stroke-width=\"" +
               Number(TriangleWidth) + "\">\n<polygon points=\"" + SvgPoints(scene.gamut) +
               "\"/>\n";
        SvgLine(out, scene.gamutSample);
        out += "</g>\n";
    }
    if (scene.white) {
        const QPointF w = *scene.white;
        out += "<path d=\"M" + Number(w.x() - 5) + ',' + Number(w.y()) + " h10 M" + Number(w.x()) +
               ',' + Number(w.y() - 5) + " v10\" stroke=\"" + HexColor(LocusColor) +
               "\" stroke-width=\"1.5\"/>\n";
    }
    out += textGroup;
    SvgLabels(out, scene.wavelengthLabels);
    SvgLabels(out, scene.legendLabels);
    out += "</g>\n<g stroke=\"" + HexColor(DotOutlineColor) + "\" stroke-width=\"1\">\n";
    // The 1-pixel stroke centred here puts its outer edge at PlotDotRadius.
    const QByteArray radius = Number(PlotDotRadius - 0.5); // the stroke's middle
    for (const Dot& dot : scene.dots) {
        out += "<circle cx=\"" + Number(dot.centre.x()) + "\" cy=\"" + Number(dot.centre.y()) +
               "\" r=\"" + radius + "\" fill=\"" + HexColor(dot.color) + "\"><title>" +
               XmlText(PlotPointLabel(points[dot.index])) + "</title></circle>\n";
    }
    out += "</g>\n";
    if (scene.ring) {
        out += "<path d=\"" + RingPath(*scene.ring, RingRadius) + "\" fill=\"none\" stroke=\"" +
               HexColor(RingColor) + "\" stroke-width=\"2\"/>\n";
    }
    out += "</g>\n</svg>\n";
    return out;
}

// Counts with DotCentre, as BuildScene does, so the count equals the number of dots drawn.
int DrawnDotCount(QSizeF picture, const std::vector<PlotPoint>& points,
                  const PlotOptions& options) {
    const Fit fit(options.view, picture);
    return int(std::count_if(points.begin(), points.end(), [&](const PlotPoint& point) {
        return DotCentre(fit, point, options).has_value();
    }));
}

int EntryAtPixel(QSizeF picture, const std::vector<PlotPoint>& points, const PlotOptions& options,
                 QPointF pixel) {
    const Fit fit(options.view, picture);
    if (!fit.frame.contains(pixel))
        return 0;
    // Searched from the last point, the last dot drawn on top, so the visible dot wins; 0 means
    // none, as entries start at 1.
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        const std::optional<QPointF> centre = DotCentre(fit, *point, options);
        if (!centre)
            continue;
        const QPointF d = pixel - *centre;
        if (d.x() * d.x() + d.y() * d.y() <= PlotDotRadius * PlotDotRadius)
            return point->entry;
    }
    return 0;
}

const GamutTriangle& DisplayGamutTriangle() {
    // Built once, on first use, from the chromaticities of the display's primaries and of RGB (1,
    // 1, 1).
    static const GamutTriangle triangle = [] {
        auto chromaticity = [](const Xyz& t) {
            const double sum = t.X + t.Y + t.Z;
            return QPointF(t.X / sum, t.Y / sum);
        };
        return GamutTriangle{
            chromaticity(XyzOfLinearRgb(1, 0, 0)), chromaticity(XyzOfLinearRgb(0, 1, 0)),
            chromaticity(XyzOfLinearRgb(0, 0, 1)), chromaticity(XyzOfLinearRgb(1, 1, 1))};
    }();
    return triangle;
}

QString DisplayGamutLabel() {
    return Tr("表示の色域");
}

const std::vector<QPointF>& SpectralLocus() {
    // One chromaticity per colour-matching row, in wavelength order; built once, on first use.
    static const std::vector<QPointF> locus = [] {
        std::vector<QPointF> points;
        for (const auto& [x, y, z] : ColourMatching) {
            const double sum = x + y + z;
            points.emplace_back(x / sum, y / sum);
        }
        return points;
    }();
    return locus;
}

} // namespace hueloom
