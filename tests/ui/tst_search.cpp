// The item search dialog on the real windows: opening, start search, find next, find all
// with the palette, closing, and the export caption that follows the search.
#include "ItemSearch.h"
#include "PaletteView.h"
#include "UiFixture.h"

#include <QKeyEvent>

using namespace hueloom;

namespace {

// The title the search's messages are expected to carry here; staleResult alone expects the
// session's window title for its range message.
const QString Untitled = QStringLiteral("Hueloom");
// The export caption before any search. CaptionClosed differs from it only by the blank before
// データ, so the tests can tell a caption never touched from one reset when the dialog closes.
const QString CaptionDesigned = QStringLiteral("Excel データの書き出し(&W)");
const QString CaptionResults = QStringLiteral("検索結果をExcelに書き出し(&W)");
const QString CaptionClosed = QStringLiteral("Excelデータの書き出し(&W)");

// Stands in for the palette window: counts what the commands ask of it and the mode the
// state is in when it is reopened.
class FakePalette : public PaletteView {
public:
    // Holds a reference to the state, so the fake must not outlive the fixture whose state it
    // reads.
    explicit FakePalette(const AppState& state) : state_(state) {}
    // Snapshots ResultsMode and ResultCount at the moment of the call, letting findAll check that
    // the results were in place before the palette opened, not only afterwards.
    void Reopen() override {
        ++reopened;
        open = true;
        modeAtReopen = state_.search.ResultsMode;
        countAtReopen = state_.search.ResultCount;
    }
    // Counts closes and clears open, so closing can check that the dialog closed the palette
    // exactly once.
    void Close() override {
        ++closed;
        open = false;
    }
    bool IsOpen() const override { return open; }
    // What the palette's own commands ask of it; the search never does.
    void ShowLoadedState(bool, int) override {}
    void showScrollRange(int) override {}
    int firstPosition() const override { return 1; }
    int scrollValue() const override { return 1; }
    int labelMode() const override { return 0; }
    void setLabelMode(int) override {}
    void showSwatch(int, const QColor&, const QString&) override {}
    void showLabel(int, const QString&) override {}
    void showEmptySwatch(int) override {}
    void showGamutMark(int, bool, const QString&) override {}
    QColor swatchColor(int) const override { return {}; }
    QSize dotsPerInch() const override { return {96, 96}; }
    void showCopyBitmap(const QSize&, const QColor&) override {}

    // Read directly by the tests; the two snapshots stay at -1 when Reopen never ran.
    int reopened = 0;
    int closed = 0;
    bool open = false;
    int modeAtReopen = -1;
    int countAtReopen = -1;

private:
    const AppState& state_;
};

// A document of sample entries whose item texts are the given ones, loaded as a file would
// be, with the last entry shown.
void Load(UiFixture& f, const QStringList& items) {
    // fill sets the count first; item texts are then written 1-based, so items[0] lands on entry
    // 1.
    f.fill(int(items.size()));
    for (int n = 1; n <= items.size(); ++n)
        f.state->records[n].ItemText = items[n - 1];
    // Rebuilt after the texts change so that Text_Topics and the two combo boxes that VerifyShows
    // checks hold the new item texts.
    f.app->entryView().RebuildEntryLists(LeadMark::OneBlank, false);
}

// Entries 1 to 4: 赤いりんご, 青い空, 赤と青 and an empty item text.
const QStringList Fruit = {"赤いりんご", "青い空", "赤と青", ""};

// Twelve entries of which 2, 5 and 9 hold 見本.
QStringList TwelveWithThree() {
    QStringList items;
    // Entries 2, 5 and 9 get 見本 n and the other nine get other n, so searching 見本 yields {2, 5,
    // 9}.
    for (int n = 1; n <= 12; ++n)
        items.append(n == 2 || n == 5 || n == 9 ? QStringLiteral("見本 %1").arg(n)
                                                : QStringLiteral("other %1").arg(n));
    return items;
}

// A failing QVERIFY here returns only from this helper, not from the calling test.
void OpenSearch(UiFixture& f) {
    f.main.Menu_Res_Topics->trigger();
    QVERIFY(f.search.dialog->isVisible());
}

// Starts the program over a document of these item texts with the search dialog open.
void Begin(UiFixture& f, const QStringList& items) {
    f.start();
    Load(f, items);
    OpenSearch(f);
}

// Checks Option2 for AND, otherwise Option1, overwrites the text box and presses start search.
void Search(UiFixture& f, const QString& text, bool useAnd = false) {
    f.search.Text1->setText(text);
    (useAnd ? f.search.Option2 : f.search.Option1)->setChecked(true);
    f.search.Command1->click();
}

// Turns result positions 1 to ResultCount into entry numbers through EntryAt; after searching 見本
// in TwelveWithThree it gives {2, 5, 9}.
QList<int> Results(const UiFixture& f) {
    QList<int> numbers;
    for (int p = 1; p <= f.state->search.ResultCount; ++p)
        numbers.append(f.state->search.EntryAt(p));
    return numbers;
}

// The main window shows entry n of a document made by Load.
void VerifyShows(UiFixture& f, int n, const QStringList& items) {
    // Both combo boxes are 0-based while entries count from 1, hence index n - 1 for entry n.
    QCOMPARE(f.main.Text1->text(), QString::number(n));
    QCOMPARE(f.state->session.CurrentNumber, n);
    QCOMPARE(f.main.Text_Topics->text(), items[n - 1]);
    QCOMPARE(f.main.Combo_Topics->currentIndex(), n - 1);
    QCOMPARE(f.main.Combo1->currentIndex(), n - 1);
}

} // namespace

