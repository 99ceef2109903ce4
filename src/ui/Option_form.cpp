/*
 * Option window that edits the display settings held in the model's view: colour system, hue,
 * contrast and brightness corrections, correction mode, background, display gamma and swatch size.
 * Each control's handler writes straight into model_.view() and, for the corrections and gamma,
 * emits a redisplay signal; system and background choices go through the model's ChooseSystem and
 * ChooseBackground. Text boxes and scroll bars mirror each other, so a handler's setText or
 * setValue re-enters the partner's handler with the value just written. Fill copies the settings
 * into the controls and, unless asked only to sync, places and shows the window.
 */
#include "Option_form.h"

#include "EntryDisplay.h"
#include "TextFunctions.h"
#include "Translate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace hueloom {

namespace {

// Every bar starts at 0; Fill sets the step sizes again on each showing.
QScrollBar* MakeScroll(const char* name, int low, int high, int small, int large) {
    auto* bar = Named(new QScrollBar(Qt::Horizontal), name);
    bar->setRange(low, high);
    bar->setSingleStep(small);
    bar->setPageStep(large);
    bar->setValue(0);
    return bar;
}

// Without automatic background fill a label does not paint its palette's Window colour.
void SetBackground(QLabel* label, const QColor& color) {
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, color);
    label->setPalette(p);
}

int RoundedPosition(double value) {
    const double r = RoundHalfEven(value);
    // Clamped to ±1e9 before the int conversion, so a huge typed number such as 1e12 cannot
    // overflow it.
    return int(std::clamp(r, -1e9, 1e9));
}

} // namespace

Option_form::Option_form(AppModel& model, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), model_(model),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("Option_form"));
    setWindowTitle(Tr("｢Hueloom｣オプション"));
    setModal(false);
    if (parent)
        setFont(parent->font());
    BuildControls();
    for (QLineEdit* numbers : {Text1, Text2, Text3, gam, Text_Height, Text_Width})
        numbers->setFont(NumberFont(font()));
    // A size taken from a spreadsheet cell (17.14286 mm) shows whole.
    for (QLineEdit* size : {Text_Height, Text_Width})
        size->setFixedWidth(std::max(
            48, QFontMetrics(size->font()).horizontalAdvance(QStringLiteral("00.000000")) + 12));
    // Each box pairs a text with its scroll bar, the limit CorrectionTyped enforces and the
    // message it shows: contrast ±99 and brightness ±50, the same ranges the bars get in
    // BuildControls.
    contrastBox_ = {Text1, HScroll2, 99, MessageContrastRange};
    brightnessBox_ = {Text3, HScroll3, 50, MessageBrightnessRange};
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &Option_form::exportItemsRequested);
    // Only the button turned on acts; the one turned off also toggles, and ignoring it keeps
    // SystemChosen to one call per change.
    connect(Op_XYZ, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SystemChosen(SystemXYZ);
    });
    connect(Op_xyY, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SystemChosen(SystemXyY);
    });
    connect(Op_Lab, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SystemChosen(SystemLab);
    });
    connect(Op_Munsell, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SystemChosen(SystemMunsell);
    });
    connect(Op_RGB, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            SystemChosen(SystemRGB);
    });
    connect(Text1, &QLineEdit::textChanged, this,
            [this] { CorrectionTyped(contrastBox_, model_.view().Contrast); });
    connect(Text3, &QLineEdit::textChanged, this,
            [this] { CorrectionTyped(brightnessBox_, model_.view().Brightness); });
    connect(Text2, &QLineEdit::textChanged, this, &Option_form::HueTyped);
    connect(gam, &QLineEdit::textChanged, this, &Option_form::GammaTyped);
    connect(HScroll2, &QScrollBar::valueChanged, this, [this](int position) {
        CorrectionScrolled(contrastBox_, model_.view().Contrast, position);
    });
    connect(HScroll3, &QScrollBar::valueChanged, this, [this](int position) {
        CorrectionScrolled(brightnessBox_, model_.view().Brightness, position);
    });
    // Positions are tenths of the hue correction: position 25 stores 2.5 and writes it back to
    // Text2. Outside the Lab-like systems scrolling changes nothing.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int position) {
        if (!IsLabLike(model_.view().ActiveSystem))
            return;
        model_.view().HueCorrection = ToSingle(position / 10.0);
        Text2->setText(PlainNumberText(model_.view().HueCorrection));
        emit redisplayRequested();
    });
    // Checking one box sets the mode and unchecks the other; an unchecking does not change the
    // mode.
    connect(Op_Old, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            return;
        model_.view().CorrectionMode = CorrectionSame;
        Op_New->setChecked(false);
    });
    connect(Op_New, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            return;
        model_.view().CorrectionMode = CorrectionPerEntry;
        Op_Old->setChecked(false);
    });
    connect(Label3, &ClickLabel::clicked, this, [this] { BackgroundChosen(ColorWhite, Label3); });
    connect(Label4, &ClickLabel::clicked, this, [this] { BackgroundChosen(ColorGray, Label4); });
    connect(Label5, &ClickLabel::clicked, this, [this] { BackgroundChosen(ColorBlack, Label5); });
    // Read on every keystroke with no range check; the value is whatever ReadNumber makes of the
    // text so far.
    connect(Text_Height, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.view().SwatchHeightMm = ToSingle(ReadNumber(text));
    });
    connect(Text_Width, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.view().SwatchWidthMm = ToSingle(ReadNumber(text));
    });
}

