// The spreadsheet import and export played on the real windows, with workbooks written to
// and read from real files.
#include "Fixtures.h"
#include "Form_inp.h"
#include "ImportRows.h"
#include "SheetCommands.h"
#include "SheetFiles.h"
#include "UiFixture.h"
#include "WorkbookBytes.h"
#include "XlsxSheetWriter.h"
#include "ZipMembers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QProgressBar>
#include <QRegularExpression>
#include <QVariant>

using namespace hueloom;
using hueloom::test::U;

namespace {

// The title expected on the messages the import and export commands raise themselves; questions
// such as the discard question and the display's own refusal of an entry carry Untitled instead.
const QString Title = WindowTitleText;
const QString Untitled = DefaultMessageTitle;
// Joins the lines of the failure and unreadable-workbook messages, so the expected texts built
// here must use carriage return plus line feed, not a bare newline.
const QString CrLf = QStringLiteral("\r\n");

// A workbook whose first sheet holds the rows from row 1, column 1 on; a double is written
// as a number, anything else as text.
QString WriteWorkbook(const QString& path, const QList<QVariantList>& rows) {
    XlsxSheetWriter sheet(path);
    // List indices are 0-based and the writer's are 1-based, so rows[0], the header, lands in row
    // 1 and rows[r][c] in row r + 1, column c + 1; an empty QVariantList writes nothing for its
    // row, which is how a test leaves a gap.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const QVariant& v = rows[r][c];
            // Only a QVariant holding a double becomes a number cell, so numeric test values are
            // written as 1.0 or double(n); an int would go through toString and be written as
            // text, and a value whose text is empty writes no cell.
            if (v.typeId() == QMetaType::Double)
                sheet.WriteNumber(r + 1, c + 1, v.toDouble());
            else if (!v.toString().isEmpty())
                sheet.WriteText(r + 1, c + 1, v.toString());
        }
    // qFatal ends the whole run rather than failing one test, since every later check reads this
    // file.
    if (!sheet.Close())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Five cells in the order of Header: item, type, then the three values.
QVariantList Row(const QString& item, const QVariant& type, const QVariant& v1, const QVariant& v2,
                 const QVariant& v3) {
    return {item, type, v1, v2, v3};
}

// The first row of every workbook these tests write; the import's proposed row range starts below
// it, at row 2.
const QVariantList Header = {U(u"項目"), U(u"タイプ"), U(u"値1"), U(u"値2"), U(u"値3")};

// Rows 2 … count + 1 of RGB colours (n % 256, 20, 30) named 色n.
QList<QVariantList> RgbRows(int count) {
    // For count 3: the header in row 1, then 色1 (1, 20, 30), 色2 and 色3 in rows 2 to 4; n % 256
    // keeps red within a byte for the 300-row test, and n = 10 gives 0A141E, as importSucceeds
    // checks.
    QList<QVariantList> rows{Header};
    for (int n = 1; n <= count; ++n)
        rows.append(
            Row(U(u"色") + QString::number(n), QStringLiteral("RGB"), double(n % 256), 20.0, 30.0));
    return rows;
}

QString ConfirmText(const QString& path) {
    // The confirmation shown after a workbook is picked; it ends with the chosen path.
    return path + U(u"が選択されました。よろしいですか？");
}

// The menu command up to the workbook's confirmation, on an empty list.
void ChooseWorkbook(UiFixture& f, const QString& path) {
    // Two scripted answers, used in the order the command asks: the open dialog returns path and
    // the confirmation gets Ok; on a filled list the caller queues the discard question before
    // this.
    f.dialogs.expectOpenFile(path);
    f.dialogs.expectMessage(ConfirmText(path), Title, MessageAnswer::Ok);
}

// The cells of the written workbook's sheet, and its pictures' anchors as "column,row"
// counted from 0.
struct Written {
    // exportAllItems checks sheet.sheet before any cell is read through it.
    OpenedSheet sheet;
    // One entry per picture whose start matches the pattern in ReadBack, in the drawing's own
    // order.
    QStringList anchors;
    // Tests pass 1-based rows and columns: cell(2, 1) is the number of the first exported entry,
    // row 1 holds the headers.
    QString cell(int row, int column) const { return sheet.sheet->CellText(row, column); }
    // Reads count cells of row r from column from on; row(1, 1, 12) reads the first twelve, and an
    // empty twelfth shows no header was written past the eleventh.
    QStringList row(int r, int from, int count) const {
        QStringList texts;
        for (int c = from; c < from + count; ++c)
            texts.append(cell(r, c));
        return texts;
    }
};

Written ReadBack(const QString& path) {
    // Cells come from OpenSheetFile, while the picture anchors are pulled separately out of the
    // zip's drawing part.
    Written w{OpenSheetFile(path), {}};
    // Static, so it is compiled once for all calls; only anchors with a zero column offset match,
    // and the captured numbers are the drawing's 0-based ones, so "1,1" is the second column,
    // first data row (row 2).
    static const QRegularExpression anchor(
        QStringLiteral("<xdr:from><xdr:col>(\\d+)</xdr:col><xdr:colOff>0</xdr:colOff>"
                       "<xdr:row>(\\d+)</xdr:row>"));
    // For exports written without pictures the tests expect no match here, leaving anchors empty.
    const QString drawing = test::ZipMember(path, "xl/drawings/drawing1.xml");
    for (auto it = anchor.globalMatch(drawing); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        w.anchors.append(m.captured(1) + u',' + m.captured(2));
    }
    return w;
}

// The eleven header cells of an export with every item chosen, from the start column on; without
// colour and item exportChosenItems expects the nine that remain.
const QStringList AllHeaders = {U(u"データNo."), U(u"カラー"), U(u"項目"), U(u"タイプ"),
                                U(u"値1"),       U(u"値2"),    U(u"値3"),  U(u"RGB(16)"),
                                U(u"R(10)"),     U(u"G(10)"),  U(u"B(10)")};

} // namespace

// Each test builds its own UiFixture, queues the answers to the dialogs in the order the command
// will show them, triggers the menu action, then checks the dialogs with VERIFY_DIALOGS and the
// state, windows and files left behind.
class SheetsTest : public QObject {
    Q_OBJECT

