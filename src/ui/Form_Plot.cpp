/*
 * Implements the diagram window and its two canvases. Both canvases hold a reference to the
 * window's points_ vector, and each keeps its own PlotOptions: the kind, the view, the current
 * entry and the optional L* band. Painting, hit testing, counting and export all take those
 * options. The wheel, drags and keys build new views with ZoomedView or PannedView and pass them
 * through ShowView, which repaints and emits viewChanged so the window recounts the drawn dots.
 * Form_Plot rebuilds points_ from the model's records on Open and after model changes, then
 * refreshes the count and the current-entry mark on both canvases.
 */
#include "Form_Plot.h"

#include "Translate.h"
#include "Widgets.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace hueloom {

namespace {

// A press that moves less than this is a click, not a drag.
constexpr double ClickSlop = 4;
// One notch of the wheel, or one press of + and −.
constexpr double ZoomStep = 1.25;
// Entries within this many L* units of the slider are shown.
constexpr int LightnessBand = 5;

} // namespace

// points_ is a reference member, so the vector passed in must outlive the canvas. Form_Plot passes
// its own member for this reason.
PlotCanvas::PlotCanvas(PlotKind kind, const std::vector<PlotPoint>& points, QWidget* parent)
    : QWidget(parent), points_(points) {
    options_.kind = kind;
    // Starts at the same view that ResetView returns to.
    options_.view = DefaultPlotView(kind);
    // StrongFocus lets the canvas take keyboard focus by click or Tab, so keyPressEvent reaches
    // it.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 240);
    setCursor(Qt::CrossCursor);
}

void PlotCanvas::ResetView() {
    ShowView(DefaultPlotView(options_.kind));
}

// Every view change goes through here. The set of visible dots may change with the view, so
// listeners are told each time.
void PlotCanvas::ShowView(const PlotView& view) {
    options_.view = view;
    update();
    emit viewChanged();
}

void PlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawPlot(painter, QSizeF(size()), points_, options_);
}

// A new size changes which dots fit in the picture, so the count is refreshed just as for a new
// view.
void PlotCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit viewChanged();
}

void PlotCanvas::wheelEvent(QWheelEvent* event) {
    // One notch is 120 units of angleDelta, and a high-resolution wheel sends fractions of one.
    // For example, 60 units gives 0.5 notch and a factor of 1.25^0.5, about 1.118. A negative
    // delta gives a factor below 1.
    const double notches = event->angleDelta().y() / 120.0;
    // A purely horizontal scroll has no y delta and leaves the view alone.
    if (notches == 0)
        return;
    ShowView(
        ZoomedView(options_.view, QSizeF(size()), event->position(), std::pow(ZoomStep, notches)));
    event->accept();
}

void PlotCanvas::mousePressEvent(QMouseEvent* event) {
    // Only the left button starts a click or a drag. Other buttons leave the press state
    // untouched.
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    dragging_ = false;
    // pressedAt_ is used to measure the click slop, and lastAt_ gives each move's delta. Both
    // start at the press point, so the first drag step includes the motion made inside the slop.
    pressedAt_ = lastAt_ = event->position();
}

void PlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_)
        return;
    const QPointF at = event->position();
    // Until dragging starts, a move under 4 pixels of Manhattan distance is ignored. A move of
    // (2,1) is 3 and still counts as a click. Once dragging, every move pans.
    if (!dragging_ && (at - pressedAt_).manhattanLength() < ClickSlop)
        return;
    if (!dragging_)
        setCursor(Qt::ClosedHandCursor);
    dragging_ = true;
    // Each move pans by the distance since the previous move, not since the press.
    const QPointF delta = at - lastAt_;
    lastAt_ = at;
    ShowView(PannedView(options_.view, QSizeF(size()), delta));
}

void PlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // The !pressed_ check ignores a release whose press happened elsewhere.
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        setCursor(Qt::CrossCursor);
        return;
    }
    // A release without a drag is a click. Only a positive entry number from EntryAtPixel is
    // reported.
    const int number = EntryAtPixel(QSizeF(size()), points_, options_, event->position());
    if (number > 0)
        emit entryClicked(number);
}