void Option_form::BuildControls() {
    auto label = [](const char* name, const QString& caption) {
        auto* l = Named(new QLabel(caption), name);
        return l;
    };
    auto edit = [](const char* name) {
        auto* e = Named(new QLineEdit, name);
        // Every edit box starts 48 pixels wide; the constructor widens the two size boxes
        // afterwards.
        e->setFixedWidth(48);
        return e;
    };

    Label15 = label("Label15", Tr("表示色の設定"));
    Shape1 = Named(new QFrame, "Shape1");
    Shape1->setFrameShape(QFrame::Box);
    Label_Data = label("Label_Data", QStringLiteral("SYSTEM"));
    Op_XYZ = Named(new QRadioButton(SystemOptionCaption(SystemXYZ)), "Op_XYZ");
    Op_xyY = Named(new QRadioButton(SystemOptionCaption(SystemXyY)), "Op_xyY");
    Op_Lab = Named(new QRadioButton(SystemOptionCaption(SystemLab)), "Op_Lab");
    Op_Munsell = Named(new QRadioButton(SystemOptionCaption(SystemMunsell)), "Op_Munsell");
    Op_RGB = Named(new QRadioButton(SystemOptionCaption(SystemRGB)), "Op_RGB");
    Label13 = label("Label13", Tr("色相補正"));
    Label14 = label("Label14", Tr("（Munsell, L*a*b*）"));
    Text2 = edit("Text2");
    // Hue positions run in tenths, so -100 to 100 covers the ±10 limit HueTyped enforces.
    HScroll1 = MakeScroll("HScroll1", -100, 100, 1, 10);
    Label6 = label("Label6", Tr("コントラスト補正"));
    Text1 = edit("Text1");
    HScroll2 = MakeScroll("HScroll2", -99, 99, 1, 3);
    Label7 = label("Label7", Tr("明るさ補正"));
    Text3 = edit("Text3");
    HScroll3 = MakeScroll("HScroll3", -50, 50, 1, 5);

    Label16 = label("Label16", Tr("全体の環境"));
    Shape2 = Named(new QFrame, "Shape2");
    Shape2->setFrameShape(QFrame::Box);
    Op_Old = Named(new QCheckBox(Tr("全色に同一の補正値を反映する")), "Op_Old");
    Op_New = Named(new QCheckBox(Tr("各色個別に補正値を反映する")), "Op_New");
    // Clicking the box already checked keeps it checked: the two form one choice.
    auto* modeGroup = new QButtonGroup(this);
    modeGroup->addButton(Op_Old);
    modeGroup->addButton(Op_New);
    modeGroup->setExclusive(true);
    Label2 = label("Label2", Tr("背景色"));
    Label3 = Named(new ClickLabel(QStringLiteral("White")), "Label3");
    Label4 = Named(new ClickLabel(QStringLiteral("Gray")), "Label4");
    Label5 = Named(new ClickLabel(QStringLiteral("Black")), "Label5");
    for (QLabel* l : {Label3, Label4, Label5}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setMinimumWidth(44);
    }
    Label1 = label("Label1", Tr("ディスプレイγ値"));
    gam = edit("gam");
    Label10 = label("Label10", Tr("色の大きさ"));
    Text_Height = edit("Text_Height");
    Label11 = label("Label11", QStringLiteral("×"));
    Text_Width = edit("Text_Width");
    Label12 = label("Label12", QStringLiteral("mm"));
    Label17 = label("Label17", Tr("縦"));
    Label18 = label("Label18", Tr("横"));
    for (QLabel* l : {Label17, Label18})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Command1 = Named(new QPushButton(Tr("エクセル出力項目の選択")), "Command1");

    // Upper group: system buttons and the three corrections.
    auto* upper = new QGridLayout(Shape1);
    upper->addWidget(Label_Data, 0, 0);
    auto* systems = new QHBoxLayout;
    for (QRadioButton* b : {Op_XYZ, Op_xyY, Op_Lab, Op_Munsell, Op_RGB})
        systems->addWidget(b);
    upper->addLayout(systems, 0, 1, 1, 3);
    auto* hueLabels = new QVBoxLayout;
    hueLabels->addWidget(Label13);
    hueLabels->addWidget(Label14);
    upper->addLayout(hueLabels, 1, 0);
    upper->addWidget(Text2, 1, 1);
    upper->addWidget(HScroll1, 1, 2, 1, 2);
    upper->addWidget(Label6, 2, 0);
    upper->addWidget(Text1, 2, 1);
    upper->addWidget(HScroll2, 2, 2, 1, 2);
    upper->addWidget(Label7, 3, 0);
    upper->addWidget(Text3, 3, 1);
    upper->addWidget(HScroll3, 3, 2, 1, 2);
    // Keeps the scroll bars usable in the fixed-size window.
    upper->setColumnMinimumWidth(2, 160);

    // Lower group: mode, background, gamma, swatch size, output items.
    auto* lower = new QGridLayout(Shape2);
    lower->addWidget(Op_Old, 0, 0, 1, 4);
    lower->addWidget(Op_New, 1, 0, 1, 4);
    lower->addWidget(Label2, 2, 0);
    auto* backgrounds = new QHBoxLayout;
    for (QLabel* l : {Label3, Label4, Label5})
        backgrounds->addWidget(l);
    backgrounds->addStretch();
    lower->addLayout(backgrounds, 2, 1, 1, 3);
    lower->addWidget(Label1, 3, 0);
    lower->addWidget(gam, 3, 1);
    lower->addWidget(Label10, 4, 0);
    auto* size = new QGridLayout;
    size->addWidget(Text_Height, 0, 0);
    size->addWidget(Label11, 0, 1);
    size->addWidget(Text_Width, 0, 2);
    size->addWidget(Label12, 0, 3);
    size->addWidget(Label17, 1, 0);
    size->addWidget(Label18, 1, 2);
    lower->addLayout(size, 4, 1, 1, 3);
    lower->addWidget(Command1, 5, 0, 1, 4);

    auto* top = new QVBoxLayout(this);
    top->addWidget(Label15);
    top->addWidget(Shape1);
    top->addWidget(Label16);
    top->addWidget(Shape2);
}

