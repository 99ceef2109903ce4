// The desktop program's options as a shell or the desktop gives them: the help, the version
// and a language it does not have are answered with or without a display.
#include "Programs.h"

#include <QTest>

namespace {

// The environment of a session with a display (the offscreen one), or of one with none at
// all: over ssh, in a script.
QProcessEnvironment Session(bool display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    if (display)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

} // namespace

class AppOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void answeredWithoutWindows_data();
    void answeredWithoutWindows();
};

void AppOptionsTest::answeredWithoutWindows_data() {
    QTest::addColumn<bool>("display");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // its beginning
    QTest::addColumn<QString>("err"); // its end
    const QString version = QStringLiteral("Hueloom " HUELOOM_VERSION "\n");
    const QString usage = QStringLiteral("Usage: " HUELOOM_APP_PATH " [options] [FILE.hl]\n"
                                         "Hueloom: measured colours on screen\n");
    const QString refused = QStringLiteral("hueloom: --lang takes ja or en, not \"xx\"\n");
    for (const bool display : {false, true}) {
        auto row = [display](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", name, display ? "display" : "no display") << display;
        };
        row("--version") << QStringList{"--version"} << 0 << version << QString();
        row("-v") << QStringList{"-v"} << 0 << version << QString();
        row("--version in English")
            << QStringList{"--lang", "en", "--version"} << 0 << version << QString();
        row("--help") << QStringList{"--help"} << 0 << usage << QString();
        row("-h") << QStringList{"-h"} << 0 << usage << QString();
        row("--help-all") << QStringList{"--help-all"} << 0 << usage << QString();
        row("--lang xx") << QStringList{"--lang", "xx"} << 2 << QString() << refused;
        row("--lang=xx with a file")
            << QStringList{"--lang=xx", "colours.hl"} << 2 << QString() << refused;
    }
}

void AppOptionsTest::answeredWithoutWindows() {
    QFETCH(bool, display);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const hueloom::test::ProgramRun run =
        hueloom::test::RunProgram(QStringLiteral(HUELOOM_APP_PATH), args, -1, {}, Session(display));
    QVERIFY2(run.finished, run.err.constData());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromUtf8(run.out).startsWith(out), run.out.constData());
    QVERIFY2(QString::fromUtf8(run.err).endsWith(err), run.err.constData());
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h")))
        QVERIFY(run.out.contains("--lang <language>"));
}

QTEST_MAIN(AppOptionsTest)
#include "tst_app_options.moc"
