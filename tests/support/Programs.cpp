/*
 * Runs child programs through QProcess and hands back their exit code and output, and reads PDFs
 * back through pdftotext on top of that. RunProgram is the one place a child is started; RunCli,
 * PdfPages, PdfFirstWordHeight and PdfWords all go through it, the last three with pdftotext
 * writing to standard output ("-"). PdfWords parses the -bbox output with one regular expression
 * that matches page and word elements alike, so each word is tied to the page element seen last.
 */
#include "Programs.h"

#include <QRegularExpression>

#include <QProcess>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace hueloom::test {

ProgramRun RunProgram(const QString& program, const QStringList& args, qint64 sizeLimit,
                      const QString& standardOutput, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // The current limits are read first so that only the soft limit is lowered and the hard limit
    // is passed on unchanged. The modifier runs in the child before the program starts, holding
    // its own copy of limit; with SIGXFSZ ignored, a write past the limit fails with an error
    // instead of killing the child.
    if (sizeLimit >= 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(sizeLimit);
        process.setChildProcessModifier([limit] {
            ::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    process.start(program, args);
    ProgramRun run;
    // A program that does not start within 10 seconds gives the default run: finished false, exit
    // code -1, no output.
    if (!process.waitForStarted(10000))
        return run;
    // Closing the child's input lets a program that reads standard input see its end rather than
    // wait out the 30 seconds.
    process.closeWriteChannel();
    // A crash, a kill or a run longer than 30 seconds leaves finished false, and exitCode is then
    // not the program's own.
    run.finished = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    // When standardOutput names a file the output went there, and out stays empty.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    run.exitCode = process.exitCode();
    return run;
}

QStringList FilledArguments(QStringList args, const QHash<QString, QString>& named,
                            const QString& folder) {
    // named is looked up first, so a placeholder it holds is never turned into a path; "@out.pdf"
    // with folder /tmp/x becomes /tmp/x/out.pdf, and words without @ that named lacks stay as they
    // are.
    for (QString& arg : args) {
        if (named.contains(arg))
            arg = named.value(arg);
        else if (arg.startsWith(u'@'))
            arg = folder + u'/' + arg.mid(1);
    }
    return args;
}

ProgramRun RunCli(const QStringList& args, qint64 sizeLimit, const QString& standardOutput) {
    return RunProgram(QStringLiteral(HUELOOM_CLI_PATH), args, sizeLimit, standardOutput);
}

QStringList PdfPages(const QString& path) {
    const ProgramRun run = RunProgram(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!run.finished || run.exitCode != 0)
        return {};
    // pdftotext ends every page with a form feed, so "a\fb\f" splits into a, b and an empty
    // string.
    QStringList pages = QString::fromUtf8(run.out).split(u'\f');
    if (!pages.isEmpty() && pages.back().isEmpty())
        pages.removeLast(); // the text after the last page's form feed
    return pages;
}

QStringList PageWords(const QString& page) {
    QStringList lines;
    for (const QString& line : page.split(u'\n')) {
        // simplified trims the line and makes every inner run of whitespace one blank, so the
        // layout's column spacing is lost.
        if (!line.trimmed().isEmpty())
            lines.append(line.simplified());
    }
    return lines;
}

double PdfFirstWordHeight(const QString& path) {
    const ProgramRun run = RunProgram(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QString html = QString::fromUtf8(run.out);
    const QRegularExpression word(QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\" "
                                                 "xMax=\"[^\"]*\" yMax=\"([^\"]*)\""));
    const QRegularExpressionMatch m = word.match(html);
    // Only the first word element counts; its height is its yMax minus its yMin.
    return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : 0;
}

PdfText PdfWords(const QString& path) {
    const ProgramRun run = RunProgram(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QString html = QString::fromUtf8(run.out);
    static const QRegularExpression element(
        QStringLiteral("<page width=\"([^\"]*)\" height=\"([^\"]*)\">|<word xMin=\"([^\"]*)\" "
                       "yMin=\"([^\"]*)\" xMax=\"([^\"]*)\" yMax=\"([^\"]*)\">([^<]*)</word>"));
    PdfText text;
    for (const QRegularExpressionMatch& m : element.globalMatch(html)) {
        // Only a page element fills group 1, so a match without it is a word.
        if (m.capturedLength(1) > 0) {
            text.pages.append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
            continue;
        }
        QString word = m.captured(7);
        // &amp; is replaced last so that a word written as &amp;lt; comes out as &lt; rather than
        // <.
        word.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        // A word belongs to the page element that came before it, counted from 0.
        text.words.append({int(text.pages.size()) - 1, word, m.captured(3).toDouble(),
                           m.captured(4).toDouble(), m.captured(5).toDouble(),
                           m.captured(6).toDouble()});
    }
    // pdftotext reads blocks it finds; the lines, top to bottom, each from the left.
    std::stable_sort(text.words.begin(), text.words.end(), [](const PdfWord& a, const PdfWord& b) {
        // Words share a line when they are on the same page and their yMax agrees to a tenth of a
        // point: 100.02 and 100.04 both give 1000. Words with equal keys and xMin keep pdftotext's
        // order, as the sort is stable.
        const auto line = [](const PdfWord& w) {
            return std::pair(w.page, qRound(w.yMax * 10));
        };
        return line(a) != line(b) ? line(a) < line(b) : a.xMin < b.xMin;
    });
    return text;
}

} // namespace hueloom::test
