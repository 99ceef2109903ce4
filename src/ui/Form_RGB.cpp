/*
 * Implements the main window: a fixed-width form placed from design geometry in twips, its menus,
 * and the signals it sends out for each command. BuildControls, BuildMenus and ConnectControls run
 * in that order in the constructor, because the connections need both the widgets and the actions.
 * CaptureLayout stores the design positions in the session's Baseline, and ShowStartupState,
 * LeastHeightTwips and PlaceForHeight read from it. PlaceForHeight shifts the lower rows and
 * stretches the swatch by whatever height exceeds the least height. The Show*State methods enable
 * and disable menus and controls for each stage, such as startup, new, open, import, lock and
 * search. The remaining accessors read and write field texts and list lines for the caller.
 */
#include "Form_RGB.h"

#include "DataFile.h"
#include "ListLines.h"
#include "Translate.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStringListModel>
#include <QTimer>

namespace hueloom {

namespace {

// Design geometry in twips: left, top, width, height. Everything lies inside the client
// area: the lower band is tall enough for its lists (with a few pixels to spare for
// rounding at any scale), its labels stand level with the lists, and the rules end at the
// edges.
struct Twips {
    // Design rectangle in twips, converted to pixels by the place lambda in BuildControls.
    int left, top, width, height;
};

// The client area's design size. CaptureLayout adds the menu bar's height to get the window
// height.
constexpr int DesignClientWidth = 4188;
constexpr int DesignClientHeight = 2496;
// In milliseconds, so the backup timer fires once a minute.
constexpr int BackupTimerInterval = 60000;
// Command3 switches between these two captions. Tr is applied where each is set, not here.
const QString CaptionStore = QStringLiteral("値を保存　(&S)");
const QString CaptionAdd = QStringLiteral("追　加　　(&A)");

constexpr Twips geoFrame3{0, 0, 4188, 24};
constexpr Twips geoLabel4{228, 168, 408, 264};
constexpr Twips geoText_Topics{792, 144, 2052, 252};
constexpr Twips geoLabel_Records{3216, 156, 756, 156};
constexpr Twips geoLabel_Max{3120, 324, 768, 216};
constexpr Twips geoLabel_DATA{96, 444, 696, 252};
constexpr Twips geodata1{792, 408, 612, 264};
constexpr Twips geodata2{1536, 408, 612, 264};
constexpr Twips geodata3{2232, 408, 612, 264};
constexpr Twips geoFrame1{84, 696, 2784, 1152};
constexpr Twips geoPicture1{120, 795, 2712, 1020};
constexpr Twips geoPict_Color0{336, 996, 2268, 624};
// Pict_Color1 is a child of Pict_Color0, so this rectangle is relative to that swatch, not to the
// client area.
constexpr Twips geoPict_Color1{0, -12, 2268, 600};
// Above the swatch's right end, inside the background.
constexpr Twips geoLabel_Gamut{2076, 798, 528, 196};
constexpr Twips geoCommand3{3000, 804, 1044, 264};
constexpr Twips geoCommand_D{3000, 1068, 1044, 264};
constexpr Twips geoCommand2{3000, 1332, 1044, 252};
constexpr Twips geoCommand1{3000, 1584, 1044, 252};
constexpr Twips geoLabel1{108, 1872, 228, 192};
constexpr Twips geoText1{408, 1848, 552, 228};
constexpr Twips geodataRGB{1140, 1884, 636, 252};
constexpr Twips geodataR_100{1812, 1884, 372, 252};
constexpr Twips geodataG_100{2160, 1884, 372, 252};
constexpr Twips geodataB_100{2508, 1884, 372, 252};
constexpr Twips geoFrame2{0, 2100, 4188, 24};
constexpr Twips geoLabel3{60, 2172, 372, 270};
constexpr Twips geoCombo_Topics{384, 2172, 1140, 270};
constexpr Twips geoLabel2{1512, 2172, 216, 270};
constexpr Twips geoCombo1{1752, 2172, 2328, 270};
// Only its height counts: that of the lower band, which the short window leaves out.
constexpr Twips geoLabel5{4272, 2100, 156, 432};

// The object name lets the widget be found by name. The parent owns the widget.
template <typename W> W* Make(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

QAction* MakeAction(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// A label whose translated caption is longer than the Japanese one grows to the left,
// keeping its right end, by what the caption needs and `spare` besides; returns the growth.
int GrowTranslatedLabel(QLabel* label, int spare = 0) {
    // The Japanese captions fit the design rectangles, so only other languages are measured.
    if (InterfaceLanguage() == QLatin1String("ja"))
        return 0;
    // For example, with a hint of 80 px, a spare of 4 and a width of 50, grow is 34 and the left
    // edge moves 34 px left. A caption that already fits returns 0 and stays as it is.
    const int grow = label->sizeHint().width() + spare - label->width();
    if (grow <= 0)
        return 0;
    label->setGeometry(label->geometry().adjusted(-grow, 0, 0, 0));
    return grow;
}

// The list model is returned through the reference so the window can replace whole string lists
// directly. The combo box owns the model.
QComboBox* MakeList(QWidget* parent, const char* name, QStringListModel*& model) {
    auto* combo = Make<EntryListBox>(parent, name);
    model = new QStringListModel(combo);
    combo->setModel(model);
    return combo;
}

} // namespace

Form_RGB::Form_RGB(AppModel& model, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      model_(model) {
    setObjectName(QStringLiteral("Form_RGB"));
    setWindowTitle(WindowTitleText);
    // A data file dropped on the window is opened.
    setAcceptDrops(true);
    QFont font(QStringLiteral("IPAGothic"));
    // 7.8 points is the design size for the whole window. Number fields later get NumberFont
    // derived from it.
    font.setPointSizeF(7.8);
    // Hinted (fontconfig's slight hinting, vertical only), the period of IPAGothic, which
    // sits on the baseline, is moved half a pixel down at 10 and 11 pixels to the em and
    // reads as a comma. Unhinted glyphs have the same advances and line heights.
    font.setHintingPreference(QFont::PreferNoHinting);
    setFont(font);

    // ConnectControls refers to both the widgets and the menu actions, so it must run after the
    // two builders.
    BuildControls();
    BuildMenus();
    ConnectControls();
    connect(&model_, &AppModel::systemChosen, this, &Form_RGB::ShowSystemLabel);
    // A background change recolours only the swatch's surround, Picture1.
    connect(&model_, &AppModel::backgroundChanged, this,
            [this](double color) { Picture1->setColor(ColorFromValue(color)); });
}

Form_RGB::~Form_RGB() = default;

void Form_RGB::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // Every control is positioned absolutely. PlaceForHeight later moves the lower ones, keeping
    // their x.
    auto place = [this](QWidget* w, const Twips& g) {
        w->setGeometry(TwipsToPixelsX(this, g.left), TwipsToPixelsY(this, g.top),
                       TwipsToPixelsX(this, g.width), TwipsToPixelsY(this, g.height));
    };
    auto label = [&](const char* name, const Twips& g, const QString& caption,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* l = Make<QLabel>(client, name);
        l->setText(caption);
        l->setAlignment(align);
        place(l, g);
        return l;
    };
    auto rule = [&](const char* name, const Twips& g) {
        auto* f = Make<QFrame>(client, name);
        f->setFrameShape(QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        place(f, g);
        return f;
    };
    auto edit = [&](const char* name, const Twips& g) {
        auto* e = Make<QLineEdit>(client, name);
        place(e, g);
        return e;
    };
    auto button = [&](const char* name, const Twips& g, const QString& caption) {
        auto* b = Make<QPushButton>(client, name);
        b->setText(caption);
        place(b, g);
        return b;
    };
    const Qt::Alignment centred = Qt::AlignCenter;

    Frame3 = rule("Frame3", geoFrame3);
    Label4 = label("Label4", geoLabel4, Tr("項目"));
    Text_Topics = edit("Text_Topics", geoText_Topics);
    Label_Records = label("Label_Records", geoLabel_Records, Tr("データ件数"));
    Label_Max = label("Label_Max", geoLabel_Max, QString(), centred);
    Label_DATA = label("Label_DATA", geoLabel_DATA, QStringLiteral("DATA"), centred);
    data1 = edit("data1", geodata1);
    data2 = edit("data2", geodata2);
    data3 = edit("data3", geodata3);

    Frame1 = Make<QFrame>(client, "Frame1");
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    place(Frame1, geoFrame1);
    Picture1 = Make<ColorBox>(client, "Picture1");
    place(Picture1, geoPicture1);
    Pict_Color0 = Make<ColorBox>(client, "Pict_Color0");
    // The swatch shows this grey until a colour is displayed or filled in.
    Pict_Color0->setColor(QColor(0xC0, 0xC0, 0xC0));
    place(Pict_Color0, geoPict_Color0);
    // The second swatch sits inside the first and stays hidden. showCopyBitmap resizes and colours
    // it.
    Pict_Color1 = Make<ColorBox>(Pict_Color0, "Pict_Color1");
    place(Pict_Color1, geoPict_Color1);
    Pict_Color1->hide();

    // Hidden until showGamut reports a colour outside the gamut.
    Label_Gamut = label("Label_Gamut", geoLabel_Gamut, Tr(GamutMarkText), centred);
    Label_Gamut->setStyleSheet(GamutMarkStyle);
    // Over the swatch's frame.
    GrowTranslatedLabel(Label_Gamut);
    Label_Gamut->hide();

    // Disabled until a document exists. ShowNewDocumentState and the open states enable it.
    Command3 = button("Command3", geoCommand3, Tr(CaptionStore));
    Command3->setEnabled(false);
    Command_D = button("Command_D", geoCommand_D, Tr("色の表示 (&D)"));
    Command2 = button("Command2", geoCommand2, Tr("色をコピー(&C)"));
    Command1 = button("Command1", geoCommand1, Tr("値をコピー(&T)"));

    // The number row stays hidden until a document is new or opened.
    Label1 = label("Label1", geoLabel1, QStringLiteral("No."));
    Label1->hide();
    Text1 = edit("Text1", geoText1);
    Text1->hide();
    // These placeholder texts are the same ones showNoDisplayColor restores.
    dataRGB = label("dataRGB", geodataRGB, QStringLiteral("RGBHEX"));
    dataR_100 = label("dataR_100", geodataR_100, QStringLiteral("R10"), centred);
    dataG_100 = label("dataG_100", geodataG_100, QStringLiteral("G10"), centred);
    dataB_100 = label("dataB_100", geodataB_100, QStringLiteral("B10"), centred);

    Frame2 = rule("Frame2", geoFrame2);
    Label3 = label("Label3", geoLabel3, Tr("項目"));
    Combo_Topics = MakeList(client, "Combo_Topics", itemLines);
    place(Combo_Topics, geoCombo_Topics);
    Label2 = label("Label2", geoLabel2, Tr("値"), Qt::AlignRight | Qt::AlignVCenter);
    // A longer caption takes its room, and a blank before it, from the end of the item list.
    if (GrowTranslatedLabel(Label2, Label2->fontMetrics().horizontalAdvance(u' ')) > 0)
        Combo_Topics->resize(Label2->x() - Combo_Topics->x(), Combo_Topics->height());
    Combo1 = MakeList(client, "Combo1", valueLines);
    place(Combo1, geoCombo1);
    // Never shown. Its design height is the lower band's height, which the short window subtracts.
    Label5 = label("Label5", geoLabel5, QStringLiteral("Label5"));
    Label5->hide();

    // Created here and started in CaptureLayout. Each timeout emits backupTimerTicked.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    // The numeric boxes and the value list use the number font. The item fields keep the window
    // font.
    for (QWidget* numbers :
         {static_cast<QWidget*>(data1), static_cast<QWidget*>(data2), static_cast<QWidget*>(data3),
          static_cast<QWidget*>(Text1), static_cast<QWidget*>(Combo1)})
        numbers->setFont(NumberFont(font()));

    // Lets eventFilter move the caret to the start of the item text when it gains focus.
    Text_Topics->installEventFilter(this);
}

void Form_RGB::BuildMenus() {
    QMenuBar* bar = menuBar();
    Menu_File = bar->addMenu(Tr("ファイル(&F)"));
    Menu_File->setObjectName(QStringLiteral("Menu_File"));
    Menu_File_New = MakeAction(Menu_File, "Menu_File_New", Tr("新規作成(&N)"));
    Menu_File->addSeparator();
    Menu_File_Open = MakeAction(Menu_File, "Menu_File_Open", Tr("開く(&O)"));
    Menu_File_Add = MakeAction(Menu_File, "Menu_File_Add", Tr("追加(&T)"));
    Menu_File_Save = MakeAction(Menu_File, "Menu_File_Save", Tr("上書き保存(&S)"));
    Menu_File_As = MakeAction(Menu_File, "Menu_File_As", Tr("名前を付けて保存(&A)"));
    Menu_File->addSeparator();
    Menu_File_Get = MakeAction(Menu_File, "Menu_File_Get", Tr("Excel データの取り込み(&G)"));
    Menu_File_Write = MakeAction(Menu_File, "Menu_File_Write", Tr("Excel データの書き出し(&W)"));
    Menu_File->addSeparator();
    Menu_File_Doc = MakeAction(Menu_File, "Menu_File_Doc", Tr("印刷オプション(&D)"));
    Menu_File_Print = MakeAction(Menu_File, "Menu_File_Print", Tr("印刷(&P)"));
    Menu_File->addSeparator();
    Menu_File_Option = MakeAction(Menu_File, "Menu_File_Option", Tr("フォルダオプション(&F)"));
    Menu_File->addSeparator();
    Menu_File_MeasureIn =
        MakeAction(Menu_File, "Menu_File_MeasureIn", Tr("測定データの取り込み(&M)…"));
    Menu_File_MeasureOut =
        MakeAction(Menu_File, "Menu_File_MeasureOut", Tr("測定データの書き出し(&E)…"));
    Menu_File_PaletteIn =
        MakeAction(Menu_File, "Menu_File_PaletteIn", Tr("パレットの取り込み(&I)…"));
    Menu_File_PaletteOut =
        MakeAction(Menu_File, "Menu_File_PaletteOut", Tr("パレットの書き出し(&L)…"));
    // The document's exports are there whenever the spreadsheet export is.
    for (QAction* out : {Menu_File_MeasureOut, Menu_File_PaletteOut})
        connect(Menu_File_Write, &QAction::enabledChanged, out, &QAction::setEnabled);
    Menu_File->addSeparator();
    // The recent documents, shown only when there are some.
    for (std::size_t k = 0; k < Menu_File_Recent.size(); ++k) {
        QAction* recent = Menu_File->addAction(QString());
        recent->setObjectName(QStringLiteral("Menu_File_Recent%1").arg(k + 1));
        recent->setVisible(false);
        // The full path comes from the action's data, not from its elided caption.
        connect(recent, &QAction::triggered, this,
                [this, recent] { emit recentChosen(recent->data().toString()); });
        Menu_File_Recent[k] = recent;
    }
    recentSeparator_ = Menu_File->addSeparator();
    recentSeparator_->setVisible(false);
    Menu_File_Quit = MakeAction(Menu_File, "Menu_File_Quit", Tr("終了(&Q)"));

    Menu_Edit = bar->addMenu(Tr("編集(&E)"));
    Menu_Edit->setObjectName(QStringLiteral("Menu_Edit"));
    Menu_Edit_Insert = MakeAction(Menu_Edit, "Menu_Edit_Insert", Tr("挿入(&I)"));
    Menu_Edit_Correct = MakeAction(Menu_Edit, "Menu_Edit_Correct", Tr("訂正(&H)"));
    Menu_Edit_Delete = MakeAction(Menu_Edit, "Menu_Edit_Delete", Tr("削除(&D)"));
    Menu_Edit->addSeparator();
    popColCopy = MakeAction(Menu_Edit, "popColCopy", Tr("色をコピー(&C)"));
    popTextCopy = MakeAction(Menu_Edit, "popTextCopy", Tr("値をコピー(&T)"));
    Menu_Edit->addSeparator();
    Menu_Edit_Lock = MakeAction(Menu_Edit, "Menu_Edit_Lock", Tr("データのロック(&L)"));
    Menu_Edit_Release = MakeAction(Menu_Edit, "Menu_Edit_Release", Tr("ロックの解除(&R)"));
    Menu_Edit_Lock->setCheckable(true);
    Menu_Edit_Release->setCheckable(true);
    Menu_Edit->addSeparator();
    Menu_Edit_Palette = MakeAction(Menu_Edit, "Menu_Edit_Palette", Tr("パレットの表示(&P)"));
    Menu_Edit->addSeparator();
    Menu_Edit_Option = MakeAction(Menu_Edit, "Menu_Edit_Option", Tr("オプション(&O)"));

    Menu_Res = bar->addMenu(Tr("検索(&R)"));
    Menu_Res->setObjectName(QStringLiteral("Menu_Res"));
    Menu_Res_Topics = MakeAction(Menu_Res, "Menu_Res_Topics", Tr("項目から検索(&T)"));

    Menu_Color = bar->addMenu(Tr("色彩(&K)"));
    Menu_Color->setObjectName(QStringLiteral("Menu_Color"));
    Menu_Color_Difference = MakeAction(Menu_Color, "Menu_Color_Difference", Tr("色差(&D)…"));
    Menu_Color_Plot = MakeAction(Menu_Color, "Menu_Color_Plot", Tr("色度図(&C)"));

    Menu_Help = bar->addMenu(Tr("情報(&I)"));
    Menu_Help->setObjectName(QStringLiteral("Menu_Help"));
    MenuHelp = MakeAction(Menu_Help, "MenuHelp", Tr("ヘルプ(&H)"));
    Menu_Help->addSeparator();
    Menu_Version = MakeAction(Menu_Help, "Menu_Version", Tr("バージョン情報(&V)"));
    Menu_Help->addSeparator();
    Menu_Link = MakeAction(Menu_Help, "Menu_Link", QStringLiteral("To Lumenwick"));

    // The menu bar's height is kept in twips so CaptureLayout can add it to the client height.
    menuHeightTwips_ = PixelsToTwipsY(this, bar->sizeHint().height());
}

void Form_RGB::ConnectControls() {
    connect(Text1, &QLineEdit::textChanged, this, &Form_RGB::numberTextChanged);
    connect(Text_Topics, &QLineEdit::textChanged, this, &Form_RGB::itemTextChanged);
    connect(Combo_Topics, &QComboBox::currentIndexChanged, this, &Form_RGB::itemLineSelected);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form_RGB::valueLineSelected);
    connect(Command_D, &QPushButton::clicked, this, &Form_RGB::displayClicked);
    connect(Command3, &QPushButton::clicked, this, &Form_RGB::appendClicked);
    connect(Menu_Edit_Insert, &QAction::triggered, this, &Form_RGB::insertChosen);
    connect(Menu_Edit_Correct, &QAction::triggered, this, &Form_RGB::correctChosen);
    connect(Menu_Edit_Delete, &QAction::triggered, this, &Form_RGB::deleteChosen);
    connect(Command2, &QPushButton::clicked, this, &Form_RGB::copyColorChosen);
    connect(popColCopy, &QAction::triggered, this, &Form_RGB::copyColorChosen);
    connect(Command1, &QPushButton::clicked, this, &Form_RGB::copyValuesChosen);
    connect(popTextCopy, &QAction::triggered, this, &Form_RGB::copyValuesChosen);
    connect(Menu_Edit_Lock, &QAction::triggered, this, &Form_RGB::lockChosen);
    connect(Menu_Edit_Release, &QAction::triggered, this, &Form_RGB::releaseChosen);
    connect(Menu_File_New, &QAction::triggered, this, &Form_RGB::newChosen);
    connect(Menu_File_Open, &QAction::triggered, this, &Form_RGB::openChosen);
    connect(Menu_File_Add, &QAction::triggered, this, &Form_RGB::addChosen);
    connect(Menu_File_Save, &QAction::triggered, this, &Form_RGB::saveChosen);
    connect(Menu_File_As, &QAction::triggered, this, &Form_RGB::saveAsChosen);
    connect(Menu_File_Doc, &QAction::triggered, this, &Form_RGB::printOptionsChosen);
    connect(Menu_File_Print, &QAction::triggered, this, &Form_RGB::printChosen);
    connect(Menu_File_Get, &QAction::triggered, this, &Form_RGB::importChosen);
    connect(Menu_File_Write, &QAction::triggered, this, &Form_RGB::exportChosen);
    connect(Menu_File_Option, &QAction::triggered, this, &Form_RGB::folderOptionsChosen);
    connect(Menu_File_MeasureIn, &QAction::triggered, this, &Form_RGB::measurementsInChosen);
    connect(Menu_File_MeasureOut, &QAction::triggered, this, &Form_RGB::measurementsOutChosen);
    connect(Menu_File_PaletteIn, &QAction::triggered, this, &Form_RGB::paletteInChosen);
    connect(Menu_File_PaletteOut, &QAction::triggered, this, &Form_RGB::paletteOutChosen);
    connect(MenuHelp, &QAction::triggered, this, &Form_RGB::helpChosen);
    connect(Menu_Version, &QAction::triggered, this, &Form_RGB::versionChosen);
    connect(Menu_Link, &QAction::triggered, this, &Form_RGB::webLinkChosen);
    connect(Menu_File_Quit, &QAction::triggered, this, &QWidget::close);
    connect(Menu_Edit_Option, &QAction::triggered, this, &Form_RGB::optionsChosen);
    connect(Menu_Edit_Palette, &QAction::triggered, this, &Form_RGB::paletteChosen);
    connect(Menu_Res_Topics, &QAction::triggered, this, &Form_RGB::searchChosen);
    connect(Menu_Color_Difference, &QAction::triggered, this, &Form_RGB::differenceChosen);
    connect(Menu_Color_Plot, &QAction::triggered, this, &Form_RGB::plotChosen);
    connect(Timer1, &QTimer::timeout, this, &Form_RGB::backupTimerTicked);
    // A right click on the swatch opens the Edit menu with its states of the moment.
    for (ColorBox* box : {Pict_Color0, Pict_Color1})
        connect(box, &ColorBox::rightClicked, this,
                [this](const QPoint& at) { Menu_Edit->popup(at); });
}

// Records the design positions the lower rows are moved from. ShowStartupState and PlaceForHeight
// read this Baseline, and PlaceForHeight does nothing while FullHeight is still 0.
void Form_RGB::CaptureLayout() {
    LayoutBaseline& b = model_.session().Baseline;
    b.RgbRowTop = geodataRGB.top;
    b.NumberBoxTop = geoText1.top;
    b.LowerFrameTop = geoFrame2.top;
    b.ListLabelTop = geoLabel3.top;
    b.ListTop = geoCombo1.top;
    b.SwatchFrameHeight = geoFrame1.height;
    b.SwatchBackHeight = geoPicture1.height;
    b.SwatchHeight = geoPict_Color0.height;
    b.WindowWidth = DesignClientWidth;
    // The backup runs from startup to exit.
    Timer1->setInterval(BackupTimerInterval);
    Timer1->start();
    // The window's height is the menu bar and the client area.
    b.FullHeight = DesignClientHeight + menuHeightTwips_;
}

void Form_RGB::SetDocumentMenusEnabled(bool enabled) {
    // The colour tools work on the document, as the search does.
    for (QMenu* menu : {Menu_Res, Menu_Color}) {
        menu->setEnabled(enabled);
        // Disabling the menu's own action also greys its title in the menu bar, not only its
        // items.
        menu->menuAction()->setEnabled(enabled);
    }
}

void Form_RGB::showRecentDocuments(const QStringList& paths) {
    const QFontMetrics metrics(Menu_File->font());
    for (std::size_t k = 0; k < Menu_File_Recent.size(); ++k) {
        QAction* recent = Menu_File_Recent[k];
        // Slots beyond the number of paths are hidden, so a shorter list leaves no stale entries.
        const bool shown = qsizetype(k) < paths.size();
        recent->setVisible(shown);
        if (!shown)
            continue;
        const QString path = paths[qsizetype(k)];
        // A long path keeps its start and its file name.
        const QString shownPath = metrics.elidedText(
            QDir::toNativeSeparators(path), Qt::ElideMiddle, 60 * metrics.averageCharWidth());
        QString escaped = shownPath;
        escaped.replace(u'&', QStringLiteral("&&")); // an & of the path is no mnemonic
        // Slot 0 is captioned "&1 " followed by the path, making the digit its mnemonic.
        recent->setText(QStringLiteral("&%1 ").arg(k + 1) + escaped);
        recent->setData(path);
        recent->setToolTip(path);
    }
    recentSeparator_->setVisible(!paths.isEmpty());
}

void Form_RGB::ShowSystemLabel(int system) {
    Label_DATA->setText(SystemDataLabel(system));
}

// Reads the Baseline that CaptureLayout fills, for its width and full height.
void Form_RGB::ShowStartupState() {
    Picture1->setColor(ColorFromValue(model_.view().BackgroundColor));
    ShowSystemLabel(model_.view().ActiveSystem);
    // Only what needs no document is available, in the short window without the lists.
    Label1->hide();
    Text1->hide();
    Command3->setEnabled(false);
    for (QAction* a : {Menu_File_Add, Menu_File_Save, Menu_File_As, Menu_File_Print, Menu_File_Doc,
                       Menu_File_Write, Menu_Edit_Insert, Menu_Edit_Correct, Menu_Edit_Delete,
                       Menu_Edit_Lock, Menu_Edit_Release, Menu_Edit_Palette})
        a->setEnabled(false);
    SetDocumentMenusEnabled(false);
    Text_Topics->setEnabled(false);
    Label4->setEnabled(false);
    Label_Max->setText(SpacedNumberText(0));
    Text1->setText(QStringLiteral("0"));
    Text1->setEnabled(false);

    const LayoutBaseline& b = model_.session().Baseline;
    setFixedWidth(TwipsToPixelsX(this, b.WindowWidth));
    // The short window is the full height minus the lower band, which is Label5's design height.
    SetWindowHeightTwips(b.FullHeight - geoLabel5.height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The window is centred in the primary screen's available area. Without a screen it stays
        // where it is.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void Form_RGB::ShowNewBegunState() {
    Menu_File_Save->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(data1), static_cast<QWidget*>(data2),
                       static_cast<QWidget*>(data3), static_cast<QWidget*>(Text_Topics)})
        w->setEnabled(true);
    Menu_Edit_Lock->setChecked(false);
    Menu_Edit_Release->setChecked(true);
    // ClickFocus keeps the display button out of the Tab order but still focusable by mouse.
    Command_D->setFocusPolicy(Qt::ClickFocus);
}

void Form_RGB::ShowNewDocumentState(const QString& title) {
    Command3->setText(Tr(CaptionStore));
    Command3->setEnabled(true);
    setWindowTitle(title);
    for (QAction* a : {Menu_Edit_Insert, Menu_Edit_Correct, Menu_Edit_Delete, Menu_Edit_Palette,
                       Menu_Edit_Lock, Menu_Edit_Release, Menu_File_Add})
        a->setEnabled(true);
    SetDocumentMenusEnabled(true);
    Label1->show();
    Text1->show();
    Text_Topics->setEnabled(true);
    Label4->setEnabled(true);
    SetFullHeight();
}

void Form_RGB::ShowAppendedState() {
    Command3->setEnabled(true);
    Text1->setEnabled(true);
    Menu_File_Write->setEnabled(true);
    Menu_File_As->setEnabled(true);
    Menu_File_Print->setEnabled(true);
}

// Lock and release are opposite check marks. The options command and the field boxes are disabled
// along with editing while locked.
void Form_RGB::SetEditingEnabled(bool enabled) {
    for (QAction* a : {Menu_Edit_Correct, Menu_Edit_Insert, Menu_Edit_Delete, Menu_Edit_Option})
        a->setEnabled(enabled);
    for (QWidget* w :
         {static_cast<QWidget*>(Command3), static_cast<QWidget*>(Text_Topics),
          static_cast<QWidget*>(data1), static_cast<QWidget*>(data2), static_cast<QWidget*>(data3)})
        w->setEnabled(enabled);
    Menu_Edit_Lock->setChecked(!enabled);
    Menu_Edit_Release->setChecked(enabled);
}

void Form_RGB::ShowLockedState() {
    SetEditingEnabled(false);
}

void Form_RGB::ShowReleasedState() {
    SetEditingEnabled(true);
}

void Form_RGB::ShowSavedAsState(const QString& title) {
    setWindowTitle(title);
    Menu_File_Save->setEnabled(true);
}

void Form_RGB::SetEnabled(std::initializer_list<QAction*> actions, bool enabled) {
    for (QAction* a : actions)
        a->setEnabled(enabled);
}

void Form_RGB::ShowAddCaption() {
    Command3->setText(Tr(CaptionAdd));
}

void Form_RGB::ShowOpenBegunState() {
    // Saving, printing and export become available as soon as an open begins.
    SetEnabled({Menu_File_Save, Menu_File_As, Menu_File_Print, Menu_File_Write}, true);
    SetDocumentMenusEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(data1), static_cast<QWidget*>(data2),
                       static_cast<QWidget*>(data3), static_cast<QWidget*>(Text_Topics)})
        w->setEnabled(true);
    Menu_Edit_Lock->setChecked(false);
    Menu_Edit_Release->setChecked(true);
}

