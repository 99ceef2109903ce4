#include "Form1.h"

#include "Translate.h"
#include "Widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace hueloom {

namespace {
// Often enough that the bar moves smoothly, seldom enough that painting costs nothing.
constexpr int RepaintIntervalMs = 50;
} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Tr("データ取り込み"));
    if (parent)
        setFont(parent->font());
    Label1 = Named(new QLabel, "Label1");
    progress_ = Named(new QProgressBar, "progress");
    progress_->setRange(0, 0);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Label1);
    all->addWidget(progress_);
    Label1->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(
        Tr("エクセルシートのデータ件数を調査しています。　")));
    all->setSizeConstraint(QLayout::SetFixedSize);
}

void Form1::ShowProgress(TransferMode mode, const QPoint& topLeft) {
    switch (mode) {
    case TransferMode::ImportColumn:
        Label1->setText(Tr("エクセルシートのデータ件数を調査しています。"));
        break;
    case TransferMode::ImportRows:
        Label1->setText(Tr("エクセルシートのデータを取り込んでいます。\r\n"
                           "しばらくお待ちください。"));
        break;
    case TransferMode::Export:
        Label1->clear();
        break;
    }
    ShowAt(topLeft);
}

void Form1::ShowFileProgress(const QPoint& topLeft) {
    Label1->setText(Tr("データを取り込んでいます。\r\nしばらくお待ちください。"));
    ShowAt(topLeft);
}

void Form1::ShowAt(const QPoint& topLeft) {
    // Until the first row is counted the bar only says that work goes on.
    progress_->setRange(0, 0);
    progress_->setValue(0);
    PlaceWindow(this, topLeft);
    show();
    raise();
    Repaint();
}

void Form1::AdvanceProgress(int done, int total) {
    if (progress_->maximum() != total)
        progress_->setRange(0, total);
    progress_->setValue(done);
    if (sincePainted_.elapsed() >= RepaintIntervalMs)
        Repaint();
}

void Form1::CloseProgress() {
    hide();
}

void Form1::Repaint() {
    // The work runs on this thread: paint what is due, but let no click or key reach a
    // window in the middle of it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sincePainted_.start();
}

} // namespace hueloom
