// hueloom-cli print: the window's printed pages into a PDF, read back with pdftotext.
#include "DataFile.h"
#include "Fixtures.h"
#include "PrintedPages.h"
#include "Programs.h"
#include "Records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace hueloom;
using namespace hueloom::test;

namespace {

// This is the font size of the reference print that everyPieceAtEverySize compares against;
// fontSize treats a print without --font-size as this size.
constexpr int DefaultSize = 10;

// A file that cannot be opened reads as empty, which can never equal the old PDF text.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCliPrint : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString document_;
    QString longDocument_;

    QString out(const QString& name) const { return dir_.filePath(name); }

    // The PDF name comes from the document's base name and the size, e.g. long-14.pdf, so the
    // reference and the sized print of one case go to different files unless the size is 10. A
    // failed run yields an empty PdfText, which the caller's page check catches.
    PdfText printed(const QString& document, int size, int copies) const {
        const QString pdf =
            out(QStringLiteral("%1-%2.pdf").arg(QFileInfo(document).baseName()).arg(size));
        const ProgramRun run = RunCli({QStringLiteral("print"), document, QStringLiteral("-o"), pdf,
                                       QStringLiteral("--copies"), QString::number(copies),
                                       QStringLiteral("--font-size"), QString::number(size)});
        return run.exitCode == 0 ? PdfWords(pdf) : PdfText();
    }

private slots:
    void initTestCase() {
        // No platform and no display: the verb finds its own way to draw.
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8());
        // The Japanese file name checks that the header's full path comes through in the PDF text.
        document_ = dir_.filePath(QStringLiteral("色見本.hl"));
        // In the expected lines "fourteen chars" is cut to "fourteen c", "41.2400" is shown as
        // "41.240", and the types 1 and 4 print as XYZ and HVC.
        const RecordList list = ListOf(
            {StoredEntry(QStringLiteral("fourteen chars"), 1, QStringLiteral("41.2400"),
                         QStringLiteral("21.26"), QStringLiteral("1.93"), QStringLiteral("0080FF"),
                         0, 128, 255),
             StoredEntry(QStringLiteral("abcd"), 4, QStringLiteral("5R"), QStringLiteral("4"),
                         QStringLiteral("14"), QStringLiteral("BE0032"), 190, 0, 50)});
        QVERIFY(WriteDataFile(document_, list).ok);
        // Enough lines for pages to break, with items short, full-width and cut.
        RecordList many = SampleList(90);
        // The item is replaced for n = 1, 4, 7 and so on up to the record count, each name
        // carrying its n, so long full-width items sit among short ones.
        for (int n = 1; n <= many.RecordCount(); n += 3)
            many[n].ItemText = QStringLiteral("全角の長い項目名%1").arg(n);
        longDocument_ = dir_.filePath(QStringLiteral("long.hl"));
        QVERIFY(WriteDataFile(longDocument_, many).ok);
    }

    // One run per copy, each on its own page: the header with the file's full path and the
    // entry lines as the window prints them.
    void copiesAsPages() {
        const QString pdf = out(QStringLiteral("copies.pdf"));
        const ProgramRun run = RunCli({QStringLiteral("print"), document_, QStringLiteral("-o"),
                                       pdf, QStringLiteral("--copies"), QStringLiteral("3")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        // Three copies give three pages, each with the header and both entry lines in the same
        // words.
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 3);
        const QStringList expected = {
            QStringLiteral("Document=") + document_,
            QStringLiteral("1 :fourteen c :XYZ :41.240 :21.26 :1.93 :0080FF : 0 : 128 : 255"),
            QStringLiteral("2 :abcd :HVC :5R :4 :14 :BE0032 : 190 : 0 : 50")};
        for (const QString& page : pages)
            QCOMPARE(PageWords(page).join(u'\n'), expected.join(u'\n'));
        // pdffonts must list IPAGothic among the PDF's fonts.
        const ProgramRun fonts = RunProgram(QStringLiteral("pdffonts"), {pdf});
        QVERIFY(fonts.out.contains("IPAGothic"));
    }

    // --font-size scales the text; the default is 10.
    void fontSize() {
        const QString at10 = out(QStringLiteral("10.pdf"));
        const QString at12 = out(QStringLiteral("12.pdf"));
        QCOMPARE(RunCli({QStringLiteral("print"), document_, QStringLiteral("-o"), at10}).exitCode,
                 0);
        QCOMPARE(RunCli({QStringLiteral("print"), document_, QStringLiteral("-o"), at12,
                         QStringLiteral("--font-size"), QStringLiteral("12")})
                     .exitCode,
                 0);
        // The first word's height should scale with the font size: 12 / 10 = 1.2, within 0.01.
        const double ratio = PdfFirstWordHeight(at12) / PdfFirstWordHeight(at10);
        QVERIFY2(qAbs(ratio - 1.2) < 0.01, qPrintable(QString::number(ratio)));
    }

    // Where every piece fits, every entry stays one line, as at the default size.
    void oneLineWhereItFits_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("8") << 8;
        QTest::newRow("12, the largest where B fits") << 12;
    }
    void oneLineWhereItFits() {
        QFETCH(int, size);
        const QString pdf = out(QStringLiteral("fits.pdf"));
        QCOMPARE(RunCli({QStringLiteral("print"), document_, QStringLiteral("-o"), pdf,
                         QStringLiteral("--font-size"), QString::number(size)})
                     .exitCode,
                 0);
        // The whole list fits on one page; mid(1) drops the header line so that only the entry
        // lines are compared.
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(
            PageWords(pages[0]).mid(1),
            (QStringList{
                QStringLiteral("1 :fourteen c :XYZ :41.240 :21.26 :1.93 :0080FF : 0 : 128 : 255"),
                QStringLiteral("2 :abcd :HVC :5R :4 :14 :BE0032 : 190 : 0 : 50")}));
    }

    // At 20 points the hex code and R, G and B would pass the right margin: they go on
    // below at the type column.
    void twentyPoints() {
        const QString pdf = out(QStringLiteral("20.pdf"));
        QCOMPARE(RunCli({QStringLiteral("print"), document_, QStringLiteral("-o"), pdf,
                         QStringLiteral("--font-size"), QStringLiteral("20")})
                     .exitCode,
                 0);
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        // At 20 points each entry breaks into two lines, and the second line starts with ":" and
        // the hex code.
        QCOMPARE(PageWords(pages[0]).mid(1),
                 (QStringList{QStringLiteral("1 :fourteen c :XYZ :41.240 :21.26 :1.93"),
                              QStringLiteral(":0080FF : 0 : 128 : 255"),
                              QStringLiteral("2 :abcd :HVC :5R :4 :14"),
                              QStringLiteral(":BE0032 : 190 : 0 : 50")}));
    }

    // At any size the font dialog allows (up to 999 points) every piece of every entry is on
    // paper, inside the margins, in the order of the default size; the pages break where they
    // are full and each copy starts on its own.
    void everyPieceAtEverySize_data() {
        QTest::addColumn<bool>("many");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("copies");
        QTest::newRow("13") << false << 13 << 1;
        QTest::newRow("14") << false << 14 << 1;
        QTest::newRow("16") << false << 16 << 1;
        QTest::newRow("20, two copies") << false << 20 << 2;
        QTest::newRow("36, the type column full") << false << 36 << 1;
        QTest::newRow("72, pieces broken") << false << 72 << 1;
        QTest::newRow("512") << false << 512 << 2;
        QTest::newRow("999, the largest: fitted to the page") << false << 999 << 1;
        QTest::newRow("many entries at 14") << true << 14 << 2;
        QTest::newRow("many entries at 20") << true << 20 << 2;
        QTest::newRow("many entries at 48") << true << 48 << 1;
    }
    // Each size is checked against a print of the same document and number of copies at the
    // default size; PrintedListFault returns an empty string when nothing is missing, misplaced or
    // out of order.
    void everyPieceAtEverySize() {
        QFETCH(bool, many);
        QFETCH(int, size);
        QFETCH(int, copies);
        const QString document = many ? longDocument_ : document_;
        const PdfText reference = printed(document, DefaultSize, copies);
        const PdfText text = printed(document, size, copies);
        // An empty page list means the run failed, because printed() returns an empty PdfText on a
        // nonzero exit.
        QVERIFY(!text.pages.isEmpty());
        const QString fault = PrintedListFault(reference, text);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void badUsage_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QByteArray>("error");
        const QByteArray usage =
            "usage: hueloom-cli print FILE.hl -o OUT.pdf [--copies N] [--font-size PT]\n";
        QTest::newRow("no output") << QStringList{QStringLiteral("x.hl")} << usage;
        QTest::newRow("no file") << QStringList{QStringLiteral("-o"), QStringLiteral("a.pdf")}
                                 << usage;
        // 0 and 1.5 get the same message: only whole numbers from 1 to 999 are taken.
        QTest::newRow("no copies")
            << QStringList{QStringLiteral("x.hl"), QStringLiteral("-o"), QStringLiteral("a.pdf"),
                           QStringLiteral("--copies"), QStringLiteral("0")}
            << QByteArray("hueloom-cli print: --copies takes a whole number from 1 to 999 (see "
                          "hueloom-cli print --help)\n");
        QTest::newRow("half a copy")
            << QStringList{QStringLiteral("x.hl"), QStringLiteral("-o"), QStringLiteral("a.pdf"),
                           QStringLiteral("--copies"), QStringLiteral("1.5")}
            << QByteArray("hueloom-cli print: --copies takes a whole number from 1 to 999 (see "
                          "hueloom-cli print --help)\n");
        QTest::newRow("size not a number")
            << QStringList{QStringLiteral("x.hl"), QStringLiteral("-o"), QStringLiteral("a.pdf"),
                           QStringLiteral("--font-size"), QStringLiteral("big")}
            << QByteArray("hueloom-cli print: --font-size takes a size from 1 to 999 points (see "
                          "hueloom-cli print --help)\n");
    }
    void badUsage() {
        QFETCH(QStringList, words);
        QFETCH(QByteArray, error);
        const ProgramRun run = RunCli(QStringList{QStringLiteral("print")} + words);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, error);
    }

    // A file the window would refuse, an output that cannot be written, or a disk that fills
    // up: a message and the old PDF as it was.
    void failuresKeepTheOldPdf_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no data") << FixturePath(QStringLiteral("system0.hl")) << false << 1;
        QTest::newRow("not a data file name")
            << FixturePath(QStringLiteral("make_fixtures.py")) << false << 2;
        QTest::newRow("full disk") << QString() << true << 2;
    }
    void failuresKeepTheOldPdf() {
        QFETCH(QString, input);
        QFETCH(bool, fullDisk);
        QFETCH(int, exitCode);
        const QString pdf = out(QStringLiteral("old.pdf"));
        const QByteArray old = "%PDF- an earlier print";
        QFile file(pdf);
        // The old PDF is written straight to the output path, so the check below shows a failed
        // run did not replace or truncate it.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(old);
        file.close();
        // An empty input stands for the sample document; the full-disk row passes 2000 as RunCli's
        // second argument instead of -1.
        const ProgramRun run = RunCli({QStringLiteral("print"), input.isEmpty() ? document_ : input,
                                       QStringLiteral("-o"), pdf},
                                      fullDisk ? 2000 : -1);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(run.err.startsWith("hueloom-cli print: "));
        QCOMPARE(Contents(pdf), old);
        // Any file whose name starts with "old.pdf", such as a leftover temporary, fails the case.
        QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("old.pdf*")}),
                 QStringList{QStringLiteral("old.pdf")});
    }
};

QTEST_GUILESS_MAIN(TestCliPrint)
#include "tst_cli_print.moc"
