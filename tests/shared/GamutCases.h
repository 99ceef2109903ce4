#pragma once

// Colours on both sides of the display's gamut, run through the engine and the command-line
// tool: the linear channels before the clamps, the channels after the gamma (gamma 2.2, no
// corrections), whether the colour can be shown, and the tool tip that names what was
// clipped. The figures come from a separate model of the pipeline's formulas.
#include "EntryDisplay.h"

#include <QList>
#include <QString>
#include <QTest>

#include <array>
#include <cmath>

namespace hueloom {

struct GamutCase {
    const char* name;
    ColorSystem system;
    ValueTexts typed;
    bool inGamut;
    std::array<double, 3> linear;     // to 7 decimals
    std::array<double, 3> afterGamma; // to 7 decimals
    QString tip;
};

inline QList<GamutCase> GamutCases() {
    return {
        {"xyz textbook white",
         SystemXYZ,
         {"95.047", "100", "108.883"},
         true,
         {1.0002955, 0.9999744, 1.0009807},
         {1.0001343, 0.9999884, 1.0004457},
         {}},
        // The pipeline's own white: blue comes out of the matrix 0.0020 past 1, but after the
        // gamma it is 1.00091, which still rounds to 255.
        {"xyz program white",
         SystemXYZ,
         {"95.0444", "100", "108.9814"},
         true,
         {0.9996692, 1.0000368, 1.0020134},
         {0.9998496, 1.0000167, 1.0009147},
         {}},
        {"lab 100 0 0",
         SystemLab,
         {"100", "0", "0"},
         true,
         {0.9996690, 1.0000368, 1.0020134},
         {0.9998496, 1.0000167, 1.0009147},
         {}},
        {"lab 50 0 0",
         SystemLab,
         {"50", "0", "0"},
         true,
         {0.1841256, 0.1841933, 0.1845574},
         {0.4634052, 0.4634827, 0.4638989},
         {}},
        {"lab 50 100 -100",
         SystemLab,
         {"50", "100", "-100"},
         false,
         {0.4705440, -0.0508578, 1.3872708},
         {0.7098751, -0.2582146, 1.1604295},
         QStringLiteral("G が 0 を 0.2582 下回り、B が 1 を 0.1604 上回ります")},
        {"xyz 100 100 100",
         SystemXYZ,
         {"100", "100", "100"},
         false,
         {1.2223, 0.9439, 0.9104},
         {1.0955351, 0.9740982, 0.9582288},
         QStringLiteral("R が 1 を 0.0955 上回ります")},
        {"munsell 5R 4 14",
         SystemMunsell,
         {"5R", "4", "14"},
         false,
         {0.5250318, -0.0019773, 0.0278280},
         {0.7461251, -0.0590128, 0.1963119},
         QStringLiteral("G が 0 を 0.0590 下回ります")},
        // Green only 0.0005 below 0 in linear light, but −8 of 255 after the gamma: the clamp
        // changes what the screen gets.
        {"xyz slightly negative green",
         SystemXYZ,
         {"20", "10.607", "10"},
         false,
         {0.4623082, -0.0005054, 0.0954742},
         {0.7042003, -0.0317420, 0.3438047},
         QStringLiteral("G が 0 を 0.0317 下回ります")},
        // An RGB entry is its own display colour: its channels as linear light at gamma 2.2.
        {"rgb 255 128 0",
         SystemRGB,
         {"255", "128", "0"},
         true,
         {1, 0.2195197, 0},
         {1, 0.5019608, 0},
         {}},
        {"rgb 255 255 255", SystemRGB, {"255", "255", "255"}, true, {1, 1, 1}, {1, 1, 1}, {}},
    };
}

// One row per case, in a column "c", for a test's _data() function.
inline void AddGamutCaseRows() {
    QTest::addColumn<GamutCase>("c");
    for (const GamutCase& c : GamutCases())
        QTest::newRow(c.name) << c;
}

// Whether the channels agree to the 7 decimals the table holds.
inline bool SameChannels(const std::array<double, 3>& got, const std::array<double, 3>& expected) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (!(std::abs(got[i] - expected[i]) < 6e-8))
            return false;
    }
    return true;
}

} // namespace hueloom

Q_DECLARE_METATYPE(hueloom::GamutCase)
