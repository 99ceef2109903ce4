// The English interface: Japanese by default; with the English translation installed every
// window, menu and message of the program speaks English, and the help opens in English.
#include "Cgats.h"
#include "DataFile.h"
#include "DocumentCommands.h"
#include "EntryCheck.h"
#include "Fixtures.h"
#include "Form_Folders.h"
#include "Form_inp.h"
#include "ImportRows.h"
#include "Programs.h"
#include "QtDialogs.h"
#include "SheetCommands.h"
#include "Translate.h"
#include "UiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

using namespace hueloom;
using hueloom::test::U;

namespace {

bool HasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}

// Every text of a window a user can see or hear of: its title, its controls' captions,
// items and tips, its menus and actions; "name: text" for each that is still Japanese.
QStringList JapaneseTexts(QWidget* window) {
    QStringList found;
    auto check = [&](const QObject* owner, const QString& text) {
        if (HasJapanese(text))
            found.append(owner->objectName() + QStringLiteral(": ") + text);
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w->isWindow())
            check(w, w->windowTitle());
        check(w, w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            check(w, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(w, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            check(w, group->title());
        if (auto* menu = qobject_cast<QMenu*>(w))
            check(w, menu->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int k = 0; k < tabs->count(); ++k)
                check(w, tabs->tabText(k));
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable())
            for (int k = 0; k < combo->count(); ++k)
                check(w, combo->itemText(k));
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        check(action, action->text());
        check(action, action->toolTip());
    }
    return found;
}

// A caption as it is drawn: a mnemonic's "&" left out, "&&" shown as "&".
QString ShownCaption(QString text) {
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    return text.replace(mnemonic, QStringLiteral("\\1"));
}

// The pixels a caption's characters cover, from its first character drawn to its last and
// from the top of its highest letter to the bottom of its lowest: blanks around a text (an
// item's field) and the room above and below the letters take nothing on screen.
struct CaptionInk {
    int left = 0;    // where the first character drawn begins, from the caption's start
    int width = 0;   // the horizontal advance from there to the end of the last one
    int advance = 0; // of the whole caption with its blanks, which the alignment places
    int lines = 0;
    int top = 0;    // of the first line's letters, from the top of its line
    int bottom = 0; // of the last line's letters, from the top of its line
};
CaptionInk InkOf(const QWidget* w, const QString& caption) {
    const QFontMetrics metrics = w->fontMetrics();
    CaptionInk ink;
    int right = 0;
    ink.left = INT_MAX;
    const QStringList lines = caption.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        const int lead = metrics.horizontalAdvance(line.left(line.indexOf(trimmed)));
        ink.left = std::min(ink.left, lead);
        right = std::max(right, lead + metrics.horizontalAdvance(trimmed));
        ink.advance = std::max(ink.advance, metrics.horizontalAdvance(line));
    }
    if (ink.left == INT_MAX)
        return {};
    ink.width = right - ink.left;
    ink.lines = int(lines.size());
    ink.top = metrics.ascent() + metrics.tightBoundingRect(lines.front()).top();
    ink.bottom = metrics.ascent() + metrics.tightBoundingRect(lines.back()).bottom() + 1;
    ink.bottom = std::max(ink.bottom, ink.top);
    return ink;
}

// Where a caption's characters are drawn in `space`, aligned as the control aligns its
// lines, whether or not they fit there.
QRect AlignedText(const QRect& space, const CaptionInk& ink, int lineHeight, Qt::Alignment align) {
    int x = space.left();
    if (align & Qt::AlignRight)
        x = space.right() + 1 - ink.advance;
    else if (align & Qt::AlignHCenter)
        x = space.left() + (space.width() - ink.advance) / 2;
    const int block = ink.lines * lineHeight;
    int y = space.top() + (space.height() - block) / 2;
    if (align & Qt::AlignTop)
        y = space.top();
    else if (align & Qt::AlignBottom)
        y = space.bottom() + 1 - block;
    const int top = y + ink.top;
    const int bottom = y + (ink.lines - 1) * lineHeight + ink.bottom;
    return {x + ink.left, top, ink.width, bottom - top};
}