    // A document of test::SampleRecord(1 … count) opened from the program folder, entry 3
    // (when there is one) being sky blue.
    QString openSamples(UiFixture& f, int count) {
        // Writes count sample records to colours.hl in the fixture folder; the callback replaces
        // record 3 with sky blue (135, 206, 235, hex 87CEEB) so the export tests have one known
        // colour, and the returned path is what tests later compare with DocumentPath.
        const QString path =
            f.writeSamples(QStringLiteral("colours.hl"), count, [](int n, ColorRecord& r) {
                if (n == 3)
                    r = test::StoredEntry(U(u"空色"), 5, QStringLiteral("135"),
                                          QStringLiteral("206"), QStringLiteral("235"),
                                          QStringLiteral("87CEEB"), 135, 206, 235);
            });
        // The open-file answer must be queued before Open is triggered, since the scripted dialogs
        // answer in queue order.
        f.dialogs.expectOpenFile(path);
        f.main.Menu_File_Open->trigger();
        return path;
    }

    // The export up to its save dialog, answered with out.
    void exportTo(UiFixture& f, const QString& out, const QString& column, const QString& first,
                  const QString& last) {
        // Three answers: Ok to the export question, the column, first and last typed in the range
        // dialog, and out from the save dialog; the caller then queues the done or failure
        // message.
        f.dialogs.expectMessage(QuestionExport, Title, MessageAnswer::Ok);
        f.dialogs.expectRange(column, first, last);
        f.dialogs.expectSaveFile(out);
    }

private slots:
    // Set once, before any test makes its fixture.
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }

    // The range dialog's own answer: whole column and last, the first as typed.
    void rangeDialogAnswer_data();
    void rangeDialogAnswer();
    void rangeDialogCancel();

    // These two drive the dialogs and filter texts directly, without a command around them.
    void outputItemsDialog();
    void fileDialogFilters();

    // Import tests: each goes through Menu_File_Get on a workbook written to the fixture folder,
    // or read from the fixtures.
    void importSucceeds();
    void importOfLibreOfficeLikeWorkbook();
    void importTypesAndValues();
    void importStopsAtGap();
    void importRefusedAnswers();
    void progressWhileImporting();
    void importNothingHandled();
    void importQuestionsFirst();
    void importUnreadableWorkbook();
    void importHostileWorkbookKeepsChanges_data();
    void importHostileWorkbookKeepsChanges();
    void importCancelKeepsDocument();

    // Export tests: each goes through Menu_File_Write and reads back the written workbook.
    void exportAllItems();
    void exportChosenItems();
    void exportPutsOnlyTheLastColourOnTheClipboard_data();
    void exportPutsOnlyTheLastColourOnTheClipboard();
    void exportSearchResults();
    void exportEmptyRangeAndRefusals();
    void exportCancelAndFailure();
    void exportCutByFileSizeLimit_data();
    void exportCutByFileSizeLimit();
};

// Column and last are converted to whole numbers, first stays a double; each row gives the texts
// typed and the numbers expected in range.
void SheetsTest::rangeDialogAnswer_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("wantColumn");
    QTest::addColumn<double>("wantFrom");
    QTest::addColumn<int>("wantTo");
    // First 2.5 is kept as it is; last 10.5 becomes the even 10.
    QTest::newRow("fractions") << "3"
                               << "2.5"
                               << "10.5" << 3 << 2.5 << 10;
    // Column 2.5 gives 2 but last 11.5 gives 12: halves go to the even neighbour, not always up.
    QTest::newRow("halves to even") << "2.5"
                                    << "1"
                                    << "11.5" << 2 << 1.0 << 12;
    // Text that is no number gives 0 in all three fields, and the OK click is still recorded.
    QTest::newRow("no number") << "abc"
                               << "x"
                               << "" << 0 << 0.0 << 0;
    // 40000 does not fit the 16-bit column, which becomes 0, while first and last are still taken.
    QTest::newRow("column past its field") << "40000"
                                           << "1"
                                           << "3" << 0 << 1.0 << 3;
    // 1e12 does not fit an int; last stops at 2147483647 instead of wrapping.
    QTest::newRow("last past its field") << "1"
                                         << "1"
                                         << "1e12" << 1 << 1.0 << 2147483647;
}

void SheetsTest::rangeDialogAnswer() {
    QFETCH(QString, column);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, wantColumn);
    QFETCH(double, wantFrom);
    QFETCH(int, wantTo);
    TransferRange range;
    RangeRequest request;
    // Proposed last 7 is set so the "no number" row proves that the typed text replaces it: an
    // empty last gives 0, not 7.
    request.lastNumber = 7;
    Form_inp dialog(request, range);
    // The fields and the OK button are found by object name; a renamed widget makes findChild
    // return null here.
    dialog.findChild<QLineEdit*>(QStringLiteral("input_text"))->setText(column);
    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(first);
    dialog.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(last);
    dialog.findChild<QPushButton*>(QStringLiteral("Command_inp"))->click();
    // 1 marks the OK answer.
    QCOMPARE(range.result, std::int16_t(1));
    QCOMPARE(int(range.column), wantColumn);
    QCOMPARE(range.from, wantFrom);
    QCOMPARE(int(range.to), wantTo);
}

void SheetsTest::rangeDialogCancel() {
    // Cancel, Escape and the close button all answer Cancel; first and last stay.
    for (int way = 0; way < 3; ++way) {
        // A fresh range and dialog for each way, so one way's result cannot carry into the next.
        TransferRange range;
        range.column = 4;
        range.from = 2;
        range.to = 9;
        Form_inp dialog(RangeRequest{}, range);
        // Shown so that Escape and close act on a visible window, and the check below that it
        // hides means something.
        dialog.show();
        if (way == 0)
            dialog.findChild<QPushButton*>(QStringLiteral("Cansel_inp"))->click();
        else if (way == 1)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        // 2 marks Cancel; the column is cleared to 0 although it held 4, unlike first and last.
        QCOMPARE(range.result, std::int16_t(2));
        QCOMPARE(range.column, std::int16_t(0));
        QCOMPARE(range.from, 2.0);
        QCOMPARE(range.to, 9);
        QVERIFY(!dialog.isVisible());
    }
}

