#pragma once

#include "DisplayPipeline.h"

#include <cstdint>

namespace hueloom {

using CorrectionMode = std::int16_t;
inline constexpr CorrectionMode CorrectionSame = 1;     // one correction for all colours
inline constexpr CorrectionMode CorrectionPerEntry = 2; // each entry keeps its own

inline constexpr double ColorWhite = 16777215; // &HFFFFFF
inline constexpr double ColorGray = 12632256;  // &HC0C0C0
inline constexpr double ColorBlack = 65793;    // &H10101: a stored 0 means "no colour"

// The display settings of the running program: the pipeline's parameters, and what the
// options dialog and the settings file keep beside them.
struct ViewSettings : DisplayParams {
    hueloom::CorrectionMode CorrectionMode = CorrectionSame;
    float SettingsContrast = 0;
    float SettingsBrightness = 0;
    double BackgroundColor = 0; // the window's own background until one is chosen
    float SwatchHeightMm = 20;
    float SwatchWidthMm = 20;
    QString WhitePoint;
};

} // namespace hueloom