// The room a control gives its caption, and where the caption is drawn in it, in the
// parent's coordinates; false for a control without a caption.
bool CaptionPlace(const QWidget* w, QRect& space, QRect& drawn) {
    QRect inner;
    CaptionInk text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || label->wordWrap() ||
            !label->pixmap().isNull())
            return false;
        // A label draws its "&" unless it has a buddy to take the mnemonic.
        text = InkOf(w, label->buddy() ? ShownCaption(label->text()) : label->text());
        inner = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                               -label->margin());
        align = label->alignment();
    } else if (auto* check = qobject_cast<const QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(check);
        inner = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        text = InkOf(w, ShownCaption(check->text()));
    } else if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        inner = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        text = InkOf(w, ShownCaption(radio->text()));
    } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
        if (button->text().isEmpty())
            return false;
        QStyleOptionButton option;
        option.initFrom(button);
        inner = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        text = InkOf(w, ShownCaption(button->text()));
        align = Qt::AlignCenter;
    } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        if (group->title().isEmpty())
            return false;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        inner = QRect(label.left(), label.top(), w->width() - 2 * label.left(), label.height());
        text = InkOf(w, ShownCaption(group->title()));
        align = Qt::AlignLeft | Qt::AlignTop;
    } else {
        return false;
    }
    space = inner.translated(w->pos());
    if (text.width == 0)
        return false;
    drawn = AlignedText(space, text, w->fontMetrics().height(), align);
    return true;
}

// Every caption (label, button, check box, group box title) of a window on show that
// needs more room than its control gives it, or that reaches over a neighbouring control;
// "name: caption …" for each.
QStringList CaptionClashes(QWidget* window) {
    QStringList found;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        QRect space, drawn;
        if (w->window() != window || !w->isVisibleTo(window) || !CaptionPlace(w, space, drawn))
            continue;
        const auto* group = qobject_cast<const QGroupBox*>(w);
        const QString name = window->objectName() + u'.' + w->objectName() + QStringLiteral(" \"") +
                             (group ? group->title() : CaptionOf(w)) + u'"';
        if (drawn.left() < space.left() || drawn.right() > space.right())
            found.append(name + QStringLiteral(": needs %1 pixels from %2, has %3 from %4")
                                    .arg(drawn.width())
                                    .arg(drawn.left())
                                    .arg(space.width())
                                    .arg(space.left()));
        const QWidget* parent = w->parentWidget();
        for (const QObject* o : parent->children()) {
            const auto* neighbour = qobject_cast<const QWidget*>(o);
            if (!neighbour || neighbour == w || neighbour->isWindow() ||
                !neighbour->isVisibleTo(window))
                continue;
            if (neighbour->geometry().intersects(drawn & w->geometry()))
                found.append(name + QStringLiteral(": over ") + neighbour->objectName());
        }
    }
    return found;
}

// The same on every page of the window's tabs, each shown in turn.
QStringList CaptionClashesOnEveryPage(QWidget* window) {
    QStringList found = CaptionClashes(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int k = 0; k < tabs->count(); ++k) {
            tabs->setCurrentIndex(k);
            found += CaptionClashes(window);
        }
        tabs->setCurrentIndex(shown);
    }
    found.removeDuplicates();
    return found;
}

