/*
 * Small widgets and the placement of the program's windows. ColorBox, ClickLabel and FittedLabel
 * turn mouse input and resizes into signals or cut text. ProgramStyle wraps the desktop's style so
 * that EntryListBox popups drop down and one icon is fetched only when drawn, while EntryListBox
 * sizes its popup from cached character advances, measured again only after its model changes. The
 * placement functions share one idea of the main window (a window's parent's window) and its
 * screen, and keep a window's frame, measured after its layout has run, inside that screen's
 * available area.
 */
#include "Widgets.h"

#include "TextFunctions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace hueloom {

ColorBox::ColorBox(QWidget* parent) : QWidget(parent) {}

void ColorBox::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ColorBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

void ColorBox::mousePressEvent(QMouseEvent* event) {
    // The global position lets the caller put a popup menu at the cursor; the base handler still
    // runs for every button.
    if (event->button() == Qt::RightButton)
        emit rightClicked(event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}

void ColorBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only inside the label, so pressing and then dragging off it cancels the
    // click, as on a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void FittedLabel::setFullText(const QString& text) {
    // full_ keeps the whole printable text for the tool tip, and Fit cuts it again at each width.
    full_ = PrintableText(text, LineBreaks::Replaced);
    Fit();
}

void FittedLabel::resizeEvent(QResizeEvent* event) {
    // The base handler runs first so that contentsRect already has the new width when Fit
    // measures.
    QLabel::resizeEvent(event);
    Fit();
}

void FittedLabel::Fit() {
    const QString shown = fontMetrics().elidedText(full_, Qt::ElideRight, contentsRect().width());
    setText(shown);
    // The tool tip is cleared when the text fits whole, so only a cut text carries one.
    setToolTip(shown == full_ ? QString() : full_);
}

QFont NumberFont(const QFont& base) {
    QFont font = base;
    // Only the family list is replaced; the size and other attributes stay those of base.
    font.setFamilies({QStringLiteral("IPAPGothic")});
    return font;
}

namespace {

// A standard icon of a style, asked for when it is first drawn: the files behind it, and
// the image readers for them, are not loaded for an icon that is never seen.
class DeferredIcon : public QIconEngine {
public:
    // The style is only pointed to, so it must outlive every icon made from it; ProgramStyle
    // passes its own base style.
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // Reported as not null without loading, so a test for null does not trigger the load.
    bool isNull() override { return false; }
    // A clone copies the cache as it stands: one made before the first draw loads on its own.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& Icon() {
        if (!loaded_) {
            icon_ = style_->standardIcon(which_);
            loaded_ = true;
        }
        return icon_;
    }

    const QStyle* style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool loaded_ = false;
};

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Zero asks for a list that drops down below the box rather than one laid over the current
        // item.
        if (hint == SH_ComboBox_Popup && qobject_cast<const EntryListBox*>(widget))
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Every menu bar makes an overflow button with this icon; ours never overflows.
        if (which == SP_ToolBarHorizontalExtensionButton && !option)
            return QIcon(new DeferredIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void InstallProgramStyle() {
    // A second call returns here, so proxies are never stacked on each other.
    if (dynamic_cast<ProgramStyle*>(QApplication::style()))
        return;
    // The base is a new instance of the current style made by name, because the proxy takes
    // ownership of its base style.
    QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
}

EntryListBox::EntryListBox(QWidget* parent) : QComboBox(parent) {
    // A list of 32000 lines must not be measured line by line.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

qreal EntryListBox::Advance(const QFontMetricsF& metrics, char16_t c) {
    // One slot per UTF-16 unit (65536), made on first use; -1 marks a unit not yet measured.
    if (advances_.empty())
        advances_.assign(0x10000, -1.0f);
    float& advance = advances_[c];
    if (advance < 0)
        advance = float(std::max(metrics.horizontalAdvance(QChar(c)), 0.0));
    return advance;
}

int EntryListBox::WidestLine() {
    // Fractional advances: a proportional face's rounded ones would add up short.
    const QFontMetricsF metrics(view()->font());
    const QAbstractItemModel* lines = model();
    qreal widest = 0;
    for (int row = 0, rows = lines->rowCount(); row < rows; ++row) {
        const QString line = lines->index(row, modelColumn()).data().toString();
        qreal width = 0;
        // Summed advances leave out kerning, which showPopup's extra character width allows for.
        for (const QChar c : line) {
            if (c.isSurrogate()) {
                width = metrics.horizontalAdvance(line); // rare: measured whole
                break;
            }
            width += Advance(metrics, c.unicode());
        }
        widest = std::max(widest, width);
    }
    // Rounded up so the text is never clipped: a widest line of 120.3 pixels gives 121.
    return int(std::ceil(widest));
}

void EntryListBox::showPopup() {
    // The popup and its view are made on the first opening, not with the window.
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    // Only a new model is connected; removals are not watched, as they cannot make the widest line
    // wider.
    if (watched_ != model()) {
        watched_ = model();
        widthKnown_ = false;
        const auto forget = [this] {
            widthKnown_ = false;
        };
        connect(watched_, &QAbstractItemModel::modelReset, this, forget);
        connect(watched_, &QAbstractItemModel::rowsInserted, this, forget);
        connect(watched_, &QAbstractItemModel::dataChanged, this, forget);
    }
    // The width is worked out once per content of the model: later openings reuse the minimum
    // width already set.
    if (!widthKnown_) {
        QAbstractItemView* list = view();
        const QStyle* s = style();
        // The text, its margins in a line, the frame and the scroll bar, and a character's
        // room for what summed advances leave out.
        const int margins = 2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        const int frame = 2 * list->frameWidth();
        const int scrollBar = s->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        list->setMinimumWidth(WidestLine() + margins + frame + scrollBar +
                              list->fontMetrics().averageCharWidth());
        widthKnown_ = true;
    }
    QComboBox::showPopup();
}

int TwipsToPixelsX(const QWidget* widget, int twips) {
    // 1440 twips to the inch: at 96 DPI, 580 twips give 580 * 96 / 1440 = 38.67, rounded to 39
    // pixels.
    return int(std::lround(twips * widget->logicalDpiX() / 1440.0));
}

int TwipsToPixelsY(const QWidget* widget, int twips) {
    return int(std::lround(twips * widget->logicalDpiY() / 1440.0));
}

int PixelsToTwipsY(const QWidget* widget, int pixels) {
    return int(std::lround(pixels * 1440.0 / widget->logicalDpiY()));
}

QScreen* MainWindowScreen(const QWidget* main) {
    if (QScreen* screen = QGuiApplication::screenAt(main->frameGeometry().center()))
        return screen;
    return main->screen();
}

namespace {

const QWidget* MainWindowOf(const QWidget* window) {
    return window->parentWidget() ? window->parentWidget()->window() : window;
}

QMargins FrameMargins(const QWidget* window) {
    // Zero margins mean the frame is not known yet, which ExpectedFrame takes as a window not yet
    // shown.
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The margins of the window's frame; until it has been shown, the main window's.
QMargins ExpectedFrame(const QWidget* window) {
    const QMargins own = FrameMargins(window);
    const QWidget* main = MainWindowOf(window);
    // The check main != window keeps the main window from being asked twice for its own unknown
    // frame.
    return own.isNull() && main != window ? FrameMargins(main) : own;
}

QRect MainWindowArea(const QWidget* window) {
    const QScreen* screen = MainWindowScreen(MainWindowOf(window));
    // An empty rectangle when there is no screen; callers then leave the window as it is.
    return screen ? screen->availableGeometry() : QRect();
}

QSize FrameSize(QWidget* window) {
    // A window about to be shown has its size from its layout only once that has run.
    if (QLayout* layout = window->layout())
        layout->activate();
    return window->size().grownBy(ExpectedFrame(window));
}

} // namespace

QPoint KeptOnScreen(QWidget* window, QPoint topLeft) {
    const QRect area = MainWindowArea(window);
    if (area.isEmpty())
        return topLeft;
    const QSize size = FrameSize(window);
    // The min keeps the far edge inside the area and the max, applied last, the near edge, so a
    // window larger than the area keeps its top-left corner in. With an area from 0 to 1919 and a
    // 600-pixel frame, x = 1500 becomes min(1500, 1320) = 1320.
    return {std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())),
            std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()))};
}

