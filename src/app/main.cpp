#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Hueloom ZenithⅡ"));
    window.resize(480, 200);
    window.show();
    return app.exec();
}
