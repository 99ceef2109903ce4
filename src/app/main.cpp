#include "AppState.h"
#include "AppWindows.h"
#include "ProgramFolder.h"
#include "QtDialogs.h"

#include <QApplication>
#include <QIcon>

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
    hueloom::InstallQtTranslation(app);
    hueloom::AppState state(hueloom::ChooseProgramFolder(QApplication::applicationDirPath()));
    hueloom::QtDialogs dialogs;
    hueloom::AppWindows windows(state, dialogs);
    windows.mainWindow().show();
    return app.exec();
}
