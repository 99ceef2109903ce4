#pragma once

#include "Command.h"

namespace hueloom {

// hueloom-cli import IN.xlsx|IN.ods|IN.xls OUT.hl [--column C] [--first R] [--last R]
// hueloom-cli import IN.ase|IN.gpl OUT.hl
class ImportCommand : public Command {
public:
    const char* name() const override { return "import"; }
    const char* summary() const override {
        return "make a data file from the rows of a spreadsheet (.xlsx, .ods, .xls) or a palette "
               "(.ase, .gpl)";
    }
    const char* usage() const override {
        return "usage: hueloom-cli import IN.xlsx|IN.ods|IN.xls OUT.hl [--column C] [--first R] "
               "[--last R]\n"
               "       hueloom-cli import IN.ase|IN.gpl OUT.hl\n";
    }
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& arguments, CliContext& context) override;
};

// hueloom-cli export IN.hl OUT.xlsx [--column C] [--from F] [--to T] [--items LIST]
// hueloom-cli export IN.hl OUT.ase|OUT.gpl|OUT.css
class ExportCommand : public Command {
public:
    const char* name() const override { return "export"; }
    const char* summary() const override {
        return "write the entries of a data file into a new workbook (.xlsx) with colour pictures, "
               "or a palette (.ase, .gpl, .css)";
    }
    const char* usage() const override {
        return "usage: hueloom-cli export IN.hl OUT.xlsx [--column C] [--from F] [--to T] "
               "[--items no,color,item,type,values,hex,rgb]\n"
               "       hueloom-cli export IN.hl OUT.ase|OUT.gpl|OUT.css\n";
    }
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& arguments, CliContext& context) override;
};

} // namespace hueloom
