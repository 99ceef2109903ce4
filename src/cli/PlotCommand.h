/*
 * Declares the plot verb; drawsPages makes main start a GUI application, offscreen unless
 * QT_QPA_PLATFORM is set, and pass on only Qt's critical and fatal messages.
 */
#pragma once

#include "Command.h"

namespace hueloom {

// hueloom-cli plot FILE.hl -o OUT.svg|OUT.png [--kind xy|ab] [--size WxH]
class PlotCommand : public Command {
public:
    const char* name() const override { return "plot"; }
    const char* summary() const override {
        return "draw the entries on the xy chromaticity diagram or the a*b* plane (SVG or PNG)";
    }
    const char* usage() const override {
        return "usage: hueloom-cli plot FILE.hl -o OUT.svg|OUT.png [--kind xy|ab] [--size WxH]\n";
    }
    QList<QCommandLineOption> options() const override;
    bool drawsPages() const override { return true; }
    int usageError(const QString& problem) const override;
    int run(const QCommandLineParser& arguments, CliContext& context) override;
};

} // namespace hueloom