// The access keys of a window (its menu bar's titles, its buttons and check boxes, its
// labels that lead to a control) taken by more than one of them: "key: captions" for each.
QStringList SharedAccessKeys(QWidget* window) {
    QMultiMap<QChar, QString> keys;
    auto add = [&keys](const QString& caption) {
        static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
        if (const QRegularExpressionMatch m = mnemonic.match(caption); m.hasMatch())
            keys.insert(m.captured(1).at(0).toLower(), caption);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !w->isVisibleTo(window))
            continue;
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (const QAction* menu : bar->actions())
                add(menu->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            add(label->text());
    }
    QStringList shared;
    for (const QChar key : keys.uniqueKeys())
        if (keys.count(key) > 1)
            shared.append(QString(key) + QStringLiteral(": ") + keys.values(key).join(u", "));
    return shared;
}

// The captions of a window's menus and buttons that keep the Japanese way of giving an
// access key, a letter in brackets after the words ("Close (&X)"), and the keys one menu
// gives to more than one of its items.
QStringList MenuKeyFaults(QWidget* window) {
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^&]\\)"));
    static const QRegularExpression mnemonic(QStringLiteral("&([^&])"));
    QStringList found;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (bracketed.match(button->text()).hasMatch())
            found.append(button->text());
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QMultiMap<QChar, QString> keys;
        for (const QAction* action : menu->actions()) {
            if (bracketed.match(action->text()).hasMatch())
                found.append(action->text());
            if (const QRegularExpressionMatch m = mnemonic.match(action->text()); m.hasMatch())
                keys.insert(m.captured(1).at(0).toLower(), action->text());
        }
        for (const QChar key : keys.uniqueKeys())
            if (keys.count(key) > 1)
                found.append(menu->title() + QStringLiteral(" ") + QString(key) +
                             QStringLiteral(": ") + keys.values(key).join(u", "));
    }
    return found;
}

} // namespace

class EnglishTest : public QObject {
    Q_OBJECT

    // A document of five entries, opened.
    void openDocument(UiFixture& f) {
        // The items are the user's own words, here English ones.
        const QString path =
            f.writeSamples(QStringLiteral("colours.hl"), 5, [](int n, ColorRecord& r) {
                r.ItemText = QStringLiteral("sample %1").arg(n);
            });
        f.dialogs.expectOpenFile(path);
        f.main.Menu_File_Open->trigger();
    }

private slots:
    void initTestCase() { qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8()); }
    // Runs first, before any translation is installed.
    void japaneseByDefault();
    void unknownLanguageRefused();
    void windowsInEnglish();
    void rangeDialogInEnglish();
    void messagesInEnglish_data();
    void messagesInEnglish();
    void helpInEnglish();
};

void EnglishTest::japaneseByDefault() {
    UiFixture f;
    f.start();
    QCOMPARE(f.main.Menu_File->title(), U(u"ファイル(&F)"));
    QCOMPARE(f.main.Menu_File_Open->text(), U(u"開く(&O)"));
    QCOMPARE(TranslatedMessage(MessageNothingToSave), MessageNothingToSave);
    QCOMPARE(InterfaceLanguage(), "ja");
}

void EnglishTest::unknownLanguageRefused() {
    // The program says which languages it has and does not start.
    const test::ProgramRun run =
        test::RunProgram(QStringLiteral(HUELOOM_APP_PATH), {QStringLiteral("--lang"), "fr"});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.endsWith("hueloom: --lang takes ja or en, not \"fr\"\n"), run.err.constData());
    QVERIFY(!InstallInterfaceLanguage(*QCoreApplication::instance(), QStringLiteral("fr")));
    QCOMPARE(InterfaceLanguage(), "ja");
}

