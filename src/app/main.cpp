#include "AppState.h"
#include "Form_RGB.h"
#include "ProgramFolder.h"
#include "QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hueloom"));
    hueloom::InstallQtTranslation(app);
    hueloom::AppState state(hueloom::ChooseProgramFolder(QApplication::applicationDirPath()));
    hueloom::QtDialogs dialogs;
    hueloom::Form_RGB window(state, dialogs);
    window.show();
    return app.exec();
}
