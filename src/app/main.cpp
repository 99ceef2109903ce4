#include "AppState.h"
#include "AppWindows.h"
#include "ProgramFolder.h"
#include "QtDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>

namespace {

// The icon of every window, from the sizes drawn for the desktop.
void SetProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hueloom-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hueloom"));
    SetProgramIcon();
    QApplication::setApplicationVersion(QStringLiteral(HUELOOM_VERSION));

    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Hueloom: measured colours on screen"));
    arguments.addHelpOption();
    arguments.addVersionOption();
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("The language of the interface: ja (the default) or en."),
        QStringLiteral("language"), QStringLiteral("ja"));
    arguments.addOption(language);
    arguments.addPositionalArgument(QStringLiteral("file"),
                                    QStringLiteral("A data file (.hl) to open at start."),
                                    QStringLiteral("[FILE.hl]"));
    arguments.process(app);

    // Japanese whatever the system's locale, unless another language is asked for.
    const QString chosen = arguments.value(language);
    if (!hueloom::InstallInterfaceLanguage(app, chosen)) {
        std::fprintf(stderr, "hueloom: --lang takes %s, not \"%s\"\n",
                     qPrintable(hueloom::InterfaceLanguages.join(QStringLiteral(" or "))),
                     qPrintable(chosen));
        return 2;
    }
    hueloom::AppState state(hueloom::ChooseProgramFolder(QApplication::applicationDirPath()));
    hueloom::QtDialogs dialogs;
    hueloom::AppWindows windows(state, dialogs);
    windows.mainWindow().show();
    // A document named on the command line (as the desktop passes it) opens as Open would.
    if (const QStringList files = arguments.positionalArguments(); !files.isEmpty())
        windows.documentCommands().OpenPath(QFileInfo(files.front()).absoluteFilePath());
    return app.exec();
}