QRadioButton* Option_form::SystemButton(int system) const {
    const std::array<QRadioButton*, 5> buttons = {Op_XYZ, Op_xyY, Op_Lab, Op_Munsell, Op_RGB};
    // System n picks buttons[n-1], so the array order follows the system numbering; a number
    // IsKnownSystem refuses gets no button.
    return IsKnownSystem(system) ? buttons[std::size_t(system - 1)] : nullptr;
}

void Option_form::SelectSystemButton(int system) {
    // With no matching button the current check stays.
    if (QRadioButton* button = SystemButton(system))
        button->setChecked(true);
}

void Option_form::SystemChosen(ColorSystem system) {
    model_.ChooseSystem(system);
    const ColorSystemInfo* info = SystemInfo(system);
    // Contrast and brightness are disabled when the system's info has display channels; a system
    // with no info leaves them enabled. The hue controls are enabled only for Lab-like systems.
    const bool corrections = !(info && info->displayChannels);
    const bool hue = IsLabLike(system);
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(HScroll2),
                       static_cast<QWidget*>(Text3), static_cast<QWidget*>(HScroll3)})
        w->setEnabled(corrections);
    Text2->setEnabled(hue);
    HScroll1->setEnabled(hue);
}

void Option_form::Fill(bool syncOnly) {
    // A sync-only call fills the controls without placing or showing the window; the flag is
    // cleared at the end of every call.
    if (syncOnly)
        SyncOnly = 1;
    const ViewSettings& v = model_.view();
    // Each setText here runs that box's change handler, which reads the value back into the view,
    // emits a redisplay and may show a range message.
    gam->setText(NumberText(v.DisplayGamma));
    Text1->setText(NumberText(model_.view().Contrast));
    Text3->setText(NumberText(model_.view().Brightness));
    // A mode other than these two leaves both boxes as they are.
    if (model_.view().CorrectionMode == CorrectionSame) {
        Op_Old->setChecked(true);
        Op_New->setChecked(false);
    } else if (model_.view().CorrectionMode == CorrectionPerEntry) {
        Op_New->setChecked(true);
        Op_Old->setChecked(false);
    }
    // The label of the current background turns white and the other two gray.
    const QColor gray = ColorFromValue(ColorGray);
    if (model_.view().BackgroundColor == ColorWhite)
        SetLabelBackgrounds(Label3, gray);
    else if (model_.view().BackgroundColor == ColorGray)
        SetLabelBackgrounds(Label4, gray);
    else if (model_.view().BackgroundColor == ColorBlack)
        SetLabelBackgrounds(Label5, gray);
    Text_Height->setText(NumberText(model_.view().SwatchHeightMm));
    Text_Width->setText(NumberText(model_.view().SwatchWidthMm));
    // Checking a different button runs its toggled handler, so SystemChosen and the model's
    // ChooseSystem run again.
    SelectSystemButton(model_.view().ActiveSystem);
    // The step sizes repeat those MakeScroll gave: pages of 3 and 5 for contrast and brightness,
    // and 10 for hue, which is 1.0 of correction.
    HScroll2->setPageStep(3);
    HScroll2->setSingleStep(1);
    HScroll3->setPageStep(5);
    HScroll3->setSingleStep(1);
    HScroll1->setPageStep(10);
    HScroll1->setSingleStep(1);
    Text2->setText(NumberText(model_.view().HueCorrection));
    const bool hue = IsLabLike(model_.view().ActiveSystem);
    Text2->setEnabled(hue);
    HScroll1->setEnabled(hue);
    // Placed beside the main window, then shown and raised; raise brings an already open window to
    // the front.
    if (SyncOnly != 1) {
        if (const QWidget* main = parentWidget())
            PlaceWindow(this, BesideMainWindow(main));
        show();
        raise();
    }
    SyncOnly = 0;
}

