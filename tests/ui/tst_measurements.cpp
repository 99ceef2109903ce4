// Measurement files and swatch palettes from the file menu, on the real windows with real
// files: the spreadsheet import's questions and checks, the exports, and their round trips.
#include "Cgats.h"
#include "DataFile.h"
#include "DocumentCommands.h"
#include "Fixtures.h"
#include "ImportRows.h"
#include "SheetCommands.h"
#include "SwatchPalettes.h"
#include "UiFixture.h"

#include <QFile>
#include <QProgressBar>

using namespace hueloom;
using hueloom::test::U;

namespace {

// Title and Untitled are the two captions the expected message boxes carry below.
const QString Title = WindowTitleText;
const QString Untitled = DefaultMessageTitle;
// Messages and copied text join their parts with CR LF.
const QString CrLf = QStringLiteral("\r\n");

// The question shown after a file is picked: the path followed by a request to confirm that
// choice.
QString ConfirmText(const QString& path) {
    return path + U(u"が選択されました。よろしいですか？");
}

// Returns the path so a call can be used where the path is needed; a failed open or short write
// stops the run with qFatal, so no test goes on with a partial input file.
QString WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A CGATS table of L*a*b* samples; the values of sample n are given.
QByteArray LabTable(const QList<QByteArray>& values) {
    // Example: values {"50 0 0"} give the data line "1 s1 50 0 0"; each line numbers its sample
    // from 1 and names it s plus that number.
    QByteArray text = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME LAB_L LAB_A LAB_B\n"
                      "END_DATA_FORMAT\nBEGIN_DATA\n";
    for (int n = 0; n < values.size(); ++n)
        text +=
            QByteArray::number(n + 1) + " s" + QByteArray::number(n + 1) + ' ' + values[n] + '\n';
    return text + "END_DATA\n";
}

QStringList Values(const ColorRecord& r) {
    // Values are trimmed so stored text that may be padded compares equal to plain numbers.
    return {r.Value1.str().trimmed(), r.Value2.str().trimmed(), r.Value3.str().trimmed()};
}

// Entries are numbered from 1 to RecordCount, so the loop starts at 1.
QStringList Items(const AppState& state) {
    QStringList items;
    for (int n = 1; n <= state.records.RecordCount(); ++n)
        items.append(state.records[n].ItemText.str().trimmed());
    return items;
}

} // namespace

// Tests the measurement and palette items of the File menu on the real windows with real files;
// each test uses its own fixture and queues the expected dialogs before triggering a menu item.
class MeasurementsTest : public QObject {
    Q_OBJECT

    // A document of test::SampleRecord(1 … count) opened from the program folder.
    QString openSamples(UiFixture& f, int count) {
        const QString path = f.writeSamples(QStringLiteral("colours.hl"), count);
        f.dialogs.expectOpenFile(path);
        f.main.Menu_File_Open->trigger();
        return path;
    }

private slots:
    void menuItems();
    void importMeasurements();
    void importMeasurementsRefused_data();
    void importMeasurementsRefused();
    void importAsksBeforeReplacing();
    void measurementsRoundTrip();
    void exportFailureKeepsFile();
    void paletteKindByFilter_data();
    void paletteKindByFilter();
    void paletteRoundTrip();
    void importPaletteRefused();
    void controlCharactersShownAsQuestionMarks();
};

void MeasurementsTest::menuItems() {
    // After the folder options, before the recent documents; the exports only with a
    // document, like the spreadsheet export.
    UiFixture f;
    f.start();
    const QList<QAction*> actions = f.main.Menu_File->actions();
    // actions() includes hidden items, so these offsets also prove nothing sits between them:
    // folder options, one separator, then MeasureIn two on and PaletteOut five on.
    const qsizetype folders = actions.indexOf(f.main.Menu_File_Option);
    QCOMPARE(actions.indexOf(f.main.Menu_File_MeasureIn), folders + 2);
    QCOMPARE(actions.indexOf(f.main.Menu_File_PaletteOut), folders + 5);
    QCOMPARE(f.main.Menu_File_MeasureIn->text(), U(u"測定データの取り込み(&M)…"));
    QCOMPARE(f.main.Menu_File_MeasureOut->text(), U(u"測定データの書き出し(&E)…"));
    QCOMPARE(f.main.Menu_File_PaletteIn->text(), U(u"パレットの取り込み(&I)…"));
    QCOMPARE(f.main.Menu_File_PaletteOut->text(), U(u"パレットの書き出し(&L)…"));
    // Imports need no document; both exports stay off until one is open.
    QVERIFY(f.main.Menu_File_MeasureIn->isEnabled());
    QVERIFY(f.main.Menu_File_PaletteIn->isEnabled());
    QVERIFY(!f.main.Menu_File_MeasureOut->isEnabled());
    QVERIFY(!f.main.Menu_File_PaletteOut->isEnabled());
    // Opening a document enables both exports.
    openSamples(f, 2);
    QVERIFY(f.main.Menu_File_MeasureOut->isEnabled());
    QVERIFY(f.main.Menu_File_PaletteOut->isEnabled());
}

