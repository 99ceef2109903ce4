#include "AppState.h"
#include "AppWindows.h"
#include "ProgramFolder.h"
#include "QtDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <optional>

namespace {

// The icon of every window, from the sizes drawn for the desktop.
void SetProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hueloom-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

const QCommandLineOption LanguageOption(QStringLiteral("lang"),
                                        QStringLiteral("The language of the interface: ja (the "
                                                       "default) or en."),
                                        QStringLiteral("language"), QStringLiteral("ja"));

void AddOptions(QCommandLineParser& arguments) {
    arguments.setApplicationDescription(QStringLiteral("Hueloom: measured colours on screen"));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addOption(LanguageOption);
    arguments.addPositionalArgument(QStringLiteral("file"),
                                    QStringLiteral("A data file (.hl) to open at start."),
                                    QStringLiteral("[FILE.hl]"));
}

int LanguageRefused(const QString& chosen) {
    std::fprintf(stderr, "hueloom: --lang takes %s, not \"%s\"\n",
                 qPrintable(hueloom::InterfaceLanguages.join(QStringLiteral(" or "))),
                 qPrintable(chosen));
    return 2;
}

// --help, --version and a language the program does not have are answered before the
// window system is loaded, so that they need no display (over ssh, in a script). A line
// the parser does not know whole (the window system's own -platform …) is left to the
// windows.
std::optional<int> AnswerWithoutWindows(int& argc, char** argv) {
    const QCoreApplication core(argc, argv);
    QCommandLineParser arguments;
    AddOptions(arguments);
    if (!arguments.parse(QCoreApplication::arguments()))
        return std::nullopt;
    // Prints the help or the version and ends the program when they are asked for.
    arguments.process(core);
    if (const QString chosen = arguments.value(LanguageOption);
        !hueloom::InterfaceLanguages.contains(chosen))
        return LanguageRefused(chosen);
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Hueloom"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HUELOOM_VERSION));
    if (const std::optional<int> answered = AnswerWithoutWindows(argc, argv))
        return *answered;

    QApplication app(argc, argv);
    SetProgramIcon();
    QCommandLineParser arguments;
    AddOptions(arguments);
    arguments.process(app);

    // Japanese whatever the system's locale, unless another language is asked for.
    const QString chosen = arguments.value(LanguageOption);
    if (!hueloom::InstallInterfaceLanguage(app, chosen))
        return LanguageRefused(chosen);
    hueloom::AppState state(hueloom::ChooseProgramFolder(QApplication::applicationDirPath()));
    hueloom::QtDialogs dialogs;
    hueloom::AppWindows windows(state, dialogs);
    windows.mainWindow().show();
    // A document named on the command line (as the desktop passes it) opens as Open would.
    if (const QStringList files = arguments.positionalArguments(); !files.isEmpty())
        windows.documentCommands().OpenAtStart(QFileInfo(files.front()).absoluteFilePath());
    return app.exec();
}
