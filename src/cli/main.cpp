#include "AtomicWrite.h"
#include "CommandRegistry.h"

#include <QCoreApplication>

#include <unistd.h>

using namespace hueloom;

namespace {

QString Usage(const std::vector<std::unique_ptr<Command>>& commands) {
    QString text = QStringLiteral("usage: hueloom-cli COMMAND ...\n"
                                  "       hueloom-cli --version\n"
                                  "commands:\n");
    for (const auto& command : commands) {
        text += QStringLiteral("  ") + QString::fromLatin1(command->name()).leftJustified(10) +
                QString::fromUtf8(command->summary()) + u'\n';
    }
    return text + QStringLiteral("run 'hueloom-cli COMMAND --help' for a command's usage\n");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Hueloom"));
    QStringList args = app.arguments().mid(1);

    int outputError = 0;
    Utf8Writer out([&outputError](QByteArrayView piece) {
        outputError = WriteAll(STDOUT_FILENO, piece);
        return outputError == 0;
    });
    const auto commands = AllCommands();
    const QString first = args.isEmpty() ? QString() : args.takeFirst();
    Command* command = nullptr;
    for (const auto& c : commands) {
        if (first == QLatin1String(c->name()))
            command = c.get();
    }
    if (first.isEmpty()) {
        PrintError(Usage(commands));
        return 2;
    }
    if (!command && first != QLatin1String("--help") && first != QLatin1String("-h") &&
        first != QLatin1String("--version")) {
        PrintError(QStringLiteral("hueloom-cli: unknown command ") + first + u'\n' +
                   Usage(commands));
        return 2;
    }
    int exitCode = 0;
    if (command) {
        CliContext context{out, QCoreApplication::applicationDirPath()};
        exitCode = RunCommand(*command, args, context);
    } else if (first == QLatin1String("--version")) {
        out.put("hueloom-cli " HUELOOM_VERSION "\n");
    } else {
        out.put(QStringView(Usage(commands)));
    }
    if (!out.flush()) {
        const QString who = command
                                ? QStringLiteral("hueloom-cli ") + QLatin1String(command->name())
                                : QStringLiteral("hueloom-cli");
        PrintError(who + QStringLiteral(": standard output: ") + WriteErrorReason(outputError) +
                   u'\n');
        return 2;
    }
    return exitCode;
}
