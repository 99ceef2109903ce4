// The recent documents of the File menu, on the real window, kept per user.
#include "DocumentCommands.h"
#include "UiFixture.h"

#include <QSettings>

using namespace hueloom;

namespace {

const QString Discard = QuestionDiscardForOpen;

QSettings PerUser() {
    return QSettings(QSettings::UserScope, QStringLiteral("Hueloom"), QStringLiteral("Hueloom"));
}

QAction* Recent(UiFixture& f, int k) {
    return FindControl<QAction>(f.form, QByteArray("Menu_File_Recent" + QByteArray::number(k)));
}

// The captions of the recent documents shown, in menu order.
QStringList Shown(UiFixture& f) {
    QStringList out;
    for (int k = 1; k <= 4; ++k)
        if (Recent(f, k)->isVisible())
            out.append(Recent(f, k)->text());
    return out;
}

QString Caption(int k, const QString& path) {
    return QStringLiteral("&%1 ").arg(k) + QString(path).replace(u'&', QStringLiteral("&&"));
}

} // namespace

class RecentTest : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

    // Opens path over whatever the window holds (the list unchanged).
    static void open(UiFixture& f, const QString& path) {
        if (f.state->records.RecordCount() != 0)
            f.dialogs.expectMessage(Discard, DefaultMessageTitle, MessageAnswer::Yes);
        f.app->documentCommands().OpenPath(path);
    }

private slots:
    void initTestCase() {
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
        // Before the first QSettings: the user's own settings stay out of the tests.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    void init() { PerUser().remove(QStringLiteral("RecentDocuments")); }

    void newestFirstAtMostFour();
    void savedDocuments();
    void missingFile();
};

void RecentTest::newestFirstAtMostFour() {
    QStringList paths;
    {
        UiFixture f;
        f.start();
        QCOMPARE(Shown(f), QStringList());
        const QStringList names{"a.hl", "b.hl", "c.hl", "d.hl", "r&d.hl"};
        for (const QString& name : names)
            paths.append(f.writeSamples(name, 2));
        for (const QString& path : paths)
            open(f, path);
        QCOMPARE(Shown(f), (QStringList{Caption(1, paths[4]), Caption(2, paths[3]),
                                        Caption(3, paths[2]), Caption(4, paths[1])}));
        QCOMPARE(Recent(f, 1)->toolTip(), paths[4]);

        // Choosing one is Open of that file: the same question, then the document.
        f.dialogs.expectMessage(Discard, DefaultMessageTitle, MessageAnswer::Yes);
        Recent(f, 3)->trigger();
        QCOMPARE(f.state->session.DocumentPath, paths[2]);
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom c.hl"));
        QCOMPARE(Shown(f), (QStringList{Caption(1, paths[2]), Caption(2, paths[4]),
                                        Caption(3, paths[3]), Caption(4, paths[1])}));
        // No to the question leaves everything as it was.
        f.dialogs.expectMessage(Discard, DefaultMessageTitle, MessageAnswer::No);
        Recent(f, 2)->trigger();
        QCOMPARE(f.state->session.DocumentPath, paths[2]);
        QVERIFY(f.form->close());
        VERIFY_DIALOGS(f);
    }
    // Kept for the next start, apart from the binary settings file.
    QCOMPARE(PerUser().value(QStringLiteral("RecentDocuments")).toStringList(),
             (QStringList{paths[2], paths[4], paths[3], paths[1]}));
    UiFixture again;
    again.start();
    QCOMPARE(Shown(again).size(), 4);
    QCOMPARE(Shown(again).first(), Caption(1, paths[2]));
    VERIFY_DIALOGS(again);
}

void RecentTest::savedDocuments() {
    UiFixture f;
    f.start();
    f.newDocument();
    f.append(SystemRGB, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
             QStringLiteral("赤"));
    const QString path = f.folder.filePath(QStringLiteral("saved.hl"));
    f.dialogs.expectSaveFile(path);
    f.main.Menu_File_As->trigger();
    QCOMPARE(Shown(f), QStringList{Caption(1, path)});
    // A save that is cancelled remembers nothing new.
    f.dialogs.expectSaveFile(QString());
    f.main.Menu_File_As->trigger();
    QCOMPARE(Shown(f), QStringList{Caption(1, path)});
    QVERIFY(f.form->close());
    VERIFY_DIALOGS(f);
}

void RecentTest::missingFile() {
    UiFixture f;
    f.start();
    const QString a = f.writeSamples(QStringLiteral("a.hl"), 2);
    const QString b = f.writeSamples(QStringLiteral("b.hl"), 3);
    open(f, a);
    open(f, b);
    QVERIFY(QFile::remove(a));
    // Said before any question, and the list loses it; the document stays.
    f.dialogs.expectMessage(a + QStringLiteral("\r\n") + MessageRecentMissing, WindowTitleText);
    Recent(f, 2)->trigger();
    QCOMPARE(Shown(f), QStringList{Caption(1, b)});
    QCOMPARE(f.state->session.DocumentPath, b);
    QCOMPARE(f.state->records.RecordCount(), 3);
    QCOMPARE(PerUser().value(QStringLiteral("RecentDocuments")).toStringList(), QStringList{b});
    QVERIFY(f.form->close());
    VERIFY_DIALOGS(f);
}

QTEST_MAIN(RecentTest)
#include "tst_recent.moc"
