#include "AppState.h"
#include "AppWindows.h"
#include "ProgramFolder.h"
#include "QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hueloom"));
    hueloom::InstallQtTranslation(app);
    hueloom::AppState state(hueloom::ChooseProgramFolder(QApplication::applicationDirPath()));
    hueloom::QtDialogs dialogs;
    hueloom::AppWindows windows(state, dialogs);
    windows.mainWindow().show();
    return app.exec();
}
