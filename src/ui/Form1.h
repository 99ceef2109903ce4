#pragma once

#include "ProgressView.h"

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace hueloom {

// The progress window of the spreadsheet import: what is being done and how far it got.
// It has no close button; the command closes it.
class Form1 : public QWidget, public ProgressView {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    void ShowProgress(TransferMode mode, const QPoint& topLeft) override;
    void ShowFileProgress(const QPoint& topLeft) override;
    void AdvanceProgress(int done, int total) override;
    void CloseProgress() override;

private:
    // Restarts the bar and shows the window at topLeft (PlaceWindow), painted at once.
    void ShowAt(const QPoint& topLeft);
    void Repaint();

    QLabel* Label1;
    QProgressBar* progress_;
    QElapsedTimer sincePainted_;
};

} // namespace hueloom
