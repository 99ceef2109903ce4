// The diagrams: where entries land, the views, finding a dot, the picture and its SVG.
#include "ColorPlot.h"
#include "EntryDisplay.h"
#include "Records.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using namespace hueloom;
using namespace hueloom::test;

namespace {

// One entry is built and its single point returned. If PlotPointsOf leaves the entry out, a
// default PlotPoint comes back instead, and callers catch that by checking that `entry` is 1.
PlotPoint OnlyPoint(ColorSystem system, const QString& v1, const QString& v2, const QString& v3) {
    const std::vector<PlotPoint> points = PlotPointsOf(ListOf({Entry(system, v1, v2, v3)}));
    return points.size() == 1 ? points[0] : PlotPoint{};
}

// A point is placed straight in data coordinates with a given colour, without going through any
// colour conversion.
PlotPoint PointAt(int entry, QPointF xy, QRgb color, const QString& item = {}) {
    PlotPoint p;
    p.entry = entry;
    p.item = item;
    p.x = xy.x();
    p.y = xy.y();
    p.color = color;
    return p;
}

// Each axis is compared separately, so the tolerance is a square around `b`, not a circle.
bool Near(QPointF a, QPointF b, double tolerance) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// Every geometry, hit and drawing test below uses this one 640 by 480 picture size.
const QSizeF Picture(640, 480);

// The pixel a dot is centred in.
QPoint DotPixel(const PlotView& view, QPointF data) {
    const QPointF p = DataToPixel(view, Picture, data);
    // Flooring picks the pixel that contains the centre. A centre at (320.7, 199.2) gives pixel
    // (320, 199).
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

} // namespace

class PlotTest : public QObject {
    Q_OBJECT
private slots:
    void coordinates_data() {
        QTest::addColumn<int>("system");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("chromaticity");
        QTest::addColumn<QPointF>("expected");
        QTest::addColumn<double>("tolerance");
        // This helper adds chromaticity rows only. Its flag is always true, so only the L*a*b*
        // plane row below sets false.
        const auto xy = [](const char* name, ColorSystem system, QStringList values,
                           QPointF expected, double tolerance) {
            QTest::newRow(name) << int(system) << values << true << expected << tolerance;
        };
        // Each tolerance is set by how many digits the XYZ inputs carry: 0.00005 for the full D65
        // values, 0.0005 for the primaries given to two decimals.
        xy("D65 white", SystemXYZ, {"95.047", "100", "108.883"}, D65WhitePoint, 0.00005);
        xy("sRGB red", SystemXYZ, {"41.24", "21.26", "1.93"}, SrgbRedPoint, 0.0005);
        xy("sRGB green", SystemXYZ, {"35.76", "71.52", "11.92"}, SrgbGreenPoint, 0.0005);
        xy("sRGB blue", SystemXYZ, {"18.05", "7.22", "95.05"}, SrgbBluePoint, 0.0005);
        xy("xyY as given", SystemXyY, {"0.45", "0.41", "30"}, QPointF(0.45, 0.41), 0.00001);
        // L*a*b* and Munsell through the CIE inverse onto the program's white.
        xy("L*a*b* white", SystemLab, {"100", "0", "0"}, QPointF(0.3126, 0.3289), 0.00005);
        // Munsell N with value 5 and chroma 0 is a neutral grey, so its chromaticity must equal
        // that of the L*a*b* white.
        xy("Munsell grey", SystemMunsell, {"N", "5", "0"}, QPointF(0.3126, 0.3289), 0.00005);
        // The 8-bit RGB white is allowed a wider tolerance of 0.002.
        xy("RGB white", SystemRGB, {"255", "255", "255"}, D65WhitePoint, 0.002);
        // On the a*b* plane the coordinates are a* and b* themselves, so (20, -30) must come back
        // to within 1e-12.
        QTest::newRow("L*a*b* on the plane") << int(SystemLab) << QStringList{"50", "20", "-30"}
                                             << false << QPointF(20, -30) << 1e-12;
    }
    void coordinates() {
        QFETCH(int, system);
        QFETCH(QStringList, values);
        QFETCH(bool, chromaticity);
        QFETCH(QPointF, expected);
        QFETCH(double, tolerance);
        // The values go in as texts, the way entries store them.
        const PlotPoint point = OnlyPoint(ColorSystem(system), values[0], values[1], values[2]);
        // Checking for entry 1 also proves the entry was not left out, since OnlyPoint's default
        // point would fail this.
        QCOMPARE(point.entry, 1);
        const QPointF at =
            PlotCoordinates(point, chromaticity ? PlotKind::Chromaticity : PlotKind::LabPlane);
        // On failure, the coordinates found are printed to six decimals.
        QVERIFY2(Near(at, expected, tolerance),
                 qPrintable(QStringLiteral("%1 %2").arg(at.x(), 0, 'f', 6).arg(at.y(), 0, 'f', 6)));
    }