void MeasurementsTest::importMeasurements() {
    // A measuring tool's file (comments, keywords, quoted names, CR LF) becomes the
    // document, named after the file; the progress window says what is read.
    UiFixture f;
    f.start();
    // The document path drops everything from the first dot of this name, giving cards.hl.
    const QString path = f.folder.filePath(QStringLiteral("cards.2026.cgats"));
    QFile::copy(test::FixturePath("measurements.cgats"), path);
    f.dialogs.expectOpenFile(path);
    f.dialogs.expectMessage(ConfirmText(path), Title, MessageAnswer::Ok);
    f.main.Menu_File_MeasureIn->trigger();
    VERIFY_DIALOGS(f);
    // The open dialog was offered the CGATS filter.
    QCOMPARE(f.dialogs.fileRequests().first().filter, CgatsFileFilter);

    // Four samples become four entries in file order, names kept with their inner quotes and
    // spacing.
    QCOMPARE(Items(*f.state), (QStringList{U(u"Brick red"), U(u"Moss \"green\" #2"),
                                           U(u"夕焼け  No.3"), U(u"Ochre")}));
    const ColorRecord& third = f.state->records[3];
    // The third entry is XYZ, with values compared trimmed; 12 appears without decimals.
    QCOMPARE(third.System, SystemXYZ);
    QCOMPARE(Values(third), (QStringList{"45.2", "35.01", "12"}));
    QCOMPARE(f.state->session.DocumentPath, f.folder.filePath(QStringLiteral("cards.hl")));
    // The title shows the source file's path, not the derived .hl path.
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom") + path);
    QCOMPARE(f.main.Label_Max->text(), SpacedNumberText(4));
    QVERIFY(f.main.Menu_File_MeasureOut->isEnabled());

    // A sample that fails stops the import with the spreadsheet import's report.
    const QString bad = WriteFile(f.folder.filePath(QStringLiteral("bad.txt")),
                                  LabTable(QList<QByteArray>(40, "50 10 10") << "50 x 0"
                                                                             << "50 0 0"));
    // The imported list is no file yet: it is offered for saving first.
    f.dialogs.expectMessage(QuestionDiscardForOpen, Untitled, MessageAnswer::Yes);
    // Answering No to saving drops the imported list without writing it, and the import goes on to
    // the file dialog.
    f.dialogs.expectMessage(U(u"ファイル内容") + f.state->session.DocumentPath +
                                U(u"は変更されています。\n\r変更を保存しますか?"),
                            Title, MessageAnswer::No);
    f.dialogs.expectOpenFile(bad);
    f.dialogs.expectMessage(ConfirmText(bad), Title, MessageAnswer::Ok);
    Form1& progress = f.app->progressWindow();
    QString label;
    int value = 0;
    // The callback runs while the error box is up, capturing the progress window's label and bar
    // before the window closes.
    f.dialogs.expectMessage(MessageEntryInvalid, Untitled, MessageAnswer::Ok, [&] {
        label = FindControl<QLabel>(&progress, "Label1")->text();
        value = FindControl<QProgressBar>(&progress, "progress")->value();
    });
    // The final report names sample 41, the first that failed.
    f.dialogs.expectMessage(ImportFailureMessage(41, CrLf), Title);
    f.main.Menu_File_MeasureIn->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(label, U(u"データを取り込んでいます。\r\nしばらくお待ちください。"));
    QCOMPARE(value, 40);
    // After the failure the progress window is hidden and the document is empty: the old list was
    // dropped before reading began.
    QVERIFY(!progress.isVisible());
    QCOMPARE(f.state->records.RecordCount(), 0);
}

void MeasurementsTest::importMeasurementsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // Chopping END_DATA leaves a table that is never closed.
    QByteArray open = LabTable({"50 0 0"});
    open.chop(QByteArray("END_DATA\n").size());
    QTest::newRow("not well-formed")
        << open << MessageCgatsUnreadable + CrLf + U(u"END_DATA がありません。");
    // The table has only spectral columns, none that an entry can hold.
    QTest::newRow("spectral only")
        << QByteArray("CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SPECTRAL_380 SPECTRAL_390\n"
                      "END_DATA_FORMAT\nBEGIN_DATA\n1 0.1 0.2\nEND_DATA\n")
        << MessageCgatsSpectralOnly;
    // One sample more than RecordCapacity.
    QTest::newRow("more samples than a document holds")
        << LabTable(QList<QByteArray>(RecordCapacity + 1, "50 0 0")) << MessageTooManyRecords;
}

