/*
 * Shows two of the document's entries side by side with the colour differences between them. Each
 * side's spin box and item list pick the same entry and keep each other in step, and a change of
 * either redraws that side through ShowSide and the results through ShowDifference. Reload
 * rebuilds the shared item list and the number ranges with signals blocked, then redraws
 * everything itself. Widths are fixed from the widest expected texts, so the window keeps one
 * size.
 */
#include "Form_ColorDifference.h"

#include "ColorDifference.h"
#include "EntryTexts.h"
#include "ListLines.h"
#include "Translate.h"
#include "Widgets.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QVBoxLayout>

#include <algorithm>

namespace hueloom {

namespace {

const QString Dash = QStringLiteral("—");
// The widest figures the window makes room for; wider ones are cut and shown whole in the
// tool tip, so that choosing another entry never changes the window's size.
const QString WidestLab = QStringLiteral("L* 100.0000  a* -000.0000  b* -000.0000");
const QString WidestValue = QStringLiteral("-0000.0000");

QString Fixed4(double value) {
    // Always four decimals: 1.5 gives "1.5000", -0.25 gives "-0.2500".
    return QString::number(value, 'f', 4);
}

} // namespace

Form_ColorDifference::Form_ColorDifference(AppModel& model, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), model_(model),
      itemLines_(new QStringListModel(this)) {
    setObjectName(QStringLiteral("Form_ColorDifference"));
    setWindowTitle(Tr("色差"));
    setModal(false);
    if (parent)
        setFont(parent->font());

    auto* layout = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    // i 0 is the left group and i 1 the right; their widgets get the name suffixes 1 and 2, and
    // the number label's mnemonic focuses that side's spin box.
    for (int i = 0; i < 2; ++i) {
        auto* box = new QGroupBox(i == 0 ? Tr("基準") : Tr("比較"), this);
        sides_[std::size_t(i)] = MakeSide(i == 0 ? "1" : "2");
        const Side& s = sides_[std::size_t(i)];
        auto* grid = new QGridLayout(box);
        auto* numberLabel =
            new QLabel(i == 0 ? QStringLiteral("No.(&1)") : QStringLiteral("No.(&2)"), box);
        numberLabel->setBuddy(s.number);
        grid->addWidget(numberLabel, 0, 0);
        grid->addWidget(s.number, 0, 1);
        grid->addWidget(s.items, 1, 0, 1, 2);
        grid->addWidget(s.swatch, 2, 0, 1, 2);
        grid->addWidget(s.item, 3, 0, 1, 2);
        grid->addWidget(s.lab, 4, 0, 1, 2);
        // MakeSide made these widgets under the dialog; here they move under their group box.
        for (QWidget* w : {static_cast<QWidget*>(s.number), static_cast<QWidget*>(s.items),
                           static_cast<QWidget*>(s.swatch), static_cast<QWidget*>(s.item),
                           static_cast<QWidget*>(s.lab)})
            w->setParent(box);
        sides->addWidget(box);
    }
    layout->addLayout(sides);

    auto* results = new QGroupBox(Tr("色差"), this);
    auto* grid = new QGridLayout(results);
    const std::array<QString, 6> captions = {QStringLiteral("ΔE*ab (CIE 1976)"),
                                             QStringLiteral("ΔE94 (CIE 1994)"),
                                             QStringLiteral("ΔE00 (CIEDE2000)"),
                                             QStringLiteral("ΔL*"),
                                             QStringLiteral("ΔC*"),
                                             QStringLiteral("ΔH*")};
    const std::array<const char*, 6> names = {"Value_DE76", "Value_DE94", "Value_DE2000",
                                              "Value_DL",   "Value_DC",   "Value_DH"};
    for (int k = 0; k < 6; ++k) {
        // Two trios side by side: k 0 to 2 fill rows 0 to 2 at columns 0 and 1, k 3 to 5 the same
        // rows at columns 2 and 3. For example, k 4 lands in row 1, with its caption in column 2
        // and its value in column 3.
        const int row = k % 3, column = (k / 3) * 2;
        grid->addWidget(new QLabel(captions[std::size_t(k)], results), row, column);
        auto* value = Named(new FittedLabel(results), names[std::size_t(k)]);
        value->setFont(NumberFont(font()));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each figure is fixed at the width of the widest expected value, so a new result never
        // resizes the window.
        value->setFixedWidth(value->fontMetrics().horizontalAdvance(WidestValue));
        value->setFullText(Dash);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, row, column + 1);
        values_[std::size_t(k)] = value;
    }
    // Column 2 holds the second trio's captions; its minimum of one spacing plus eight average
    // characters sets the gap after the first trio's values.
    grid->setColumnMinimumWidth(2,
                                grid->horizontalSpacing() + fontMetrics().averageCharWidth() * 8);
    layout->addWidget(results);

