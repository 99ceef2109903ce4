#pragma once

#include "TransferRange.h"

#include <QPoint>

namespace hueloom {

// The progress window of a long spreadsheet step, as the commands ask for it.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    // Shown without blocking, with the mode's text, at topLeft, and painted at once.
    virtual void ShowProgress(TransferMode mode, const QPoint& topLeft) = 0;
    // The same for reading a file that is no spreadsheet (measurements, palettes).
    virtual void ShowFileProgress(const QPoint& topLeft) = 0;
    // done of total rows; the program's windows are repainted now and then meanwhile.
    virtual void AdvanceProgress(int done, int total) = 0;
    virtual void CloseProgress() = 0;
};

} // namespace hueloom
