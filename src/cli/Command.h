#pragma once

#include "Utf8Writer.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

namespace hueloom {

struct DataFileContents;

// The message for an entry whose colour system is none of the five.
inline const QString MessageUnknownSystem = QStringLiteral("表色系が不正です");

// What a command works with.
struct CliContext {
    Utf8Writer& out;          // standard output
    QString executableFolder; // ChooseProgramFolder finds Hueloom.ini's folder from it
};

// One verb of hueloom-cli. Its arguments are parsed by QCommandLineParser with the options
// it declares (and -h, --help). A word is an option only when it reads "--NAME…" with a
// letter after the dashes or is a declared one-letter option ("-o"), so that negative
// numbers ("-20") stay values; "--" ends the options. The verbs are listed in
// CommandRegistry.cpp.
class Command {
public:
    virtual ~Command() = default;

    virtual const char* name() const = 0;
    // One line for the list of commands.
    virtual const char* summary() const = 0;
    // The usage lines, each ending in a line feed.
    virtual const char* usage() const = 0;
    virtual QList<QCommandLineOption> options() const { return {}; }
    // True for a verb that draws pages (fonts, PDF): it runs in a GUI application, on the
    // offscreen platform unless QT_QPA_PLATFORM names another.
    virtual bool drawsPages() const { return false; }

    // Runs with the parsed arguments; returns the exit code.
    virtual int run(const QCommandLineParser& arguments, CliContext& context) = 0;

    // The usage lines, then every option with its description.
    QString help() const;

    // Reports bad usage on standard error and returns 2. By default the usage lines are
    // printed; a verb may name the problem instead.
    virtual int usageError(const QString& problem) const;

    // "hueloom-cli NAME: FILE: message" on standard error (through PrintError); returns
    // exitCode.
    int fail(const QString& file, const QString& message, int exitCode) const;

protected:
    // "hueloom-cli NAME: problem (see hueloom-cli NAME --help)" on standard error; returns 2.
    int usageProblem(const QString& problem) const;

    // Reads a data file as the window's Open does. On refusal reports why (exit code 1 for a
    // file without data, 2 otherwise) and returns false.
    bool openDataFile(const QString& path, DataFileContents& contents, int* exitCode) const;
};

// Parses the words after the verb and runs the command; --help or -h anywhere prints its
// help instead.
int RunCommand(Command& command, const QStringList& words, CliContext& context);

// Writes text to standard error, its control characters shown as "?" (its line breaks kept).
void PrintError(QStringView text);

} // namespace hueloom
