// The one display request on the shared table of cases; the window and the command-line
// tool run the same table against their own front ends.
#include "DisplayCases.h"

#include <QTest>

using namespace hueloom;

class TestDisplayRequest : public QObject {
    Q_OBJECT

private slots:
    void cases_data() { AddDisplayCaseRows(); }

    void cases() {
        QFETCH(DisplayCase, c);
        DisplayParams params;
        params.ActiveSystem = c.system;
        params.DisplayGamma = c.gamma;
        const EntryDisplay shown = DisplayEntry(params, c.typed);
        QCOMPARE(shown.outcome, c.outcome);
        QCOMPARE(shown.messages, c.messages);
        QCOMPARE(shown.shown(), !c.hex.isEmpty());
        QCOMPARE(shown.result.rgb.HexText, c.hex);
        QCOMPARE(shown.texts(), c.after);
        // Invalid and overflowing entries cannot be shown under any settings.
        QCOMPARE(shown.valid(),
                 c.outcome == DisplayOutcome::Shown || c.outcome == DisplayOutcome::GammaRefused);
    }

    // The parameters are asked for only once the check has passed, and the colour is
    // computed with what they say then.
    void parametersAfterCheck() {
        int asked = 0;
        const auto params = [&asked](const EntryCheck& check) {
            ++asked;
            DisplayParams p;
            p.Brightness = check.valid() ? 50 : 0;
            return p;
        };
        EntryDisplay shown = DisplayEntry(SystemLab, {"-1", "0", "0"}, params);
        QCOMPARE(shown.outcome, DisplayOutcome::Invalid);
        QCOMPARE(asked, 0);

        shown = DisplayEntry(SystemLab, {QStringLiteral("５０"), "0", "0"}, params);
        QCOMPARE(asked, 1);
        QCOMPARE(shown.outcome, DisplayOutcome::Shown);
        QCOMPARE(shown.result.rgb.HexText, QStringLiteral("B6B6B6"));
        QCOMPARE(shown.texts(), (ValueTexts{"50", "0", "0"}));
    }
};

QTEST_APPLESS_MAIN(TestDisplayRequest)
#include "tst_displayrequest.moc"