void Form_RGB::ShowFileAskedState() {
    ShowAddCaption();
}

// With an empty list and no data, most commands are disabled but adding a file stays possible.
// With an empty list alone, only the store button is disabled. With lines present and no data, the
// button is enabled. In any other case, only the caption changes.
void Form_RGB::ShowOpenFailedState(bool listEmpty, bool noData) {
    ShowAddCaption();
    if (listEmpty) {
        Command3->setEnabled(false);
        SetEnabled({Menu_File_Save, Menu_File_As, Menu_File_Print, Menu_File_Doc, Menu_File_Write,
                    Menu_Edit_Insert, Menu_Edit_Correct, Menu_Edit_Delete, Menu_Edit_Lock,
                    Menu_Edit_Release},
                   false);
        if (noData)
            Menu_File_Add->setEnabled(true);
    } else if (noData) {
        Command3->setEnabled(true);
    }
}

void Form_RGB::ShowOpenedState(const QString& title) {
    ShowAddCaption();
    Command3->setEnabled(true);
    setWindowTitle(title);
    Label1->show();
    Text1->show();
    SetEnabled({Menu_File_Doc, Menu_File_Write, Menu_Edit_Insert, Menu_Edit_Correct,
                Menu_Edit_Delete, Menu_Edit_Lock, Menu_Edit_Release, Menu_Edit_Palette,
                Menu_File_Add},
               true);
    Text1->setEnabled(true);
    Text_Topics->setEnabled(true);
    Label4->setEnabled(true);
    SetFullHeight();
}