void SheetsTest::outputItemsDialog() {
    UiFixture f;
    f.start();
    // Taken before it is opened, so the same window can be checked as it opens, closes and opens
    // again.
    FormExcelOut& items = f.app->exportItemsForm();
    QVERIFY(f.options.Command1->isEnabled());
    // The items dialog is reached through the options window: the menu opens it, its Command1
    // opens this dialog.
    f.main.Menu_Edit_Option->trigger();
    f.options.Command1->click();
    QVERIFY(items.isVisible());
    QCOMPARE(items.windowTitle(), U(u"オプション　出力項目"));
    QCOMPARE(items.pos(), BesideMainWindow(f.form));
    auto box = [&](const char* name) {
        return FindControl<QCheckBox>(&items, name);
    };
    auto* all = FindControl<QRadioButton>(&items, "Op_Excel_All");
    auto* select = FindControl<QRadioButton>(&items, "Op_Excel_Select");
    // The seven check boxes that follow the all-or-select choice.
    const char* names[] = {"Ck_No",   "Ck_Koumoku", "Ck_Color", "Ck_Type",
                           "Ck_Data", "Ck_16",      "Ck_10"};
    // Just started: all items, every box checked and fixed.
    QVERIFY(all->isChecked());
    for (const char* name : names)
        QVERIFY(box(name)->isChecked() && !box(name)->isEnabled());

    // Choosing select makes the boxes editable but leaves them all checked.
    select->click();
    for (const char* name : names)
        QVERIFY(box(name)->isChecked() && box(name)->isEnabled());
    box("Ck_Color")->click();
    box("Ck_Koumoku")->click();
    // Not kept before the dialog closes.
    QCOMPARE(f.state->ExportOptions, DefaultExportChoices);
    items.close();
    // On close the unticked colour and item are kept as these ten values, the same ones
    // exportChosenItems sets directly.
    QCOMPARE(f.state->ExportOptions, (ExportChoices{0, 0, -1, 1, 0, 0, 1, 1, 1, 1}));

    // Opened again it shows the kept choice; all items checks every box again.
    f.options.Command1->click();
    QVERIFY(select->isChecked());
    QVERIFY(!box("Ck_Color")->isChecked() && box("Ck_Color")->isEnabled());
    all->click();
    for (const char* name : names)
        QVERIFY(box(name)->isChecked() && !box(name)->isEnabled());
    // Escape after choosing all items also stores the choice, putting the defaults back.
    QTest::keyClick(&items, Qt::Key_Escape);
    QCOMPARE(f.state->ExportOptions, DefaultExportChoices);
    VERIFY_DIALOGS(f);
}

void SheetsTest::fileDialogFilters() {
    // The real file dialog lists the workbooks of all three kinds under the first filter.
    QCOMPARE(NameFilters(ImportFileFilter),
             (QStringList{"Spreadsheet Files (*.xlsx *.ods *.xls)", "All Files (*.*)"}));
    QCOMPARE(NameFilters(ExportFileFilter),
             (QStringList{"xlsx Files (*.xlsx)", "All Files (*.*)"}));
    QCOMPARE(NameFilters(QStringLiteral("hl Files (*.hl)|*.hl|All Files (*.*)|*.*")),
             (QStringList{"hl Files (*.hl)", "All Files (*.*)"}));
}

void SheetsTest::importSucceeds() {
    UiFixture f;
    f.start();
    // The two dots in the name test that the document is named up to the first one: lab.hl.
    const QString path =
        WriteWorkbook(f.folder.filePath(QStringLiteral("lab.data.xlsx")), RgbRows(10));
    ChooseWorkbook(f, path);
    // Column 1 for the column question; the empty answer below accepts the rows the row question
    // proposes.
    f.dialogs.expectRange(QStringLiteral("1"));
    f.dialogs.expectRange({});
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);

    // The first file request is the open dialog; it is asked with the import filter at index 1.
    const FileRequest asked = f.dialogs.fileRequests().first();
    QCOMPARE(asked.filter, ImportFileFilter);
    QCOMPARE(asked.filterIndex, 1);
    // The column question names the workbook; the row question proposes the data found.
    const auto& shown = f.dialogs.rangesShown();
    // First the column question, then the row question.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].caption, U(u"取り込み"));
    QCOMPARE(shown[0].columnLabel, U(u"取り込み開始列"));
    QCOMPARE(shown[0].rangeLabel, path);
    QCOMPARE(shown[0].column, "1");
    // The column question hides the row fields and carries the workbook's path as its range label.
    QVERIFY(!shown[0].rowsVisible);
    QCOMPARE(shown[1].caption, U(u"取り込み"));
    QCOMPARE(shown[1].rangeLabel, U(u"取り込み行範囲"));
    QCOMPARE((QStringList{shown[1].firstLabel, shown[1].lastLabel}),
             (QStringList{U(u"行から"), U(u"行まで")}));
    // Proposed rows 2 to 11: the header in row 1, then the ten data rows found.
    QCOMPARE((QStringList{shown[1].column, shown[1].first, shown[1].last}),
             (QStringList{"1", "2", "11"}));
    QVERIFY(shown[1].rowsVisible);
    // The row question opens where the column question was.
    QCOMPARE(shown[1].topLeft, shown[0].topLeft);
    QCOMPARE(f.state->transfer.lastDataRow, 11);

    // Ten records, numbered from 1: 色10 is (10, 20, 30), hence 0A141E.
    QCOMPARE(f.state->records.RecordCount(), 10);
    QCOMPARE(f.state->records[10].ItemText.str().trimmed(), U(u"色10"));
    QCOMPARE(f.state->records[10].HexText.str(), "0A141E");
    QCOMPARE(f.state->records[4].Contrast, 0.0f);
    // The window title becomes the program name followed by the workbook's path.
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Hueloom") + path);
    // Named after the workbook up to the first "." of its file name, as a data file.
    QCOMPARE(f.state->session.DocumentPath, f.folder.filePath(QStringLiteral("lab.hl")));
    QCOMPARE(f.main.Label_Max->text(), SpacedNumberText(10));
    // The lists showed entry 1, then the number box the last entry.
    QCOMPARE(f.main.Text1->text(), "10");
    QCOMPARE(f.main.Combo1->count(), 10);
    // Index 9 of a 0-based list is entry 10, the last imported.
    QCOMPARE(f.main.Combo1->currentIndex(), 9);
    QCOMPARE(f.main.data1->text().trimmed(), "10");
    QCOMPARE(f.main.Command3->text(), U(u"追　加　　(&A)"));
    // After a successful import the file, edit and add commands are enabled.
    for (QAction* a : {f.main.Menu_File_As, f.main.Menu_File_Write, f.main.Menu_File_Print,
                       f.main.Menu_Edit_Delete, f.main.Menu_Edit_Palette, f.main.Menu_File_Add})
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(f.main.Menu_Res->isEnabled());
    QVERIFY(f.main.Menu_Edit_Release->isChecked());
    // The progress window is hidden again once the import ends.
    QVERIFY(!f.app->progressWindow().isVisible());
}

