/*
 * Declares the print verb; drawsPages makes main start a GUI application, offscreen unless a
 * platform is named, so fonts and a paint engine exist without a display.
 */
#pragma once

#include "Command.h"

namespace hueloom {

// hueloom-cli print FILE.hl -o OUT.pdf [--copies N] [--font-size PT]
class PrintCommand : public Command {
public:
    const char* name() const override { return "print"; }
    const char* summary() const override {
        return "print the entries of a data file into a PDF, as the window prints them";
    }
    const char* usage() const override {
        return "usage: hueloom-cli print FILE.hl -o OUT.pdf [--copies N] [--font-size PT]\n";
    }
    QList<QCommandLineOption> options() const override;
    bool drawsPages() const override { return true; }
    int usageError(const QString& problem) const override;
    int run(const QCommandLineParser& arguments, CliContext& context) override;
};

} // namespace hueloom
