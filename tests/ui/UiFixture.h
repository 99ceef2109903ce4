#pragma once

#include "AppState.h"
#include "AppWindows.h"
#include "DataFile.h"
#include "FileSizeLimit.h"
#include "Records.h"
#include "ScriptedDialogs.h"
#include "TextFunctions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

namespace hueloom {

// The control of a window with the given objectName, as a person finds it by its name on
// screen; the controls of a dialog inside the window do not count. A missing control ends
// the test run.
template <typename T> T* FindControl(QObject* window, const char* name) {
    for (T* found : window->findChildren<T*>(QLatin1String(name))) {
        bool inDialog = false;
        for (QObject* p = found->parent(); p && p != window; p = p->parent())
            inDialog = inDialog || qobject_cast<QDialog*>(p);
        if (!inDialog)
            return found;
    }
    qFatal("no control named %s", name);
}

#define HUELOOM_DECLARE_CONTROL(Type, name) Type* name = nullptr;
#define HUELOOM_FIND_CONTROL(Type, name) name = FindControl<Type>(window, #name);

// clang-format off
#define HUELOOM_MAIN_CONTROLS(X)                                                                   \
    X(QFrame, Frame1) X(QFrame, Frame2) X(QFrame, Frame3)                                          \
    X(QLabel, Label1) X(QLabel, Label2) X(QLabel, Label3) X(QLabel, Label4) X(QLabel, Label5)      \
    X(QLabel, Label_Records) X(QLabel, Label_Max) X(QLabel, Label_DATA)                            \
    X(QLineEdit, Text_Topics) X(QLineEdit, data1) X(QLineEdit, data2) X(QLineEdit, data3)          \
    X(QLineEdit, Text1)                                                                            \
    X(ColorBox, Picture1) X(ColorBox, Pict_Color0) X(ColorBox, Pict_Color1)                        \
    X(QPushButton, Command1) X(QPushButton, Command2) X(QPushButton, Command3)                     \
    X(QPushButton, Command_D)                                                                      \
    X(QLabel, dataRGB) X(QLabel, dataR_100) X(QLabel, dataG_100) X(QLabel, dataB_100)              \
    X(QComboBox, Combo_Topics) X(QComboBox, Combo1) X(QTimer, Timer1)                              \
    X(QMenu, Menu_File) X(QAction, Menu_File_New) X(QAction, Menu_File_Open)                       \
    X(QAction, Menu_File_Add) X(QAction, Menu_File_Save) X(QAction, Menu_File_As)                  \
    X(QAction, Menu_File_Get) X(QAction, Menu_File_Write) X(QAction, Menu_File_Doc)                \
    X(QAction, Menu_File_Print) X(QAction, Menu_File_Option) X(QAction, Menu_File_Quit)            \
    X(QAction, Menu_File_MeasureIn) X(QAction, Menu_File_MeasureOut)                               \
    X(QAction, Menu_File_PaletteIn) X(QAction, Menu_File_PaletteOut)                               \
    X(QMenu, Menu_Edit) X(QAction, Menu_Edit_Insert) X(QAction, Menu_Edit_Correct)                 \
    X(QAction, Menu_Edit_Delete) X(QAction, popColCopy) X(QAction, popTextCopy)                    \
    X(QAction, Menu_Edit_Lock) X(QAction, Menu_Edit_Release) X(QAction, Menu_Edit_Palette)         \
    X(QAction, Menu_Edit_Option)                                                                   \
    X(QMenu, Menu_Res) X(QAction, Menu_Res_Topics)                                                 \
    X(QMenu, Menu_Color) X(QAction, Menu_Color_Difference) X(QAction, Menu_Color_Plot)             \
    X(QLabel, Label_Gamut)                                                                         \
    X(QMenu, Menu_Help) X(QAction, MenuHelp) X(QAction, Menu_Version) X(QAction, Menu_Link)

#define HUELOOM_OPTION_CONTROLS(X)                                                                 \
    X(QLabel, Label15) X(QFrame, Shape1) X(QLabel, Label_Data)                                     \
    X(QRadioButton, Op_XYZ) X(QRadioButton, Op_xyY) X(QRadioButton, Op_Lab)                        \
    X(QRadioButton, Op_Munsell) X(QRadioButton, Op_RGB)                                            \
    X(QLabel, Label13) X(QLabel, Label14) X(QLineEdit, Text2) X(QScrollBar, HScroll1)              \
    X(QLabel, Label6) X(QLineEdit, Text1) X(QScrollBar, HScroll2)                                  \
    X(QLabel, Label7) X(QLineEdit, Text3) X(QScrollBar, HScroll3)                                  \
    X(QLabel, Label16) X(QFrame, Shape2) X(QCheckBox, Op_Old) X(QCheckBox, Op_New)                 \
    X(QLabel, Label2) X(ClickLabel, Label3) X(ClickLabel, Label4) X(ClickLabel, Label5)            \
    X(QLabel, Label1) X(QLineEdit, gam)                                                            \
    X(QLabel, Label10) X(QLineEdit, Text_Height) X(QLabel, Label11) X(QLineEdit, Text_Width)       \
    X(QLabel, Label12) X(QLabel, Label17) X(QLabel, Label18) X(QPushButton, Command1)

#define HUELOOM_SEARCH_CONTROLS(X)                                                                 \
    X(QLabel, Label4) X(QLabel, Label1) X(QLineEdit, Text1) X(QLabel, Label2)                      \
    X(QLineEdit, Text2) X(QLabel, Label3) X(QRadioButton, Option1) X(QRadioButton, Option2)        \
    X(QPushButton, Command1) X(QPushButton, Command2) X(QPushButton, Command3)                     \
    X(QPushButton, Command4)
// clang-format on

// The main window and its controls, each found by its objectName.
struct MainControls {
    Form_RGB* window = nullptr;
    HUELOOM_MAIN_CONTROLS(HUELOOM_DECLARE_CONTROL)
    void find(Form_RGB* found) {
        window = found;
        HUELOOM_MAIN_CONTROLS(HUELOOM_FIND_CONTROL)
    }
};

// The options dialog and its controls, each found by its objectName.
struct OptionControls {
    Option_form* dialog = nullptr;
    HUELOOM_OPTION_CONTROLS(HUELOOM_DECLARE_CONTROL)
    void find(Option_form* found) {
        QObject* window = dialog = found;
        HUELOOM_OPTION_CONTROLS(HUELOOM_FIND_CONTROL)
    }
};

// The palette and its controls, each found by its objectName; element k of a control
// array is Picture1<k>, Label1<k>.
struct PaletteControls {
    Form_Plane* window = nullptr;
    std::array<ColorBox*, 10> Picture1{};
    std::array<QLabel*, 10> Label1{};
    QScrollBar* VScroll1 = nullptr;
    ColorBox* Picture2 = nullptr;
    QMenu* mnuFile = nullptr;
    QAction* Edit_Copy_Color = nullptr;
    QAction* Edit_Copy_Text = nullptr;
    QAction* Edit_RGB10 = nullptr;
    QAction* Edit_RGB = nullptr;
    QAction* Edit_koumoku = nullptr;
    void find(Form_Plane* found) {
        QObject* window = this->window = found;
        for (int k = 0; k < 10; ++k) {
            const QByteArray picture = "Picture1" + QByteArray::number(k);
            const QByteArray label = "Label1" + QByteArray::number(k);
            Picture1[std::size_t(k)] = FindControl<ColorBox>(window, picture.constData());
            Label1[std::size_t(k)] = FindControl<QLabel>(window, label.constData());
        }
        HUELOOM_FIND_CONTROL(QScrollBar, VScroll1)
        HUELOOM_FIND_CONTROL(ColorBox, Picture2)
        HUELOOM_FIND_CONTROL(QMenu, mnuFile)
        HUELOOM_FIND_CONTROL(QAction, Edit_Copy_Color)
        HUELOOM_FIND_CONTROL(QAction, Edit_Copy_Text)
        HUELOOM_FIND_CONTROL(QAction, Edit_RGB10)
        HUELOOM_FIND_CONTROL(QAction, Edit_RGB)
        HUELOOM_FIND_CONTROL(QAction, Edit_koumoku)
    }
};

// The item search dialog and its controls, each found by its objectName.
struct SearchControls {
    Form_Res_Topics* dialog = nullptr;
    HUELOOM_SEARCH_CONTROLS(HUELOOM_DECLARE_CONTROL)
    void find(Form_Res_Topics* found) {
        QObject* window = dialog = found;
        HUELOOM_SEARCH_CONTROLS(HUELOOM_FIND_CONTROL)
    }
};

// A fresh program folder, state, scripted dialogs and program for one scenario.
struct UiFixture {
    QTemporaryDir folder;
    std::unique_ptr<AppState> state;
    ScriptedDialogs dialogs;
    std::unique_ptr<AppWindows> app;
    Form_RGB* form = nullptr;
    MainControls main;
    OptionControls options;
    PaletteControls palette;
    SearchControls search;

