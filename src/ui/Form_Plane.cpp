/*
 * Shows a palette page of PaletteSwatches swatches with labels and gamut marks, a vertical scroll
 * bar and a right-click menu. User actions leave as signals (double click, copy, label mode,
 * scroll, reload request), and the show methods called from outside fill each swatch.
 * ShowLoadedState starts each load: it resets the bar, empties every swatch, sizes the window for
 * the count, places it and shows it; showScrollRange then reveals the bar. The background follows
 * the model's backgroundChanged.
 */
#include "Form_Plane.h"

#include "Palette.h"
#include "Translate.h"
#include "ViewSettings.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace hueloom {

namespace {

const QString CaptionWholeList = QStringLiteral("パレット");
const QString CaptionResults = QStringLiteral("検索結果");
// The scroll bar stands this far right of the swatches.
constexpr int ScrollGapTwips = 120;

void SetColors(QWidget* widget, const QColor& background, const QColor& text) {
    // Without autofill, the palette's Window colour is not painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, background);
    // An invalid colour leaves the widget's text colour as it was.
    if (text.isValid())
        p.setColor(QPalette::WindowText, text);
    widget->setPalette(p);
}

} // namespace

Form_Plane::Form_Plane(AppModel& model, const QWidget* placedLike, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), model_(model),
      placedLike_(placedLike) {
    setObjectName(QStringLiteral("Form_Plane"));
    setWindowTitle(Tr(CaptionWholeList));
    setModal(false);
    if (parent)
        setFont(parent->font());
    BuildControls();
    connect(&model_, &AppModel::backgroundChanged, this, &Form_Plane::ShowBackground);
}

void Form_Plane::Place(QWidget* widget, int left, int top, int width, int height) {
    // Design coordinates are in twips, each converted to pixels for this window on its own axis.
    widget->setGeometry(TwipsToPixelsX(this, left), TwipsToPixelsY(this, top),
                        TwipsToPixelsX(this, width), TwipsToPixelsY(this, height));
}