void PlotCanvas::keyPressEvent(QKeyEvent* event) {
    // The keyboard zooms about the centre and pans by a tenth of the picture.
    const QPointF centre(width() / 2.0, height() / 2.0);
    // On a 560×400 canvas the pan step is 40 pixels.
    const double step = std::min(width(), height()) / 10.0;
    const QSizeF picture(size());
    switch (event->key()) {
    case Qt::Key_Plus:
        ShowView(ZoomedView(options_.view, picture, centre, ZoomStep));
        break;
    case Qt::Key_Minus:
        ShowView(ZoomedView(options_.view, picture, centre, 1 / ZoomStep));
        break;
    case Qt::Key_Left:
        // Key_Left passes the same delta as a mouse drag of step pixels to the right.
        ShowView(PannedView(options_.view, picture, {step, 0}));
        break;
    case Qt::Key_Right:
        ShowView(PannedView(options_.view, picture, {-step, 0}));
        break;
    case Qt::Key_Up:
        ShowView(PannedView(options_.view, picture, {0, step}));
        break;
    case Qt::Key_Down:
        ShowView(PannedView(options_.view, picture, {0, -step}));
        break;
    default:
        // Other keys go to the base class, so keys the canvas does not use still reach the dialog.
        QWidget::keyPressEvent(event);
        return;
    }
}

