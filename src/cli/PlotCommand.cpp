/*
 * Runs the plot verb. It checks for one input, a required output with an .svg or .png suffix, the
 * kind and the size, then opens the data file, turns its records into plot points, draws them as
 * SVG or PNG bytes and replaces the output atomically. Usage mistakes go through usageError; a
 * failed drawing or write exits 2.
 */
#include "PlotCommand.h"

#include "AtomicWrite.h"
#include "ColorPlot.h"
#include "DataFile.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace hueloom {

namespace {

// Sizes are in pixels; each side given to --size must lie from MinPictureSize to MaxPictureSize.
constexpr int DefaultPictureSize = 800;
constexpr int MinPictureSize = 100;
constexpr int MaxPictureSize = 8000;

} // namespace

QList<QCommandLineOption> PlotCommand::options() const {
    return {
        QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                           QStringLiteral("the picture to write, .svg or .png (replaced "
                                          "whole)"),
                           QStringLiteral("OUT")),
        QCommandLineOption(QStringLiteral("kind"),
                           QStringLiteral("xy: the CIE 1931 chromaticity diagram (default); "
                                          "ab: the a*b* plane"),
                           QStringLiteral("xy|ab")),
        QCommandLineOption(
            QStringLiteral("size"),
            QStringLiteral("the picture's size in pixels (default %1x%1)").arg(DefaultPictureSize),
            QStringLiteral("WxH"))};
}

int PlotCommand::usageError(const QString& problem) const {
    // An empty problem gives the general usage from Command; any other problem is reported through
    // usageProblem.
    return problem.isEmpty() ? Command::usageError(problem) : usageProblem(problem);
}

int PlotCommand::run(const QCommandLineParser& arguments, CliContext&) {
    const QStringList files = arguments.positionalArguments();
    const QString output = arguments.value(QStringLiteral("o"));
    // Exactly one non-empty input and a non-empty -o are required; anything else is a plain usage
    // error.
    if (files.size() != 1 || files[0].isEmpty() || output.isEmpty())
        return usageError({});
    // The suffix is compared in lowercase, so OUT.SVG counts as svg; it also decides which drawing
    // runs.
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("png"))
        return usageError(QStringLiteral("the output must end in .svg or .png: ") + output);

    PlotOptions options;
    const QString kind = arguments.value(QStringLiteral("kind"));
    // An empty --kind and xy both keep the kind PlotOptions starts with.
    if (kind == QLatin1String("ab"))
        options.kind = PlotKind::LabPlane;
    else if (!kind.isEmpty() && kind != QLatin1String("xy"))
        return usageError(QStringLiteral("--kind takes xy or ab"));
    // The view is chosen only once the kind is settled, since it is taken from it.
    options.view = DefaultPlotView(options.kind);

    QSize size(DefaultPictureSize, DefaultPictureSize);
    if (arguments.isSet(QStringLiteral("size"))) {
        // At most five digits a side keeps toInt within range; 1200x900 passes, while 50x900 fails
        // the minimum and 9000x100 the maximum.
        static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const QRegularExpressionMatch match =
            pattern.match(arguments.value(QStringLiteral("size")));
        if (match.hasMatch())
            size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        if (!match.hasMatch() || std::min(size.width(), size.height()) < MinPictureSize ||
            std::max(size.width(), size.height()) > MaxPictureSize)
            return usageError(QStringLiteral("--size takes WIDTHxHEIGHT, each from %1 to %2")
                                  .arg(MinPictureSize)
                                  .arg(MaxPictureSize));
    }

    DataFileContents contents;
    int exitCode = 0;
    // On failure the exit code comes from openDataFile.
    if (!openDataFile(files[0], contents, &exitCode))
        return exitCode;
    const std::vector<PlotPoint> points = PlotPointsOf(contents.records);

    const QByteArray bytes = suffix == QLatin1String("svg") ? PlotSvg(size, points, options)
                                                            : PlotPng(size, points, options);
    // An empty result means the drawing failed; nothing is written then.
    if (bytes.isEmpty())
        return fail(output, QStringLiteral("the picture could not be drawn"), 2);
    const WriteResult written = WriteFileAtomically(output, bytes);
    if (!written.ok)
        return fail(output, written.error, 2);
    return 0;
}

} // namespace hueloom
