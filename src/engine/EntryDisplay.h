#pragma once

#include "DisplayPipeline.h"
#include "EntryCheck.h"

#include <QStringList>

namespace hueloom {

// The entry check followed by the pipeline on the normalised texts, as the display
// request runs them, with every message the user would see in order. An entry whose
// conversion overflows is invalid, as one that fails the check.
struct EntryDisplay {
    EntryCheck check;
    DisplayResult result; // meaningful only when shown()
    QStringList messages;

    bool valid() const { return check.valid() && result.status != PipelineStatus::Overflow; }
    bool shown() const { return valid() && result.done(); }
    // The value texts as the screen shows them afterwards.
    const ValueTexts& texts() const { return shown() ? result.texts : check.texts; }
};

EntryDisplay DisplayEntry(const ViewSettings& view, const ValueTexts& texts);

// A value cell of the spreadsheet import: narrowed, with its trailing blanks and control
// characters removed.
QString PrepareValueText(const QString& cell);

} // namespace hueloom
