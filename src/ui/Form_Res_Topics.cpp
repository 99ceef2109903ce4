/*
 * A non-modal tool dialog where the user types search words separated by spaces and picks OR or
 * AND matching. Its buttons do no searching of their own: Start, Next and All only emit signals,
 * and the receivers read searchText() and andChosen() and report back through showResultCount().
 * Open() hands Load() to OpenSmallWindow, and Load() clears the fields and sets the labels. Every
 * close by Cancel, the close button or done() passes through done(), which emits closed() only
 * when the dialog was showing.
 */
#include "Form_Res_Topics.h"

#include "Translate.h"
#include "Widgets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hueloom {

Form_Res_Topics::Form_Res_Topics(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form_Res_Topics"));
    setWindowTitle(Tr("項目から検索"));
    setModal(false);
    if (parent)
        setFont(parent->font());
    BuildControls();
    // The dialog takes the layout's size hint and cannot be resized by the user; it resizes itself
    // when Load changes the label texts and fonts.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, &Form_Res_Topics::startClicked);
    connect(Command2, &QPushButton::clicked, this, &Form_Res_Topics::nextClicked);
    connect(Command3, &QPushButton::clicked, this, &Form_Res_Topics::allClicked);
    // reject() ends in done(), so Cancel also emits closed().
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
}

void Form_Res_Topics::BuildControls() {
    Label4 =
        Named(new QLabel(Tr("検索したい文字をスペースで区切って入力してください。")), "Label4");
    Label1 = Named(new QLabel, "Label1");
    Text1 = Named(new QLineEdit, "Text1");
    Label2 = Named(new QLabel, "Label2");
    Text2 = Named(new QLineEdit, "Text2");
    // It only shows the count of the last search.
    Text2->setReadOnly(true);
    Text2->setFixedWidth(72);
    Label3 = Named(new QLabel(Tr("検索条件")), "Label3");
    Option1 = Named(new QRadioButton(QStringLiteral("OR")), "Option1");
    Option2 = Named(new QRadioButton(QStringLiteral("AND")), "Option2");
    // Parented to the dialog; the group makes the two options exclusive, and OR is the default.
    auto* mode = new QButtonGroup(this);
    mode->addButton(Option1);
    mode->addButton(Option2);
    Option1->setChecked(true);
    Command1 = Named(new QPushButton(Tr("検索開始")), "Command1");
    Command2 = Named(new QPushButton(Tr("次を検索")), "Command2");
    Command3 = Named(new QPushButton(Tr("すべて検索")), "Command3");
    Command4 = Named(new QPushButton(Tr("キャンセル")), "Command4");
    // Without this, Enter in Text1 would press one of the buttons.
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        b->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Text1, 0, 1, 1, 3);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(Text2, 1, 1);
    fields->addWidget(Label3, 1, 2, Qt::AlignRight);
    auto* options = new QHBoxLayout;
    options->addWidget(Option1);
    options->addWidget(Option2);
    options->addStretch();
    fields->addLayout(options, 1, 3);
    fields->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);

    auto* all = new QVBoxLayout(this);
    all->addWidget(Label4);
    all->addLayout(fields);
    all->addLayout(buttons);
    // Example: a 300 px instruction label gives Text1 at least 200 px.
    Text1->setMinimumWidth(Label4->sizeHint().width() * 2 / 3);
}

// Each opening starts from an empty search in OR mode.
void Form_Res_Topics::Load() {
    Text1->clear();
    Text2->clear();
    Option1->setChecked(true);
    Label1->setText(Tr("検索文字列"));
    Label2->setText(Tr("該当する件数"));
    QFont small = Label2->font();
    small.setPointSizeF(8);
    Label2->setFont(small);
    Command2->setText(Tr("次を検索"));
    Command3->setText(Tr("全て検索"));
}

void Form_Res_Topics::Open() {
    // The matches are shown in the main window: the dialog stays clear of it.
    OpenSmallWindow(
        this, [this] { return NextToMainWindow(this); }, [this] { Load(); });
}

QString Form_Res_Topics::searchText() const {
    return Text1->text();
}

bool Form_Res_Topics::andChosen() const {
    return Option2->isChecked();
}

void Form_Res_Topics::showResultCount(const QString& text) {
    Text2->setText(text);
}

void Form_Res_Topics::done(int result) {
    // Checked before closing, so done() on a hidden dialog, or a second close, emits nothing.
    const bool wasOpen = isVisible();
    QDialog::done(result);
    if (wasOpen)
        emit closed();
}

} // namespace hueloom