void Form_RGB::ShowImportedState(const QString& title) {
    // An import starts from the opened state and adds the data boxes, save-as, print and the
    // document menus.
    ShowOpenedState(title);
    for (QWidget* w :
         {static_cast<QWidget*>(data1), static_cast<QWidget*>(data2), static_cast<QWidget*>(data3)})
        w->setEnabled(true);
    SetEnabled({Menu_File_As, Menu_File_Print}, true);
    SetDocumentMenusEnabled(true);
    Menu_Edit_Lock->setChecked(false);
    Menu_Edit_Release->setChecked(true);
}

void Form_RGB::ShowAddedState() {
    ShowAddCaption();
    Command3->setEnabled(true);
    SetEnabled({Menu_File_Doc, Menu_File_Write, Menu_Edit_Insert, Menu_Edit_Correct,
                Menu_Edit_Delete, Menu_Edit_Lock, Menu_Edit_Release},
               true);
    Text1->setEnabled(true);
}

QSize Form_RGB::dotsPerInch() const {
    // Logical DPI, as opposed to physical DPI.
    return {logicalDpiX(), logicalDpiY()};
}

QString Form_RGB::fontFamily() const {
    return font().family();
}

QString Form_RGB::itemText() const {
    return Text_Topics->text();
}

void Form_RGB::setItemText(const QString& text) {
    Text_Topics->setText(text);
}

