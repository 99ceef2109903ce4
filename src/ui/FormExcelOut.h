#pragma once

#include "ExportRows.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace hueloom {

// The spreadsheet export's output items, opened from the display options. It has no OK
// button: closing it keeps the choice in the given choices, which the export reads.
class FormExcelOut : public QDialog {
    Q_OBJECT
public:
    FormExcelOut(ExportChoices& choices, QWidget* parent = nullptr);

    // Loads the kept choice and shows the dialog at topLeft; one already open comes to the
    // front as it is.
    void Open(const QPoint& topLeft);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void Load();
    void Store();
    // All items: every box checked and fixed; chosen items: every box free.
    void ShowAllItems(bool all);
    // The boxes in the order of the kept choices (number, colour, item, type, values, hex,
    // decimal), which is not their order on screen.
    std::array<QCheckBox*, 7> Boxes() const;

    ExportChoices& choices_;
    QRadioButton* Op_Excel_All;
    QRadioButton* Op_Excel_Select;
    QGroupBox* Frame1;
    QCheckBox* Ck_No;
    QCheckBox* Ck_Koumoku;
    QCheckBox* Ck_Color;
    QCheckBox* Ck_Type;
    QCheckBox* Ck_Data;
    QCheckBox* Ck_16;
    QCheckBox* Ck_10;
};

} // namespace hueloom