    void pointsOfDocument() {
        // An entry that fails the check is left out; black has no chromaticity but lies on
        // the a*b* plane; the dot takes the stored colour and the shown item text.
        const RecordList list = ListOf(
            {StoredEntry("夕焼け  memo", SystemXYZ, "41.24", "21.26", "1.93", "FF0000", 255, 0, 0),
             Entry(SystemXYZ, "-1", "2", "3"), Entry(SystemLab, "0", "0", "0")});
        // The negative X fails the check and is left out. The remaining points keep their list
        // numbers, so the second one is entry 3, not 2.
        const std::vector<PlotPoint> points = PlotPointsOf(list);
        QCOMPARE(points.size(), std::size_t(2));
        QCOMPARE(points[0].entry, 1);
        // The item is cut at its double blank, so "memo" does not reach the dot.
        QCOMPARE(points[0].item, QStringLiteral("夕焼け"));
        // The colour comes from the stored R, G and B of the entry, here 255, 0, 0.
        QCOMPARE(points[0].color, qRgb(255, 0, 0));
        // The label is the entry number, a dot and the shown item text.
        QCOMPARE(PlotPointLabel(points[0]), QStringLiteral("1.夕焼け"));
        QCOMPARE(points[1].entry, 3);
        // L* 0 black carries no chromaticity.
        QVERIFY(!points[1].hasChromaticity);
        PlotOptions options;
        // With default options black is hidden and the red entry shown. Switching the kind to
        // LabPlane makes black shown.
        QVERIFY(PlotShows(points[0], options));
        QVERIFY(!PlotShows(points[1], options));
        options.kind = PlotKind::LabPlane;
        QVERIFY(PlotShows(points[1], options));
    }

    void lightnessFilter_data() {
        QTest::addColumn<double>("lightness");
        QTest::addColumn<bool>("shown");
        // The lightness range is inclusive at both ends: 30.0 and 60.0 are shown, 29.99 and 60.01
        // are not.
        QTest::newRow("below") << 29.99 << false;
        QTest::newRow("low end") << 30.0 << true;
        QTest::newRow("high end") << 60.0 << true;
        QTest::newRow("above") << 60.01 << false;
    }
    void lightnessFilter() {
        QFETCH(double, lightness);
        QFETCH(bool, shown);
        PlotPoint point;
        point.L = lightness;
        PlotOptions options;
        options.kind = PlotKind::LabPlane;
        // `lightness` is optional. Setting a pair turns the filter on and reset() turns it off.
        options.lightness = std::pair(30.0, 60.0);
        QCOMPARE(PlotShows(point, options), shown);
        options.lightness.reset();
        // With no range set, the point is shown whatever its L*.
        QVERIFY(PlotShows(point, options));
    }

    void spectralLocus() {
        const std::vector<QPointF>& locus = SpectralLocus();
        // Steps of 5 nm from 380 to 700 nm give (700 - 380) / 5 + 1 = 65 points.
        QCOMPARE(locus.size(), std::size_t(65)); // 380 … 700 nm
        QVERIFY(Near(locus.front(), QPointF(0.1741, 0.0050), 0.0001));
        // Index 28 is 380 + 28 × 5 = 520 nm.
        QVERIFY(Near(locus[28], QPointF(0.0743, 0.8338), 0.0001)); // 520 nm
        QVERIFY(Near(locus.back(), QPointF(0.7347, 0.2653), 0.0001));
        // The diagram closed by the purple line holds the triangle and the white.
        const QPolygonF diagram(QList<QPointF>(locus.begin(), locus.end()));
        for (QPointF p : {SrgbRedPoint, SrgbGreenPoint, SrgbBluePoint, D65WhitePoint})
            QVERIFY(diagram.containsPoint(p, Qt::OddEvenFill));
    }