void EnglishTest::windowsInEnglish() {
    QVERIFY(InstallInterfaceLanguage(*QCoreApplication::instance(), QStringLiteral("en")));
    QCOMPARE(InterfaceLanguage(), "en");
    UiFixture f;
    f.start();
    QCOMPARE(f.main.Menu_File->title(), "&File");
    QCOMPARE(f.main.Menu_File_Open->text(), "&Open");
    QCOMPARE(f.main.Menu_File_MeasureIn->text(), U(u"Import &Measurements…"));
    // The menu bar's mnemonics are letters of their words, as English menus have them.
    for (QMenu* menu :
         {f.main.Menu_File, f.main.Menu_Edit, f.main.Menu_Res, f.main.Menu_Color, f.main.Menu_Help})
        QVERIFY2(!menu->title().contains(u'(') && menu->title().contains(u'&'),
                 qPrintable(menu->title()));
    // "&Copy Color" has C.
    QCOMPARE(f.main.Menu_Color->title(), "C&olor");
    openDocument(f);
    VERIFY_DIALOGS(f);
    f.main.Menu_Edit_Palette->trigger();
    f.main.Menu_Color_Difference->trigger();
    f.main.Menu_Color_Plot->trigger();
    AppWindows& app = *f.app;
    const QList<QWidget*> windows = {
        &app.mainWindow(),     &app.optionForm(),      &app.palette(),     &app.searchForm(),
        &app.progressWindow(), &app.exportItemsForm(), &app.foldersForm(), &app.versionForm(),
        &app.differenceForm(), &app.plotForm()};
    for (QWidget* window : windows)
        QVERIFY2(JapaneseTexts(window).isEmpty(),
                 qPrintable(JapaneseTexts(window).join(QStringLiteral("\n"))));

    // Every window on show: each caption fits its control and keeps off its neighbours.
    f.main.Menu_Edit_Option->trigger();
    f.options.Command1->click();
    f.main.Menu_Res_Topics->trigger();
    f.main.Menu_File_Option->trigger();
    f.main.Menu_Version->trigger();
    QStringList clashes;
    for (QWidget* window : windows) {
        if (window == &app.progressWindow())
            continue;
        QVERIFY2(window->isVisible(), qPrintable(window->objectName()));
        clashes += CaptionClashesOnEveryPage(window);
    }
    for (TransferMode mode :
         {TransferMode::ImportColumn, TransferMode::ImportRows, TransferMode::Export}) {
        app.progressWindow().ShowProgress(mode, {});
        clashes += CaptionClashes(&app.progressWindow());
        app.progressWindow().CloseProgress();
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    // Each access key of a window reaches one thing.
    QStringList shared;
    for (QWidget* window : windows)
        for (const QString& key : SharedAccessKeys(window))
            shared.append(window->objectName() + QStringLiteral(" ") + key);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
    // Menu items and buttons take a letter of their words, and a menu gives each key once;
    // the File menu's export item keeps its key under its other name.
    QStringList keyFaults;
    for (QWidget* window : windows)
        keyFaults += MenuKeyFaults(window);
    const QString exportText = f.main.Menu_File_Write->text();
    const QString exportKey = exportText.mid(exportText.indexOf(u'&'), 2);
    const QString exportResults = Tr(U(u"検索結果をExcelに書き出し(&W)"));
    if (exportResults.contains(u'(') || !exportResults.contains(exportKey))
        keyFaults.append(exportResults);
    QVERIFY2(keyFaults.isEmpty(), qPrintable(keyFaults.join(u'\n')));
}

void EnglishTest::rangeDialogInEnglish() {
    for (TransferMode mode :
         {TransferMode::Export, TransferMode::ImportRows, TransferMode::ImportColumn}) {
        RangeRequest request;
        request.mode = mode;
        request.lastNumber = 10;
        TransferRange range;
        Form_inp dialog(request, range);
        QVERIFY2(JapaneseTexts(&dialog).isEmpty(),
                 qPrintable(JapaneseTexts(&dialog).join(QStringLiteral("\n"))));
        dialog.show();
        QVERIFY2(CaptionClashes(&dialog).isEmpty(),
                 qPrintable(CaptionClashes(&dialog).join(u'\n')));
    }
}

void EnglishTest::messagesInEnglish_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("english");
    const QString crlf = QStringLiteral("\r\n");
    QTest::newRow("whole") << MessageEntryInvalid << "The values are wrong. Please check them.";
    QTest::newRow("lines with numbers")
        << MessageRecordsIgnored
        << "The maximum of 32000 entries is exceeded.\r\nThe entries after entry 32000 were "
           "ignored.";
    QTest::newRow("sentence with a number")
        << ImportFailureMessage(302, crlf)
        << "This file has no data or an unsuitable data layout, or the import column is "
           "wrong.\r\nReading data row No. 302 failed. Please check the data.";
    QTest::newRow("reader's reason")
        << MessageCgatsUnreadable + crlf + QStringLiteral("%1行目: ").arg(12) +
               U(u"引用符が閉じていません。")
        << "This file cannot be read as measurement data.\r\nLine 12: A quotation mark is not "
           "closed.";
    QTest::newRow("a line too long")
        << MessageCgatsUnreadable + crlf + LineTooLongReason(7)
        << "This file cannot be read as measurement data.\r\nLine 7: The line is too long "
           "(1048576 bytes at most).";
    QTest::newRow("a field's value too long")
        << MessageCgatsUnreadable + crlf + QStringLiteral("%1行目: ").arg(9) +
               QStringLiteral("LAB_L: ") + U(u"値が長すぎます（128 バイトまで）。")
        << "This file cannot be read as measurement data.\r\nLine 9: LAB_L: The value is too "
           "long (128 bytes at most).";
    QTest::newRow("path kept") << QStringLiteral("/data/色見本.hl") + crlf + MessageRecentMissing
                               << U(u"/data/色見本.hl\r\n") + Tr(MessageRecentMissing);
    QTest::newRow("gamut tip") << GamutTip({-0.0509, 0.5, 1.3873})
                               << "R is 0.0509 below 0, B is 0.3873 above 1.";
}

