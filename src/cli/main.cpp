#include "ConvertCommand.h"
#include "FileCommands.h"
#include "ProgramFolder.h"

#include <QCoreApplication>

#include <cstdio>
#include <utility>

namespace {

const char usage[] = "usage: hueloom-cli COMMAND ...\n"
                     "commands:\n"
                     "  convert   turn colour values into the display colour\n"
                     "  list      list the entries of a data file (.hl)\n"
                     "  check     check every entry of a data file\n"
                     "  settings  show the settings file with the startup defaults\n"
                     "run 'hueloom-cli COMMAND --help' for a command's usage\n";

void Write(std::FILE* stream, const QByteArray& bytes) {
    if (!bytes.isEmpty())
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Hueloom"));
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.front() == QLatin1String("--help") ||
        args.front() == QLatin1String("-h")) {
        Write(args.isEmpty() ? stderr : stdout, usage);
        return args.isEmpty() ? 2 : 0;
    }
    const QString command = args.takeFirst();
    const std::pair<const char*, const char*> usages[] = {{"convert", hueloom::ConvertUsage},
                                                          {"list", hueloom::ListUsage},
                                                          {"check", hueloom::CheckUsage},
                                                          {"settings", hueloom::SettingsUsage}};
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        for (const auto& [name, text] : usages) {
            if (command == QLatin1String(name)) {
                Write(stdout, text);
                return 0;
            }
        }
    }
    hueloom::CommandOutput result;
    if (command == QLatin1String("convert")) {
        result = hueloom::RunConvert(args, stdout);
    } else if (command == QLatin1String("list")) {
        result = hueloom::RunList(args);
    } else if (command == QLatin1String("check")) {
        result = hueloom::RunCheck(args);
    } else if (command == QLatin1String("settings")) {
        result = hueloom::RunSettings(
            args, hueloom::ChooseProgramFolder(QCoreApplication::applicationDirPath()));
    } else {
        result.err = "hueloom-cli: unknown command " + command.toUtf8() + "\n" + usage;
        result.exitCode = 2;
    }
    Write(stdout, result.out);
    Write(stderr, result.err);
    return result.exitCode;
}
