#include "AppState.h"
#include "AppWindows.h"
#include "ProgramFolder.h"
#include "QtDialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hueloom"));
    QApplication::setApplicationVersion(QStringLiteral(HUELOOM_VERSION));

    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Hueloom: measured colours on screen"));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(QStringLiteral("file"),
                                    QStringLiteral("A data file (.hl) to open at start."),
                                    QStringLiteral("[FILE.hl]"));
    arguments.process(app);

    hueloom::InstallQtTranslation(app);
    hueloom::AppState state(hueloom::ChooseProgramFolder(QApplication::applicationDirPath()));
    hueloom::QtDialogs dialogs;
    hueloom::AppWindows windows(state, dialogs);
    windows.mainWindow().show();
    // A document named on the command line (as the desktop passes it) opens as Open would.
    if (const QStringList files = arguments.positionalArguments(); !files.isEmpty())
        windows.documentCommands().OpenPath(QFileInfo(files.front()).absoluteFilePath());
    return app.exec();
}
