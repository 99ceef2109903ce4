/*
 * Keeps three path boxes that mirror the session's default folder, browser path and help file
 * path. Load copies the session into the boxes, and Store copies them back when the dialog closes
 * or Escape is pressed. The browse buttons only report their target through browseClicked, and the
 * FoldersView accessors let other code read and set the boxes while the session stays as it is
 * until the next Store.
 */
#include "Form_Folders.h"

#include "Translate.h"
#include "Widgets.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hueloom {

Form_Folders::Form_Folders(AppModel& model, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), model_(model) {
    setObjectName(QStringLiteral("Form_Folders"));
    setWindowTitle(Tr("フォルダオプション"));
    setModal(false);
    if (parent)
        setFont(parent->font());
    BuildControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Targets 1 to 3 follow the rows: default folder, browser, help file.
    connect(Command1, &QPushButton::clicked, this, [this] { emit browseClicked(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { emit browseClicked(2); });
    connect(Command3, &QPushButton::clicked, this, [this] { emit browseClicked(3); });
    // Escape closes it as the close box does: the boxes are kept either way.
    connect(this, &QDialog::rejected, this, &Form_Folders::Store);
    // Loaded at construction, so the boxes hold the session's paths before the dialog is first
    // shown.
    Load();
}

void Form_Folders::BuildControls() {
    Label13 = Named(new QLabel(Tr("データの既定フォルダ")), "Label13");
    Text_DefaultFolder = Named(new QLineEdit, "Text_DefaultFolder");
    Command1 = Named(new QPushButton(Tr("参照")), "Command1");
    Label14 = Named(new QLabel(Tr("ヘルプファイルの起動パス")), "Label14");
    Text_Ex = Named(new QLineEdit, "Text_Ex");
    Command2 = Named(new QPushButton(Tr("参照")), "Command2");
    Label1 = Named(new QLabel(Tr("ヘルプファイルの場所")), "Label1");
    Text_Help = Named(new QLineEdit, "Text_Help");
    Command3 = Named(new QPushButton(Tr("参照")), "Command3");

    auto* grid = new QGridLayout(this);
    int row = 0;
    for (auto [label, box, button] :
         {std::tuple{Label13, Text_DefaultFolder, Command1}, std::tuple{Label14, Text_Ex, Command2},
          std::tuple{Label1, Text_Help, Command3}}) {
        // Not auto-default, so Enter in a path box presses no browse button.
        button->setAutoDefault(false);
        // 5076 of the design's 6600 twips: a long path stays readable.
        box->setMinimumWidth(TwipsToPixelsX(this, 5076));
        // Each trio takes two rows, first the label across both columns and then box and button,
        // so the three trios fill rows 0 to 5.
        grid->addWidget(label, row++, 0, 1, 2);
        grid->addWidget(box, row, 0);
        grid->addWidget(button, row++, 1);
    }
}

void Form_Folders::Open() {
    OpenSmallWindow(
        this, [this] { return parentWidget() ? CentredLikeMainWindow(parentWidget()) : pos(); },
        [this] { Load(); });
}

void Form_Folders::LoadHidden() {
    // An open dialog keeps what the user is typing.
    if (!isVisible())
        Load();
}

void Form_Folders::Load() {
    const SessionState& s = model_.session();
    Text_DefaultFolder->setText(s.DefaultFolder);
    Text_Ex->setText(s.BrowserPath);
    Text_Help->setText(s.HelpFilePath);
}

// Each box is stored as typed, an empty box as an empty path.
void Form_Folders::Store() {
    SessionState& s = model_.session();
    s.DefaultFolder = Text_DefaultFolder->text();
    s.BrowserPath = Text_Ex->text();
    s.HelpFilePath = Text_Help->text();
}

void Form_Folders::closeEvent(QCloseEvent* event) {
    Store();
    QDialog::closeEvent(event);
}

QString Form_Folders::defaultFolderText() const {
    return Text_DefaultFolder->text();
}
QString Form_Folders::browserText() const {
    return Text_Ex->text();
}
QString Form_Folders::helpFileText() const {
    return Text_Help->text();
}
void Form_Folders::setDefaultFolderText(const QString& text) {
    // Like the other setters, this changes only the box; the session takes the text at the next
    // Store.
    Text_DefaultFolder->setText(text);
}
void Form_Folders::setBrowserText(const QString& text) {
    Text_Ex->setText(text);
}
void Form_Folders::setHelpFileText(const QString& text) {
    Text_Help->setText(text);
}

} // namespace hueloom