    void viewGeometry() {
        const PlotView view = DefaultPlotView(PlotKind::LabPlane);
        // Each sample must survive a round trip from data to pixel and back to within 1e-9.
        for (QPointF data : {QPointF(0, 0), QPointF(-100, 50), QPointF(127.5, -3.25)}) {
            const QPointF pixel = DataToPixel(view, Picture, data);
            QVERIFY(Near(PixelToData(view, Picture, pixel), data, 1e-9));
        }
        // One scale, y upward, the area centred in the frame and fitted to it.
        const QPointF origin = DataToPixel(view, Picture, {0, 0});
        const QPointF right = DataToPixel(view, Picture, {10, 0});
        const QPointF up = DataToPixel(view, Picture, {0, 10});
        // One data unit covers the same number of pixels on both axes. Data y grows upward, so a
        // larger y has a smaller pixel y.
        QCOMPARE(right.x() - origin.x(), origin.y() - up.y());
        // The checks below compare against PlotFrame, the area inside the picture that the plot
        // uses.
        const QRectF frame = PlotFrame(Picture);
        QVERIFY(Near(origin, frame.center(), 1e-9));
        const QPointF low = DataToPixel(view, Picture, {-128, -128});
        const QPointF high = DataToPixel(view, Picture, {128, 128});
        // The a*b* span from -128 to 128 fills the frame height exactly, while horizontally it
        // stays inside the frame.
        QCOMPARE(low.y(), frame.bottom());
        QCOMPARE(high.y(), frame.top());
        QVERIFY(low.x() > frame.left() && high.x() < frame.right());
    }

    void zoomAndPan() {
        const PlotView view = DefaultPlotView(PlotKind::Chromaticity);
        // The cursor is off centre, so this tests zooming about the cursor rather than about the
        // middle of the picture.
        const QPointF cursor(150, 320);
        const QPointF under = PixelToData(view, Picture, cursor);
        for (double factor : {2.0, 0.5, 1.25}) {
            const PlotView zoomed = ZoomedView(view, Picture, cursor, factor);
            // After each zoom, the data point that was under the cursor must still be there.
            QVERIFY(Near(DataToPixel(zoomed, Picture, under), cursor, 1e-9));
            // A factor of 2 halves the visible width (zooming in) and 0.5 doubles it.
            QVERIFY(std::abs(zoomed.area.width() * factor - view.area.width()) < 1e-12);
        }
        // A zero, negative, huge or infinite factor leaves the area exactly as it was.
        for (double refused : {0.0, -2.0, 1e9, qInf()})
            QCOMPARE(ZoomedView(view, Picture, cursor, refused).area, view.area);

        const PlotView panned = PannedView(view, Picture, QPointF(30, -12));
        // Panning by a pixel offset moves the same data point by that offset on screen, so the
        // plot follows the drag.
        QVERIFY(Near(DataToPixel(panned, Picture, under), cursor + QPointF(30, -12), 1e-9));
    }

    void entryAtPixel() {
        // Entries 1 and 2 at the same place: the later one is drawn over the earlier.
        const std::vector<PlotPoint> points = {PointAt(1, {0.3, 0.3}, qRgb(1, 2, 3)),
                                               PointAt(2, {0.3, 0.3}, qRgb(4, 5, 6)),
                                               PointAt(3, {0.5, 0.4}, qRgb(7, 8, 9))};
        PlotOptions options;
        const QPointF second = DataToPixel(options.view, Picture, {0.3, 0.3});
        const QPointF third = DataToPixel(options.view, Picture, {0.5, 0.4});
        // Where dots overlap, the later entry wins, since it is drawn on top.
        QCOMPARE(EntryAtPixel(Picture, points, options, second), 2);
        // A point 3 pixels right and 2 up still hits entry 3. One 7 pixels right hits nothing, and
        // 0 means no entry.
        QCOMPARE(EntryAtPixel(Picture, points, options, third + QPointF(3, -2)), 3);
        QCOMPARE(EntryAtPixel(Picture, points, options, third + QPointF(7, 0)), 0);
        // Zoomed out, a dot keeps its size in pixels.
        const PlotView far = ZoomedView(options.view, Picture, third, 0.1);
        options.view = far;
        const QPointF farThird = DataToPixel(far, Picture, {0.5, 0.4});
        // The hit area stays the same in pixels after zooming out: 3 pixels off hits, 6 misses.
        QCOMPARE(EntryAtPixel(Picture, points, options, farThird + QPointF(3, 0)), 3);
        QCOMPARE(EntryAtPixel(Picture, points, options, farThird + QPointF(6, 0)), 0);
    }

