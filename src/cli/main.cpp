#include "AtomicWrite.h"
#include "CommandRegistry.h"
#include "SheetFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <cstring>
#include <memory>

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

// Qt's own messages reach standard error through PrintError, as the verbs' do. A verb that
// draws pages drops the GUI libraries' notes on their setup (a runtime folder, a font
// fallback) and keeps their errors.
bool qtErrorsOnly = false;
void PrintQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (qtErrorsOnly && type != QtCriticalMsg && type != QtFatalMsg)
        return;
    PrintError(qFormatLogMessage(type, context, message) + u'\n');
}

// A verb that draws pages needs fonts and a paint engine: a GUI application, offscreen
// unless the environment names a platform, so that no display is needed.
std::unique_ptr<QCoreApplication>
MakeApplication(int& argc, char* argv[], const std::vector<std::unique_ptr<Command>>& commands) {
    for (const auto& c : commands) {
        if (argc > 1 && std::strcmp(argv[1], c->name()) == 0 && c->drawsPages()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            qtErrorsOnly = true;
            return std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    // Another process of the program asks for a workbook's cells: the readers of workbooks
    // run here, where a damaged file can end nothing but this process.
    if (argc == 3 && hueloom::SheetReaderArgument == QLatin1String(argv[1]))
        return hueloom::RunSheetReader(QFile::decodeName(argv[2]));
    qInstallMessageHandler(PrintQtMessage);
    const auto commands = AllCommands();
    const auto app = MakeApplication(argc, argv, commands);
    QCoreApplication::setApplicationName(QStringLiteral("Hueloom"));
    QStringList args = QCoreApplication::arguments().mid(1);

    int outputError = 0;
    Utf8Writer out([&outputError](QByteArrayView piece) {
        outputError = WriteAll(STDOUT_FILENO, piece);
        return outputError == 0;
    });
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
