/*
 * Edits the export's output items in place in the shared choices: Load copies them into two radio
 * buttons and seven check boxes, and Store writes the widgets back when the dialog closes by its
 * close box or by Escape. The radios sit at ExportAll and ExportSelect as -1 for checked and 0
 * otherwise, and the boxes follow from ExportNumber as 1 or 0, in the order Boxes returns.
 */
#include "FormExcelOut.h"

#include "Translate.h"
#include "Widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hueloom {

FormExcelOut::FormExcelOut(ExportChoices& choices, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      choices_(choices) {
    setObjectName(QStringLiteral("FormExcelOut"));
    setWindowTitle(Tr("オプション　出力項目"));
    setModal(false);
    if (parent)
        setFont(parent->font());
    BuildControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // clicked comes only from the user, not from setChecked in Load, so Load sets the boxes'
    // enabled state itself.
    connect(Op_Excel_All, &QRadioButton::clicked, this, [this] { ShowAllItems(true); });
    connect(Op_Excel_Select, &QRadioButton::clicked, this, [this] { ShowAllItems(false); });
    // Escape closes it as the close button does, so the choice is kept either way.
    connect(this, &QDialog::rejected, this, &FormExcelOut::Store);
}

void FormExcelOut::BuildControls() {
    Op_Excel_All = Named(new QRadioButton(Tr("全てのデータを出力する")), "Op_Excel_All");
    Op_Excel_Select = Named(new QRadioButton(Tr("出力データを選択する")), "Op_Excel_Select");
    // The group keeps the two radio buttons exclusive.
    auto* group = new QButtonGroup(this);
    group->addButton(Op_Excel_All);
    group->addButton(Op_Excel_Select);
    Frame1 = Named(new QGroupBox(Tr("出力データの種類")), "Frame1");
    Ck_No = Named(new QCheckBox(Tr("データNo.")), "Ck_No");
    Ck_Koumoku = Named(new QCheckBox(Tr("項目")), "Ck_Koumoku");
    Ck_Color = Named(new QCheckBox(Tr("カラー(bmp)")), "Ck_Color");
    Ck_Type = Named(new QCheckBox(Tr("測色データのタイプ")), "Ck_Type");
    Ck_Data = Named(new QCheckBox(Tr("測色値")), "Ck_Data");
    Ck_16 = Named(new QCheckBox(Tr("ＲＧＢ16進法数値")), "Ck_16");
    Ck_10 = Named(new QCheckBox(Tr("RGB10進法数値")), "Ck_10");

    auto* boxes = new QVBoxLayout(Frame1);
    for (QCheckBox* box : {Ck_No, Ck_Koumoku, Ck_Color, Ck_Type, Ck_Data, Ck_16, Ck_10})
        boxes->addWidget(box);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Op_Excel_All);
    all->addWidget(Op_Excel_Select);
    all->addWidget(Frame1);
}

std::array<QCheckBox*, 7> FormExcelOut::Boxes() const {
    // Colour comes before item here, so choices_[ExportNumber + 1] belongs to Ck_Color, which is
    // third on screen.
    return {Ck_No, Ck_Color, Ck_Koumoku, Ck_Type, Ck_Data, Ck_16, Ck_10};
}

void FormExcelOut::Open(const QPoint& topLeft) {
    OpenSmallWindow(
        this, [topLeft] { return topLeft; }, [this] { Load(); });
}

void FormExcelOut::Load() {
    Op_Excel_All->setChecked(choices_[ExportAll] == -1);
    Op_Excel_Select->setChecked(choices_[ExportSelect] == -1);
    int index = ExportNumber;
    for (QCheckBox* box : Boxes()) {
        // index runs from ExportNumber to ExportNumber + 6, one slot per box.
        box->setChecked(choices_[std::size_t(index++)] == 1);
        // A kept choice of all items leaves the boxes fixed; any other value at ExportAll leaves
        // them free.
        box->setEnabled(choices_[ExportAll] != -1);
    }
}

void FormExcelOut::ShowAllItems(bool all) {
    for (QCheckBox* box : Boxes()) {
        // Going back to chosen items keeps the checks as they were and only frees the boxes.
        if (all)
            box->setChecked(true);
        box->setEnabled(!all);
    }
}

void FormExcelOut::Store() {
    choices_[ExportAll] = Op_Excel_All->isChecked() ? -1 : 0;
    choices_[ExportSelect] = Op_Excel_Select->isChecked() ? -1 : 0;
    int index = ExportNumber;
    for (QCheckBox* box : Boxes())
        choices_[std::size_t(index++)] = box->isChecked() ? 1 : 0;
}

void FormExcelOut::closeEvent(QCloseEvent* event) {
    // Closing can also emit rejected, which runs Store again; copying the same widget state twice
    // leaves the same choices.
    Store();
    QDialog::closeEvent(event);
}

} // namespace hueloom