    void drawnPicture() {
        // A white dot shows on the white background by its outline; the current one is
        // ringed.
        const std::vector<PlotPoint> points = {PointAt(1, {0.23, 0.47}, qRgb(255, 255, 255)),
                                               PointAt(2, {0.52, 0.31}, qRgb(200, 30, 60))};
        PlotOptions options;
        options.currentEntry = 2;
        QImage image(Picture.toSize(), QImage::Format_RGB32);
        // The image starts black, so any area the plot leaves unpainted would show. The check at
        // (2, 2) proves the plot paints its own white background.
        image.fill(Qt::black);
        {
            // The painter is scoped so it has finished before any pixels are read.
            QPainter painter(&image);
            DrawPlot(painter, Picture, points, options);
        }
        const QPoint white = DotPixel(options.view, {0.23, 0.47});
        const QPoint red = DotPixel(options.view, {0.52, 0.31});
        // The white dot's centre is exactly white. 4 pixels right is its dark outline, and 12
        // pixels right is the background again.
        QCOMPARE(image.pixel(white), qRgb(255, 255, 255));
        QVERIFY(qGray(image.pixel(white + QPoint(4, 0))) < 150);
        QVERIFY(qGray(image.pixel(white + QPoint(12, 0))) > 200);
        QCOMPARE(image.pixel(red), qRgb(200, 30, 60));
        // The darker pixel 8 pixels from the red dot belongs to the ring marking entry 2 as the
        // current one.
        QVERIFY(qGray(image.pixel(red + QPoint(8, 0))) < 100);
        QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
    }

    // The display matrix's primaries and white, as an exact inversion of the matrix in
    // rational numbers gives them (to six decimals).
    void displayGamutTriangle() {
        // These are the same corners the SVG test below expects for the display gamut triangle.
        const GamutTriangle& t = DisplayGamutTriangle();
        const double tolerance = 1e-6;
        QVERIFY(Near(t.red, QPointF(0.630014, 0.340006), tolerance));
        QVERIFY(Near(t.green, QPointF(0.310019, 0.595059), tolerance));
        QVERIFY(Near(t.blue, QPointF(0.154991, 0.069983), tolerance));
        QVERIFY(Near(t.white, QPointF(0.312770, 0.329128), tolerance));
    }

    // A colour dim enough for every primary carries the gamut mark exactly when its
    // chromaticity lies outside the drawn triangle, whatever sRGB's triangle says.
    void triangleIsTheGamut_data() {
        QTest::addColumn<QPointF>("xy");
        QTest::addColumn<bool>("inGamut");
        QTest::newRow("inside both") << QPointF(0.4, 0.4) << true;
        QTest::newRow("in sRGB's, outside the display's") << QPointF(0.155, 0.068) << false;
        QTest::newRow("outside sRGB's, in the display's") << QPointF(0.315, 0.59) << true;
        // Each edge of the drawn triangle from either side: its middle moved 0.002 towards
        // the white and away from it.
        const GamutTriangle& t = DisplayGamutTriangle();
        const std::array<std::pair<const char*, QLineF>, 3> edges = {
            {{"red-green", QLineF(t.red, t.green)},
             {"green-blue", QLineF(t.green, t.blue)},
             {"blue-red", QLineF(t.blue, t.red)}}};
        for (const auto& [name, edge] : edges) {
            const QPointF middle = edge.center();
            const QLineF toWhite(middle, t.white);
            // This is the unit vector from the midpoint towards the white, scaled to length 0.002.
            // Adding it moves inside the triangle; subtracting it moves outside.
            const QPointF step = (t.white - middle) / toWhite.length() * 0.002;
            QTest::addRow("%s, inside", name) << middle + step << true;
            QTest::addRow("%s, outside", name) << middle - step << false;
        }
    }
    void triangleIsTheGamut() {
        QFETCH(QPointF, xy);
        QFETCH(bool, inGamut);
        DisplayParams params;
        // The Y value of 5 keeps the colour dim enough for every primary, so only the chromaticity
        // decides whether it is in gamut.
        params.ActiveSystem = SystemXyY;
        const EntryDisplay shown = DisplayEntry(
            params, {QString::number(xy.x(), 'f', 6), QString::number(xy.y(), 'f', 6), "5"});
        // The entry must be shown at all before its gamut flag is compared.
        QVERIFY(shown.shown());
        QCOMPARE(shown.result.inGamut, inGamut);
    }