// A separate top-level window with its own min/max buttons.
Form_Plot::Form_Plot(AppModel& model, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      model_(model) {
    setObjectName(QStringLiteral("Form_Plot"));
    setWindowTitle(Tr("色度図"));
    // Modeless, so the main window stays usable while the diagram is open.
    setModal(false);
    if (parent)
        setFont(parent->font());

    auto* layout = new QVBoxLayout(this);
    menuBar_ = new QMenuBar(this);
    QMenu* file = menuBar_->addMenu(Tr("ファイル(&F)"));
    QAction* save = file->addAction(Tr("図を保存(&S)…"));
    save->setObjectName(QStringLiteral("Menu_Plot_Save"));
    save->setShortcut(QKeySequence::Save);
    QAction* reset = file->addAction(Tr("表示を元に戻す(&R)"));
    reset->setObjectName(QStringLiteral("Menu_Plot_Reset"));
    file->addSeparator();
    QAction* close = file->addAction(Tr("閉じる(&C)"));
    close->setObjectName(QStringLiteral("Menu_Plot_Close"));
    layout->setMenuBar(menuBar_);

    Tabs = Named(new QTabWidget(this), "Tabs");
    // The canvases are created before points_ has any content. Because they hold a reference to
    // it, later reloads reach them with no further call.
    canvases_[0] = Named(new PlotCanvas(PlotKind::Chromaticity, points_), "Canvas_xy");
    canvases_[1] = Named(new PlotCanvas(PlotKind::LabPlane, points_), "Canvas_ab");
    Tabs->addTab(canvases_[0], Tr("xy 色度図"));
    auto* labPage = new QWidget;
    auto* labLayout = new QVBoxLayout(labPage);
    labLayout->setContentsMargins(0, 0, 0, 0);
    labLayout->addWidget(canvases_[1], 1);
    auto* filter = new QHBoxLayout;
    Check_Lightness = Named(new QCheckBox(Tr("L* で絞り込む(&L)")), "Check_Lightness");
    Slider_Lightness = Named(new QSlider(Qt::Horizontal), "Slider_Lightness");
    Slider_Lightness->setRange(0, 100);
    Slider_Lightness->setValue(50);
    Slider_Lightness->setPageStep(10);
    Slider_Lightness->setEnabled(false);
    Label_Lightness = Named(new QLabel, "Label_Lightness");
    Label_Lightness->setMinimumWidth(fontMetrics().horizontalAdvance(Tr("L* 100 〜 100")));
    filter->addWidget(Check_Lightness);
    filter->addWidget(Slider_Lightness, 1);
    filter->addWidget(Label_Lightness);
    labLayout->addLayout(filter);
    Tabs->addTab(labPage, Tr("a*b* 平面"));
    layout->addWidget(Tabs, 1);

    Label_Count = Named(new QLabel, "Label_Count");
    layout->addWidget(Label_Count);

    // The window only announces the request. Saving is left to whoever connects saveRequested.
    connect(save, &QAction::triggered, this, &Form_Plot::saveRequested);
    connect(reset, &QAction::triggered, this, [this] {
        for (PlotCanvas* canvas : canvases_)
            canvas->ResetView();
    });
    connect(close, &QAction::triggered, this, &QDialog::close);
    for (PlotCanvas* canvas : canvases_) {
        connect(canvas, &PlotCanvas::entryClicked, this, &Form_Plot::entryClicked);
        // Either canvas's view change triggers a recount, but ShowCount counts only the canvas on
        // show.
        connect(canvas, &PlotCanvas::viewChanged, this, &Form_Plot::ShowCount);
    }
    connect(Tabs, &QTabWidget::currentChanged, this, &Form_Plot::ShowCount);
    connect(Check_Lightness, &QCheckBox::toggled, this, &Form_Plot::ShowLightnessFilter);
    connect(Slider_Lightness, &QSlider::valueChanged, this, &Form_Plot::ShowLightnessFilter);
    // Run once to set the initial state: the slider and label disabled, the label showing "L* 45 〜
    // 55", and no band on the a*b* canvas.
    ShowLightnessFilter();

    // Edits and displays come in bursts (a palette draws ten entries, storing each one's
    // colour of the moment).
    const auto later = CoalescedReload(this, [this] { Reload(); });
    // Both record edits and display changes can move or change the dots, so either one schedules a
    // reload.
    connect(&model_, &AppModel::recordsChanged, this, later);
    connect(&model_, &AppModel::displayChanged, this, later);
    resize(620, 680);
}

void Form_Plot::Open(const QPoint& topLeft) {
    // Reload comes first, so the dots and the count are current before the window appears.
    Reload();
    // At a large scale its size would reach past the screen's edges.
    OpenSmallWindow(
        this, [topLeft] { return topLeft; }, [this] { FitOnScreen(this); });
}

void Form_Plot::Reload() {
    // Assigning into the same member keeps the canvases' references valid.
    points_ = PlotPointsOf(model_.records());
    ShowCount();
    ShowCurrentEntry();
}

void Form_Plot::ShowCount() {
    const PlotCanvas& canvas = shownCanvas();
    // The count uses the canvas's own size and options, including the L* band, so it matches what
    // is drawn.
    const int drawn = DrawnDotCount(QSizeF(canvas.size()), points_, canvas.options());
    Label_Count->setText(Tr("%1 件中 %2 件を表示").arg(model_.RecordCount()).arg(drawn));
}

void Form_Plot::ShowCurrentEntry() {
    const int current = model_.session().CurrentNumber;
    for (PlotCanvas* canvas : canvases_) {
        // Both canvases mark the current entry, including the one not on show.
        canvas->options().currentEntry = current;
        canvas->update();
    }
}

void Form_Plot::ShowLightnessFilter() {
    const bool on = Check_Lightness->isChecked();
    const int centre = Slider_Lightness->value();
    Slider_Lightness->setEnabled(on);
    Label_Lightness->setEnabled(on);
    // The band is the slider value ±5, clamped to 0..100. A value of 2 gives 0..7, 98 gives
    // 93..100, and 50 gives 45..55.
    const int lo = std::max(0, centre - LightnessBand), hi = std::min(100, centre + LightnessBand);
    Label_Lightness->setText(Tr("L* %1 〜 %2").arg(lo).arg(hi));
    PlotCanvas* canvas = canvases_[1];
    // The L* band applies only to the a*b* canvas. The xy diagram always shows every entry.
    if (on)
        canvas->options().lightness = std::make_pair(double(lo), double(hi));
    else
        canvas->options().lightness.reset();
    canvas->update();
    // The band changes the a*b* count. ShowCount only shows it when that tab is current.
    ShowCount();
}

const PlotCanvas& Form_Plot::shownCanvas() const {
    // Any index other than 1, including -1 when there are no tabs, selects the xy canvas.
    return *canvases_[Tabs->currentIndex() == 1 ? 1 : 0];
}

// Exports use the shown canvas's current view and options, so the picture matches the screen at
// the canvas's size.
QByteArray Form_Plot::Picture(bool svg) const {
    const PlotCanvas& canvas = shownCanvas();
    return svg ? PlotSvg(QSizeF(canvas.size()), points_, canvas.options())
               : PlotPng(canvas.size(), points_, canvas.options());
}

} // namespace hueloom
