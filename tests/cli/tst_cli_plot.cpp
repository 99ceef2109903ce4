// hueloom-cli plot: the diagrams of a document as PNG (read back) and SVG.
#include "ColorPlot.h"
#include "DataFile.h"
#include "Fixtures.h"
#include "Programs.h"
#include "Records.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace hueloom;
using namespace hueloom::test;

namespace {

// The pixel a dot is centred in, in the command's default picture.
QPoint DotPixel(PlotKind kind, QPointF data, QSizeF picture = QSizeF(800, 800)) {
    // DataToPixel maps a data point through the command's default view for the kind onto a picture
    // of the given size; floor picks the pixel that holds the centre, so a centre at x 412.7 falls
    // in pixel 412.
    const QPointF p = DataToPixel(DefaultPlotView(kind), picture, data);
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

} // namespace

class TestCliPlot : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString document_;

    QString out(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() {
        // The platform and display variables are cleared in the test's own environment, so the
        // plot verb has to draw without a display.
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("DISPLAY");
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
        document_ = dir_.filePath(QStringLiteral("plot.hl"));
        // Entry 2 fails the check and is not drawn.
        const RecordList list = ListOf(
            {StoredEntry(QStringLiteral("green <&>"), SystemXYZ, "35.76", "71.52", "11.92",
                         "20C040", 32, 192, 64),
             StoredEntry(QStringLiteral("broken"), SystemXYZ, "-5", "1", "1", "000000", 0, 0, 0),
             StoredEntry(QStringLiteral("紫"), SystemLab, "50", "20", "-30", "8A70B0", 138, 112,
                         176)});
        // Of the three entries, the one named "broken" fails the check, so two dots are drawn, as
        // svg() counts.
        QVERIFY(WriteDataFile(document_, list).ok);
    }

    void png_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("dot");
        QTest::addColumn<QRgb>("color");
        // With no options the kind is xy; the dot sits where sRGB's green point falls and takes
        // entry 1's display colour.
        QTest::newRow("xy") << QStringList{} << QSize(800, 800)
                            << DotPixel(PlotKind::Chromaticity, SrgbGreenPoint)
                            << qRgb(32, 192, 64);
        QTest::newRow("ab") << QStringList{"--kind", "ab"} << QSize(800, 800)
                            << DotPixel(PlotKind::LabPlane, {20, -30}) << qRgb(138, 112, 176);
        // --size moves the dot as well as resizing the picture, so DotPixel is given the same 500
        // by 300 size.
        QTest::newRow("sized") << QStringList{"--size", "500x300", "--kind", "xy"}
                               << QSize(500, 300)
                               << DotPixel(PlotKind::Chromaticity, SrgbGreenPoint, QSizeF(500, 300))
                               << qRgb(32, 192, 64);
    }
    void png() {
        QFETCH(QStringList, options);
        QFETCH(QSize, size);
        QFETCH(QPoint, dot);
        QFETCH(QRgb, color);
        // The upper-case ".PNG" still yields a PNG, as loadFromData with "PNG" confirms.
        const QString path = out(QStringLiteral("picture.PNG"));
        const ProgramRun run = RunCli(QStringList{"plot", document_, "-o", path} + options);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QImage image;
        QVERIFY(image.loadFromData(ReadAll(path), "PNG"));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixel(dot), color);
        // The gamut check below applies only to the xy diagram, so the ab row ends here.
        if (options.contains("ab"))
            return;
        // The display's gamut is drawn: the middle of its green-blue edge, a few pixels from
        // sRGB's, is dark.
        const GamutTriangle& gamut = DisplayGamutTriangle();
        // This is the midpoint between the display gamut's green and blue corners, mapped at the
        // picture's actual size.
        const QPoint edge =
            DotPixel(PlotKind::Chromaticity, (gamut.green + gamut.blue) / 2, QSizeF(size));
        // The darkest grey in the 3×3 block around that point is taken, so a line drawn a pixel
        // off still counts; a grey under 200 means the edge is drawn.
        int darkest = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                darkest = std::min(darkest, qGray(image.pixel(edge + QPoint(dx, dy))));
        QVERIFY2(darkest < 200, qPrintable(QString::number(darkest)));
    }

    void svg() {
        const QString path = out(QStringLiteral("picture.svg"));
        const ProgramRun run = RunCli({"plot", document_, "--output", path});
        QCOMPARE(run.exitCode, 0);
        const QByteArray svg = ReadAll(path);
        QVERIFY(svg.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
        // Three entries minus the broken one leaves two circles.
        QCOMPARE(svg.count("<circle "), 2);
        // The title joins the entry number, a dot and the name, with "<&>" escaped for XML.
        QVERIFY(svg.contains("fill=\"#20C040\"><title>1.green &lt;&amp;&gt;</title></circle>"));
        QVERIFY(svg.contains(QStringLiteral("fill=\"#8A70B0\"><title>3.紫</title>").toUtf8()));
        // The picture the window draws: the display's gamut and sRGB, both named.
        const DataFileContents contents = ReadDataFile(document_);
        QCOMPARE(contents.outcome, DataFileOutcome::Ok);
        // The whole SVG must equal what PlotSvg builds from the same file at 800×800 with default
        // options, so the command and the window produce the same picture.
        QCOMPARE(svg, PlotSvg(QSizeF(800, 800), PlotPointsOf(contents.records), PlotOptions()));
        QVERIFY(svg.contains(QStringLiteral(">表示の色域</text>").toUtf8()));
        QVERIFY(svg.contains(">sRGB</text>"));
    }

    void badUsage_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QByteArray>("error");
        const QByteArray usage =
            "usage: hueloom-cli plot FILE.hl -o OUT.svg|OUT.png [--kind xy|ab] [--size WxH]\n";
        QTest::newRow("no output") << QStringList{"x.hl"} << usage;
        QTest::newRow("no file") << QStringList{"-o", "a.svg"} << usage;
        QTest::newRow("other picture type")
            << QStringList{"x.hl", "-o", "a.pdf"}
            << QByteArray("hueloom-cli plot: the output must end in .svg or .png: a.pdf (see "
                          "hueloom-cli plot --help)\n");
        QTest::newRow("unknown kind")
            << QStringList{"x.hl", "-o", "a.svg", "--kind", "uv"}
            << QByteArray(
                   "hueloom-cli plot: --kind takes xy or ab (see hueloom-cli plot --help)\n");
        // 20x20 is below the smallest allowed side of 100.
        QTest::newRow("bad size") << QStringList{"x.hl", "-o", "a.png", "--size", "20x20"}
                                  << QByteArray("hueloom-cli plot: --size takes WIDTHxHEIGHT, each "
                                                "from 100 to 8000 (see hueloom-cli plot --help)\n");
    }
    void badUsage() {
        QFETCH(QStringList, words);
        QFETCH(QByteArray, error);
        const ProgramRun run = RunCli(QStringList{"plot"} + words);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, error);
    }

    // A file the window would refuse, or a disk that fills up: a message, the old picture
    // as it was and no temporary left.
    void failuresKeepTheOldPicture_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no data") << FixturePath(QStringLiteral("system0.hl")) << false << 1;
        QTest::newRow("not a data file name")
            << FixturePath(QStringLiteral("make_fixtures.py")) << false << 2;
        // An empty input stands for the sample document; this row passes 2000 as RunCli's second
        // argument instead of -1.
        QTest::newRow("full disk") << QString() << true << 2;
    }
    void failuresKeepTheOldPicture() {
        QFETCH(QString, input);
        QFETCH(bool, fullDisk);
        QFETCH(int, exitCode);
        const QString path = out(QStringLiteral("old.svg"));
        const QByteArray old = "<svg>an earlier picture</svg>";
        QVERIFY(WriteAll(path, old));
        const ProgramRun run =
            RunCli({"plot", input.isEmpty() ? document_ : input, "-o", path}, fullDisk ? 2000 : -1);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(run.err.startsWith("hueloom-cli plot: "));
        QCOMPARE(ReadAll(path), old);
        // The pattern catches any file starting "old.svg", so a leftover temporary beside the
        // picture fails the case.
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("old.svg*")}),
                 QStringList{QStringLiteral("old.svg")});
    }
};

QTEST_GUILESS_MAIN(TestCliPlot)
#include "tst_cli_plot.moc"
