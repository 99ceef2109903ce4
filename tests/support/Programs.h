#pragma once

// Runs a program of the build as a user's shell would: hueloom-cli, or a helper program.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcessEnvironment>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace hueloom::test {

struct ProgramRun {
    bool finished = false; // ended by itself in time
    QByteArray out;
    QByteArray err;
    int exitCode = -1;
};

// sizeLimit, when not negative, lowers the child's file size limit to that many bytes
// (SIGXFSZ ignored), so that its writes fail part of the way as on a full disk.
// standardOutput, when given, is the file the child's standard output goes to; environment
// is the child's (this process's when not given).
ProgramRun
RunProgram(const QString& program, const QStringList& args, qint64 sizeLimit = -1,
           const QString& standardOutput = {},
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Arguments of a case table with their placeholders filled in: a word named in `named`
// ("@doc") becomes its value, any other "@NAME" the path NAME in folder.
QStringList FilledArguments(QStringList args, const QHash<QString, QString>& named,
                            const QString& folder);

// hueloom-cli of this build.
ProgramRun RunCli(const QStringList& args, qint64 sizeLimit = -1,
                  const QString& standardOutput = {});

// A PDF read back as text (pdftotext -layout), one string per page; the words' positions
// become runs of blanks. Empty when the file cannot be read.
QStringList PdfPages(const QString& path);

// A page's lines with every run of blanks made one, the empty lines left out.
QStringList PageWords(const QString& page);

// The height of the first word of a PDF (pdftotext -bbox), in points: it follows the font
// size. 0 when there is none.
double PdfFirstWordHeight(const QString& path);

// The words of a PDF with their boxes, in points from the page's top left corner
// (pdftotext -bbox), line by line from the top, each line from the left; words outside the
// page are not read.
struct PdfWord {
    int page = 0; // counted from 0
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};
struct PdfText {
    QList<QSizeF> pages; // the size of each page
    QList<PdfWord> words;
};
PdfText PdfWords(const QString& path);

} // namespace hueloom::test
