#pragma once

#include "AppState.h"
#include "EditCommands.h"
#include "EntryView.h"
#include "Form_RGB.h"
#include "Option_form.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TextFunctions.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace hueloom {

// A fresh program folder, state, scripted dialogs and main window for one scenario.
struct UiFixture {
    QTemporaryDir folder;
    std::unique_ptr<AppState> state;
    ScriptedDialogs dialogs;
    std::unique_ptr<Form_RGB> form;

    // Starts the program; prepare settings files in folder.path() before calling.
    void start() {
        state = std::make_unique<AppState>(folder.path());
        form = std::make_unique<Form_RGB>(*state, dialogs);
        form->show();
    }

    // Types the entry into the window as a user would: system first, then the texts.
    void type(int system, const QString& v1, const QString& v2, const QString& v3,
              const QString& item = QString()) {
        form->optionForm().SelectSystemButton(system);
        if (!item.isNull())
            form->Text_Topics->setText(item);
        form->data1->setText(v1);
        form->data2->setText(v2);
        form->data3->setText(v3);
    }

    // Types the entry and presses "値を保存".
    void append(int system, const QString& v1, const QString& v2, const QString& v3,
                const QString& item) {
        type(system, v1, v2, v3, item);
        form->Command3->click();
    }

    // 新規作成 on an empty list (asks nothing): an empty document at full height with the
    // editing commands available.
    void newDocument() { form->Menu_File_New->trigger(); }

    // A new document holding test::SampleRecord(1 … count), put into the list directly (as
    // a file would) with both lists built and the last entry shown.
    void fill(int count) {
        newDocument();
        state->records = test::SampleList(count);
        form->Label_Max->setText(SpacedNumberText(count));
        form->entryView().RebuildEntryLists(LeadMark::OneBlank, false);
        form->Text1->setEnabled(true);
        state->session.RefreshOnSelect = 1;
        form->Text1->setText(QString::number(count));
    }

    // The lines of a list as the user reads them.
    static QStringList lines(const QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->itemText(i));
        return out;
    }

    // Saves a picture of a widget into the build folder for review.
    static void screenshot(QWidget* widget, const QString& name) {
        widget->grab().save(QDir::current().filePath(name + QStringLiteral(".png")));
    }
};

// The caption a label or button shows.
inline QString CaptionOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return QStringLiteral("<no caption>");
}

// Fails the test with whatever the scripted dialogs collected.
#define VERIFY_DIALOGS(fixture)                                                                    \
    do {                                                                                           \
        QVERIFY2((fixture).dialogs.failures.isEmpty(),                                             \
                 qPrintable((fixture).dialogs.failures.join(QLatin1Char('\n'))));                  \
        QVERIFY2((fixture).dialogs.allAnswered(), "a queued dialog answer was not used");          \
    } while (0)

} // namespace hueloom