ValueTexts Form_RGB::valueTexts() const {
    return {data1->text(), data2->text(), data3->text()};
}

void Form_RGB::setValueTexts(const ValueTexts& texts) {
    // A stored text carries fill blanks; with the caret at its end a narrow box would show
    // only those, so each box is scrolled back to the start of its value.
    QLineEdit* const boxes[] = {data1, data2, data3};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setText(texts[i]);
        boxes[i]->setCursorPosition(0);
    }
}

QString Form_RGB::numberText() const {
    return Text1->text();
}

void Form_RGB::setNumberText(const QString& text) {
    Text1->setText(text);
}

void Form_RGB::setEntryCount(const QString& text) {
    Label_Max->setText(text);
}

void Form_RGB::setEntryLists(const QStringList& values, const QStringList& items) {
    // Filled whole and left with no selected line; clearing a list is not a selection.
    for (QComboBox* combo : {Combo1, Combo_Topics}) {
        // The blocker stops currentIndexChanged from reaching itemLineSelected or
        // valueLineSelected while the lines are replaced.
        const QSignalBlocker block(combo);
        auto* model = combo == Combo1 ? valueLines : itemLines;
        model->setStringList(combo == Combo1 ? values : items);
        combo->setCurrentIndex(-1);
    }
}

void Form_RGB::appendEntryLines(const QStringList& values, const QStringList& items) {
    // Adding lines is not a selection: the line selected stays selected.
    for (QComboBox* combo : {Combo1, Combo_Topics}) {
        const QSignalBlocker block(combo);
        const int selected = combo->currentIndex();
        auto* model = combo == Combo1 ? valueLines : itemLines;
        model->setStringList(model->stringList() + (combo == Combo1 ? values : items));
        // setStringList resets the selection, so the index taken before the change is put back.
        combo->setCurrentIndex(selected);
    }
}