    void drawnDotCount_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<int>("drawn");
        // Five points: two at L* 50, one at L* 80, black (no chromaticity, a*b* at 0, 0) and
        // one beyond both default views.
        QTest::newRow("xy") << int(PlotKind::Chromaticity) << false << false << 3;
        QTest::newRow("a*b*") << int(PlotKind::LabPlane) << false << false << 4;
        QTest::newRow("a*b*, L* 45 to 55") << int(PlotKind::LabPlane) << true << false << 2;
        QTest::newRow("xy, zoomed far from all")
            << int(PlotKind::Chromaticity) << false << true << 0;
    }
    void drawnDotCount() {
        QFETCH(int, kind);
        QFETCH(bool, filtered);
        QFETCH(bool, zoomed);
        QFETCH(int, drawn);
        // In the x, y view three dots are drawn: two at L* 50 and one at L* 80. Black has no
        // chromaticity and the last point is outside the view. The a*b* plane adds black at (0,
        // 0). The L* 45 to 55 filter keeps only the two L* 50 points.
        const std::vector<PlotPoint> points = PlotPointsOf(
            ListOf({Entry(SystemLab, "50", "20", "-30"), Entry(SystemLab, "50", "-10", "10"),
                    Entry(SystemLab, "80", "0", "5"), Entry(SystemLab, "0", "0", "0"),
                    Entry(SystemLab, "50", "-250", "250")}));
        QCOMPARE(points.size(), std::size_t(5));
        PlotOptions options;
        options.kind = PlotKind(kind);
        options.view = DefaultPlotView(options.kind);
        if (filtered)
            options.lightness = std::pair(45.0, 55.0);
        if (zoomed)
            options.view = ZoomedView(options.view, Picture, QPointF(60, 30), 50);
        QCOMPARE(DrawnDotCount(Picture, points, options), drawn);
        // As many circles as the picture draws.
        QCOMPARE(int(PlotSvg(Picture, points, options).count("<circle ")), drawn);
    }

    // The x, y diagram draws the display's gamut solid and sRGB's dashed, and names both.
    void svgTriangles() {
        const PlotOptions options;
        // With no points, the SVG holds only the frame, axes, locus, triangles and labels.
        const QByteArray svg = PlotSvg(Picture, {}, options);
        struct Polygon {
            QList<QPointF> points;
            QString dashes;
        };
        std::vector<Polygon> polygons;
        QStringList texts;
        // A polygon takes the dash value of the most recently opened <g>. The value is not cleared
        // when a group closes.
        QString dashes; // of the group being read
        QXmlStreamReader xml(svg);
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("g"))
                dashes = xml.attributes().value("stroke-dasharray").toString();
            if (xml.name() == QLatin1String("text"))
                texts.append(xml.readElementText());
            if (xml.name() != QLatin1String("polygon"))
                continue;
            Polygon polygon{{}, dashes};
            for (const QString& pair :
                 xml.attributes().value("points").toString().split(u' ', Qt::SkipEmptyParts)) {
                const QStringList xy = pair.split(u',');
                polygon.points.append({xy.value(0).toDouble(), xy.value(1).toDouble()});
            }
            polygons.push_back(polygon);
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Exactly two polygons are expected, with the sRGB triangle coming first and the display
        // gamut second.
        QCOMPARE(polygons.size(), std::size_t(2));
        auto corners = [&options](std::initializer_list<QPointF> data) {
            QList<QPointF> pixels;
            for (QPointF d : data)
                pixels.append(DataToPixel(options.view, Picture, d));
            return pixels;
        };
        // SVG coordinates are compared to within 0.01 pixel.
        auto same = [](const QList<QPointF>& got, const QList<QPointF>& expected) {
            if (got.size() != expected.size())
                return false;
            for (qsizetype i = 0; i < got.size(); ++i) {
                if (!Near(got[i], expected[i], 0.01))
                    return false;
            }
            return true;
        };
        const Polygon& srgb = polygons[0];
        const Polygon& gamut = polygons[1];
        QVERIFY(same(srgb.points, corners({SrgbRedPoint, SrgbGreenPoint, SrgbBluePoint})));
        // The sRGB triangle's group is dashed "4,2". The display gamut's group has no dash
        // attribute, which reads as an empty string.
        QCOMPARE(srgb.dashes, QStringLiteral("4,2"));
        QVERIFY(same(gamut.points,
                     corners({{0.630014, 0.340006}, {0.310019, 0.595059}, {0.154991, 0.069983}})));
        QCOMPARE(gamut.dashes, QString());
        QVERIFY(texts.contains(QStringLiteral("表示の色域")));
        QVERIFY(texts.contains(QStringLiteral("sRGB")));
        QVERIFY(texts.contains(QStringLiteral("D65")));

