/*
 * Declares four command-line verbs, each a Command that supplies the word main matches against the
 * first argument, a summary shown in the command list, a usage text and a run method taking the
 * parsed arguments and the shared CliContext. Only list and search declare options of their own.
 */
#pragma once

#include "Command.h"

namespace hueloom {

// hueloom-cli list FILE.hl [--items | --json]
class ListCommand : public Command {
public:
    // main compares the first argument with this word, so each verb's name must differ from every
    // other's and from --help, -h and --version.
    const char* name() const override { return "list"; }
    const char* summary() const override { return "list the entries of a data file (.hl)"; }
    const char* usage() const override {
        // Each usage text ends in its own newline.
        return "usage: hueloom-cli list FILE.hl [--items | --json]\n";
    }
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& arguments, CliContext& context) override;
};

// hueloom-cli check FILE.hl
class CheckCommand : public Command {
public:
    const char* name() const override { return "check"; }
    const char* summary() const override { return "check every entry of a data file"; }
    const char* usage() const override { return "usage: hueloom-cli check FILE.hl\n"; }
    int run(const QCommandLineParser& arguments, CliContext& context) override;
};

// hueloom-cli settings [FILE]
class SettingsCommand : public Command {
public:
    const char* name() const override { return "settings"; }
    const char* summary() const override {
        return "show the settings file with the startup defaults";
    }
    const char* usage() const override { return "usage: hueloom-cli settings [FILE]\n"; }
    int run(const QCommandLineParser& arguments, CliContext& context) override;
};

// hueloom-cli search FILE.hl TEXT [--and] [--json]
class SearchCommand : public Command {
public:
    const char* name() const override { return "search"; }
    const char* summary() const override {
        // The summary follows the name in main's command list, after the name is padded to ten
        // columns.
        return "list the entries whose item text holds the words of TEXT";
    }
    const char* usage() const override {
        return "usage: hueloom-cli search FILE.hl TEXT [--and] [--json]\n";
    }
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& arguments, CliContext& context) override;
};

} // namespace hueloom
