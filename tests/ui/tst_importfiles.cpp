// The window's imports given a name that is no regular file (a FIFO, a device, a folder):
// refused at once with the import's message for a file that cannot be read and the reason,
// before any reader waits on it; the open document stays as it was.
#include "Cgats.h"
#include "DocumentCommands.h"
#include "SheetCommands.h"
#include "SheetFiles.h"
#include "SpecialFiles.h"
#include "SwatchPalettes.h"
#include "UiFixture.h"

using namespace hueloom;

class ImportFilesTest : public QObject {
    Q_OBJECT
private slots:
    void importsRefuseSpecialFiles_data();
    void importsRefuseSpecialFiles();
};

void ImportFilesTest::importsRefuseSpecialFiles_data() {
    QTest::addColumn<QString>("command");  // the menu item's objectName
    QTest::addColumn<QString>("name");     // of the special file
    QTest::addColumn<QString>("question"); // before the list is replaced
    QTest::addColumn<QString>("message");  // before the reason
    QTest::addColumn<QString>("kind");

    const QList<std::tuple<const char*, QString, QString, QString>> commands = {
        {"Menu_File_Get", "in.xlsx", QuestionDiscardForImport, MessageUnreadableWorkbook},
        {"Menu_File_MeasureIn", "in.cgats", QuestionDiscardForOpen, MessageCgatsUnreadable},
        {"Menu_File_PaletteIn", "in.gpl", QuestionDiscardForOpen, MessageUnreadablePalette},
    };
    for (const auto& [command, name, question, message] : commands) {
        for (const QString& kind : test::SpecialKinds)
            QTest::addRow("%s, %s", command, qPrintable(kind))
                << QString::fromLatin1(command) << name << question << message << kind;
    }
}

void ImportFilesTest::importsRefuseSpecialFiles() {
    QFETCH(QString, command);
    QFETCH(QString, name);
    QFETCH(QString, question);
    QFETCH(QString, message);
    QFETCH(QString, kind);
    UiFixture f;
    f.start();
    const QString document = f.writeSamples(QStringLiteral("colours.hl"), 3);
    f.dialogs.expectOpenFile(document);
    f.main.Menu_File_Open->trigger();
    const QString path = f.folder.filePath(name);
    QVERIFY(test::MakeSpecialFile(path, kind));

    f.dialogs.expectMessage(question, DefaultMessageTitle, MessageAnswer::Yes);
    f.dialogs.expectOpenFile(path);
    f.dialogs.expectMessage(path + QStringLiteral("が選択されました。よろしいですか？"),
                            WindowTitleText, MessageAnswer::Ok);
    f.dialogs.expectMessage(message + QStringLiteral("\r\n") + test::SpecialFileReason(kind),
                            WindowTitleText);
    FindControl<QAction>(f.form, command.toLatin1().constData())->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 3);
    QCOMPARE(f.state->session.DocumentPath, document);
    QVERIFY(f.dialogs.rangesShown().isEmpty());
}

QTEST_MAIN(ImportFilesTest)
#include "tst_importfiles.moc"