void MeasurementsTest::importMeasurementsRefused() {
    // Said at once; the open document stays as it was.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    UiFixture f;
    f.start();
    const QString document = openSamples(f, 3);
    const QString path = WriteFile(f.folder.filePath(QStringLiteral("in.cgats")), bytes);
    // Discarding is agreed to, yet the 3 entries and their path survive, because each refusal
    // comes before anything is replaced.
    f.dialogs.expectMessage(QuestionDiscardForOpen, Untitled, MessageAnswer::Yes);
    f.dialogs.expectOpenFile(path);
    f.dialogs.expectMessage(ConfirmText(path), Title, MessageAnswer::Ok);
    f.dialogs.expectMessage(message, Title);
    f.main.Menu_File_MeasureIn->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 3);
    QCOMPARE(f.state->session.DocumentPath, document);
}

void MeasurementsTest::importAsksBeforeReplacing() {
    // Locked: refused; No keeps the list; a changed list is offered for saving first.
    UiFixture f;
    f.start();
    const QString document = openSamples(f, 3);
    f.main.Menu_Edit_Lock->trigger();
    // A locked document refuses an import before any other dialog.
    f.dialogs.expectMessage(MessageImportLocked, Title);
    f.main.Menu_File_PaletteIn->trigger();
    VERIFY_DIALOGS(f);
    f.main.Menu_Edit_Release->trigger();

    // No to discarding stops the import with the list kept.
    f.dialogs.expectMessage(QuestionDiscardForOpen, Untitled, MessageAnswer::No);
    f.main.Menu_File_MeasureIn->trigger();
    VERIFY_DIALOGS(f);
    // Once a value in the records changes, the import also asks to save first; Cancel there ends
    // it with all 3 entries kept.
    f.state->records[2].Value1 = QStringLiteral("99");
    f.dialogs.expectMessage(QuestionDiscardForOpen, Untitled, MessageAnswer::Yes);
    f.dialogs.expectMessage(U(u"ファイル内容") + document +
                                U(u"は変更されています。\n\r変更を保存しますか?"),
                            Title, MessageAnswer::Cancel);
    f.main.Menu_File_PaletteIn->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 3);
}

void MeasurementsTest::measurementsRoundTrip() {
    // Document → CGATS → document gives the same entries, in every system.
    UiFixture f;
    f.start();
    openSamples(f, 6);
    const std::vector<ColorRecord> before = f.state->records.Entries();
    const QString out = f.folder.filePath(QStringLiteral("out.cgats"));
    f.dialogs.expectSaveFile(out);
    f.dialogs.expectMessage(MessageExportDone, Title);
    f.main.Menu_File_MeasureOut->trigger();
    VERIFY_DIALOGS(f);
    // The save dialog proposes colours.cgats beside the document and asks before overwriting.
    const FileRequest asked = f.dialogs.fileRequests().last();
    QCOMPARE(asked.fileName, f.folder.filePath(QStringLiteral("colours.cgats")));
    QVERIFY(asked.overwritePrompt);
    // The written file is read back with the CGATS reader itself to check its keywords.
    const CgatsRead read = ReadCgatsFile(out);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.table.Keyword(QStringLiteral("ORIGINATOR")), "Hueloom");
    QCOMPARE(read.table.Keyword(QStringLiteral("DESCRIPTOR")), "colours");

    f.dialogs.expectMessage(QuestionDiscardForOpen, Untitled, MessageAnswer::Yes);
    f.dialogs.expectOpenFile(out);
    f.dialogs.expectMessage(ConfirmText(out), Title, MessageAnswer::Ok);
    f.main.Menu_File_MeasureIn->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), int(before.size()));
    // Entries are numbered from 1 while the vector starts at 0, hence n - 1.
    for (int n = 1; n <= f.state->records.RecordCount(); ++n) {
        const ColorRecord& got = f.state->records[n];
        const ColorRecord& was = before[std::size_t(n - 1)];
        QCOMPARE(got.System, was.System);
        QCOMPARE(got.ItemText.str().trimmed(), was.ItemText.str().trimmed());
        QCOMPARE(Values(got), Values(was));
        QCOMPARE(got.HexText.str(), was.HexText.str());
    }
}

