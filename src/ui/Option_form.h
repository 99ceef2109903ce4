#pragma once

#include "AppModel.h"
#include "ColorSystem.h"
#include "Dialogs.h"
#include "OptionsView.h"
#include "Widgets.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace hueloom {

inline const QString MessageContrastRange = QStringLiteral("-99から99までが有効です。");
inline const QString MessageBrightnessRange = QStringLiteral("-50から50までが有効です。");
inline const QString MessageHueRange = QStringLiteral("値は-10以上10以下までが有効です");
inline const QString TitleRangeError = QStringLiteral("有効範囲エラー");

// The display options: colour system, corrections, correction mode, background, gamma and
// the size of the copied colour. Modeless; every change takes effect at once. It stands
// beside its parent, the main window, and reaches it only through the model and its
// signals.
class Option_form : public QDialog, public OptionsView {
    Q_OBJECT
public:
    Option_form(AppModel& model, Dialogs& dialogs, QWidget* parent);

    void Fill(bool syncOnly = false) override;
    void SelectSystemButton(int system) override;

    std::int16_t SyncOnly = 0;

signals:
    // A correction changed: the entry on screen is redisplayed when it is filled and valid.
    void redisplayRequested();
    // The gamma changed: the entry on screen is redisplayed without a new check.
    void gammaRedisplayRequested();
    // Command1: the spreadsheet export's output items.
    void exportItemsRequested();

private:
    QLabel* Label15;
    QFrame* Shape1;
    QLabel* Label_Data;
    QRadioButton* Op_XYZ;
    QRadioButton* Op_xyY;
    QRadioButton* Op_Lab;
    QRadioButton* Op_Munsell;
    QRadioButton* Op_RGB;
    QLabel* Label13;
    QLabel* Label14;
    QLineEdit* Text2;
    QScrollBar* HScroll1;
    QLabel* Label6;
    QLineEdit* Text1;
    QScrollBar* HScroll2;
    QLabel* Label7;
    QLineEdit* Text3;
    QScrollBar* HScroll3;
    QLabel* Label16;
    QFrame* Shape2;
    QCheckBox* Op_Old;
    QCheckBox* Op_New;
    QLabel* Label2;
    ClickLabel* Label3;
    ClickLabel* Label4;
    ClickLabel* Label5;
    QLabel* Label1;
    QLineEdit* gam;
    QLabel* Label10;
    QLineEdit* Text_Height;
    QLabel* Label11;
    QLineEdit* Text_Width;
    QLabel* Label12;
    QLabel* Label17;
    QLabel* Label18;
    QPushButton* Command1;

    void BuildControls();
    void SystemChosen(ColorSystem system);
    // A correction box with its scroll bar: contrast (±99) or brightness (±50).
    struct CorrectionBox {
        QLineEdit* text = nullptr;
        QScrollBar* scroll = nullptr;
        float limit = 0;
        QString rangeMessage;
    };
    void CorrectionTyped(const CorrectionBox& box, float& value);
    void CorrectionScrolled(const CorrectionBox& box, float& value, int position);
    void HueTyped();
    void GammaTyped();
    void BackgroundChosen(double color, ClickLabel* chosen);
    void SetLabelBackgrounds(ClickLabel* white, const QColor& others);
    QRadioButton* SystemButton(int system) const;

    AppModel& model_;
    Dialogs& dialogs_;
    CorrectionBox contrastBox_;
    CorrectionBox brightnessBox_;
};

} // namespace hueloom