// Each slot builds its own UiFixture, so no window or search state carries over from one test to
// the next.
class SearchTest : public QObject {
    Q_OBJECT
private slots:
    void opens();
    void openingAgainBringsForward();
    void startSearch_data();
    void startSearch();
    void noMatch();
    void steppingThroughResults();
    void emptyText();
    void tooManyWords();
    void findAll();
    void findAllWithoutMatch();
    void findAllWithoutPalette();
    void findAllOpensThePalette();
    void closing_data();
    void closing();
    void resultsSurviveReopening();
    void staleResult();
};

void SearchTest::opens() {
    UiFixture f;
    f.start();
    Load(f, Fruit);
    // Puts the main window at a known place so the dialog's position can be compared with its
    // frame.
    f.form->move(40, 30);
    OpenSearch(f);
    const SearchControls& s = f.search;
    QCOMPARE(s.dialog->windowTitle(), QStringLiteral("項目から検索"));
    QVERIFY(!s.dialog->isModal());
    QVERIFY(s.dialog->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!s.dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!s.dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Beside the main window, clear of the entry that it shows.
    const QRect main = f.form->frameGeometry();
    // The dialog's frame starts one pixel right of the main window's frame, their tops level.
    QCOMPARE(s.dialog->frameGeometry().topLeft(), QPoint(main.right() + 1, main.top()));
    QCOMPARE(CaptionOf(s.Label4),
             QStringLiteral("検索したい文字をスペースで区切って入力してください。"));
    QCOMPARE(CaptionOf(s.Label1), QStringLiteral("検索文字列"));
    QCOMPARE(CaptionOf(s.Label2), QStringLiteral("該当する件数"));
    QCOMPARE(s.Label2->font().pointSizeF(), 8.0);
    QCOMPARE(CaptionOf(s.Label3), QStringLiteral("検索条件"));
    QCOMPARE(CaptionOf(s.Option1), QStringLiteral("OR"));
    QCOMPARE(CaptionOf(s.Option2), QStringLiteral("AND"));
    QVERIFY(s.Option1->isChecked());
    QVERIFY(!s.Option2->isChecked());
    QCOMPARE(CaptionOf(s.Command1), QStringLiteral("検索開始"));
    QCOMPARE(CaptionOf(s.Command2), QStringLiteral("次を検索"));
    QCOMPARE(CaptionOf(s.Command3), QStringLiteral("全て検索"));
    QCOMPARE(CaptionOf(s.Command4), QStringLiteral("キャンセル"));
    QCOMPARE(s.Text1->text(), QString());
    QCOMPARE(s.Text2->text(), QString());
    // Opening alone changes nothing of the search or the export.
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(0));
    QCOMPARE(f.main.Menu_File_Write->text(), CaptionDesigned);
    VERIFY_DIALOGS(f);
}

void SearchTest::openingAgainBringsForward() {
    UiFixture f;
    Begin(f, Fruit);
    f.search.Text1->setText(QStringLiteral("赤"));
    f.search.Option2->setChecked(true);
    // Moved away from where it first opened, so a second open that reset the position would show.
    f.search.dialog->move(f.form->pos() + QPoint(200, 100));
    const QPoint moved = f.search.dialog->pos();
    OpenSearch(f);
    QCOMPARE(f.search.Text1->text(), QStringLiteral("赤"));
    QVERIFY(f.search.Option2->isChecked());
    QCOMPARE(f.search.dialog->pos(), moved);
    VERIFY_DIALOGS(f);
}

