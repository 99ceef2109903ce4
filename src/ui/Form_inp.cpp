/*
 * Asks for the start column of a spreadsheet transfer and, except in the column-only mode, a first
 * and last row or entry number. The constructor builds the controls, fixes the size to the layout
 * and lets Load set the mode's texts and defaults from the RangeRequest. OK parses the fields into
 * the TransferRange the caller passed by reference and writes result 1; every cancel path writes
 * result 2 and column 0. Only a reference is kept, so that range must outlive the dialog.
 */
#include "Form_inp.h"

#include "TextFunctions.h"
#include "Translate.h"
#include "Widgets.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hueloom {

namespace {

// A last row or entry past its field becomes the field's nearest end, which the callers
// refuse or read as an empty range.
std::int32_t WholeLast(const QString& text) {
    // A NaN reading gives 0; anything past the int32 range is pinned to its end, so "3e10" gives
    // 2147483647.
    const double value = RoundHalfEven(ReadNumber(text));
    if (std::isnan(value))
        return 0;
    return std::int32_t(std::clamp(value, double(std::numeric_limits<std::int32_t>::min()),
                                   double(std::numeric_limits<std::int32_t>::max())));
}

// A column past its field is no column: the callers refuse 0.
std::int16_t WholeColumn(const QString& text) {
    // A NaN fails both comparisons and gives 0, as does a value outside the int16 range, such as
    // 40000.
    const double value = RoundHalfEven(ReadNumber(text));
    return value >= std::numeric_limits<std::int16_t>::min() &&
                   value <= std::numeric_limits<std::int16_t>::max()
               ? std::int16_t(value)
               : 0;
}

} // namespace

Form_inp::Form_inp(const RangeRequest& request, TransferRange& range, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), range_(range) {
    setObjectName(QStringLiteral("Form_inp"));
    setWindowTitle(Tr("列入力"));
    if (parent)
        setFont(parent->font());
    BuildControls();
    // Needs the layout BuildControls installed; the dialog cannot be resized by the user and
    // follows its contents when Load hides the row fields.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Load(request);

    connect(Command_inp, &QPushButton::clicked, this, &Form_inp::Accept);
    connect(Cansel_inp, &QPushButton::clicked, this, &Form_inp::reject);
}

void Form_inp::BuildControls() {
    Label_inp = Named(new QLabel, "Label_inp");
    // These defaults survive only where Load does not overwrite them: the column text in the
    // export, both row texts in the column question.
    input_text = Named(new QLineEdit(QStringLiteral("1")), "input_text");
    Frame1 = Named(new QFrame, "Frame1");
    Frame1->setFrameShape(QFrame::HLine);
    Frame1->setFrameShadow(QFrame::Sunken);
    Label_Gyo = Named(new QLabel, "Label_Gyo");
    Text1 = Named(new QLineEdit(QStringLiteral("2")), "Text1");
    Label2 = Named(new QLabel, "Label2");
    Text2 = Named(new QLineEdit, "Text2");
    Label3 = Named(new QLabel, "Label3");
    Command_inp = Named(new QPushButton(Tr("ＯＫ")), "Command_inp");
    Cansel_inp = Named(new QPushButton(Tr("キャンセル")), "Cansel_inp");
    Command_inp->setDefault(true);
    for (QLineEdit* box : {input_text, Text1, Text2}) {
        box->setFont(NumberFont(font()));
        // Wide enough for ten zero digits in the number font.
        box->setFixedWidth(QFontMetrics(box->font()).horizontalAdvance(u'0') * 10);
    }

    auto* column = new QHBoxLayout;
    column->addWidget(Label_inp);
    column->addWidget(input_text);
    column->addStretch();
    auto* rows = new QHBoxLayout;
    rows->addWidget(Text1);
    rows->addWidget(Label2);
    rows->addSpacing(8);
    rows->addWidget(Text2);
    rows->addWidget(Label3);
    rows->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_inp);
    buttons->addWidget(Cansel_inp);

    auto* all = new QVBoxLayout(this);
    all->addLayout(column);
    all->addWidget(Frame1);
    all->addWidget(Label_Gyo);
    all->addLayout(rows);
    all->addLayout(buttons);
    // The row line keeps its place when the column question hides it, so a long path in
    // the range label is shown whole but the dialog does not jump between showings.
    Label_Gyo->setWordWrap(false);
}

void Form_inp::Load(const RangeRequest& request) {
    range_.mode = request.mode;
    const bool rows = request.mode != TransferMode::ImportColumn;
    switch (request.mode) {
    case TransferMode::Export:
        setWindowTitle(Tr("書き出し"));
        Label_inp->setText(Tr("何列目から書き出しますか"));
        Label_Gyo->setText(Tr("書き出すデータ番号範囲"));
        Label2->setText(Tr("番から"));
        Label3->setText(Tr("番まで"));
        Text1->setText(QStringLiteral("1"));
        Text2->setText(QString::number(request.lastNumber));
        break;
    case TransferMode::ImportRows:
        setWindowTitle(Tr("取り込み"));
        Label_inp->setText(Tr("取り込み開始列"));
        Label_Gyo->setText(Tr("取り込み行範囲"));
        Label2->setText(Tr("行から"));
        Label3->setText(Tr("行まで"));
        input_text->setText(QString::number(request.column));
        Text1->setText(QStringLiteral("2"));
        Text2->setText(QString::number(request.lastNumber));
        break;
    case TransferMode::ImportColumn:
        setWindowTitle(Tr("取り込み列指定"));
        Label_inp->setText(Tr("取り込み開始列"));
        Label_Gyo->clear();
        Label2->clear();
        Label3->clear();
        input_text->setText(QStringLiteral("1"));
        break;
    }
    // Only the column question hides the range fields; the label above them is cleared instead of
    // hidden, so it keeps its place.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2),
                       static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3)})
        w->setVisible(rows);
    // Set after the switch so a caption or range label sent with the request replaces the mode's
    // own.
    if (request.caption)
        setWindowTitle(*request.caption);
    if (request.rangeLabel)
        Label_Gyo->setText(*request.rangeLabel);
    PlaceWindow(this, request.topLeft);
    input_text->setFocus();
    // Selected so the first keystroke replaces the default column.
    input_text->selectAll();
}

void Form_inp::Accept() {
    range_.result = 1;
    range_.column = WholeColumn(input_text->text());
    // Unlike the column and the last number, the first number is not rounded; a non-finite reading
    // is stored as 0.
    const double from = ReadNumber(Text1->text());
    range_.from = std::isfinite(from) ? from : 0;
    range_.to = WholeLast(Text2->text());
    accept();
}

// Closing the window and Escape answer as Cancel does.
void Form_inp::reject() {
    range_.result = 2;
    // Column 0 marks no column, the same value an unusable column entry gives on OK.
    range_.column = 0;
    QDialog::reject();
}

} // namespace hueloom
