#pragma once

#include "AppModel.h"
#include "ColorPlot.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QMenuBar;
class QSlider;
class QTabWidget;

namespace hueloom {

// One diagram on screen: the wheel zooms about the pointer, a drag pans, a click on a dot
// reports its entry.
class PlotCanvas : public QWidget {
    Q_OBJECT
public:
    PlotCanvas(PlotKind kind, const std::vector<PlotPoint>& points, QWidget* parent = nullptr);

    PlotOptions& options() { return options_; }
    const PlotOptions& options() const { return options_; }
    void ResetView();
    QSize sizeHint() const override { return {560, 560}; }

signals:
    void entryClicked(int number);
    // The view or the size changed: which dots are drawn may have changed with it.
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowView(const PlotView& view);

    const std::vector<PlotPoint>& points_;
    PlotOptions options_;
    QPointF pressedAt_, lastAt_;
    bool dragging_ = false, pressed_ = false;
};

// The "色度図" window: the document's entries on the xy chromaticity diagram and on the
// a*b* plane (filtered by L*), following the document and the current entry.
class Form_Plot : public QDialog {
    Q_OBJECT
public:
    explicit Form_Plot(AppModel& model, QWidget* parent = nullptr);

    // Reads the document and shows the window at topLeft, no larger than the screen allows
    // (OpenSmallWindow, FitOnScreen); one already open comes to the front.
    void Open(const QPoint& topLeft);
    // The picture of the diagram on show, as the window draws it, as PNG or SVG bytes.
    QByteArray Picture(bool svg) const;
    PlotCanvas& canvas(PlotKind kind) { return *canvases_[std::size_t(kind)]; }
    const std::vector<PlotPoint>& points() const { return points_; }

signals:
    void entryClicked(int number);
    void saveRequested();

private:
    void Reload();
    void ShowLightnessFilter();
    void ShowCurrentEntry();
    // "30 件中 8 件を表示": the document's entries and the dots the diagram on show draws.
    void ShowCount();
    const PlotCanvas& shownCanvas() const;

    AppModel& model_;
    std::vector<PlotPoint> points_;
    QMenuBar* menuBar_;
    QTabWidget* Tabs;
    std::array<PlotCanvas*, 2> canvases_{};
    QCheckBox* Check_Lightness;
    QSlider* Slider_Lightness;
    QLabel* Label_Lightness;
    QLabel* Label_Count;
};

} // namespace hueloom