QString Form_RGB::valueLine(int index) const {
    return Combo1->itemText(index);
}

QString Form_RGB::itemLine(int index) const {
    return Combo_Topics->itemText(index);
}

void Form_RGB::selectValueLine(int n) {
    // n counts from 1, so n=1 selects the first line. n=0 gives index -1, which clears the
    // selection.
    Combo1->setCurrentIndex(n - 1);
}

void Form_RGB::selectItemLine(int n) {
    Combo_Topics->setCurrentIndex(n - 1);
}

void Form_RGB::selectListLines(int n) {
    selectValueLine(n);
    selectItemLine(n);
}

void Form_RGB::showDisplayColor(const DisplayRgb& rgb) {
    dataRGB->setText(rgb.HexText);
    dataR_100->setText(QString::number(rgb.R));
    dataG_100->setText(QString::number(rgb.G));
    dataB_100->setText(QString::number(rgb.B));
    // The swatch shows the colour from the same DisplayRgb that fills the hex and 0–100 labels.
    Pict_Color0->setColor(ColorFromValue(rgb.ColorValue()));
}

void Form_RGB::showGamut(bool inside, const QString& tip) {
    Label_Gamut->setToolTip(tip);
    Label_Gamut->setVisible(!inside);
    // Raised so the mark stays above the swatch widgets it overlaps.
    if (!inside)
        Label_Gamut->raise();
}

