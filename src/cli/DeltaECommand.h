#pragma once

#include "Command.h"

namespace hueloom {

// The colour difference of two L*a*b* colours, or of two entries of a document.
class DeltaECommand : public Command {
public:
    const char* name() const override { return "delta-e"; }
    const char* summary() const override {
        return "the colour difference (dE76, dE94, dE00) of two colours or two entries";
    }
    const char* usage() const override {
        return "usage: hueloom-cli delta-e --lab L1 a1 b1 L2 a2 b2 [--json]\n"
               "       hueloom-cli delta-e FILE.hl N M [--json]\n";
    }
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& arguments, CliContext& context) override;
};

} // namespace hueloom
