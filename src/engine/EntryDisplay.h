#pragma once

#include "DisplayPipeline.h"
#include "EntryCheck.h"

#include <QStringList>

#include <functional>

namespace hueloom {

inline const QString MessageGammaInvalid =
    QStringLiteral("γ値が不正です。正の値を指定してください。");

// How a display request ended.
enum class DisplayOutcome {
    Shown,
    Invalid,      // the entry check failed
    GammaRefused, // the gamma is 0 or below: nothing computed
    Overflow,     // the conversion ran past a value's range: nothing computed, and the
                  // entry counts as invalid
};

// The display request: the entry check, then the pipeline on the normalised texts, with
// every message the user is told, in order.
struct EntryDisplay {
    DisplayOutcome outcome = DisplayOutcome::Invalid;
    EntryCheck check;
    DisplayResult result; // meaningful only when shown()
    QStringList messages;

    bool shown() const { return outcome == DisplayOutcome::Shown; }
    // Whether the entry can be shown at all (it may still be refused for the gamma).
    bool valid() const {
        return outcome == DisplayOutcome::Shown || outcome == DisplayOutcome::GammaRefused;
    }
    // The value texts as the screen shows them afterwards.
    const ValueTexts& texts() const { return shown() ? result.texts : check.texts; }
};

EntryDisplay DisplayEntry(const DisplayParams& params, const ValueTexts& texts);

// The same, where the parameters are known only once the check has passed: afterCheck
// runs between the check and the pipeline (the window brings its options dialog in line
// there, which may correct them) and gives the parameters to compute with.
EntryDisplay DisplayEntry(ColorSystem system, const ValueTexts& texts,
                          const std::function<DisplayParams(const EntryCheck&)>& afterCheck);

// A value cell of the spreadsheet import: narrowed, with its trailing blanks and control
// characters removed.
QString PrepareValueText(const QString& cell);

} // namespace hueloom