        // The a*b* plane has neither.
        PlotOptions ab;
        ab.kind = PlotKind::LabPlane;
        ab.view = DefaultPlotView(ab.kind);
        const QByteArray plane = PlotSvg(Picture, {}, ab);
        // The a*b* plane draws no polygon and no sRGB label.
        QVERIFY(!plane.contains("<polygon"));
        QVERIFY(!plane.contains("sRGB"));
    }

    void svg() {
        const std::vector<PlotPoint> points = {
            PointAt(1, {0.2, 0.5}, qRgb(255, 128, 10), QStringLiteral("a<&b")),
            PointAt(2, {0.5, 0.3}, qRgb(0, 0, 171), QStringLiteral("空")),
            PointAt(3, {2.5, 0.3}, qRgb(1, 1, 1))}; // outside the view: not drawn
        PlotOptions options;
        // Marking entry 1 as current does not change the number of circles; two are still
        // expected.
        options.currentEntry = 1;
        const QByteArray svg = PlotSvg(Picture, points, options);

        struct Circle {
            QPointF centre;
            QString fill, title;
        };
        std::vector<Circle> circles;
        int texts = 0;
        QXmlStreamReader xml(svg);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("text"))
                ++texts;
            if (xml.name() != QLatin1String("circle"))
                continue;
            Circle c;
            c.centre = {xml.attributes().value("cx").toDouble(),
                        xml.attributes().value("cy").toDouble()};
            c.fill = xml.attributes().value("fill").toString();
            // The title is expected as the circle's first child element. If there is none, `title`
            // stays empty.
            if (xml.readNextStartElement() && xml.name() == QLatin1String("title"))
                c.title = xml.readElementText();
            circles.push_back(c);
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(circles.size(), std::size_t(2));
        // The fill is upper-case hex: 255, 128, 10 gives FF, 80, 0A.
        QCOMPARE(circles[0].fill, QStringLiteral("#FF800A"));
        QCOMPARE(circles[0].title, QStringLiteral("1.a<&b"));
        QCOMPARE(circles[1].fill, QStringLiteral("#0000AB"));
        QCOMPARE(circles[1].title, QStringLiteral("2.空"));
        // In the raw SVG the title's < and & are escaped, while the XML reader hands back the
        // unescaped text.
        QVERIFY(svg.contains("<title>1.a&lt;&amp;b</title>"));
        QVERIFY(texts > 10); // tick labels, axis names, wavelengths
        // The dot lies where the painter draws it.
        const QPointF pixel = DataToPixel(options.view, Picture, {0.5, 0.3});
        // The SVG circle must lie within half a pixel of where DataToPixel puts the dot.
        QVERIFY(Near(circles[1].centre, pixel, 0.5));
        // Hit-testing at the SVG centre finds entry 2, so the SVG and the hit test agree.
        QCOMPARE(EntryAtPixel(Picture, points, options, circles[1].centre), 2);
    }
};

QTEST_MAIN(PlotTest)
#include "tst_plot.moc"