void Option_form::CorrectionTyped(const CorrectionBox& box, float& value) {
    // Example: 150 typed in contrast is outside ±99, so the message shows, the value becomes 99
    // and the text is rewritten as "99", which runs this handler again with a value in range.
    value = ToSingle(ReadNumber(box.text->text()));
    if (value < -box.limit || value > box.limit) {
        dialogs_.message(this, box.rangeMessage, TitleRangeError);
        const bool low = value < -box.limit;
        value = low ? -box.limit : box.limit;
        box.text->setText(QString::number(int(value)));
    }
    // setValue clamps to the bar's range, so the range must be ±limit before the rounded position
    // is set.
    box.scroll->setRange(-int(box.limit), int(box.limit));
    box.scroll->setValue(RoundedPosition(value));
    emit redisplayRequested();
}

void Option_form::CorrectionScrolled(const CorrectionBox& box, float& value, int position) {
    // Scroll positions are whole, so the value becomes a whole number; setText then runs
    // CorrectionTyped, which reads the same number back and sets the bar to the position it
    // already has.
    value = float(position);
    box.text->setText(PlainNumberText(value));
    emit redisplayRequested();
}

void Option_form::HueTyped() {
    ViewSettings& v = model_.view();
    if (!IsLabLike(v.ActiveSystem))
        return;
    HScroll1->setRange(-100, 100);
    // Read, reformatted when non-zero, then read again from the reformatted text so value and text
    // agree; a zero reading leaves the text as typed.
    v.HueCorrection = ToSingle(ReadNumber(Text2->text()));
    if (v.HueCorrection != 0)
        Text2->setText(PlainNumberText(v.HueCorrection));
    v.HueCorrection = ToSingle(ReadNumber(Text2->text()));
    // Limit ±10: typing 12 shows the message, stores 10 and writes "10", which re-enters this
    // handler in range.
    if (v.HueCorrection < -10 || v.HueCorrection > 10) {
        dialogs_.message(this, MessageHueRange, DefaultMessageTitle);
        const bool low = v.HueCorrection < -10;
        v.HueCorrection = low ? -10 : 10;
        Text2->setText(low ? QStringLiteral("-10") : QStringLiteral("10"));
    }
    // Bar positions are tenths: a correction of 2.5 sets position 25.
    HScroll1->setValue(RoundedPosition(double(v.HueCorrection) * 10));
    emit redisplayRequested();
}

void Option_form::GammaTyped() {
    ViewSettings& v = model_.view();
    const QString text = gam->text();
    // An empty box reads as 0, which is accepted; only a negative gamma is refused and replaced by
    // 2.2.
    v.DisplayGamma = text.isEmpty() ? 0.0f : ToSingle(ReadNumber(text));
    if (v.DisplayGamma < 0) {
        dialogs_.message(this, MessageGammaInvalid, model_.session().WindowTitle);
        v.DisplayGamma = 2.2f;
        gam->setText(QStringLiteral("2.2"));
    }
    // Gamma has its own redisplay signal, separate from the corrections'.
    emit gammaRedisplayRequested();
}

// The label passed as white is painted white and the other two take the given colour.
void Option_form::SetLabelBackgrounds(ClickLabel* white, const QColor& others) {
    for (ClickLabel* l : {Label3, Label4, Label5})
        SetBackground(l, l == white ? QColor(Qt::white) : others);
}

void Option_form::BackgroundChosen(double color, ClickLabel* chosen) {
    model_.ChooseBackground(color);
    const QWidget* main = parentWidget();
    // Here the unchosen labels take the main window's background, or the option window's own
    // without a parent, unlike Fill, which paints them gray.
    SetLabelBackgrounds(chosen, (main ? main : this)->palette().color(QPalette::Window));
}

} // namespace hueloom
