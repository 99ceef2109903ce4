/*
 * Parses the words after a verb and reports usage and file problems on standard error. RunCommand
 * answers -h or --help first, then ParserInput reorders the words: option words and their values
 * come first, then a "--", then every other word. This keeps a value such as "-20" from being read
 * as an option. Only after that does QCommandLineParser see the words and the command's run get
 * the result. The error helpers all write through PrintError and return the exit code the caller
 * hands back.
 */
#include "Command.h"

#include "DataFile.h"
#include "TextFunctions.h"

#include <algorithm>
#include <cstdio>

namespace hueloom {

namespace {

// A one-letter name gets one dash ("-o") and any longer name gets two ("--json"), both in messages
// and in the help.
QString OptionWord(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The pointer points into options, so it is only good while that list lives.
const QCommandLineOption* FindOption(const QList<QCommandLineOption>& options,
                                     const QString& name) {
    for (const QCommandLineOption& option : options) {
        if (option.names().contains(name))
            return &option;
    }
    return nullptr;
}

// The words for QCommandLineParser: the options with their values first, then "--" and the
// other words in their order, so that the parser takes every value as given ("-20"
// included). problem receives what is wrong with an option.
QStringList ParserInput(const QStringList& words, const QList<QCommandLineOption>& options,
                        QString* problem) {
    QStringList optionWords;
    QStringList values;
    bool onlyValues = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // After a "--", every word is a value, including words that look like options.
        if (onlyValues) {
            values.append(word);
            continue;
        }
        if (word == QLatin1String("--")) {
            onlyValues = true;
            continue;
        }
        QString name;
        // equals does two jobs: it cuts the name out of "--gamma=2.2", and it tells whether the
        // value is attached or follows as the next word.
        const qsizetype equals = word.indexOf(u'=');
        // "--" followed by a letter is a long option ("--gamma=2" gives "gamma"), but "--5" is
        // not. A two-character word counts only when it is a declared one-letter option, so "-5"
        // or "-o=x" stay values.
        if (word.size() > 2 && word.startsWith(QLatin1String("--")) && word[2].isLetter())
            name = word.mid(2, equals < 0 ? -1 : equals - 2);
        else if (word.size() == 2 && word[0] == u'-' && FindOption(options, word.mid(1)))
            name = word.mid(1);
        if (name.isEmpty()) {
            values.append(word);
            continue;
        }
        const QString shown = OptionWord(name);
        const QCommandLineOption* option = FindOption(options, name);
        // An undeclared long name is refused here with its own message, before the parser ever
        // sees it.
        if (!option) {
            *problem = QStringLiteral("unknown option ") + shown;
            return {};
        }
        const bool takesValue = !option->valueName().isEmpty();
        // A flag written with a value, such as "--json=1", is refused.
        if (!takesValue && equals >= 0) {
            *problem = shown + QStringLiteral(" takes no value");
            return {};
        }
        optionWords.append(word);
        // A value-taking option without "=" takes the next word whatever it looks like: in
        // "--contrast -20", "-20" is the contrast. At the end of the words it is refused.
        if (takesValue && equals < 0) {
            if (i + 1 >= words.size()) {
                *problem = shown + QStringLiteral(" needs a value");
                return {};
            }
            optionWords.append(words[++i]);
        }
    }
    // The first word stands for the program name, which QCommandLineParser::parse skips. The "--"
    // makes the parser take every later word as positional.
    return QStringList{QStringLiteral("hueloom-cli")} + optionWords +
           QStringList{QStringLiteral("--")} + values;
}

} // namespace

void PrintError(QStringView text) {
    // Whatever a reader put into a message (a name, a library's own words) reaches the
    // terminal only as printable text.
    const QByteArray bytes = PrintableText(text.toString(), LineBreaks::Kept).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

// -h/--help is added to the declared options so that it gets a help line too. The first column is
// padded to the longest left text plus two blanks.
QString Command::help() const {
    QList<QCommandLineOption> options = this->options();
    options.append(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                      QStringLiteral("show this help")));
    QStringList left;
    for (const QCommandLineOption& option : options) {
        QStringList words;
        for (const QString& name : option.names())
            words.append(OptionWord(name));
        left.append(words.join(QStringLiteral(", ")) +
                    (option.valueName().isEmpty() ? QString() : u' ' + option.valueName()));
    }
    qsizetype width = 0;
    for (const QString& l : left)
        width = std::max(width, l.size());
    QString text = QString::fromUtf8(usage()) + QStringLiteral("\noptions:\n");
    for (qsizetype i = 0; i < options.size(); ++i) {
        text += QStringLiteral("  ") + left[i].leftJustified(width + 2) + options[i].description() +
                u'\n';
    }
    return text;
}

int Command::usageError(const QString&) const {
    PrintError(QString::fromUtf8(usage()));
    return 2;
}

int Command::usageProblem(const QString& problem) const {
    const QString who = QStringLiteral("hueloom-cli ") + QLatin1String(name());
    PrintError(who + QStringLiteral(": ") + problem + QStringLiteral(" (see ") + who +
               QStringLiteral(" --help)\n"));
    return 2;
}

int Command::fail(const QString& file, const QString& message, int exitCode) const {
    PrintError(QStringLiteral("hueloom-cli ") + QLatin1String(name()) + QStringLiteral(": ") +
               file + QStringLiteral(": ") + message + u'\n');
    return exitCode;
}

// NoData exits with 1. TooMany exits with 2 and has the entry count put before the message.
// WrongType, CannotRead and any other outcome leave the switch and share the failure with code 2
// below it.
bool Command::openDataFile(const QString& path, DataFileContents& contents, int* exitCode) const {
    contents = OpenDataFile(path);
    switch (contents.outcome) {
    case DataFileOutcome::Ok:
        return true;
    case DataFileOutcome::NoData:
        *exitCode = fail(path, DataFileMessage(contents), 1);
        return false;
    case DataFileOutcome::TooMany:
        *exitCode = fail(
            path,
            QStringLiteral("%1 entries: ").arg(contents.fileCount) + DataFileMessage(contents), 2);
        return false;
    case DataFileOutcome::WrongType:
    case DataFileOutcome::CannotRead:
        break;
    }
    *exitCode = fail(path, DataFileMessage(contents), 2);
    return false;
}

int RunCommand(Command& command, const QStringList& words, CliContext& context) {
    // The raw words are checked before any parsing, so "--help" prints help even after "--" or in
    // the place of an option's value.
    if (words.contains(QLatin1String("--help")) || words.contains(QLatin1String("-h"))) {
        context.out.put(QStringView(command.help()));
        return 0;
    }
    const QList<QCommandLineOption> options = command.options();
    QString problem;
    const QStringList input = ParserInput(words, options, &problem);
    if (!problem.isEmpty())
        return command.usageError(problem);
    QCommandLineParser parser;
    parser.addOptions(options);
    // Errors the parser finds are reported as bad usage, exit code 2, like ParserInput's problems.
    if (!parser.parse(input))
        return command.usageError(parser.errorText());
    return command.run(parser, context);
}

} // namespace hueloom
