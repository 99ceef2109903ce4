// Watches the system clipboard as a clipboard manager does: every change that another
// program makes is read at once (its formats, then the picture), so the program that owns
// the clipboard has to hand its data over. Prints "ready" once it listens. Once its standard
// input ends it waits until no change has come for a second, then prints how many changes
// it read and exits. BM_WindowExport/1 runs it beside the window's export on an X server.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QClipboard* clipboard = QGuiApplication::clipboard();
    long changes = 0;
    QTimer quiet;
    quiet.setSingleShot(true);
    quiet.setInterval(1000);
    QObject::connect(&quiet, &QTimer::timeout, [&changes] {
        std::printf("%ld\n", changes);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    QObject::connect(clipboard, &QClipboard::dataChanged, [clipboard, &changes, &quiet] {
        if (clipboard->ownsClipboard())
            return;
        ++changes;
        const QMimeData* data = clipboard->mimeData();
        if (data && data->hasImage())
            (void)clipboard->image();
        if (quiet.isActive())
            quiet.start();
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input, &quiet] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) > 0)
            return;
        input.setEnabled(false);
        quiet.start();
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
