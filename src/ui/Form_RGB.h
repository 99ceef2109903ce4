#pragma once

#include "AppState.h"
#include "Dialogs.h"
#include "EntryDisplay.h"
#include "ListLines.h"
#include "Widgets.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <memory>

class QStringListModel;

namespace hueloom {

class Option_form;
class EntryView;
class EditCommands;
class DocumentCommands;

// The main window: its controls, menus, layout and command states. The commands live in
// EntryView (navigation and display) and EditCommands (editing, copies, the data lock).
class Form_RGB : public QMainWindow {
    Q_OBJECT
public:
    Form_RGB(AppState& state, Dialogs& dialogs, QWidget* parent = nullptr);
    ~Form_RGB() override;

    AppState& state() { return state_; }
    Dialogs& dialogs() { return dialogs_; }
    EntryView& entryView() { return *entryView_; }
    EditCommands& editCommands() { return *editCommands_; }
    DocumentCommands& documentCommands() { return *documentCommands_; }
    Option_form& optionForm() { return *optionForm_; }

    // A message box titled with the window title, or with the default message title.
    MessageAnswer TitledMessage(const QString& text, MessageButtons buttons = MessageButtons::Ok);
    MessageAnswer UntitledMessage(const QString& text, MessageButtons buttons = MessageButtons::Ok);

    // The three value texts on screen, and writing them back.
    ValueTexts ScreenTexts() const;
    void SetScreenTexts(const ValueTexts& texts);

    // The least window height for the document state, and the full height.
    int LeastHeightTwips() const;
    void SetWindowHeightTwips(int twips);
    void SetFullHeight() { SetWindowHeightTwips(state_.session.Baseline.FullHeight); }

    // Controls, named as on screen.
    QFrame* Frame3;
    QLabel* Label4;
    QLineEdit* Text_Topics;
    QLabel* Label_Records;
    QLabel* Label_Max;
    QLabel* Label_DATA;
    QLineEdit* data1;
    QLineEdit* data2;
    QLineEdit* data3;
    QFrame* Frame1;
    ColorBox* Picture1;
    ColorBox* Pict_Color0;
    ColorBox* Pict_Color1;
    QPushButton* Command3;
    QPushButton* Command_D;
    QPushButton* Command2;
    QPushButton* Command1;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* dataRGB;
    QLabel* dataR_100;
    QLabel* dataG_100;
    QLabel* dataB_100;
    QFrame* Frame2;
    QLabel* Label3;
    QComboBox* Combo_Topics;
    QLabel* Label2;
    QComboBox* Combo1;
    QLabel* Label5;
    QTimer* Timer1;

    QMenu* Menu_File;
    QAction* Menu_File_New;
    QAction* Menu_File_Open;
    QAction* Menu_File_Add;
    QAction* Menu_File_Save;
    QAction* Menu_File_As;
    QAction* Menu_File_Get;
    QAction* Menu_File_Write;
    QAction* Menu_File_Doc;
    QAction* Menu_File_Print;
    QAction* Menu_File_Option;
    QAction* Menu_File_Quit;
    QMenu* Menu_Edit;
    QAction* Menu_Edit_Insert;
    QAction* Menu_Edit_Correct;
    QAction* Menu_Edit_Delete;
    QAction* popColCopy;
    QAction* popTextCopy;
    QAction* Menu_Edit_Lock;
    QAction* Menu_Edit_Release;
    QAction* Menu_Edit_Palette;
    QAction* Menu_Edit_Option;
    QMenu* Menu_Res;
    QAction* Menu_Res_Topics;
    QMenu* Menu_Help;
    QAction* MenuHelp;
    QAction* Menu_Version;
    QAction* Menu_Link;

    // The string models behind the two entry lists (filled whole, not line by line).
    QStringListModel* valueLines;
    QStringListModel* itemLines;

    // The window system's button-face colour.
    QColor ButtonFaceColor() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void Startup();
    void PlaceForHeight();

    AppState& state_;
    Dialogs& dialogs_;
    std::unique_ptr<EntryView> entryView_;
    std::unique_ptr<EditCommands> editCommands_;
    std::unique_ptr<DocumentCommands> documentCommands_;
    Option_form* optionForm_ = nullptr;
    int menuHeightTwips_ = 0;
};

} // namespace hueloom
