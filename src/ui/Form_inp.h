#pragma once

#include "TransferRange.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hueloom {

// The range dialog of the spreadsheet import and export: a start column and, but for the
// column question, a range of rows or entries. Built afresh for every showing, with the
// texts of its mode; its buttons write the answer into the range and close it.
class Form_inp : public QDialog {
    Q_OBJECT
public:
    Form_inp(const RangeRequest& request, TransferRange& range, QWidget* parent = nullptr);

    void reject() override;

private:
    void BuildControls();
    void Load(const RangeRequest& request);
    void Accept();

    TransferRange& range_;
    QLabel* Label_inp;
    QLineEdit* input_text;
    QFrame* Frame1;
    QLabel* Label_Gyo;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    QPushButton* Command_inp;
    QPushButton* Cansel_inp;
};

} // namespace hueloom
