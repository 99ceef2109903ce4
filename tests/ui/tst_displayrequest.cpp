// The display button on the shared table of cases: the window tells the user what the
// engine's display request says, under the titles the window gives, and shows its colour.
#include "DisplayCases.h"
#include "UiFixture.h"

using namespace hueloom;

class DisplayRequestTest : public QObject {
    Q_OBJECT

private slots:
    void cases_data() { AddDisplayCaseRows(); }

    void cases() {
        QFETCH(DisplayCase, c);
        UiFixture f;
        f.start();
        if (c.gamma == 0) {
            // The user empties the gamma box of the options dialog.
            f.main.Menu_Edit_Option->trigger();
            f.options.gam->clear();
        }
        QCOMPARE(f.state->view.DisplayGamma, c.gamma);
        f.type(c.system, c.typed[0], c.typed[1], c.typed[2]);

        // "値が誤っています" goes under the default title, every other message under the
        // window's.
        const QString invalid = QStringLiteral("値が誤っています。確認してください。");
        for (const QString& m : c.messages)
            f.dialogs.expectMessage(m, m == invalid ? DefaultMessageTitle : WindowTitleText);
        f.main.Command_D->click();

        QStringList shown;
        for (const ScriptedDialogs::Message& m : f.dialogs.messages())
            shown.append(m.text);
        QCOMPARE(shown, c.messages);
        QCOMPARE(f.main.dataRGB->text(), c.hex.isEmpty() ? QStringLiteral("RGBHEX") : c.hex);
        QCOMPARE(f.state->rgb.HexText, c.hex);
        QCOMPARE((ValueTexts{f.main.data1->text(), f.main.data2->text(), f.main.data3->text()}),
                 c.after);
        if (c.outcome == DisplayOutcome::Invalid || c.outcome == DisplayOutcome::Shown)
            QCOMPARE(f.state->EntryInvalid, std::int16_t(c.outcome == DisplayOutcome::Invalid));
        VERIFY_DIALOGS(f);
    }
};

QTEST_MAIN(DisplayRequestTest)
#include "tst_displayrequest.moc"