void MeasurementsTest::exportFailureKeepsFile() {
    // A write that fails says why and leaves nothing half-written.
    UiFixture f;
    f.start();
    openSamples(f, 2);
    // No step creates the none folder, so the write cannot open its file.
    const QString out = f.folder.filePath(QStringLiteral("none/out.gpl"));
    f.dialogs.expectSaveFile(out);
    f.main.Menu_File_PaletteOut->trigger();
    // Exactly one message: the save failure plus a reason after CR LF, shown by the text being
    // longer than the bare message and its two break characters.
    QCOMPARE(f.dialogs.messages().size(), 1);
    QVERIFY(f.dialogs.messages().first().text.startsWith(MessageSaveFailed + CrLf));
    QVERIFY(f.dialogs.messages().first().text.size() > MessageSaveFailed.size() + 2);
    QVERIFY(!QFile::exists(out));
}

// filter is the index picked in the save dialog; a typed name without a known ending gets the
// filter's ending, so p.v2 with filter 3 becomes p.v2.css, while a typed .GPL is kept and decides
// the format even with filter 1.
void MeasurementsTest::paletteKindByFilter_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("start");
    // start holds the first bytes each format writes.
    QTest::newRow("ase by filter") << 1 << "p"
                                   << "p.ase" << QByteArray("ASEF");
    QTest::newRow("gpl by filter") << 2 << "p"
                                   << "p.gpl" << QByteArray("GIMP Palette\n");
    QTest::newRow("css by filter") << 3 << "p.v2"
                                   << "p.v2.css" << QByteArray("/*");
    QTest::newRow("typed ending wins") << 1 << "p.GPL"
                                       << "p.GPL" << QByteArray("GIMP Palette\n");
}

void MeasurementsTest::paletteKindByFilter() {
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    UiFixture f;
    f.start();
    openSamples(f, 3);
    f.dialogs.expectFilter(filter);
    f.dialogs.expectSaveFile(f.folder.filePath(typed));
    f.dialogs.expectMessage(MessageExportDone, Title);
    f.main.Menu_File_PaletteOut->trigger();
    VERIFY_DIALOGS(f);
    const FileRequest asked = f.dialogs.fileRequests().last();
    // The proposed name ends in .ase whichever filter is picked afterwards.
    QCOMPARE(asked.filter, PaletteFileFilter);
    QCOMPARE(asked.fileName, f.folder.filePath(QStringLiteral("colours.ase")));
    QFile file(f.folder.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().startsWith(start), qPrintable(written));
}

void MeasurementsTest::paletteRoundTrip() {
    // .ase and .gpl written from the window and read back: names made unique, colours and
    // count kept.
    for (const char* kind : {"ase", "gpl"}) {
        UiFixture f;
        f.start();
        // Entries 1 and 2 share one name and entry 3 has none; blue is 200 + n, so the hex runs
        // 87CEC9, 87CECA, 87CECB.
        const QString path =
            f.writeSamples(QStringLiteral("colours.hl"), 3, [](int n, ColorRecord& r) {
                r = test::StoredEntry(n == 3 ? QString() : U(u"空色"), 5, QStringLiteral("135"),
                                      QStringLiteral("206"), QString::number(200 + n),
                                      QStringLiteral("87CE%1").arg(200 + n, 2, 16).toUpper(), 135,
                                      206, 200 + n);
            });
        f.dialogs.expectOpenFile(path);
        f.main.Menu_File_Open->trigger();
        const QString out = f.folder.filePath(QStringLiteral("p.") + QLatin1String(kind));
        f.dialogs.expectSaveFile(out);
        f.dialogs.expectMessage(MessageExportDone, Title);
        f.main.Menu_File_PaletteOut->trigger();
        VERIFY_DIALOGS(f);

        f.dialogs.expectMessage(QuestionDiscardForOpen, Untitled, MessageAnswer::Yes);
        f.dialogs.expectOpenFile(out);
        f.dialogs.expectMessage(ConfirmText(out), Title, MessageAnswer::Ok);
        f.main.Menu_File_PaletteIn->trigger();
        VERIFY_DIALOGS(f);
        QCOMPARE(f.dialogs.fileRequests().last().filter, PaletteImportFilter);
        // A repeated name gets " (2)", and a nameless entry is named after its number.
        QCOMPARE(Items(*f.state), (QStringList{U(u"空色"), U(u"空色 (2)"), U(u"No. 3")}));
        for (int n = 1; n <= 3; ++n) {
            const ColorRecord& got = f.state->records[n];
            QCOMPARE(got.System, SystemRGB);
            QCOMPARE(got.HexText.str(), QStringLiteral("87CE%1").arg(200 + n, 2, 16).toUpper());
        }
        // The imported palette becomes p.hl beside the palette file.
        QCOMPARE(f.state->session.DocumentPath, f.folder.filePath(QStringLiteral("p.hl")));
    }
}