void SheetsTest::importOfLibreOfficeLikeWorkbook() {
    // An OpenDocument workbook as a spreadsheet program writes it: its first sheet is read.
    UiFixture f;
    f.start();
    const QString path = test::FixturePath(QStringLiteral("sheet.ods"));
    ChooseWorkbook(f, path);
    f.dialogs.expectRange(QStringLiteral("1"));
    f.dialogs.expectRange({});
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);
    // Proposed last row 4: the header, then three data rows.
    QCOMPARE(f.dialogs.rangesShown()[1].last, "4");
    QCOMPARE(f.state->records.RecordCount(), 3);
    // The three rows are read as three different colour systems.
    QCOMPARE(f.state->records[1].System, SystemXYZ);
    QCOMPARE(f.state->records[2].System, SystemRGB);
    QCOMPARE(f.state->records[2].HexText.str(), "FF8000");
    QCOMPARE(f.state->records[3].System, SystemMunsell);
}

void SheetsTest::importTypesAndValues() {
    // Full-width names and numbers are types; values lose their trailing blanks; the letters
    // of a name in the wrong case are no type and fail their row.
    UiFixture f;
    f.start();
    const QString path = WriteWorkbook(
        f.folder.filePath(QStringLiteral("types.xlsx")),
        {Header, Row("a", U(u"ＸＹＺ"), 41.24, 21.26, 1.93), Row("b", 1.0, 41.24, 21.26, 1.93),
         Row("c", "L*a*b*", "50  ", "0", "0"), Row("d", "xyz", 41.24, 21.26, 1.93)});
    ChooseWorkbook(f, path);
    f.dialogs.expectRange(QStringLiteral("1"));
    // Rows 2 to 4 leave out the lower-case row d in row 5.
    f.dialogs.expectRange(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"));
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 3);
    QCOMPARE(f.state->records[1].System, SystemXYZ);
    QCOMPARE(f.state->records[2].System, SystemXYZ);
    // The number type reads as XYZ, so rows a and b, with the same values, give the same colour.
    QCOMPARE(f.state->records[1].HexText.str(), f.state->records[2].HexText.str());
    QCOMPARE(f.state->records[3].Value1.str().trimmed(), "50");

    // The same sheet through row 5: the lower-case row fails, and the list is emptied. The
    // imported list has no file of its own yet, so it counts as changed.
    const int systemBefore = f.state->view.ActiveSystem;
    const QString documentBefore = f.state->session.DocumentPath;
    // Yes to discarding, then No to saving; the second is asked because the imported list counts
    // as changed.
    f.dialogs.expectMessage(QuestionDiscardForImport, Untitled, MessageAnswer::Yes);
    f.dialogs.expectMessage(U(u"ファイル内容") + documentBefore +
                                U(u"は変更されています。\n\r変更を保存しますか?"),
                            Title, MessageAnswer::No);
    ChooseWorkbook(f, path);
    f.dialogs.expectRange(QStringLiteral("1"));
    // The empty answer accepts the proposed rows 2 to 5, which include the failing row.
    f.dialogs.expectRange({});
    // The failure names row 5, the workbook row of d.
    f.dialogs.expectMessage(ImportFailureMessage(5, CrLf), Title);
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);
    // A failed import leaves the list empty, not with the rows read before the failure.
    QCOMPARE(f.state->records.RecordCount(), 0);
    QCOMPARE(f.main.Label_Max->text(), SpacedNumberText(0));
    QCOMPARE(f.main.Combo1->count(), 0);
    QCOMPARE(f.state->session.DocumentPath, documentBefore);
    QCOMPARE(int(f.state->view.ActiveSystem), systemBefore);
}

void SheetsTest::importStopsAtGap() {
    // Rows 2–5 and 7–9 with row 6 empty: one empty type cell does not end the data, so the
    // row question proposes 9 and the import fails at row 6, whose empty values the display
    // refuses first.
    UiFixture f;
    f.start();
    QList<QVariantList> rows = RgbRows(8);
    // Index 5 is workbook row 6, since index 0 is the header in row 1.
    rows[5] = QVariantList{};
    const QString path = WriteWorkbook(f.folder.filePath(QStringLiteral("gap.xlsx")), rows);
    ChooseWorkbook(f, path);
    f.dialogs.expectRange(QStringLiteral("1"));
    f.dialogs.expectRange({});
    // The display refuses the empty values first, under Untitled, then the import reports its
    // failure at row 6.
    f.dialogs.expectMessage(MessageEntryInvalid, Untitled);
    f.dialogs.expectMessage(ImportFailureMessage(6, CrLf), Title);
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);
    // Proposed last 9: rows 2 to 9 hold eight rows, gap included.
    QCOMPARE(f.dialogs.rangesShown()[1].last, "9");
    // The failure text carries its row number in the data-row wording.
    QVERIFY(ImportFailureMessage(6, CrLf).contains(U(u"データ行No. 6の")));
    QCOMPARE(f.state->records.RecordCount(), 0);
}

