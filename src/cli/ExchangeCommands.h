#pragma once

#include "Command.h"
#include "SwatchPalettes.h"

#include <QString>

namespace hueloom {

struct ImportResult;

// hueloom-cli import IN.xlsx|IN.ods|IN.xls OUT.hl [--column C] [--first R] [--last R]
// hueloom-cli import IN.cgats|IN.txt|IN.ti3 OUT.hl (told by content, not by name)
// hueloom-cli import IN.ase|IN.gpl OUT.hl
class ImportCommand : public Command {
public:
    const char* name() const override { return "import"; }
    const char* summary() const override {
        return "make a data file from the rows of a spreadsheet (.xlsx, .ods, .xls), the "
               "samples of a CGATS measurement file or a palette (.ase, .gpl)";
    }
    const char* usage() const override {
        return "usage: hueloom-cli import IN.xlsx|IN.ods|IN.xls OUT.hl [--column C] [--first R] "
               "[--last R]\n"
               "       hueloom-cli import IN.cgats|IN.txt|IN.ti3 OUT.hl\n"
               "       hueloom-cli import IN.ase|IN.gpl OUT.hl\n";
    }
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& arguments, CliContext& context) override;

private:
    int importCgats(const QString& in, const QString& out, CliContext& context);
    int importPalette(const QString& in, const QString& out, CliContext& context);
    // Writes the imported entries to out, or reports the row that failed: with failure when
    // given, else with the spreadsheet import's message.
    int writeImported(const QString& in, const QString& out, const ImportResult& result,
                      const QString& failure = {}) const;
};

// hueloom-cli export IN.hl OUT.xlsx [--column C] [--from F] [--to T] [--items LIST]
// hueloom-cli export IN.hl OUT.cgats|OUT.txt
// hueloom-cli export IN.hl OUT.ase|OUT.gpl|OUT.css
class ExportCommand : public Command {
public:
    const char* name() const override { return "export"; }
    const char* summary() const override {
        return "write the entries of a data file into a new workbook (.xlsx) with colour "
               "pictures, a CGATS measurement file (.cgats, .txt) or a palette (.ase, .gpl, .css)";
    }
    const char* usage() const override {
        return "usage: hueloom-cli export IN.hl OUT.xlsx [--column C] [--from F] [--to T] "
               "[--items no,color,item,type,values,hex,rgb]\n"
               "       hueloom-cli export IN.hl OUT.cgats|OUT.txt\n"
               "       hueloom-cli export IN.hl OUT.ase|OUT.gpl|OUT.css\n";
    }
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& arguments, CliContext& context) override;

private:
    // A CGATS file (palette Unknown) or a palette of the given kind from the data file in.
    int exportFile(const QString& in, const QString& out, PaletteFormat palette);
};

} // namespace hueloom
