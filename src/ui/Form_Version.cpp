/*
 * Builds the version box as a fixed-size, white, modeless tool window whose icon and three
 * coloured labels sit at absolute positions given in twips, with no layout. The place lambda
 * converts each Twips rectangle against the dialog and parents the label, so the dialog owns and
 * deletes it. Open hands OpenSmallWindow a function that computes the spot beside the main window.
 */
#include "Form_Version.h"

#include "Translate.h"
#include "Widgets.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>

namespace hueloom {

namespace {

struct Twips {
    int left, top, width, height;
};

// Window-system colour numbers: blue in the high byte, red in the low one.
QColor SystemColor(unsigned value) {
    // Example: 0x0000FF gives QColor(255, 0, 0) and 0xC000C0 gives QColor(192, 0, 192); bits above
    // the third byte are dropped.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace

Form_Version::Form_Version(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form_Version"));
    setWindowTitle(Tr("バージョン情報"));
    setModal(false);
    if (parent)
        setFont(parent->font());
    QPalette white = palette();
    white.setColor(QPalette::Window, SystemColor(0xFFFFFF));
    setPalette(white);
    setAutoFillBackground(true);
    // Fixed size, because the labels are placed by hand and nothing would move or resize them with
    // the window.
    setFixedSize(TwipsToPixelsX(this, 2364), TwipsToPixelsY(this, 1476));

    auto place = [this](QLabel* label, const Twips& g) {
        label->setParent(this);
        label->setGeometry(TwipsToPixelsX(this, g.left), TwipsToPixelsY(this, g.top),
                           TwipsToPixelsX(this, g.width), TwipsToPixelsY(this, g.height));
    };
    auto colored = [](QLabel* label, unsigned color) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, SystemColor(color));
        label->setPalette(p);
    };

    Image1 = Named(new QLabel, "Image1");
    place(Image1, {180, 156, 384, 384});
    // Reads Image1->size(), so it must follow place; passing the device pixel ratio keeps the icon
    // sharp on scaled screens.
    Image1->setPixmap(QApplication::windowIcon().pixmap(Image1->size(), devicePixelRatioF()));

    // Where a font is missing the platform's nearest family stands in for it.
    Label1 = Named(new QLabel(QStringLiteral("Hueloom")), "Label1");
    place(Label1, {576, 96, 1236, 240});
    QFont gothic;
    gothic.setFamilies({QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"),
                        QStringLiteral("IPAGothic"), QStringLiteral("sans-serif")});
    gothic.setPointSizeF(12);
    gothic.setItalic(true);
    Label1->setFont(gothic);
    Label1->setAlignment(Qt::AlignCenter);
    // By SystemColor's byte order, 0xFF0000 is blue.
    colored(Label1, 0xFF0000);

    Label6 = Named(new QLabel(QStringLiteral("Zenith II")), "Label6");
    place(Label6, {840, 312, 1452, 252});
    QFont times;
    times.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                       QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    times.setPointSizeF(10.8);
    times.setBold(true);
    times.setItalic(true);
    Label6->setFont(times);
    Label6->setAlignment(Qt::AlignCenter);
    colored(Label6, 0xC000C0);

    Label4 = Named(new QLabel(QStringLiteral("by Lumenwick")), "Label4");
    place(Label4, {612, 1092, 1524, 264});
    colored(Label4, 0x0000FF);
}

void Form_Version::Open() {
    OpenSmallWindow(this, [this] {
        const QWidget* main = parentWidget();
        // Without a parent the dialog keeps its current position.
        return main ? main->frameGeometry().topLeft() +
                          QPoint(TwipsToPixelsX(main, 2580), TwipsToPixelsY(main, 504))
                    : pos();
    });
}

} // namespace hueloom
