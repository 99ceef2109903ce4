#pragma once

// Colours on both sides of the display's gamut, run through the engine and the command-line
// tool: the linear channels before the clamps, whether the colour can be shown, and the
// tool tip that names what was clipped.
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
    std::array<double, 3> linear; // to 7 decimals
    QString tip;
};

inline QList<GamutCase> GamutCases() {
    return {
        // The textbook D65 white: blue lies 0.00098 past 1, inside only by the tolerance.
        {"xyz white point",
         SystemXYZ,
         {"95.047", "100", "108.883"},
         true,
         {1.0002955, 0.9999744, 1.0009807},
         {}},
        // The pipeline's own white (its Xn and Zn) comes out of the matrix with blue
        // 0.0020 past 1: outside, though it is shown as FFFFFF.
        {"lab 100 0 0",
         SystemLab,
         {"100", "0", "0"},
         false,
         {0.9996690, 1.0000368, 1.0020134},
         QStringLiteral("B が 1 を 0.0020 上回ります")},
        {"lab 50 0 0", SystemLab, {"50", "0", "0"}, true, {0.1841256, 0.1841933, 0.1845574}, {}},
        {"lab 50 100 -100",
         SystemLab,
         {"50", "100", "-100"},
         false,
         {0.4705440, -0.0508578, 1.3872708},
         QStringLiteral("G が 0 を 0.0509 下回り、B が 1 を 0.3873 上回ります")},
        {"xyz 100 100 100",
         SystemXYZ,
         {"100", "100", "100"},
         false,
         {1.2223, 0.9439, 0.9104},
         QStringLiteral("R が 1 を 0.2223 上回ります")},
        // Just past the tolerance below 0.
        {"munsell 5R 4 14",
         SystemMunsell,
         {"5R", "4", "14"},
         false,
         {0.5250318, -0.0019773, 0.0278280},
         QStringLiteral("G が 0 を 0.0020 下回ります")},
        // An RGB entry is its own display colour: its channels as linear light at gamma 2.2.
        {"rgb 255 128 0", SystemRGB, {"255", "128", "0"}, true, {1, 0.2195197, 0}, {}},
    };
}

// One row per case, in a column "c", for a test's _data() function.
inline void AddGamutCaseRows() {
    QTest::addColumn<GamutCase>("c");
    for (const GamutCase& c : GamutCases())
        QTest::newRow(c.name) << c;
}

// Whether the channels agree to the 7 decimals the table holds.
inline bool SameLinear(const std::array<double, 3>& got, const std::array<double, 3>& expected) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (!(std::abs(got[i] - expected[i]) < 6e-8))
            return false;
    }
    return true;
}

} // namespace hueloom

Q_DECLARE_METATYPE(hueloom::GamutCase)
