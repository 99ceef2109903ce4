#pragma once

// One table of display requests, run through the engine, the real window and the real
// command-line tool: the three must tell the user the same things and show the same colour.
#include "EntryDisplay.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

namespace hueloom {

struct DisplayCase {
    const char* name;
    ColorSystem system;
    float gamma;
    ValueTexts typed;
    DisplayOutcome outcome;
    QStringList messages; // in the order they are shown
    QString hex;          // the colour shown; empty when none is
    ValueTexts after;     // the value texts afterwards
};

inline QList<DisplayCase> DisplayCases() {
    const QString invalid = QStringLiteral("値が誤っています。確認してください。");
    const QString badHue = QStringLiteral("色相が不正です");
    const QString badValue = QStringLiteral("明度または彩度が不正です");
    const QString badGamma = QStringLiteral("γ値が不正です。正の値を指定してください。");
    // 1E+38 in the digits an entry may hold: valid, but past single precision on the way
    // to the display colour.
    const QString huge = QStringLiteral("1") + QString(38, u'0');
    return {
        {"valid xyz white",
         SystemXYZ,
         2.2f,
         {"95.0444", "100", "108.9814"},
         DisplayOutcome::Shown,
         {},
         "FFFFFF",
         {"95.0444", "100", "108.9814"}},
        {"valid munsell full-width",
         SystemMunsell,
         2.2f,
         {QStringLiteral("５Ｒ"), QStringLiteral("４"), QStringLiteral("１４")},
         DisplayOutcome::Shown,
         {},
         "BE0032",
         {"5R", "4", "14"}},
        {"valid rgb",
         SystemRGB,
         2.2f,
         {"255", "128", "0"},
         DisplayOutcome::Shown,
         {},
         "FF8000",
         {"255", "128", "0"}},
        {"invalid xyz y negative",
         SystemXYZ,
         2.2f,
         {"50", "-5", "10"},
         DisplayOutcome::Invalid,
         {invalid},
         {},
         {"50", "-5", "10"}},
        {"invalid rgb point",
         SystemRGB,
         2.2f,
         {"255", "255", "255.0"},
         DisplayOutcome::Invalid,
         {invalid},
         {},
         {"255", "255", "255.0"}},
        {"munsell hue error",
         SystemMunsell,
         2.2f,
         {"5X", "4", "14"},
         DisplayOutcome::Invalid,
         {badHue, invalid},
         {},
         {"5X", "4", "14"}},
        {"munsell value error",
         SystemMunsell,
         2.2f,
         {"5R", "11", "10"},
         DisplayOutcome::Invalid,
         {badValue, invalid},
         {},
         {"5R", "11", "10"}},
        {"munsell chroma empty",
         SystemMunsell,
         2.2f,
         {"5R", "4", ""},
         DisplayOutcome::Invalid,
         {badValue, invalid},
         {},
         {"5R", "4", ""}},
        {"gamma 0",
         SystemLab,
         0.0f,
         {"50", "0", "0"},
         DisplayOutcome::GammaRefused,
         {badGamma},
         {},
         {"50", "0", "0"}},
        {"gamma 0 refuses rgb too",
         SystemRGB,
         0.0f,
         {"255", "128", "0"},
         DisplayOutcome::GammaRefused,
         {badGamma},
         {},
         {"255", "128", "0"}},
        {"gamma 0, invalid first",
         SystemXYZ,
         0.0f,
         {"0", "100", "100"},
         DisplayOutcome::Invalid,
         {invalid},
         {},
         {"0", "100", "100"}},
        {"overflow lab 1E+38",
         SystemLab,
         2.2f,
         {huge, "1", "1"},
         DisplayOutcome::Overflow,
         {invalid},
         {},
         {huge, "1", "1"}},
    };
}

// One row per case, in a column "c", for a test's _data() function.
inline void AddDisplayCaseRows() {
    QTest::addColumn<DisplayCase>("c");
    for (const DisplayCase& c : DisplayCases())
        QTest::newRow(c.name) << c;
}

} // namespace hueloom

Q_DECLARE_METATYPE(hueloom::DisplayCase)
