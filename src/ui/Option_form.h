#pragma once

#include "ColorSystem.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cstdint>

namespace hueloom {

class Form_RGB;
class AppState;

inline const QString MessageContrastRange = QStringLiteral("-99から99までが有効です。");
inline const QString MessageBrightnessRange = QStringLiteral("-50から50までが有効です。");
inline const QString MessageHueRange = QStringLiteral("値は-10以上10以下までが有効です");
inline const QString TitleRangeError = QStringLiteral("有効範囲エラー");

// The display options: colour system, corrections, correction mode, background, gamma and
// the size of the copied colour. Modeless; every change takes effect at once.
class Option_form : public QDialog {
    Q_OBJECT
public:
    explicit Option_form(Form_RGB& form);

    // Brings the controls in line with the view settings; shows the dialog unless syncOnly.
    void Fill(bool syncOnly = false);
    // Selects the option button of a system (its handling runs when the choice changes).
    void SelectSystemButton(int system);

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

    std::int16_t SyncOnly = 0;

private:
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
    // Redisplays the entry on screen when its first two texts are filled and it is valid.
    void RuleR();
    QRadioButton* SystemButton(int system) const;

    Form_RGB& form_;
    AppState& state_;
    CorrectionBox contrastBox_;
    CorrectionBox brightnessBox_;
};

} // namespace hueloom