    // Starts the program; prepare settings files in folder.path() before calling.
    void start() {
        state = std::make_unique<AppState>(folder.path());
        app = std::make_unique<AppWindows>(*state, dialogs);
        form = &app->mainWindow();
        main.find(form);
        options.find(&app->optionForm());
        palette.find(&app->palette());
        search.find(&app->searchForm());
        form->show();
    }

    // Types the entry into the window as a user would: system first, then the texts.
    void type(int system, const QString& v1, const QString& v2, const QString& v3,
              const QString& item = QString()) {
        app->optionForm().SelectSystemButton(system);
        if (!item.isNull())
            main.Text_Topics->setText(item);
        main.data1->setText(v1);
        main.data2->setText(v2);
        main.data3->setText(v3);
    }

    // Types the entry and presses "値を保存".
    void append(int system, const QString& v1, const QString& v2, const QString& v3,
                const QString& item) {
        type(system, v1, v2, v3, item);
        main.Command3->click();
    }

    // 新規作成 on an empty list (asks nothing): an empty document at full height with the
    // editing commands available.
    void newDocument() { main.Menu_File_New->trigger(); }

    // A new document holding test::SampleRecord(1 … count), put into the list directly (as
    // a file would) with both lists built and the last entry shown.
    void fill(int count) { fill(test::SampleList(count)); }
    // The same with the given entries.
    void fill(const RecordList& records) {
        newDocument();
        state->records = records;
        const int count = records.RecordCount();
        main.Label_Max->setText(SpacedNumberText(count));
        app->entryView().RebuildEntryLists(LeadMark::OneBlank, false);
        main.Text1->setEnabled(true);
        state->session.RefreshOnSelect = 1;
        main.Text1->setText(QString::number(count));
    }

    // A data file of test::SampleRecord(1 … count) in the program folder, each record first
    // passed to change when given; returns its path.
    QString writeSamples(const QString& name, int count,
                         const std::function<void(int, ColorRecord&)>& change = {}) {
        RecordList records = test::SampleList(count);
        for (int n = 1; change && n <= count; ++n)
            change(n, records[n]);
        const QString path = folder.filePath(name);
        if (!WriteDataFile(path, records).ok)
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The same file opened with 開く on an empty list (nothing asked); returns its path.
    QString openSamples(const QString& name, int count) {
        const QString path = writeSamples(name, count);
        dialogs.expectOpenFile(path);
        main.Menu_File_Open->trigger();
        return path;
    }

    // Timer1 fires, as it does every minute.
    void tick() { QMetaObject::invokeMethod(main.Timer1, "timeout"); }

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

using test::FileSizeLimit;

// The bytes of a file; empty when it cannot be read.
inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