void Form_Plane::BuildControls() {
    // The labels' font: proportional, 7.8 pt. A design label is shorter than a line of it,
    // so each label takes the line's height where the gap to the next swatch allows.
    const QFont labelFont = [this] {
        QFont f = NumberFont(font());
        f.setPointSizeF(7.8);
        return f;
    }();
    const int lineHeight = QFontMetrics(labelFont).height();
    for (int k = 0; k < PaletteSwatches; ++k) {
        const PaletteRect l = PaletteLabelTwips(k);
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1%1").arg(k));
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Place(label, l.left, l.top, l.width, l.height);
        // The label grows to a full line but stops at the next swatch's top. A label at y 100 with
        // a 14 pixel line and the next swatch at y 110 gets 10 pixels; the last label has no
        // swatch below and keeps the full line.
        int height = std::max(label->height(), lineHeight);
        if (k + 1 < PaletteSwatches)
            height =
                std::min(height, TwipsToPixelsY(this, PaletteSwatchTwips(k + 1).top) - label->y());
        label->resize(label->width(), height);
        Label1[std::size_t(k)] = label;
    }
    for (int k = 0; k < PaletteSwatches; ++k) {
        const PaletteRect s = PaletteSwatchTwips(k);
        auto* box = new ColorBox(this);
        box->setObjectName(QStringLiteral("Picture1%1").arg(k));
        Place(box, s.left, s.top, s.width, s.height);
        box->raise(); // over the top of its label
        auto* mark = new QLabel(Tr(GamutMarkText), box);
        mark->setObjectName(QStringLiteral("GamutMark%1").arg(k));
        mark->setFont(labelFont);
        mark->setStyleSheet(GamutMarkStyle);
        mark->adjustSize();
        // Two pixels in from the swatch's top-right corner.
        mark->move(box->width() - mark->width() - 2, 2);
        // Hidden until showGamutMark reports the colour as outside.
        mark->hide();
        GamutMark[std::size_t(k)] = mark;
        // The swatches, their labels and marks hand the wheel to the window.
        for (QWidget* over : {static_cast<QWidget*>(box), static_cast<QWidget*>(mark),
                              static_cast<QWidget*>(Label1[std::size_t(k)])})
            over->installEventFilter(this);
        connect(box, &ColorBox::doubleClicked, this, [this, k] { emit swatchDoubleClicked(k); });
        connect(box, &ColorBox::rightClicked, this, [this, k](const QPoint& at) {
            // The menu acts on the swatch last right-clicked, which the copy actions report.
            chosen_ = k;
            mnuFile->popup(at);
        });
        Picture1[std::size_t(k)] = box;
    }

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    const PaletteRect first = PaletteSwatchTwips(0);
    const PaletteRect lastLabel = PaletteLabelTwips(PaletteSwatches - 1);
    // The bar stands right of the swatch column plus the gap, from the first swatch's top down to
    // the last label's bottom.
    const int scrollLeft = TwipsToPixelsX(this, first.left + first.width + ScrollGapTwips);
    const int scrollTop = TwipsToPixelsY(this, first.top);
    VScroll1->setGeometry(scrollLeft, scrollTop,
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, VScroll1),
                          TwipsToPixelsY(this, lastLabel.top + lastLabel.height) - scrollTop);
    // Hidden until showScrollRange.
    VScroll1->hide();
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        // first_ follows the bar, and scrolled goes out after it has changed.
        first_ = value;
        emit scrolled();
    });

    Picture2 = new ColorBox(this);
    // Never shown; showCopyBitmap gives it the size and colour of a copied swatch.
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->hide();

    mnuFile = new QMenu(QStringLiteral("Edit(&E)"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    auto action = [this](const char* name, const QString& caption) {
        QAction* a = mnuFile->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    Edit_Copy_Color = action("Edit_Copy_Color", Tr("色をコピー(&C)"));
    Edit_Copy_Text = action("Edit_Copy_Text", Tr("値をコピー(&T)"));
    mnuFile->addSeparator();
    Edit_RGB10 = action("Edit_RGB10", Tr("RGB（10）を表示"));
    Edit_RGB = action("Edit_RGB", Tr("RGB（16）を表示"));
    Edit_koumoku = action("Edit_koumoku", Tr("項目を表示"));
    // Being checkable lets the menu show the mode setLabelMode last set.
    for (QAction* a : {Edit_RGB10, Edit_RGB, Edit_koumoku})
        a->setCheckable(true);
    connect(Edit_Copy_Color, &QAction::triggered, this, [this] { emit copyColorChosen(chosen_); });
    connect(Edit_Copy_Text, &QAction::triggered, this, [this] { emit copyValuesChosen(chosen_); });
    connect(Edit_koumoku, &QAction::triggered, this, [this] { emit labelModeChosen(LabelItem); });
    connect(Edit_RGB, &QAction::triggered, this, [this] { emit labelModeChosen(LabelHex); });
    connect(Edit_RGB10, &QAction::triggered, this, [this] { emit labelModeChosen(LabelDecimal); });
}

bool Form_Plane::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        WheelScroll(static_cast<QWheelEvent*>(event));
        // A wheel over a swatch, mark or label is consumed here, so the child never gets it, and
        // it scrolls the window instead.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Form_Plane::wheelEvent(QWheelEvent* event) {
    WheelScroll(event);
}

void Form_Plane::WheelScroll(QWheelEvent* event) {
    // Accepted even when nothing scrolls, so the wheel does not pass to the parent.
    event->accept();
    const int delta = event->angleDelta().y();
    if (VScroll1->isHidden() || delta == 0)
        return;
    // One usual wheel notch in eighths of a degree; finer wheels send smaller steps that add up.
    constexpr int Notch = 120;
    // Turning back drops what was gathered the other way.
    if ((wheelRest_ < 0 && delta > 0) || (wheelRest_ > 0 && delta < 0))
        wheelRest_ = 0;
    wheelRest_ += delta;
    // Division truncates toward zero, so the rest keeps its sign. From 0, deltas of 60 and 60 give
    // one notch and rest 0; a delta of -250 gives -2 notches and rest -10, and the value rises by
    // 2.
    const int notches = wheelRest_ / Notch;
    wheelRest_ -= notches * Notch;
    // Up the list as the wheel turns away from the user; the bar stops at its ends.
    if (notches != 0)
        VScroll1->setValue(VScroll1->value() - notches);
}

void Form_Plane::Reopen() {
    // The window and its menu close before loadRequested goes out, so a reload starts from a
    // closed window.
    Close();
    emit loadRequested();
}

void Form_Plane::Close() {
    // The popup closes with the window rather than staying on screen.
    mnuFile->close();
    close();
}

void Form_Plane::ShowLoadedState(bool results, int count) {
    setWindowTitle(Tr(results ? CaptionResults : CaptionWholeList));
    // Each load starts with item labels.
    setLabelMode(LabelItem);
    {
        // Laying out the bar is not a scroll.
        const QSignalBlocker block(VScroll1);
        VScroll1->setPageStep(10);
        VScroll1->setSingleStep(1);
        VScroll1->setRange(1, 1);
        VScroll1->setValue(1);
    }
    VScroll1->hide();
    // Restarted along with the bar: first entry 1, no gathered wheel rest.
    first_ = 1;
    wheelRest_ = 0;
    for (int k = 0; k < PaletteSwatches; ++k)
        showEmptySwatch(k);
    ShowBackground(model_.view().BackgroundColor);

    const PaletteWindowTwips twips = PaletteWindowSize(count);
    int width = TwipsToPixelsX(this, twips.width);
    // Room for the bar, whose width BuildControls took from the style.
    if (PaletteScrolls(count))
        width += VScroll1->width();
    setFixedSize(width, TwipsToPixelsY(this, twips.height));

    // Where the options dialog, centred on the main window's screen, has its top-left
    // corner; the palette is taller than the options, and at a large scale would reach past
    // the bottom.
    if (const QScreen* screen = parentWidget() ? MainWindowScreen(parentWidget()) : nullptr) {
        const QRect area = screen->availableGeometry();
        QSize options = size();
        // The options' size is its frame when shown and its size hint otherwise, or the palette's
        // own size with no placedLike_. For example, an area of 1920 by 1040 at 0,0 with options
        // of 600 by 400 puts the palette at 660,320.
        if (placedLike_)
            options = placedLike_->isVisible() ? placedLike_->frameGeometry().size()
                                               : placedLike_->sizeHint();
        PlaceWindow(this, area.topLeft() + QPoint((area.width() - options.width()) / 2,
                                                  (area.height() - options.height()) / 2));
    }
    show();
    raise();
}

void Form_Plane::showScrollRange(int maximum) {
    const QSignalBlocker block(VScroll1);
    // Blocked, so the new range and value do not count as a scroll.
    VScroll1->setRange(1, maximum);
    VScroll1->setValue(1);
    VScroll1->show();
}

int Form_Plane::scrollValue() const {
    return VScroll1->value();
}

void Form_Plane::setLabelMode(int mode) {
    LB = std::int16_t(mode);
    // At most one action is checked; a mode outside the three unchecks all of them.
    Edit_koumoku->setChecked(mode == LabelItem);
    Edit_RGB->setChecked(mode == LabelHex);
    Edit_RGB10->setChecked(mode == LabelDecimal);
}

void Form_Plane::showSwatch(int k, const QColor& color, const QString& label) {
    ColorBox* box = Picture1[std::size_t(k)];
    box->setColor(color);
    box->show();
    showLabel(k, label);
}

void Form_Plane::showLabel(int k, const QString& label) {
    Label1[std::size_t(k)]->setText(label);
}

void Form_Plane::showGamutMark(int k, bool inside, const QString& tip) {
    QLabel* mark = GamutMark[std::size_t(k)];
    mark->setToolTip(tip);
    // The tip is set even on a hidden mark.
    mark->setVisible(!inside);
}

void Form_Plane::showEmptySwatch(int k) {
    // The label keeps its place and is only cleared.
    Picture1[std::size_t(k)]->hide();
    showGamutMark(k, true, QString());
    showLabel(k, QString());
}

QColor Form_Plane::swatchColor(int k) const {
    return Picture1[std::size_t(k)]->color();
}

QSize Form_Plane::dotsPerInch() const {
    // Logical DPI of the screen this window is on.
    return {logicalDpiX(), logicalDpiY()};
}

void Form_Plane::showCopyBitmap(const QSize& size, const QColor& color) {
    Picture2->resize(size);
    Picture2->setColor(color);
}

void Form_Plane::ShowBackground(double color) {
    // White text on the options' black, black on its grey and white; any other background
    // leaves the text colour as it is.
    QColor text;
    // Exact comparisons: only these three stored values change the text colour.
    if (color == ColorBlack)
        text = Qt::white;
    else if (color == ColorGray || color == ColorWhite)
        text = Qt::black;
    const QColor background = ColorFromValue(color);
    // The window takes the background but keeps its own text colour.
    SetColors(this, background, QColor());
    for (QLabel* label : Label1)
        SetColors(label, background, text);
}

} // namespace hueloom
