#pragma once

#include "AppModel.h"
#include "FoldersView.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace hueloom {

// The folder options: the default folder of data files, the browser that opens the help
// and the help file. Closing it keeps the three boxes as typed.
class Form_Folders : public QDialog, public FoldersView {
    Q_OBJECT
public:
    Form_Folders(AppModel& model, QWidget* parent = nullptr);

    // Fills the boxes from the session and shows the dialog, placed where the main window
    // would stand centred on its screen; one already open comes to the front as it is.
    void Open();
    // Fills the boxes from the session without showing the dialog, unless it is open.
    void LoadHidden();

    QString defaultFolderText() const override;
    QString browserText() const override;
    QString helpFileText() const override;
    void setDefaultFolderText(const QString& text) override;
    void setBrowserText(const QString& text) override;
    void setHelpFileText(const QString& text) override;
    QWidget* dialogParent() override { return this; }

signals:
    void browseClicked(int target); // Command1, Command2, Command3: 1, 2, 3

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void Load();
    void Store();

    AppModel& model_;
    QLabel* Label13;
    QLineEdit* Text_DefaultFolder;
    QPushButton* Command1;
    QLabel* Label14;
    QLineEdit* Text_Ex;
    QPushButton* Command2;
    QLabel* Label1;
    QLineEdit* Text_Help;
    QPushButton* Command3;
};

} // namespace hueloom