void SheetsTest::importRefusedAnswers() {
    // A column of 0 or no number asks again with the column question's own texts; a last
    // row past the data or a first row below 1 asks the row question again.
    UiFixture f;
    f.start();
    const QString path = WriteWorkbook(f.folder.filePath(QStringLiteral("ten.xlsx")), RgbRows(3));
    ChooseWorkbook(f, path);
    // Column 0 is refused, as is the letter A below; only a number of 1 or more passes.
    f.dialogs.expectRange(QStringLiteral("0"));
    f.dialogs.expectMessage(MessageImportColumnInvalid, Title);
    f.dialogs.expectRange(QStringLiteral("A"));
    f.dialogs.expectMessage(MessageImportColumnInvalid, Title);
    f.dialogs.expectRange(QStringLiteral("1"));
    // Last 5 passes the data, which ends at row 4 after the header and three rows.
    f.dialogs.expectRange(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"));
    f.dialogs.expectMessage(MessageImportRangeInvalid, Title);
    // First 0.5 is below 1 and refused.
    f.dialogs.expectRange(QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("4"));
    f.dialogs.expectMessage(MessageImportRangeInvalid, Title);
    // First 2.5 starts at row 3, so rows 3 and 4 give two records, the first being 色2.
    f.dialogs.expectRange(QStringLiteral("1"), QStringLiteral("2.5"), QStringLiteral("4"));
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);
    const auto& shown = f.dialogs.rangesShown();
    // Six range dialogs: three column questions and three row questions.
    QCOMPARE(shown.size(), 6);
    // The repeated column question has its own caption and no range label, unlike the first, which
    // shows the path.
    QCOMPARE(shown[1].caption, U(u"取り込み列指定"));
    QCOMPARE(shown[1].rangeLabel, QString());
    // The repeated row question still proposes 4 after a refused 5.
    QCOMPARE(shown[4].last, "4");
    // A fractional first row starts at the next whole row.
    QCOMPARE(f.state->records.RecordCount(), 2);
    QCOMPARE(f.state->records[1].ItemText.str().trimmed(), U(u"色2"));
}

void SheetsTest::progressWhileImporting() {
    // The progress window shows how far the rows have got, beside the main window, which
    // cannot be closed meanwhile; it is gone when the import ends.
    UiFixture f;
    f.start();
    // 300 good rows in rows 2 to 301, then a bad value in row 302.
    QList<QVariantList> rows = RgbRows(300);
    rows.append(Row("bad", "RGB", "x", "1", "1"));
    const QString path = WriteWorkbook(f.folder.filePath(QStringLiteral("long.xlsx")), rows);
    ChooseWorkbook(f, path);
    f.dialogs.expectRange(QStringLiteral("1"));
    f.dialogs.expectRange({});
    Form1& progress = f.app->progressWindow();
    QString label;
    int value = 0, maximum = 0;
    bool closed = true;
    // Runs while the display's refusal is shown, in the middle of the import, to read the progress
    // window and try to close the main window then.
    f.dialogs.expectMessage(MessageEntryInvalid, Untitled, MessageAnswer::Ok, [&] {
        label = FindControl<QLabel>(&progress, "Label1")->text();
        value = FindControl<QProgressBar>(&progress, "progress")->value();
        maximum = FindControl<QProgressBar>(&progress, "progress")->maximum();
        // Stays true if the progress window is already hidden or the close is accepted; the test
        // expects false: visible, and the close refused.
        closed = !progress.isVisible() || f.form->close();
    });
    f.dialogs.expectMessage(ImportFailureMessage(302, CrLf), Title);
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(label, U(u"エクセルシートのデータを取り込んでいます。\r\nしばらくお待ちください。"));
    // 300 rows done of the 301 between rows 2 and 302 when row 302 fails.
    QCOMPARE(value, 300);
    QCOMPARE(maximum, 301);
    QVERIFY(!closed);
    QVERIFY(f.form->isVisible());
    QVERIFY(!progress.isVisible());
    QCOMPARE(progress.windowTitle(), U(u"データ取り込み"));
    QCOMPARE(progress.pos(), BesideMainWindow(f.form));
}

void SheetsTest::importNothingHandled() {
    UiFixture f;
    f.start();
    const QString path = WriteWorkbook(f.folder.filePath(QStringLiteral("few.xlsx")), RgbRows(4));
    ChooseWorkbook(f, path);
    f.dialogs.expectRange(QStringLiteral("1"));
    // First 5 past last 3: nothing is read and the failure names row 5, the first row asked for.
    f.dialogs.expectRange(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("3"));
    f.dialogs.expectMessage(ImportFailureMessage(5, CrLf), Title);
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 0);
}

void SheetsTest::importQuestionsFirst() {
    UiFixture f;
    f.start();
    openSamples(f, 3);
    const QString document = f.state->session.DocumentPath;

    // Locked: refused at once.
    f.main.Menu_Edit_Lock->trigger();
    f.dialogs.expectMessage(MessageImportLocked, Title);
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);
    // Released so the questions below are reached.
    f.main.Menu_Edit_Release->trigger();

    // No to the question keeps the list; Cancel to the save question as well.
    f.dialogs.expectMessage(QuestionDiscardForImport, Untitled, MessageAnswer::No);
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);
    // An unsaved change makes the save question appear after Yes.
    f.state->records[2].Value1 = QStringLiteral("99");
    f.dialogs.expectMessage(QuestionDiscardForImport, Untitled, MessageAnswer::Yes);
    // Cancel to the save question stops the import before any file dialog.
    f.dialogs.expectMessage(U(u"ファイル内容") + document +
                                U(u"は変更されています。\n\r変更を保存しますか?"),
                            Title, MessageAnswer::Cancel);
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 3);
    QCOMPARE(f.state->session.DocumentPath, document);
}

void SheetsTest::importUnreadableWorkbook() {
    // Said at once, with the reason; the document stays as it was.
    UiFixture f;
    f.start();
    openSamples(f, 2);
    const QString path = f.folder.filePath(QStringLiteral("notes.xlsx"));
    // A text file with a workbook's extension.
    test::WriteAll(path, "not a workbook");
    f.dialogs.expectMessage(QuestionDiscardForImport, Untitled, MessageAnswer::Yes);
    ChooseWorkbook(f, path);
    f.main.Menu_File_Get->trigger();
    // The discard question, the confirmation and the unreadable-workbook message; no save
    // question, since the samples are unchanged.
    QCOMPARE(f.dialogs.messages().size(), 3);
    const ScriptedDialogs::Message said = f.dialogs.messages().last();
    // The reason follows the line break and is not empty: longer than the base text plus the two
    // break characters.
    QVERIFY2(said.text.startsWith(MessageUnreadableWorkbook + CrLf) &&
                 said.text.size() > MessageUnreadableWorkbook.size() + 2,
             qPrintable(said.text));
    QCOMPARE(said.title, Title);
    QCOMPARE(f.state->records.RecordCount(), 2);
    // No range dialog was shown, so the workbook was refused before any question about it.
    QVERIFY(f.dialogs.rangesShown().isEmpty());
}