void SearchTest::startSearch_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("useAnd");
    QTest::addColumn<QList<int>>("found");
    // Each of the four separators splits 赤 and 青 into two words: OR finds 赤いりんご, 青い空 and 赤と青 (1 to
    // 3), AND only 赤と青 (3).
    for (const QString& separator : QStringList{" ", "^", "＾", "　"}) {
        QTest::addRow("OR '%s'", qPrintable(separator))
            << QStringLiteral("赤%1青").arg(separator) << false << QList<int>{1, 2, 3};
        QTest::addRow("AND '%s'", qPrintable(separator))
            << QStringLiteral("赤%1青").arg(separator) << true << QList<int>{3};
    }
    // Repeated or lone blanks leave empty words; even then entries 1 to 3 are found in both modes
    // and entry 4, whose item text is empty, never is.
    QTest::newRow("two blanks OR") << "赤  青" << false << QList<int>{1, 2, 3};
    QTest::newRow("one blank OR") << " " << false << QList<int>{1, 2, 3};
    QTest::newRow("one blank AND") << " " << true << QList<int>{1, 2, 3};
    QTest::newRow("hiragana finds kanji-free text") << "りんご" << false << QList<int>{1};
    // リンゴ finds entry 1, whose text holds りんご, so katakana and hiragana match each other.
    QTest::newRow("katakana word, hiragana text") << "リンゴ" << false << QList<int>{1};
}

void SearchTest::startSearch() {
    QFETCH(QString, text);
    QFETCH(bool, useAnd);
    QFETCH(QList<int>, found);
    UiFixture f;
    Begin(f, Fruit);
    Search(f, text, useAnd);
    QCOMPARE(Results(f), found);
    QCOMPARE(f.search.Text2->text(), QString::number(found.size()));
    // Start search goes to the first result at once: position 1, and that entry is shown.
    QCOMPARE(f.state->search.CurrentPosition, 1);
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(1));
    QCOMPARE(f.main.Menu_File_Write->text(), CaptionResults);
    VerifyShows(f, found.front(), Fruit);
    VERIFY_DIALOGS(f);
}

void SearchTest::noMatch() {
    UiFixture f;
    f.start();
    Load(f, Fruit);
    // Entry 2 is put on display first, so the failed search below can be seen to leave it.
    f.main.Text1->setText(QStringLiteral("2"));
    OpenSearch(f);
    Search(f, QStringLiteral("青"));
    QCOMPARE(Results(f), (QList<int>{2, 3}));
    f.dialogs.expectMessage(MessageNoMatch, Untitled);
    f.dialogs.clearRecord();
    // No match drops ResultCount to 0 while the count box still says 2.
    Search(f, QStringLiteral("緑"));
    QCOMPARE(f.dialogs.messages().size(), 1);
    QCOMPARE(f.state->search.ResultCount, 0);
    // The count in the box, the current position and the entry shown stay.
    QCOMPARE(f.search.Text2->text(), QStringLiteral("2"));
    QCOMPARE(f.state->search.CurrentPosition, 1);
    VerifyShows(f, 2, Fruit);
    // With no results left, find next reports the end and the display stays.
    f.dialogs.expectMessage(MessageSearchEnded, Untitled);
    f.search.Command2->click();
    VerifyShows(f, 2, Fruit);
    VERIFY_DIALOGS(f);
}

void SearchTest::steppingThroughResults() {
    UiFixture f;
    const QStringList items = TwelveWithThree();
    Begin(f, items);
    Search(f, QStringLiteral("見本"));
    QCOMPARE(Results(f), (QList<int>{2, 5, 9}));
    VerifyShows(f, 2, items);
    // Each find next moves one result on: entry 2, then 5.
    f.search.Command2->click();
    VerifyShows(f, 5, items);
    // Changing the text or the mode does not search again.
    f.search.Text1->setText(QStringLiteral("other"));
    f.search.Option2->setChecked(true);
    f.search.Command2->click();
    VerifyShows(f, 9, items);
    // No wrap-around: every further press says so again.
    for (int press = 1; press <= 3; ++press) {
        f.dialogs.expectMessage(MessageSearchEnded, Untitled);
        f.search.Command2->click();
        VERIFY_DIALOGS(f);
        VerifyShows(f, 9, items);
        QCOMPARE(f.state->search.CurrentPosition, 3 + press);
    }
    QCOMPARE(f.dialogs.messages().size(), 3);
}

