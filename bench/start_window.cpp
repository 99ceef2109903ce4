// Starts a main window, shows it and ends at once: the program's own (START_WINDOW FOLDER)
// or a bare Qt main window (START_WINDOW bare). BM_StartToWindowShown times both from
// outside, from the process start to the window shown.
#include "AppWindows.h"
#include "QtDialogs.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::unique_ptr<QMainWindow> bare;
    std::unique_ptr<hueloom::AppState> state;
    hueloom::QtDialogs dialogs;
    std::unique_ptr<hueloom::AppWindows> windows;
    if (folder == QLatin1String("bare")) {
        bare = std::make_unique<QMainWindow>();
        bare->show();
    } else {
        state = std::make_unique<hueloom::AppState>(folder);
        windows = std::make_unique<hueloom::AppWindows>(*state, dialogs);
        windows->mainWindow().show();
    }
    QCoreApplication::processEvents();
    // Shown: the time to tear down is not part of the start.
    std::_Exit(0);
}