void Form_RGB::showNoDisplayColor() {
    // Passing inside=true hides the gamut mark along with the values.
    showGamut(true, QString());
    dataRGB->setText(QStringLiteral("RGBHEX"));
    dataR_100->setText(QStringLiteral("R10"));
    dataG_100->setText(QStringLiteral("G10"));
    dataB_100->setText(QStringLiteral("B10"));
}

void Form_RGB::fillSwatches(const QColor& color) {
    Pict_Color0->setColor(color);
    Pict_Color1->setColor(color);
}

void Form_RGB::showCopyBitmap(const QSize& size, const QColor& color) {
    Pict_Color1->resize(size);
    Pict_Color1->setColor(color);
}

QColor Form_RGB::ButtonFaceColor() const {
    return palette().color(QPalette::Button);
}

int Form_RGB::LeastHeightTwips() const {
    const SessionState& s = model_.session();
    // An open document (DocumentOpen 1) needs the full height including the lists. Otherwise the
    // lower band is left out.
    return s.DocumentOpen == 1 ? s.Baseline.FullHeight : s.Baseline.FullHeight - geoLabel5.height;
}

void Form_RGB::SetWindowHeightTwips(int twips) {
    // The minimum is set before the resize, so the window cannot be shrunk below the least height
    // afterwards.
    setMinimumHeight(TwipsToPixelsY(this, LeastHeightTwips()));
    resize(width(), TwipsToPixelsY(this, twips));
    PlaceForHeight();
}

