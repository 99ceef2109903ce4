#pragma once

#include <QDialog>

class QLabel;

namespace hueloom {

// The version box: the program's icon, name, edition and maker on white.
class Form_Version : public QDialog {
    Q_OBJECT
public:
    explicit Form_Version(QWidget* parent = nullptr);

    // Shows it 504 twips below and 2580 right of the main window's top-left corner; one
    // already open comes to the front without moving.
    void Open();

private:
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label6;
    QLabel* Label4;
};

} // namespace hueloom