void MeasurementsTest::importPaletteRefused() {
    // A damaged palette and one with too many colours are refused at once; a colour that
    // fails is named.
    UiFixture f;
    f.start();
    // Six bytes starting with ASEF: the file ends inside its header.
    const QString damaged =
        WriteFile(f.folder.filePath(QStringLiteral("d.ase")), QByteArray("ASEF\0\1", 6));
    f.dialogs.expectOpenFile(damaged);
    f.dialogs.expectMessage(ConfirmText(damaged), Title, MessageAnswer::Ok);
    f.dialogs.expectMessage(
        MessageUnreadablePalette + CrLf + U(u"ファイルがヘッダーの途中で終わっています。"), Title);
    f.main.Menu_File_PaletteIn->trigger();
    VERIFY_DIALOGS(f);

    // RecordCapacity + 1 colour lines after the header.
    const QString many =
        WriteFile(f.folder.filePath(QStringLiteral("m.gpl")),
                  "GIMP Palette\n" + QByteArray("1 2 3\n").repeated(RecordCapacity + 1));
    f.dialogs.expectOpenFile(many);
    f.dialogs.expectMessage(ConfirmText(many), Title, MessageAnswer::Ok);
    f.dialogs.expectMessage(MessageTooManyRecords, Title);
    f.main.Menu_File_PaletteIn->trigger();
    VERIFY_DIALOGS(f);

    // The second line, with 300 in it, fails, so the report names entry 2 and swatch b.
    const QString bad =
        WriteFile(f.folder.filePath(QStringLiteral("b.gpl")), "GIMP Palette\n1 2 3 a\n300 0 0 b\n");
    f.dialogs.expectOpenFile(bad);
    f.dialogs.expectMessage(ConfirmText(bad), Title, MessageAnswer::Ok);
    f.dialogs.expectMessage(MessageEntryInvalid, Untitled);
    f.dialogs.expectMessage(ImportFailureMessage(2, CrLf) + CrLf + U(u"スウォッチ: b"), Title);
    f.main.Menu_File_PaletteIn->trigger();
    VERIFY_DIALOGS(f);
    // Each refused palette leaves the document empty.
    QCOMPARE(f.state->records.RecordCount(), 0);
}

void MeasurementsTest::controlCharactersShownAsQuestionMarks() {
    // A message box shows what a file or its name put into it with every control character
    // as "?", and keeps its own line breaks.
    UiFixture f;
    f.start();
    // The file name itself holds an escape character; the confirmation shows it as "?".
    const QString ase = f.folder.filePath(QStringLiteral("esc\x1b[2J.ase"));
    QVERIFY(QFile::copy(test::FixturePath("escape-in-name.ase"), ase));
    f.dialogs.expectOpenFile(ase);
    f.dialogs.expectMessage(ConfirmText(f.folder.filePath(QStringLiteral("esc?[2J.ase"))), Title,
                            MessageAnswer::Ok);
    // Control characters from the swatch name and from the colour model read in the file appear as
    // "?", while the message's own CR LF stays.
    f.dialogs.expectMessage(MessageUnreadablePalette + CrLf +
                                U(u"スウォッチ 1「?]0;TITLE-HIJACKED??[31mRED?[0m」（ブロック 1）: "
                                  u"色のモデル「?[2J」は読めません。"),
                            Title);
    f.main.Menu_File_PaletteIn->trigger();
    VERIFY_DIALOGS(f);

    const QString gpl = f.folder.filePath(QStringLiteral("esc.gpl"));
    QVERIFY(QFile::copy(test::FixturePath("escape-in-name.gpl"), gpl));
    f.dialogs.expectOpenFile(gpl);
    f.dialogs.expectMessage(ConfirmText(gpl), Title, MessageAnswer::Ok);
    f.dialogs.expectMessage(MessageEntryInvalid, Untitled);
    // In a .gpl the failing colour is reported by entry number and swatch name, the name's control
    // characters again shown as "?".
    f.dialogs.expectMessage(ImportFailureMessage(1, CrLf) + CrLf + U(u"スウォッチ: ?]0;T??[2Jname"),
                            Title);
    f.main.Menu_File_PaletteIn->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 0);
}

// QTEST_MAIN supplies main(), which creates the application object and runs each slot of
// MeasurementsTest.
QTEST_MAIN(MeasurementsTest)
#include "tst_measurements.moc"
