#pragma once

#include "AppModel.h"
#include "MainView.h"
#include "Widgets.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <initializer_list>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStringListModel;
class QTimer;

namespace hueloom {

// The main window: its controls, menus, layout and command states. Its controls are its
// own; the commands ask for changes through MainView, and the window reports what the
// user does through its signals.
class Form_RGB : public QMainWindow, public MainView {
    Q_OBJECT
public:
    explicit Form_RGB(AppModel& model, QWidget* parent = nullptr);
    ~Form_RGB() override;

    // The design geometry for later resizing, the backup timer and the full height.
    void CaptureLayout();
    // Asked before the window closes; false keeps it open.
    void setCloseGuard(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }

    // The least window height for the document state, and the full height.
    int LeastHeightTwips() const;
    void SetWindowHeightTwips(int twips);

    // MainView
    QWidget* dialogParent() override { return this; }
    QColor ButtonFaceColor() const override;
    QSize dotsPerInch() const override;
    QString fontFamily() const override;
    QString itemText() const override;
    void setItemText(const QString& text) override;
    ValueTexts valueTexts() const override;
    void setValueTexts(const ValueTexts& texts) override;
    QString numberText() const override;
    void setNumberText(const QString& text) override;
    void setEntryCount(const QString& text) override;
    void showRecentDocuments(const QStringList& paths) override;
    void setEntryLists(const QStringList& values, const QStringList& items) override;
    void appendEntryLines(const QStringList& values, const QStringList& items) override;
    QString valueLine(int index) const override;
    QString itemLine(int index) const override;
    void selectValueLine(int n) override;
    void selectItemLine(int n) override;
    void selectListLines(int n) override;
    void showDisplayColor(const DisplayRgb& rgb) override;
    void showNoDisplayColor() override;
    void showGamut(bool inside, const QString& tip) override;
    void fillSwatches(const QColor& color) override;
    void showCopyBitmap(const QSize& size, const QColor& color) override;
    void ShowStartupState() override;
    void ShowNewBegunState() override;
    void ShowNewDocumentState(const QString& title) override;
    void ShowAppendedState() override;
    void ShowLockedState() override;
    void ShowReleasedState() override;
    void ShowSavedAsState(const QString& title) override;
    void ShowOpenBegunState() override;
    void ShowFileAskedState() override;
    void ShowOpenFailedState(bool listEmpty, bool noData) override;
    void ShowOpenedState(const QString& title) override;
    void ShowImportedState(const QString& title) override;
    void ShowAddedState() override;
    void ShowSearchStartedState() override;
    void ShowSearchClosedState() override;

signals:
    void numberTextChanged();                  // Text1
    void itemTextChanged(const QString& text); // Text_Topics
    void itemLineSelected(int index);          // Combo_Topics
    void valueLineSelected(int index);         // Combo1
    void displayClicked();                     // Command_D
    void appendClicked();                      // Command3
    void insertChosen();
    void correctChosen();
    void deleteChosen();
    void copyColorChosen();  // Command2, popColCopy
    void copyValuesChosen(); // Command1, popTextCopy
    void lockChosen();
    void releaseChosen();
    void newChosen();
    void openChosen();
    void addChosen();
    void saveChosen();
    void saveAsChosen();
    void optionsChosen();
    void paletteChosen();     // Menu_Edit_Palette
    void searchChosen();      // Menu_Res_Topics
    void backupTimerTicked(); // Timer1
    void printOptionsChosen();
    void printChosen();
    void importChosen();          // Menu_File_Get
    void exportChosen();          // Menu_File_Write
    void folderOptionsChosen();   // Menu_File_Option
    void measurementsInChosen();  // Menu_File_MeasureIn
    void measurementsOutChosen(); // Menu_File_MeasureOut
    void paletteInChosen();       // Menu_File_PaletteIn
    void paletteOutChosen();      // Menu_File_PaletteOut
    void helpChosen();            // MenuHelp
    void versionChosen();         // Menu_Version
    void webLinkChosen();         // Menu_Link
    void differenceChosen();      // Menu_Color_Difference
    void plotChosen();            // Menu_Color_Plot
    // A recent document was chosen from the File menu.
    void recentChosen(const QString& path);
    // A data file was dropped on the window.
    void fileDropped(const QString& path);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void ConnectControls();
    void PlaceForHeight();
    void SetFullHeight() { SetWindowHeightTwips(model_.session().Baseline.FullHeight); }
    void ShowSystemLabel(int system);
    // The menus that need a document: search and the colour tools.
    void SetDocumentMenusEnabled(bool enabled);
    // Whether the entry fields and the editing commands take changes (the data lock).
    void SetEditingEnabled(bool enabled);
    // The store button as Open and Add leave it.
    void ShowAddCaption();
    void SetEnabled(std::initializer_list<QAction*> actions, bool enabled);

    AppModel& model_;
    std::function<bool()> mayClose_;
    int menuHeightTwips_ = 0;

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
    QLabel* Label_Gamut;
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
    QAction* Menu_File_MeasureIn;
    QAction* Menu_File_MeasureOut;
    QAction* Menu_File_PaletteIn;
    QAction* Menu_File_PaletteOut;
    std::array<QAction*, 4> Menu_File_Recent{}; // 1–4
    QAction* recentSeparator_ = nullptr;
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
    QMenu* Menu_Color;
    QAction* Menu_Color_Difference;
    QAction* Menu_Color_Plot;
    QMenu* Menu_Help;
    QAction* MenuHelp;
    QAction* Menu_Version;
    QAction* Menu_Link;

    // The string models behind the two entry lists (filled whole, not line by line).
    QStringListModel* valueLines;
    QStringListModel* itemLines;
};

} // namespace hueloom
