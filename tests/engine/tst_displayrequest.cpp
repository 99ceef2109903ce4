// The one display request on the shared table of cases; the window and the command-line
// tool run the same table against their own front ends.
#include "DisplayCases.h"
#include "GamutCases.h"

#include <QTest>

#include <cstdint>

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

    // For an entry the check passed, the pipeline may take the check's reading of texts
    // already in normal form instead of reading them again: nothing may tell the two apart.
    void checkedEntryAsItsTexts() {
        std::uint32_t seed = 3;
        auto pick = [&seed](const QStringList& from) {
            seed = seed * 1664525u + 1013904223u;
            return from[int((seed >> 8) % std::uint32_t(from.size()))];
        };
        const QStringList numbers = {"",   "0",   "2.5", "5",    "7.5",   "10", "2.50",
                                     "05", "0.5", ".5",  "1.25", "12",    "-3", "４",
                                     "5 ", "18",  "3.3", "9.99", "0.001", "1e2"};
        const QStringList families = {"R",  "YR", "Y",  "GY", "G",  "BG", "B",
                                      "PB", "P",  "RP", "N",  "Ｒ", "X"};
        int shown = 0;
        for (int k = 0; k < 20000; ++k) {
            const ValueTexts texts = {pick(numbers) + pick(families), pick(numbers), pick(numbers)};
            DisplayParams params;
            params.ActiveSystem = SystemMunsell;
            params.HueCorrection = k % 3 == 0 ? 2.5f : 0;
            const EntryCheck check = ValidateEntry(SystemMunsell, texts);
            if (!check.valid())
                continue;
            const DisplayResult reused = ComputeDisplayColor(params, check);
            const DisplayResult read = ComputeDisplayColor(params, check.texts);
            const QString what = texts[0] + u'|' + texts[1] + u'|' + texts[2];
            QVERIFY2(reused.status == read.status, qPrintable(what));
            QVERIFY2(reused.values == read.values, qPrintable(what));
            QVERIFY2(reused.texts == read.texts, qPrintable(what));
            QVERIFY2(reused.rgb.HexText == read.rgb.HexText, qPrintable(what));
            QVERIFY2(reused.munsell.MunsellHueText == read.munsell.MunsellHueText &&
                         reused.munsell.MunsellFamily == read.munsell.MunsellFamily &&
                         reused.munsell.MunsellValue == read.munsell.MunsellValue &&
                         reused.munsell.MunsellChroma == read.munsell.MunsellChroma,
                     qPrintable(what));
            shown += check.normalForm;
        }
        QVERIFY(shown > 1000); // the reuse was taken often enough to mean something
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

    void gamut_data() { AddGamutCaseRows(); }

    void gamut() {
        QFETCH(GamutCase, c);
        DisplayParams params;
        params.ActiveSystem = c.system;
        const EntryDisplay shown = DisplayEntry(params, c.typed);
        QVERIFY(shown.shown());
        const auto describe = [](const std::array<double, 3>& channels) {
            return QStringLiteral("%1 %2 %3")
                .arg(channels[0], 0, 'f', 9)
                .arg(channels[1], 0, 'f', 9)
                .arg(channels[2], 0, 'f', 9);
        };
        const std::array<double, 3>& linear = shown.result.linear;
        QVERIFY2(SameChannels(linear, c.linear), qPrintable(describe(linear)));
        QVERIFY2(SameChannels(shown.result.afterGamma, c.afterGamma),
                 qPrintable(describe(shown.result.afterGamma)));
        QCOMPARE(shown.result.inGamut, c.inGamut);
        QCOMPARE(GamutTip(shown.result), c.tip);

        // Contrast and brightness adjust the screen after the gamma: neither the channels
        // nor the verdict move with them.
        params.Contrast = 60;
        params.Brightness = -30;
        const EntryDisplay corrected = DisplayEntry(params, c.typed);
        QVERIFY(corrected.shown());
        QVERIFY(corrected.result.linear == linear);
        QVERIFY(corrected.result.afterGamma == shown.result.afterGamma);
        QCOMPARE(corrected.result.inGamut, c.inGamut);
    }

    // The gamma moves the channels after it, and with them the verdict: linear green
    // −0.0005 is −0.0317 after a gamma of 2.2, but stays −0.0005 at gamma 1, inside the
    // half step the clamp leaves alone.
    void gamutFollowsTheGamma_data() {
        QTest::addColumn<float>("gamma");
        QTest::addColumn<bool>("inGamut");
        QTest::newRow("2.2") << 2.2f << false;
        QTest::newRow("1.8") << 1.8f << false;
        QTest::newRow("1") << 1.0f << true;
    }

    void gamutFollowsTheGamma() {
        QFETCH(float, gamma);
        QFETCH(bool, inGamut);
        DisplayParams params;
        params.DisplayGamma = gamma;
        const EntryDisplay shown = DisplayEntry(params, {"20", "10.607", "10"});
        QVERIFY(shown.shown());
        QCOMPARE(shown.result.inGamut, inGamut);
    }
};

QTEST_APPLESS_MAIN(TestDisplayRequest)
#include "tst_displayrequest.moc"
