#pragma once

#include "SearchView.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hueloom {

// The item search: words, OR or AND, start, find next, find all and cancel. Modeless; it
// stands beside its parent, the main window, and reports what the user does as signals.
class Form_Res_Topics : public QDialog, public SearchView {
    Q_OBJECT
public:
    explicit Form_Res_Topics(QWidget* parent);

    // Shows the dialog next to the main window (NextToMainWindow), as freshly loaded; when
    // it is open already, only brings it forward.
    void Open();

    // SearchView
    QString searchText() const override;
    bool andChosen() const override;
    void showResultCount(const QString& text) override;

    // Every way of closing the dialog (cancel, the close box, Escape) ends here.
    void done(int result) override;

signals:
    void startClicked(); // Command1
    void nextClicked();  // Command2
    void allClicked();   // Command3
    // The dialog closed, however it was closed.
    void closed();

private:
    void BuildControls();
    // The controls as a fresh load leaves them, with the texts set on loading.
    void Load();

    QLabel* Label4;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label3;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
};

} // namespace hueloom