void SheetsTest::importHostileWorkbookKeepsChanges_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // Found by fuzzing: liborcus aborted on its damaged rich text, which ended the program.
    QTest::newRow("damaged rich text")
        << test::Fixture("damaged_rich_text.xlsx")
        << QStringLiteral("the workbook is damaged (xl/sharedStrings.xml: its data unpack to "
                          "more than its size)");
    // Found by fuzzing: a kilobyte for which liborcus took gigabytes.
    test::BuiltZip lying = test::BuildZip(test::OdsParts("<table:table table:name=\"a\"/>"));
    test::PutU16(lying.bytes, lying.end + 10, 0);
    QTest::newRow("zip directory that lies")
        << lying.bytes
        << QStringLiteral("the workbook is damaged (its zip directory does not fit)");
}

void SheetsTest::importHostileWorkbookKeepsChanges() {
    // Said at once with the reason; the list keeps its entries and their unsaved change.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    UiFixture f;
    f.start();
    const QString document = openSamples(f, 3);
    // An unsaved change that the refused workbook must not lose.
    f.state->records[2].Value1 = QStringLiteral("99");
    const QString path = f.folder.filePath(QStringLiteral("hostile.xlsx"));
    QVERIFY(test::WriteAll(path, bytes));
    f.dialogs.expectMessage(QuestionDiscardForImport, Untitled, MessageAnswer::Yes);
    f.dialogs.expectMessage(U(u"ファイル内容") + document +
                                U(u"は変更されています。\n\r変更を保存しますか?"),
                            Title, MessageAnswer::No);
    ChooseWorkbook(f, path);
    // The reason of each data row follows the base text after the line break.
    f.dialogs.expectMessage(MessageUnreadableWorkbook + CrLf + reason, Title);
    f.main.Menu_File_Get->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->records.RecordCount(), 3);
    // The changed value is still there, so the list was not reloaded or cleared.
    QCOMPARE(f.state->records[2].Value1.str().trimmed(), "99");
    QCOMPARE(f.state->session.DocumentPath, document);
    QCOMPARE(f.main.Combo1->count(), 3);
    QVERIFY(f.dialogs.rangesShown().isEmpty());
}

void SheetsTest::importCancelKeepsDocument() {
    UiFixture f;
    f.start();
    openSamples(f, 2);
    const QString path = WriteWorkbook(f.folder.filePath(QStringLiteral("c.xlsx")), RgbRows(3));
    // Cancel in the row question; then in the column question; then the file dialog.
    for (int at = 0; at < 3; ++at) {
        f.dialogs.expectMessage(QuestionDiscardForImport, Untitled, MessageAnswer::Yes);
        if (at == 2) {
            // An empty path cancels the file dialog itself.
            f.dialogs.expectOpenFile(QString());
        } else {
            ChooseWorkbook(f, path);
            // At 0 the column is answered first so the cancel hits the row question; at 1 it hits
            // the column question.
            if (at == 0)
                f.dialogs.expectRange(QStringLiteral("1"));
            f.dialogs.expectRangeCancel();
        }
        f.main.Menu_File_Get->trigger();
        VERIFY_DIALOGS(f);
        QCOMPARE(f.state->records.RecordCount(), 2);
        QCOMPARE(f.main.Combo1->count(), 2);
        QCOMPARE(f.main.Command3->text(), U(u"追　加　　(&A)"));
    }
    // The shared transfer result is still 0 after all three cancels.
    QCOMPARE(f.state->transfer.result, std::int16_t(0));
}

void SheetsTest::exportAllItems() {
    UiFixture f;
    f.start();
    openSamples(f, 3);
    const QString out = f.folder.filePath(QStringLiteral("colours.xlsx"));
    // Column 1, entries 1 to 3, the range the dialog proposes.
    exportTo(f, out, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"));
    f.dialogs.expectMessage(MessageExportDone, Title);
    f.main.Menu_File_Write->trigger();
    VERIFY_DIALOGS(f);

    const auto& shown = f.dialogs.rangesShown();
    QCOMPARE(shown[0].caption, U(u"書き出し"));
    QCOMPARE(shown[0].columnLabel, U(u"何列目から書き出しますか"));
    QCOMPARE(shown[0].rangeLabel, U(u"書き出すデータ番号範囲"));
    QCOMPARE((QStringList{shown[0].firstLabel, shown[0].lastLabel}),
             (QStringList{U(u"番から"), U(u"番まで")}));
    QCOMPARE((QStringList{shown[0].column, shown[0].first, shown[0].last}),
             (QStringList{"1", "1", "3"}));
    QCOMPARE(shown[0].topLeft, BesideMainWindow(f.form));
    // The save dialog proposes the document's name as a workbook.
    const FileRequest saved = f.dialogs.fileRequests().last();
    QCOMPARE(saved.filter, ExportFileFilter);
    QCOMPARE(saved.fileName, out);
    QVERIFY(saved.overwritePrompt);
    // The written workbook is opened on the desktop once, after success.
    QCOMPARE(f.dialogs.openedInDesktop, QStringList{out});

    const Written w = ReadBack(out);
    QVERIFY(w.sheet.sheet);
    // Eleven headers and an empty twelfth cell.
    QCOMPARE(w.row(1, 1, 12), AllHeaders + QStringList{QString()});
    const ColorRecord& sky = f.state->records[3];
    // The item without its field's blanks, the values as numbers.
    QCOMPARE(w.row(4, 1, 11), (QStringList{"3", "", U(u"空色"), "RGB", "135", "206", "235",
                                           "[87CEEB]", "135", "206", "235"}));
    // E4, 値1 in column 5, is a number cell, not text.
    QCOMPARE(test::SheetCellType(out, "E4"), "n");
    QCOMPARE(w.cell(2, 1), "1");
    // One picture per entry, in the second column of rows 2 to 4.
    QCOMPARE(w.anchors, (QStringList{"1,1", "1,2", "1,3"}));

    // What the export leaves: the last entry's values, system and colour, and the swatch
    // size of the last row's cell, which the options dialog shows.
    QCOMPARE(f.main.data1->text(), sky.Value1.str());
    QCOMPARE(f.state->view.ActiveSystem, SystemRGB);
    // The colour value lists blue first: 235, 206, 135 give EB, CE, 87.
    QCOMPARE(f.state->rgb.ColorValueText, "&hEBCE87");
    // 15 / 2.5 = 6 mm high and 48 / 2.8 ≈ 17.14 mm wide.
    QCOMPARE(f.state->view.SwatchHeightMm, float(15 / 2.5));
    QCOMPARE(f.state->view.SwatchWidthMm, float(48 / 2.8));
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.pixelColor(0, 0), QColor(135, 206, 235));
    // The clipboard holds the last entry's colour as a bitmap of the size the copy command makes.
    QCOMPARE(copied.size(), CopyBitmapSize(f.state->view, f.form->dotsPerInch()));
    f.main.Menu_Edit_Option->trigger();
    QCOMPARE(f.options.Text_Height->text(), NumberText(float(15 / 2.5)));
    QCOMPARE(f.options.Text_Width->text(), NumberText(float(48 / 2.8)));
}