    // Beside the button, in room the window has anyway.
    Label_Message = Named(new FittedLabel(this), "Label_Message");
    Label_Message->setStyleSheet(QStringLiteral("QLabel { color: #C00000; }"));
    // Ignored horizontally, a long message takes only the room the row gives it and cannot widen
    // the fixed-size window.
    Label_Message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Label_Message->hide();
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(Tr("閉じる(&X)"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("Command_Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label_Message, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (Side& s : sides_) {
        connect(s.number, &QSpinBox::valueChanged, this, [this, &s](int n) {
            {
                const QSignalBlocker block(s.items);
                s.items->setCurrentIndex(n - 1);
            }
            ShowSide(s);
            ShowDifference();
        });
        // Index -1 comes when the list has no selection and is not passed on. Otherwise the spin
        // box takes the entry and its own handler redraws; an unchanged value emits nothing, so
        // the two never loop.
        connect(s.items, &QComboBox::currentIndexChanged, this, [&s](int index) {
            if (index >= 0)
                s.number->setValue(index + 1);
        });
    }
    // Edits come in bursts (a palette draws ten entries).
    connect(&model_, &AppModel::recordsChanged, this, CoalescedReload(this, [this] { Reload(); }));
}

Form_ColorDifference::Side Form_ColorDifference::MakeSide(const char* suffix) {
    auto name = [suffix](const char* stem) {
        return QLatin1String(stem) + QLatin1String(suffix);
    };
    Side s;
    s.number = new QSpinBox(this);
    s.number->setObjectName(name("Spin_Number"));
    s.number->setFont(NumberFont(font()));
    // Without keyboard tracking, a typed number reaches valueChanged only when typing ends, not at
    // each digit.
    s.number->setKeyboardTracking(false);
    s.items = new EntryListBox(this);
    s.items->setObjectName(name("Combo_Items"));
    // Both sides show one shared model, so Reload fills both lists with a single setStringList.
    s.items->setModel(itemLines_);
    s.swatch = new ColorBox(this);
    s.swatch->setObjectName(name("Pict_Color"));
    s.swatch->setFixedSize(TwipsToPixelsX(this, 2268), TwipsToPixelsY(this, 624));
    s.item = new FittedLabel(this);
    s.item->setObjectName(name("Label_Item"));
    s.item->setTextFormat(Qt::PlainText);
    s.lab = new FittedLabel(this);
    s.lab->setObjectName(name("Label_Lab"));
    s.lab->setFont(NumberFont(font()));
    s.lab->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Item and L*a*b* labels take the wider of the swatch and the widest L*a*b* text, so long item
    // texts are cut rather than widening the side.
    const int column =
        std::max(s.swatch->width(), s.lab->fontMetrics().horizontalAdvance(WidestLab));
    s.item->setFixedWidth(column);
    s.lab->setFixedWidth(column);
    return s;
}

void Form_ColorDifference::Open(int first, int second, const QPoint& topLeft) {
    // Reload comes first so the ranges fit the document before the new numbers are set.
    Reload();
    const int count = model_.RecordCount();
    // Clamped into 1 to count, with at least 1 as the top. With 12 entries, 20 becomes 12 and 0
    // becomes 1; with none, the spin box's range of 0 to 0 holds the value at 0.
    sides_[0].number->setValue(std::clamp(first, 1, std::max(count, 1)));
    sides_[1].number->setValue(std::clamp(second, 1, std::max(count, 1)));
    // setValue emits nothing when the number is unchanged, so both sides and the results are drawn
    // here as well.
    ShowSide(sides_[0]);
    ShowSide(sides_[1]);
    ShowDifference();
    adjustSize();
    OpenSmallWindow(this, [topLeft] { return topLeft; });
}

void Form_ColorDifference::Reload() {
    const RecordList& records = model_.records();
    const int count = records.RecordCount();
    QStringList lines;
    lines.reserve(count);
    for (int n = 1; n <= count; ++n)
        lines.append(ItemListLine(n, records[n]));
    // Filling the lists selects their first line, which is no choice of the user's.
    const QSignalBlocker block0(sides_[0].items), block1(sides_[1].items);
    for (Side& s : sides_) {
        const QSignalBlocker blockNumber(s.number);
        // With no entries the range is 0 to 0 and the value 0, which ShowSide draws as empty; a
        // shrinking count pulls a higher value down, as 9 becomes 5 when only 5 entries remain.
        s.number->setRange(count > 0 ? 1 : 0, count);
    }
    itemLines_->setStringList(lines);
    for (Side& s : sides_) {
        // Value 0 gives index -1, no line selected. Signals are blocked here, so every side and
        // the results are redrawn by hand.
        s.items->setCurrentIndex(s.number->value() - 1);
        ShowSide(s);
    }
    ShowDifference();
}

void Form_ColorDifference::ShowSide(const Side& side) {
    const int n = side.number->value();
    // Out of range includes the empty document's 0: the swatch takes the window's own background
    // and the texts are cleared.
    if (n < 1 || n > model_.RecordCount()) {
        side.swatch->setColor(palette().color(QPalette::Window));
        side.item->setFullText(QString());
        side.lab->setFullText(Dash);
        return;
    }
    const ColorRecord& r = model_.records()[n];
    side.swatch->setColor(QColor(r.R, r.G, r.B));
    side.item->setFullText(ShownItemText(r));
    const std::optional<Lab> lab = RecordLab(r);
    // An entry whose values give no L*a*b* shows the dash instead of figures.
    side.lab->setFullText(lab ? QStringLiteral("L* %1  a* %2  b* %3")
                                    .arg(Fixed4(lab->L), Fixed4(lab->a), Fixed4(lab->b))
                              : Dash);
}

void Form_ColorDifference::ShowDifference() {
    std::array<std::optional<Lab>, 2> labs;
    QStringList unreadable;
    for (std::size_t i = 0; i < 2; ++i) {
        const int n = sides_[i].number->value();
        // An empty side is neither measured nor named in the message.
        if (n < 1 || n > model_.RecordCount())
            continue;
        labs[i] = RecordLab(model_.records()[n]);
        if (!labs[i])
            unreadable.append(QStringLiteral("No.%1").arg(n));
    }
    // The message names each unreadable number, joined, such as No.3 and No.7 when both sides
    // fail; it is hidden when there are none.
    Label_Message->setVisible(!unreadable.isEmpty());
    Label_Message->setFullText(unreadable.join(Tr("、")) + Tr(" の値からは色を求められません。"));
    // One side that is empty or unreadable leaves all six figures as dashes.
    if (!labs[0] || !labs[1]) {
        for (FittedLabel* value : values_)
            value->setFullText(Dash);
        return;
    }
    const LabDifference d = DifferenceOf(*labs[0], *labs[1]);
    // The order matches values_ and the captions: the three ΔE formulas, then ΔL*, ΔC* and ΔH*
    // from DifferenceOf.
    const std::array<double, 6> figures = {DeltaE76(*labs[0], *labs[1]),
                                           DeltaE94(*labs[0], *labs[1]),
                                           DeltaE2000(*labs[0], *labs[1]),
                                           d.dL,
                                           d.dC,
                                           d.dH};
    for (std::size_t k = 0; k < values_.size(); ++k)
        values_[k]->setFullText(Fixed4(figures[k]));
}

} // namespace hueloom