void PlaceWindow(QWidget* window, QPoint topLeft) {
    window->move(KeptOnScreen(window, topLeft));
}

void FitOnScreen(QWidget* window) {
    const QRect area = MainWindowArea(window);
    if (area.isEmpty())
        return;
    const QSize room = area.size().shrunkBy(ExpectedFrame(window));
    // The minimum size wins over the room: a window that cannot shrink enough stays at its
    // minimum.
    window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
}

QPoint BesideMainWindow(const QWidget* main) {
    const QPoint corner = main->frameGeometry().topLeft();
    // At 96 DPI this is 39 pixels right and 34 below (504 * 96 / 1440 = 33.6).
    return corner + QPoint(TwipsToPixelsX(main, 580), TwipsToPixelsY(main, 504));
}

QPoint NextToMainWindow(QWidget* window) {
    const QRect main = MainWindowOf(window)->frameGeometry();
    const QSize size = FrameSize(window);
    const QPoint right(main.right() + 1, main.top());
    // Each side is tested where KeptOnScreen would move it, so a side counts only if it still
    // clears the main window after that; the side is returned unmoved, and PlaceWindow moves it
    // later.
    for (const QPoint side :
         {right, QPoint(main.left() - size.width(), main.top()),
          QPoint(main.left(), main.bottom() + 1), QPoint(main.left(), main.top() - size.height())})
        if (!QRect(KeptOnScreen(window, side), size).intersects(main))
            return side;
    return right;
}

QPoint CentredLikeMainWindow(const QWidget* main) {
    const QScreen* screen = MainWindowScreen(main);
    if (!screen)
        return main->pos();
    // The whole screen, not its available area, with integer halves of the difference in size.
    const QRect area = screen->geometry();
    const QSize size = main->frameGeometry().size();
    return area.topLeft() +
           QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

void OpenSmallWindow(QWidget* window, const std::function<QPoint()>& topLeft,
                     const std::function<void()>& load) {
    // Loading and placing happen only for a hidden window, so one already open keeps its contents
    // and position.
    if (!window->isVisible()) {
        if (load)
            load();
        PlaceWindow(window, topLeft());
        window->show();
    }
    window->raise();
    window->activateWindow();
}

std::function<void()> CoalescedReload(QWidget* window, std::function<void()> reload) {
    // The flag is shared by every copy of the returned function and by the queued call, so at most
    // one reload waits at a time.
    auto pending = std::make_shared<bool>(false);
    return [window, reload = std::move(reload), pending] {
        if (!window->isVisible() || *pending)
            return;
        *pending = true;
        // With the window as context the queued call is dropped if the window is destroyed;
        // visibility is tested again because the window may have been hidden meanwhile.
        QTimer::singleShot(0, window, [window, reload, pending] {
            *pending = false;
            if (window->isVisible())
                reload();
        });
    };
}

} // namespace hueloom