void Form_RGB::closeEvent(QCloseEvent* event) {
    // With no mayClose_ callback set, closing is always accepted.
    if (!mayClose_ || mayClose_())
        event->accept();
    else
        event->ignore();
}

void Form_RGB::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    PlaceForHeight();
}

void Form_RGB::PlaceForHeight() {
    const LayoutBaseline& b = model_.session().Baseline;
    // Without this check the window would be placed from a zero Baseline.
    if (b.FullHeight == 0)
        return; // before startup has captured the layout
    const int least = TwipsToPixelsY(this, LeastHeightTwips());
    const int fixedWidth = TwipsToPixelsX(this, b.WindowWidth);
    if (height() < least) {
        // A window below the least height is resized up. That resize leads to another pass, which
        // does the placing.
        resize(fixedWidth, least);
        return;
    }
    // The width is held here as well: without a window manager nothing else keeps it.
    if (width() != fixedWidth)
        resize(fixedWidth, height());
    // For example, with a least height of 300 px and a window height of 360, d is 60. The rows
    // from the number box down move 60 px lower, and the swatch frame, background and swatch each
    // grow 60 px taller.
    const int d = height() - least;
    auto top = [&](QWidget* w, int twips) {
        w->move(w->x(), TwipsToPixelsY(this, twips) + d);
    };
    auto tall = [&](QWidget* w, int twips) {
        w->resize(w->width(), TwipsToPixelsY(this, twips) + d);
    };
    top(Label1, b.RgbRowTop);
    top(Text1, b.NumberBoxTop);
    for (QWidget* w : {static_cast<QWidget*>(dataRGB), static_cast<QWidget*>(dataR_100),
                       static_cast<QWidget*>(dataG_100), static_cast<QWidget*>(dataB_100)})
        top(w, b.RgbRowTop);
    top(Frame2, b.LowerFrameTop);
    top(Label3, b.ListLabelTop);
    top(Label2, b.ListLabelTop);
    top(Combo_Topics, b.ListTop);
    top(Combo1, b.ListTop);
    tall(Frame1, b.SwatchFrameHeight);
    tall(Picture1, b.SwatchBackHeight);
    tall(Pict_Color0, b.SwatchHeight);
}