void SearchTest::emptyText() {
    UiFixture f;
    Begin(f, TwelveWithThree());
    // Installed in the command context so find all reaches the fake rather than the real palette.
    FakePalette palette(*f.state);
    f.app->commandContext().palette = &palette;
    // An empty box still switches to results mode, but with no results and a blank count.
    f.search.Command1->click();
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(1));
    QCOMPARE(f.main.Menu_File_Write->text(), CaptionResults);
    QCOMPARE(f.state->search.ResultCount, 0);
    QCOMPARE(f.search.Text2->text(), QString());
    f.search.Command2->click();
    QCOMPARE(f.state->search.CurrentPosition, 0);
    // Reset by hand so the find all below shows that an empty text leaves the mode at 0 and never
    // reopens the palette; entry 12, the last one Load shows, stays on display.
    f.state->search.ResultsMode = 0;
    f.search.Command3->click();
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(0));
    QCOMPARE(palette.reopened, 0);
    QCOMPARE(f.main.Text1->text(), QStringLiteral("12"));
    QVERIFY(f.dialogs.messages().isEmpty());
    VERIFY_DIALOGS(f);
}

void SearchTest::tooManyWords() {
    UiFixture f;
    Begin(f, TwelveWithThree());
    // 51 separators: the first 50 words, 見本 and 49 empty ones, find every item text.
    f.dialogs.expectMessage(MessageTooManyWords, Untitled);
    // 見本, then 50 empty words between the 51 carets, then nothing: 52 words, so nothing is among
    // those dropped and AND still yields 2, 5 and 9.
    Search(f, QStringLiteral("見本") + QString(51, u'^') + QStringLiteral("nothing"), true);
    VERIFY_DIALOGS(f);
    QCOMPARE(Results(f), (QList<int>{2, 5, 9}));
    // 50 separators are still within the table: no message.
    f.dialogs.clearRecord();
    Search(f, QString(50, u' '));
    // Empty words match every item text here, none being empty, so all twelve entries are results.
    QCOMPARE(f.state->search.ResultCount, 12);
    QVERIFY(f.dialogs.messages().isEmpty());
}

void SearchTest::findAll() {
    UiFixture f;
    const QStringList items = TwelveWithThree();
    Begin(f, items);
    FakePalette palette(*f.state);
    f.app->commandContext().palette = &palette;
    f.search.Text1->setText(QStringLiteral("見本"));
    // The mode is left at OR; find all uses the same text box as start search.
    f.search.Command3->click();
    // One reopen, already in results mode with three results at that moment.
    QCOMPARE(palette.reopened, 1);
    QCOMPARE(palette.modeAtReopen, 1);
    QCOMPARE(palette.countAtReopen, 3);
    QCOMPARE(Results(f), (QList<int>{2, 5, 9}));
    QCOMPARE(f.search.Text2->text(), QStringLiteral("3"));
    QCOMPARE(f.main.Menu_File_Write->text(), CaptionResults);
    VerifyShows(f, 2, items);
    // Closing the dialog closes that palette and gives the whole list back.
    f.search.Command4->click();
    QCOMPARE(palette.closed, 1);
    QVERIFY(!palette.open);
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(0));
    QCOMPARE(f.main.Menu_File_Write->text(), CaptionClosed);
    VERIFY_DIALOGS(f);
}

void SearchTest::findAllWithoutMatch() {
    UiFixture f;
    Begin(f, TwelveWithThree());
    FakePalette palette(*f.state);
    f.app->commandContext().palette = &palette;
    f.search.Text1->setText(QStringLiteral("緑"));
    f.dialogs.expectMessage(MessageNoMatch, Untitled);
    // Without a match the message is shown and the palette is not reopened, though the mode has
    // already switched to results.
    f.search.Command3->click();
    QCOMPARE(palette.reopened, 0);
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(1));
    VERIFY_DIALOGS(f);
}

