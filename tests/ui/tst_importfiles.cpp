// The window's imports given a name that is no regular file (a FIFO, a device, a folder):
// refused at once with the import's message for a file that cannot be read and the reason,
// before any reader waits on it; the open document stays as it was. What an imported
// document is named, and saved as.
#include "Cgats.h"
#include "DocumentCommands.h"
#include "Fixtures.h"
#include "NonRegularFiles.h"
#include "SheetCommands.h"
#include "SheetFiles.h"
#include "SwatchPalettes.h"
#include "UiFixture.h"

using namespace hueloom;

class ImportFilesTest : public QObject {
    Q_OBJECT
private slots:
    void importsRefuseSpecialFiles_data();
    void importsRefuseSpecialFiles();
    void importedDocumentSavesAsDataFile_data();
    void importedDocumentSavesAsDataFile();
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

void ImportFilesTest::importedDocumentSavesAsDataFile_data() {
    QTest::addColumn<QString>("command"); // the menu item's objectName
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("name"); // the copy imported
    QTest::addColumn<int>("entries");
    QTest::newRow("spreadsheet") << "Menu_File_Get"
                                 << "sheet.xlsx"
                                 << "lab.2026.xlsx" << 3;
    QTest::newRow("measurements") << "Menu_File_MeasureIn"
                                  << "measurements.cgats"
                                  << "cards.2026.cgats" << 4;
    QTest::newRow("palette") << "Menu_File_PaletteIn"
                             << "palette.gpl"
                             << "p.gpl" << 3;
}

void ImportFilesTest::importedDocumentSavesAsDataFile() {
    QFETCH(QString, command);
    QFETCH(QString, fixture);
    QFETCH(QString, name);
    QFETCH(int, entries);
    UiFixture f;
    f.start();
    const QString path = f.folder.filePath(name);
    QVERIFY(QFile::copy(test::FixturePath(fixture), path));
    f.dialogs.expectOpenFile(path);
    f.dialogs.expectMessage(path + QStringLiteral("が選択されました。よろしいですか？"),
                            WindowTitleText, MessageAnswer::Ok);
    if (command == "Menu_File_Get") {
        f.dialogs.expectRange(QStringLiteral("1"));
        f.dialogs.expectRange({});
    }
    FindControl<QAction>(f.form, qPrintable(command))->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), entries);
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom") + path);

    // Named after the file up to its first ".", as a data file beside it: saving under the
    // name proposed (here by Yes at closing) writes a file that 開く takes, and the title
    // names it.
    const QString document = name.left(name.indexOf(u'.')) + QStringLiteral(".hl");
    const QString saved = f.folder.filePath(document);
    QCOMPARE(f.state->session.DocumentPath, saved);
    f.dialogs.expectMessage(QStringLiteral("ファイル内容") + saved +
                                QStringLiteral("は変更されています。\n\r変更を保存しますか?"),
                            WindowTitleText, MessageAnswer::Yes);
    f.dialogs.expectSaveFile(saved);
    QVERIFY(f.form->close());
    VERIFY_DIALOGS(f);
    QCOMPARE(f.dialogs.fileRequests().last().fileName, saved);
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom　") + saved);
    QCOMPARE(OpenDataFile(saved).records.size(), std::size_t(entries));
    f.dialogs.expectMessage(QuestionDiscardForOpen, DefaultMessageTitle, MessageAnswer::Yes);
    f.app->documentCommands().OpenPath(saved);
    VERIFY_DIALOGS(f);
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom ") + document);
    QCOMPARE(f.state->records.RecordCount(), entries);
}

QTEST_MAIN(ImportFilesTest)
#include "tst_importfiles.moc"
