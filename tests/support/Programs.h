#pragma once

// Runs a program of the build as a user's shell would: hueloom-cli, or a helper program.
#include <QByteArray>
#include <QHash>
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
// standardOutput, when given, is the file the child's standard output goes to.
ProgramRun RunProgram(const QString& program, const QStringList& args, qint64 sizeLimit = -1,
                      const QString& standardOutput = {});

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

} // namespace hueloom::test