void SearchTest::findAllWithoutPalette() {
    UiFixture f;
    const QStringList items = TwelveWithThree();
    Begin(f, items);
    // With no palette at all, find all still searches and shows the first result, and closing
    // still gives the whole list back.
    f.app->commandContext().palette = nullptr;
    f.search.Text1->setText(QStringLiteral("見本"));
    f.search.Command3->click();
    QCOMPARE(Results(f), (QList<int>{2, 5, 9}));
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(1));
    VerifyShows(f, 2, items);
    f.search.dialog->close();
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(0));
    VERIFY_DIALOGS(f);
}

void SearchTest::closing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("close box") << "close";
    QTest::newRow("escape") << "escape";
}

void SearchTest::closing() {
    QFETCH(QString, how);
    UiFixture f;
    Begin(f, Fruit);
    FakePalette palette(*f.state);
    // Marked open beforehand, as if showing the whole list, so the close that the dialog triggers
    // can be counted.
    palette.open = true; // over the whole list
    f.app->commandContext().palette = &palette;
    Search(f, QStringLiteral("赤"));
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(1));
    if (how == "cancel") {
        f.search.Command4->click();
    } else if (how == "close") {
        f.search.dialog->close();
    } else {
        // The key press goes straight to the dialog rather than through the focused widget.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(f.search.dialog, &escape);
    }
    QVERIFY(!f.search.dialog->isVisible());
    QCOMPARE(palette.closed, 1);
    QVERIFY(!palette.open);
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(0));
    QCOMPARE(f.main.Menu_File_Write->text(), CaptionClosed);
    // The results stay.
    QCOMPARE(Results(f), (QList<int>{1, 3}));
    VERIFY_DIALOGS(f);
}

void SearchTest::resultsSurviveReopening() {
    UiFixture f;
    const QStringList items = TwelveWithThree();
    Begin(f, items);
    // An AND search, then cancel, so reopening starts from results that are no longer in results
    // mode.
    Search(f, QStringLiteral("見本"), true);
    f.search.Command4->click();
    OpenSearch(f);
    // Loaded afresh: empty boxes and OR.
    QCOMPARE(f.search.Text1->text(), QString());
    QCOMPARE(f.search.Text2->text(), QString());
    QVERIFY(f.search.Option1->isChecked());
    // Find next needs a text, then goes on from where the last search stopped.
    f.search.Command2->click();
    VerifyShows(f, 2, items);
    f.search.Text1->setText(QStringLiteral("x"));
    f.search.Command2->click();
    VerifyShows(f, 5, items);
    QCOMPARE(f.state->search.ResultsMode, std::int16_t(0));
    VERIFY_DIALOGS(f);
}

void SearchTest::staleResult() {
    UiFixture f;
    const QStringList items = TwelveWithThree();
    Begin(f, items);
    Search(f, QStringLiteral("見本"));
    // The list shrinks to 6 entries after the search: result 9 is gone.
    f.state->records.SetRecordCount(6);
    f.app->entryView().RebuildEntryLists(LeadMark::OneBlank, false);
    // Result 5 is still in range and is shown as usual.
    f.search.Command2->click();
    VerifyShows(f, 5, items);
    f.dialogs.expectMessage(QStringLiteral("データ数の範囲を越えています。"),
                            f.state->session.WindowTitle);
    // Result 9 is out of range: the message uses the session's title and the display ends on entry
    // 6, the last one left.
    f.search.Command2->click();
    VERIFY_DIALOGS(f);
    VerifyShows(f, 6, items);
}

// With the real palette: find-all shows the three results as swatches under the caption of
// the results, and closing the dialog closes it.
void SearchTest::findAllOpensThePalette() {
    UiFixture f;
    Begin(f, TwelveWithThree());
    f.search.Text1->setText(QStringLiteral("見本"));
    f.search.Command3->click();
    // The real palette of the fixture, not a fake.
    QVERIFY(f.palette.window->isVisible());
    QCOMPARE(f.palette.window->windowTitle(), QStringLiteral("検索結果"));
    // Each label: the entry's number, a point and its stored item field.
    QVERIFY(f.palette.Label1[0]->text().startsWith(QStringLiteral("2.見本 2 ")));
    QVERIFY(f.palette.Label1[2]->text().startsWith(QStringLiteral("9.見本 9 ")));
    f.search.Command4->click();
    QVERIFY(!f.palette.window->isVisible());
    VERIFY_DIALOGS(f);
}

// Creates the application the fixtures need and runs each private slot in the order of the
// declarations above.
QTEST_MAIN(SearchTest)
#include "tst_search.moc"
