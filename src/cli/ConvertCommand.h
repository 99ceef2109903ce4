#pragma once

#include "ColorSystem.h"
#include "Command.h"
#include "EntryDisplay.h"
#include "Utf8Writer.h"

#include <QByteArray>
#include <QIODevice>

namespace hueloom {

// One entry through the window's display request: the entry check, then the display
// colour of the checked texts. The parameters' own system is not used.
EntryDisplay ConvertEntry(const DisplayParams& parameters, ColorSystem system,
                          const ValueTexts& texts);

struct CsvBatch {
    bool hadErrors = false; // some row could not be converted
    bool stopped = false;   // the output failed; the rest was not converted
    QString refused;        // why the input was refused or could not be read
};

// The batch conversion of CSV rows item,type,v1,v2,v3 into rows
// item,type,v1,v2,v3,hex,r,g,b,error,in_gamut, read, converted and written row by row. When the
// input is refused, what the writer still buffers is left to the caller to drop.
CsvBatch ConvertCsvStream(QIODevice& input, const DisplayParams& parameters, Utf8Writer& out);

// The same for input in memory; returns the output's bytes.
QByteArray ConvertCsv(const QByteArray& input, const DisplayParams& parameters, bool* hadErrors,
                      QString* refused = nullptr);

// The system argument: 1–5 or a data label (also "Lab" and "Munsell"); 0 if unknown.
int ParseSystemArgument(const QString& word);

// hueloom-cli convert: one entry, or a CSV batch with --csv.
class ConvertCommand : public Command {
public:
    const char* name() const override { return "convert"; }
    const char* summary() const override { return "turn colour values into the display colour"; }
    const char* usage() const override;
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& arguments, CliContext& context) override;
    // One line naming the problem.
    int usageError(const QString& problem) const override;

private:
    int convertCsv(const QCommandLineParser& arguments, const DisplayParams& parameters,
                   CliContext& context) const;
};

} // namespace hueloom