namespace {

// The one local data file a drag carries, or nothing.
QString DroppedDataFile(const QMimeData* data) {
    // Only a drag of exactly one URL can be dropped. Several files are refused as a whole.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    return url.isLocalFile() && IsDataFileName(url.toLocalFile()) ? url.toLocalFile() : QString();
}

} // namespace

void Form_RGB::dragEnterEvent(QDragEnterEvent* event) {
    // A drag is accepted only when it carries a data file, so other drags show the no-drop cursor.
    if (!DroppedDataFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form_RGB::dropEvent(QDropEvent* event) {
    const QString path = DroppedDataFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    emit fileDropped(path);
}

bool Form_RGB::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text_Topics && event->type() == QEvent::FocusIn) {
        // The caret goes to the start once the line edit has handled its own focus.
        QMetaObject::invokeMethod(
            Text_Topics,
            [this] {
                Text_Topics->deselect();
                Text_Topics->setCursorPosition(0);
            },
            Qt::QueuedConnection);
    }
    // The event is never consumed here, so the line edit still gets its focus event.
    return QMainWindow::eventFilter(watched, event);
}

void Form_RGB::ShowSearchStartedState() {
    // While a search is open, the export caption says that the search results are what will be
    // written.
    Menu_File_Write->setText(Tr("検索結果をExcelに書き出し(&W)"));
}

void Form_RGB::ShowSearchClosedState() {
    // Without the blank of the designed caption.
    Menu_File_Write->setText(Tr("Excelデータの書き出し(&W)"));
}

} // namespace hueloom
