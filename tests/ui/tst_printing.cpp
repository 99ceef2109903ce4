// The print options and printing played on a real window, the printer being a PDF file that
// is read back as text.
#include "PrintedPages.h"
#include "Programs.h"
#include "UiFixture.h"

#include <QFileInfo>

using namespace hueloom;

namespace {

const QString NoData = QStringLiteral("データがありません");
const QString UntitledTitle = QStringLiteral("Hueloom");

// The three entries of the printed document.
void ThreeEntries(int n, ColorRecord& r) {
    if (n == 1)
        r = test::StoredEntry(QStringLiteral("fourteen chars"), 1, QStringLiteral("41.2400"),
                              QStringLiteral("21.26"), QStringLiteral("1.93"),
                              QStringLiteral("0080FF"), 0, 128, 255);
    else if (n == 2)
        r = test::StoredEntry(QStringLiteral("abcd"), 4, QStringLiteral("5R"), QStringLiteral("4"),
                              QStringLiteral("14"), QStringLiteral("BE0032"), 190, 0, 50);
    else
        r = test::StoredEntry(QStringLiteral("夕焼け"), 3, QStringLiteral("50"),
                              QStringLiteral("-20"), QStringLiteral(".5"), QStringLiteral("808080"),
                              128, 128, 128);
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

    // Opens a document of the entries and returns its path. The entries are printed as
    // stored: the list is put in place without the display that Open runs.
    QString openDocument(UiFixture& f, int count,
                         const std::function<void(int, ColorRecord&)>& change = {}) {
        const QString path = f.writeSamples(QStringLiteral("list.hl"), count, change);
        f.dialogs.expectOpenFile(path);
        f.main.Menu_File_Open->trigger();
        RecordList records = test::SampleList(count);
        for (int n = 1; change && n <= count; ++n)
            change(n, records[n]);
        f.state->records = records;
        return path;
    }

private slots:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }

    // Two copies of three entries: per copy the header, the rule and three lines, each copy
    // from a new page, and no blank page after the last.
    void printsEveryCopy() {
        UiFixture f;
        f.start();
        const QString path = openDocument(f, 3, ThreeEntries);
        const QString pdf = f.folder.filePath(QStringLiteral("out.pdf"));
        f.dialogs.expectPrinter(pdf, 2);
        f.main.Menu_File_Print->trigger();
        VERIFY_DIALOGS(f);
        QVERIFY(f.dialogs.messages().isEmpty());

        const QStringList pages = test::PdfPages(pdf);
        QCOMPARE(pages.size(), 2);
        const QStringList expected = {
            QStringLiteral("Document=") + path,
            QStringLiteral("1 :fourteen c :XYZ :41.240 :21.26 :1.93 :0080FF : 0 : 128 : 255"),
            QStringLiteral("2 :abcd :HVC :5R :4 :14 :BE0032 : 190 : 0 : 50"),
            // Three full-width characters and seven blanks pass column 21.
            QStringLiteral("3 :夕焼け"),
            QStringLiteral(":L*a*b* :50 :-20 :.5 :808080 : 128 : 128 : 128")};
        for (const QString& page : pages) {
            QCOMPARE(test::PageWords(page).join(u'\n'), expected.join(u'\n'));
            // The pieces after the item stand in their tab columns, whatever the item's width.
            const QStringList lines = page.split(u'\n');
            QList<qsizetype> systemColumns;
            for (const QString& line : lines) {
                for (const char* name : {" :XYZ", " :HVC", " :L*a*b*"}) {
                    if (line.contains(QLatin1String(name)))
                        systemColumns.append(line.indexOf(QLatin1String(name)));
                }
            }
            QCOMPARE(systemColumns.size(), 3);
            QCOMPARE(systemColumns[1], systemColumns[0]);
            QCOMPARE(systemColumns[2], systemColumns[0]);
        }
    }

    // An item too wide for its column moves the rest of the line to the next line, and a list
    // longer than a page goes on without a header; the next copy starts on a page of its own.
    void continuesOverPages() {
        UiFixture f;
        f.start();
        openDocument(f, 150, [](int n, ColorRecord& r) {
            r.ItemText = QStringLiteral("全角の長い項目名%1").arg(n);
        });
        const QString pdf = f.folder.filePath(QStringLiteral("long.pdf"));
        f.dialogs.expectPrinter(pdf, 2);
        f.main.Menu_File_Print->trigger();
        VERIFY_DIALOGS(f);
        const QStringList pages = test::PdfPages(pdf);
        QVERIFY(pages.size() >= 4);
        QCOMPARE(pages.size() % 2, 0);
        const int perCopy = int(pages.size()) / 2;
        for (int p = 0; p < pages.size(); ++p) {
            const QStringList words = test::PageWords(pages[p]);
            QCOMPARE(words.front().startsWith(QLatin1String("Document=")), p % perCopy == 0);
        }
        const QStringList first = test::PageWords(pages[0]);
        QCOMPARE(first[1], QStringLiteral("1 :全角の長い項目名1"));
        QCOMPARE(first[2], QStringLiteral(":RGB :1 :20 :30 :01141E : 1 : 20 : 30"));
        QCOMPARE(test::PageWords(pages[perCopy - 1]).back(),
                 QStringLiteral(":RGB :150 :20 :30 :96141E : 150 : 20 : 30"));
    }