void SheetsTest::exportChosenItems() {
    // Without colour and item: nine headers from the start column, no picture, and the
    // clipboard still ends with the last entry's colour.
    UiFixture f;
    f.start();
    openSamples(f, 3);
    // The choices the items dialog stores without colour and item.
    f.state->ExportOptions = {0, 0, -1, 1, 0, 0, 1, 1, 1, 1};
    const QString out = f.folder.filePath(QStringLiteral("chosen.xlsx"));
    // Start column 3, entries 2 to 3.
    exportTo(f, out, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3"));
    f.dialogs.expectMessage(MessageExportDone, Title);
    f.main.Menu_File_Write->trigger();
    VERIFY_DIALOGS(f);
    const Written w = ReadBack(out);
    const QStringList nine = {U(u"データNo."), U(u"タイプ"), U(u"値1"),   U(u"値2"),  U(u"値3"),
                              U(u"RGB(16)"),   U(u"R(10)"),  U(u"G(10)"), U(u"B(10)")};
    // The nine headers fill columns 3 to 11, and column 12 stays empty.
    QCOMPARE(w.row(1, 3, 10), nine + QStringList{QString()});
    // Nothing is written left of the start column.
    QCOMPARE(w.row(1, 1, 2), QStringList({QString(), QString()}));
    QCOMPARE(w.cell(2, 3), "2");
    // Column 8 is 3 + 5, the sixth of the nine headers, RGB(16), for entry 3.
    QCOMPARE(w.cell(3, 8), "[87CEEB]");
    QVERIFY(w.anchors.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->image().pixelColor(0, 0), QColor(135, 206, 235));
}

void SheetsTest::exportPutsOnlyTheLastColourOnTheClipboard_data() {
    QTest::addColumn<ExportChoices>("choices");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QColor>("color");
    // Entry 3 ends the first range; the second ends with entry 4, whose expected colour is (4, 20,
    // 30).
    QTest::newRow("all items, entries 1 to 3") << DefaultExportChoices << "1"
                                               << "3" << QColor(135, 206, 235);
    QTest::newRow("no pictures, entries 2 to 4")
        << ExportChoices{0, 0, -1, 1, 0, 1, 1, 1, 1, 1} << "2"
        << "4" << QColor(4, 20, 30);
}

void SheetsTest::exportPutsOnlyTheLastColourOnTheClipboard() {
    // Every entry passes through the colour copy, yet the system clipboard changes only as
    // often as for one copy of the colour, and ends with the last entry's bitmap.
    QFETCH(ExportChoices, choices);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QColor, color);
    UiFixture f;
    f.start();
    openSamples(f, 5);
    f.state->ExportOptions = choices;
    int changes = 0;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMetaObject::Connection counting =
        connect(clipboard, &QClipboard::dataChanged, [&changes] { ++changes; });
    // One plain colour copy of the current entry, (5, 20, 30) as checked below, sets how many
    // clipboard changes a single copy makes.
    f.main.Command2->click();
    const int oneCopy = changes;
    QVERIFY(oneCopy > 0);
    QCOMPARE(clipboard->image().pixelColor(0, 0), QColor(5, 20, 30));

    changes = 0;
    exportTo(f, f.folder.filePath(QStringLiteral("copied.xlsx")), QStringLiteral("1"), first, last);
    f.dialogs.expectMessage(MessageExportDone, Title);
    f.main.Menu_File_Write->trigger();
    VERIFY_DIALOGS(f);
    disconnect(counting);
    // An export of several entries changes the clipboard no more often than one copy.
    QCOMPARE(changes, oneCopy);
    const QImage copied = clipboard->image();
    QCOMPARE(copied.size(), CopyBitmapSize(f.state->view, f.form->dotsPerInch()));
    QCOMPARE(copied.pixelColor(0, 0), color);
    // Both corners match, so the whole bitmap is the last entry's colour.
    QCOMPARE(copied.pixelColor(copied.width() - 1, copied.height() - 1), color);
}

