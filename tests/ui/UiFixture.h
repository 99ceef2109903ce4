#pragma once

#include "AppState.h"
#include "EditCommands.h"
#include "EntryView.h"
#include "Form_RGB.h"
#include "Option_form.h"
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

    // Leaves the window as "新規作成" does: an empty document at full height with the
    // editing commands available. Stands in for that command until the document commands
    // exist.
    void newDocument() {
        Form_RGB& w = *form;
        w.Menu_File_Save->setEnabled(false);
        for (QWidget* field : {w.data1, w.data2, w.data3, w.Text_Topics})
            field->setEnabled(true);
        w.Menu_Edit_Lock->setChecked(false);
        w.Menu_Edit_Release->setChecked(true);
        w.Command3->setText(QStringLiteral("値を保存　(&S)"));
        w.Command3->setEnabled(true);
        w.entryView().Clear_All();
        state->session.DocumentOpen = 1;
        for (QAction* a :
             {w.Menu_Edit_Insert, w.Menu_Edit_Correct, w.Menu_Edit_Delete, w.Menu_Edit_Palette,
              w.Menu_Edit_Lock, w.Menu_Edit_Release, w.Menu_File_Add})
            a->setEnabled(true);
        w.Menu_Res->setEnabled(true);
        w.Menu_Res->menuAction()->setEnabled(true);
        w.Label1->show();
        w.Text1->show();
        w.Text_Topics->setEnabled(true);
        w.Label4->setEnabled(true);
        w.SetFullHeight();
    }

    // The record of entry n that fill() stores: an RGB entry (n % 256, 20, 30).
    static ColorRecord sampleRecord(int n) {
        ColorRecord r;
        r.ItemText = QStringLiteral("見本%1").arg(n);
        r.System = SystemRGB;
        r.Value1 = QString::number(n % 256);
        r.Value2 = QStringLiteral("20");
        r.Value3 = QStringLiteral("30");
        r.HexText = HexPair(n % 256) + QStringLiteral("141E");
        r.R = std::int16_t(n % 256);
        r.G = 20;
        r.B = 30;
        r.LineEnd = QStringLiteral("\r\n");
        return r;
    }

    // A new document holding sampleRecord(1 … count), put into the list directly (as a
    // file would) with both lists built and the last entry shown.
    void fill(int count) {
        newDocument();
        RecordList& records = state->records;
        records.SetRecordCount(count);
        for (int n = 1; n <= count; ++n)
            records[n] = sampleRecord(n);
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