    // Sizes whose lines pass the right margin, up to the largest the font dialog allows: every
    // piece of every entry is on paper as at the default size, inside the margins, the pages
    // break where they are full and each copy starts on its own.
    void everyPieceAtLargeSizes_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("size");
        QTest::newRow("three entries at 20") << 3 << 20;
        QTest::newRow("three entries at 999, the dialog's largest") << 3 << 999;
        QTest::newRow("150 entries at 16") << 150 << 16;
    }
    void everyPieceAtLargeSizes() {
        QFETCH(int, count);
        QFETCH(int, size);
        UiFixture f;
        f.start();
        openDocument(f, count, [](int n, ColorRecord& r) {
            if (n <= 3)
                ThreeEntries(n, r);
            else if (n % 2 == 0)
                r.ItemText = QStringLiteral("全角の長い項目名%1").arg(n);
        });
        const QString reference = f.folder.filePath(QStringLiteral("default.pdf"));
        f.dialogs.expectPrinter(reference, 2);
        f.main.Menu_File_Print->trigger();
        f.dialogs.expectFont(FontChoice{QStringLiteral("IPAGothic"), double(size)});
        f.main.Menu_File_Doc->trigger();
        const QString large = f.folder.filePath(QStringLiteral("large.pdf"));
        f.dialogs.expectPrinter(large, 2);
        f.main.Menu_File_Print->trigger();
        VERIFY_DIALOGS(f);
        QVERIFY(f.dialogs.messages().isEmpty());
        const QString fault =
            test::PrintedListFault(test::PdfWords(reference), test::PdfWords(large));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The font dialog proposes the window's font at 10; only the size chosen is kept, rounded
    // with halves to the even neighbour.
    void optionsTakeTheSize_data() {
        QTest::addColumn<double>("chosen");
        QTest::addColumn<int>("size");
        QTest::newRow("12") << 12.0 << 12;
        QTest::newRow("12.5 to even") << 12.5 << 12;
        QTest::newRow("13.5 to even") << 13.5 << 14;
        QTest::newRow("8.4") << 8.4 << 8;
    }
    void optionsTakeTheSize() {
        QFETCH(double, chosen);
        QFETCH(int, size);
        UiFixture f;
        f.start();
        openDocument(f, 1);
        f.dialogs.expectFont(FontChoice{QStringLiteral("DejaVu Serif"), chosen});
        f.main.Menu_File_Doc->trigger();
        VERIFY_DIALOGS(f);
        QCOMPARE(f.dialogs.fontRequests().size(), 1);
        QCOMPARE(f.dialogs.fontRequests()[0].family, QStringLiteral("IPAGothic"));
        QCOMPARE(f.dialogs.fontRequests()[0].pointSize, 10.0);
        QCOMPARE(int(f.state->PrintFontSize), size);

        // Cancelling the next time keeps the size.
        f.dialogs.expectFont(std::nullopt);
        f.main.Menu_File_Doc->trigger();
        VERIFY_DIALOGS(f);
        QCOMPARE(int(f.state->PrintFontSize), size);
    }

    // Size 12 from the options prints the window's font at 12, not the font chosen there.
    void printsInTheChosenSize() {
        UiFixture f;
        f.start();
        openDocument(f, 2);
        const QString at10 = f.folder.filePath(QStringLiteral("10.pdf"));
        f.dialogs.expectPrinter(at10);
        f.main.Menu_File_Print->trigger();
        f.dialogs.expectFont(FontChoice{QStringLiteral("DejaVu Serif"), 12});
        f.main.Menu_File_Doc->trigger();
        const QString at12 = f.folder.filePath(QStringLiteral("12.pdf"));
        f.dialogs.expectPrinter(at12);
        f.main.Menu_File_Print->trigger();
        VERIFY_DIALOGS(f);

        const double h10 = test::PdfFirstWordHeight(at10);
        const double h12 = test::PdfFirstWordHeight(at12);
        QVERIFY(h10 > 0);
        QVERIFY2(qAbs(h12 / h10 - 1.2) < 0.01, qPrintable(QString::number(h12 / h10)));
        const test::ProgramRun fonts = test::RunProgram(QStringLiteral("pdffonts"), {at12});
        QVERIFY(fonts.out.contains("IPAGothic"));
        QVERIFY(!fonts.out.contains("DejaVu"));
    }

    // An empty list: both commands say so, untitled, and ask for nothing.
    void emptyList_data() {
        QTest::addColumn<bool>("print");
        QTest::newRow("print options") << false;
        QTest::newRow("print") << true;
    }
    void emptyList() {
        QFETCH(bool, print);
        UiFixture f;
        f.start();
        f.dialogs.expectMessage(NoData, UntitledTitle);
        if (print)
            f.app->printCommands().Print();
        else
            f.app->printCommands().PrintOptions();
        VERIFY_DIALOGS(f);
        QCOMPARE(f.dialogs.printerRequests(), 0);
        QVERIFY(f.dialogs.fontRequests().isEmpty());
    }

    // Cancelling the printer dialog prints nothing; a printer that cannot start ends the
    // command without a message and leaves the window as it was.
    void cancelAndFailure() {
        UiFixture f;
        f.start();
        openDocument(f, 2);
        f.dialogs.expectPrinter(QString());
        f.main.Menu_File_Print->trigger();
        QCOMPARE(QDir(f.folder.path()).entryList({QStringLiteral("*.pdf")}), QStringList());

        const QString unwritable = f.folder.filePath(QStringLiteral("no/such/folder/out.pdf"));
        f.dialogs.expectPrinter(unwritable);
        f.main.Menu_File_Print->trigger();
        VERIFY_DIALOGS(f);
        QVERIFY(f.dialogs.messages().isEmpty());
        QVERIFY(!QFileInfo::exists(unwritable));
        QCOMPARE(f.app->model().records().RecordCount(), 2);
    }
};

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