void SheetsTest::exportSearchResults() {
    UiFixture f;
    f.start();
    openSamples(f, 12);
    f.main.Menu_Res_Topics->trigger();
    // A search for three entries; its results replace the list the export reads.
    f.search.Text1->setText(U(u"見本4 見本9 見本12"));
    f.search.Command1->click();
    // During a search the export command writes the results.
    QCOMPARE(f.main.Menu_File_Write->text(), U(u"検索結果をExcelに書き出し(&W)"));
    const QString out = f.folder.filePath(QStringLiteral("found.xlsx"));
    // Results 2 to 3 are entries 9 and 12.
    exportTo(f, out, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"));
    f.dialogs.expectMessage(MessageExportDone, Title);
    f.main.Menu_File_Write->trigger();
    VERIFY_DIALOGS(f);
    // Proposed last 3: the number of results.
    QCOMPARE(f.dialogs.rangesShown()[0].last, "3");
    const Written w = ReadBack(out);
    // The number written is the entry's own, 9, not its place among the results.
    QCOMPARE(w.cell(2, 1), "9");
    QCOMPARE(w.cell(3, 1), "12");
    QCOMPARE(w.cell(3, 3), U(u"見本12"));
    // Row 4 is empty: only two results were written.
    QCOMPARE(w.cell(4, 1), "");
}

void SheetsTest::exportEmptyRangeAndRefusals() {
    UiFixture f;
    f.start();
    openSamples(f, 5);
    const QString out = f.folder.filePath(QStringLiteral("header.xlsx"));
    f.dialogs.expectMessage(QuestionExport, Title, MessageAnswer::Ok);
    // Column 0, first 0 and a last of 6 past the five entries are each refused.
    f.dialogs.expectRange(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"));
    f.dialogs.expectMessage(MessageExportRangeInvalid, Title);
    f.dialogs.expectRange(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("5"));
    f.dialogs.expectMessage(MessageExportRangeInvalid, Title);
    f.dialogs.expectRange(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("6"));
    f.dialogs.expectMessage(MessageExportRangeInvalid, Title);
    // First 5 past last 3 is accepted and writes the headers alone.
    f.dialogs.expectRange(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("3"));
    f.dialogs.expectSaveFile(out);
    f.dialogs.expectMessage(MessageExportDone, Title);
    f.main.Menu_File_Write->trigger();
    VERIFY_DIALOGS(f);
    // Every showing proposes afresh.
    QCOMPARE(f.dialogs.rangesShown()[3].column, "1");
    const Written w = ReadBack(out);
    QCOMPARE(w.row(1, 1, 11), AllHeaders);
    // No data row under the headers.
    QCOMPARE(w.cell(2, 1), "");
    QVERIFY(w.anchors.isEmpty());
}

void SheetsTest::exportCancelAndFailure() {
    UiFixture f;
    f.start();
    openSamples(f, 2);
    // Cancel in the question, the range dialog or the save dialog writes nothing.
    f.dialogs.expectMessage(QuestionExport, Title, MessageAnswer::Cancel);
    f.main.Menu_File_Write->trigger();
    f.dialogs.expectMessage(QuestionExport, Title, MessageAnswer::Ok);
    f.dialogs.expectRangeCancel();
    f.main.Menu_File_Write->trigger();
    f.dialogs.expectMessage(QuestionExport, Title, MessageAnswer::Ok);
    f.dialogs.expectRange(QStringLiteral("1"));
    // An empty path cancels the save dialog.
    f.dialogs.expectSaveFile(QString());
    f.main.Menu_File_Write->trigger();
    VERIFY_DIALOGS(f);
    // No workbook file appears in the folder after the three cancels.
    QVERIFY(!test::FilesIn(f.folder.path()).join(u' ').contains(QStringLiteral(".xlsx")));

    // A workbook that cannot be written: the three-line message, the system put back, and
    // the file that was there before left whole.
    const QString out = f.folder.filePath(QStringLiteral("kept.xlsx"));
    test::WriteAll(out, "old workbook");
    // Set so the check below proves the export puts the system back.
    f.state->view.ActiveSystem = SystemLab;
    // Eleven columns from 16380 run past the 16384 columns of an xlsx sheet.
    exportTo(f, out, QStringLiteral("16380"), QStringLiteral("1"), QStringLiteral("2"));
    f.dialogs.expectMessage(U(u"インストールされているエクセルのバージョンが不適です。") + CrLf +
                                U(u"または書き出しが中止されました。") + CrLf +
                                U(u"書き出しは失敗しました。"),
                            Title);
    f.main.Menu_File_Write->trigger();
    VERIFY_DIALOGS(f);
    QCOMPARE(f.state->view.ActiveSystem, SystemLab);
    // The file already at out keeps its old bytes.
    QCOMPARE(test::ReadAll(out), QByteArray("old workbook"));
    // A failed export opens nothing on the desktop.
    QVERIFY(f.dialogs.openedInDesktop.isEmpty());
}

void SheetsTest::exportCutByFileSizeLimit_data() {
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("limitKiB");
    // Limits that cut a part of the workbook while it is put together, under which the
    // compressed workbook would still fit.
    QTest::newRow("one colour, 1000 KiB") << 1 << 1000;
    QTest::newRow("one colour, 9400 KiB") << 1 << 9400;
    QTest::newRow("one colour, the drawing alone cut") << 1 << 16000;
    QTest::newRow("28000 colours, 9459 KiB") << 28000 << 9459;
}

void SheetsTest::exportCutByFileSizeLimit() {
    QFETCH(int, colours);
    QFETCH(int, limitKiB);
    UiFixture f;
    f.start();
    const QString document = f.folder.filePath(QStringLiteral("full.hl"));
    // A data file with RecordCapacity entries, so the export writes a full list.
    QVERIFY(WriteDataFile(document, test::ColoursList(RecordCapacity, colours)).ok);
    f.dialogs.expectOpenFile(document);
    f.main.Menu_File_Open->trigger();
    QCOMPARE(f.state->records.RecordCount(), RecordCapacity);
    // The workbook of an earlier export, which a failed one must leave as it was.
    const QString out = WriteWorkbook(f.folder.filePath(QStringLiteral("full.xlsx")), RgbRows(3));
    // The earlier workbook's bytes, compared after the failed export.
    const QByteArray before = FileBytes(out);

    // Every entry, 1 to RecordCapacity.
    exportTo(f, out, QStringLiteral("1"), QStringLiteral("1"), QString::number(RecordCapacity));
    f.dialogs.expectMessage(U(u"インストールされているエクセルのバージョンが不適です。") + CrLf +
                                U(u"または書き出しが中止されました。") + CrLf +
                                U(u"書き出しは失敗しました。"),
                            Title);
    {
        // The limit is in bytes, 1000 KiB being 1,024,000, and lasts only for this block, so the
        // reads in the checks below are not cut.
        FileSizeLimit limit(rlim_t(limitKiB) * 1024);
        f.main.Menu_File_Write->trigger();
    }
    VERIFY_DIALOGS(f);
    // The cut export leaves the earlier workbook byte for byte.
    QCOMPARE(FileBytes(out), before);
    QVERIFY(f.dialogs.openedInDesktop.isEmpty());
    // filter matches any name containing full.xlsx, so a leftover partial file beside the workbook
    // would show here.
    QCOMPARE(test::FilesIn(f.folder.path()).filter(QStringLiteral("full.xlsx")),
             QStringList{QStringLiteral("full.xlsx")});
}

QTEST_MAIN(SheetsTest)
#include "tst_sheets.moc"
