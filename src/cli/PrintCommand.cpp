/*
 * Runs the print verb. It checks for one input and a required -o, parses --copies and --font-size,
 * opens the data file and lays its records out through PrintList into a PDF drawn in memory. The
 * output is replaced atomically only once every page is drawn. Usage mistakes go through
 * usageError, while failed drawing or writing exits 2.
 */
#include "PrintCommand.h"

#include "AtomicWrite.h"
#include "DataFile.h"
#include "ListPrinter.h"
#include "PrintLines.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>

#include <cmath>
#include <optional>

namespace hueloom {

namespace {

// The print dialog's limit.
constexpr int MaxCopies = 999;
// The upper bound for --font-size, in points.
constexpr int MaxFontSize = 999;

// A whole number from min to max; a size may have a fraction, rounded as the print options
// round it (halves to the even neighbour).
std::optional<int> ParseCount(const QString& text, int min, int max, bool fraction) {
    // Text that is not a number, and NaN or an infinity, is refused.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double whole = std::nearbyint(value);
    // The range is checked on the rounded value: with a fraction 2.5 rounds to 2 and 3.5 to 4, and
    // 0.5 rounds to 0 and is refused; without one, 2.5 is refused because it differs from its
    // rounding.
    if ((!fraction && whole != value) || whole < min || whole > max)
        return std::nullopt;
    return int(whole);
}

} // namespace

QList<QCommandLineOption> PrintCommand::options() const {
    return {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                               QStringLiteral("the PDF file to write (replaced whole)"),
                               QStringLiteral("OUT.pdf")),
            QCommandLineOption(QStringLiteral("copies"),
                               QStringLiteral("copies of the list, each from a new page "
                                              "(default 1)"),
                               QStringLiteral("N")),
            QCommandLineOption(QStringLiteral("font-size"),
                               QStringLiteral("the print font size in points (default 10)"),
                               QStringLiteral("PT"))};
}

int PrintCommand::usageError(const QString& problem) const {
    return problem.isEmpty() ? Command::usageError(problem) : usageProblem(problem);
}

int PrintCommand::run(const QCommandLineParser& arguments, CliContext&) {
    const QStringList files = arguments.positionalArguments();
    const QString output = arguments.value(QStringLiteral("o"));
    if (files.size() != 1 || files[0].isEmpty() || output.isEmpty())
        return usageError({});
    int copies = 1;
    if (arguments.isSet(QStringLiteral("copies"))) {
        const auto n = ParseCount(arguments.value(QStringLiteral("copies")), 1, MaxCopies, false);
        if (!n)
            return usageError(
                QStringLiteral("--copies takes a whole number from 1 to %1").arg(MaxCopies));
        copies = *n;
    }
    int fontSize = DefaultPrintFontSize;
    if (arguments.isSet(QStringLiteral("font-size"))) {
        const auto n =
            ParseCount(arguments.value(QStringLiteral("font-size")), 1, MaxFontSize, true);
        if (!n)
            return usageError(
                QStringLiteral("--font-size takes a size from 1 to %1 points").arg(MaxFontSize));
        fontSize = *n;
    }

    DataFileContents contents;
    int exitCode = 0;
    if (!openDataFile(files[0], contents, &exitCode))
        return exitCode;

    PrintJob job;
    // The window's header shows the document's full path.
    job.documentPath = QFileInfo(files[0]).absoluteFilePath();
    job.count = int(contents.records.size());
    // The callback takes entry numbers from 1 to count, hence n - 1; it holds contents by
    // reference, which outlives the job inside run.
    job.entry = [&contents](int n) -> const ColorRecord& {
        return contents.records[std::size_t(n - 1)];
    };
    job.copies = copies;
    // The family is fixed; only the point size comes from the arguments or the default.
    job.font = QFont(QStringLiteral("IPAGothic"));
    job.font.setPointSize(fontSize);

    // The pages are drawn in memory and replace the output only when whole.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The block ends the writer's life before the buffer's bytes are read.
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("Hueloom"));
        writer.setTitle(job.documentPath);
        SetDefaultPrintPage(writer);
        // Returning here leaves the output file untouched.
        if (!PrintList(writer, job).ok)
            return fail(output, QStringLiteral("the pages could not be drawn"), 2);
    }
    const WriteResult written = WriteFileAtomically(output, pdf.data());
    if (!written.ok)
        return fail(output, written.error, 2);
    return 0;
}

} // namespace hueloom