void EnglishTest::messagesInEnglish() {
    QFETCH(QString, shown);
    QFETCH(QString, english);
    QCOMPARE(TranslatedMessage(shown), english);
    QVERIFY(!HasJapanese(Tr(MessageRecentMissing)));
}

void EnglishTest::helpInEnglish() {
    // The English twin beside the help page opens in its place.
    UiFixture f;
    f.start();
    const QString page = f.folder.filePath(QStringLiteral("HueloomHelp.htm"));
    const QString twin = f.folder.filePath(QStringLiteral("HueloomHelp_en.htm"));
    for (const QString& file : {page, twin}) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
    }
    f.main.Menu_File_Option->trigger();
    Form_Folders& folders = f.app->foldersForm();
    FindControl<QLineEdit>(&folders, "Text_Ex")->setText(QStringLiteral("/usr/bin/xdg-open"));
    FindControl<QLineEdit>(&folders, "Text_Help")->setText(page);
    f.main.MenuHelp->trigger();
    QCOMPARE(f.dialogs.started.size(), 1);
    QCOMPARE(f.dialogs.started.first().second, QStringList{twin});
    // The setting keeps naming the page itself; without a twin the page opens.
    QCOMPARE(f.state->session.HelpFilePath, page);
    // Another program: the message names the page that would have opened.
    FindControl<QLineEdit>(&folders, "Text_Ex")->setText(QStringLiteral("/opt/viewer"));
    f.dialogs.expectMessage(HelpNotOpenedMessage(twin, QStringLiteral("\r\n")), WindowTitleText);
    f.main.MenuHelp->trigger();
    VERIFY_DIALOGS(f);
    QVERIFY(f.dialogs.messages().last().text.contains(QStringLiteral("HueloomHelp_en.htm")));
    FindControl<QLineEdit>(&folders, "Text_Ex")->setText(QStringLiteral("/usr/bin/xdg-open"));
    QVERIFY(QFile::remove(twin));
    f.main.MenuHelp->trigger();
    QCOMPARE(f.dialogs.started.last().second, QStringList{page});
}

QTEST_MAIN(EnglishTest)
#include "tst_english.moc"
