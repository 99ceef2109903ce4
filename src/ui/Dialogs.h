#pragma once

#include "TextFunctions.h"
#include "TransferRange.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace hueloom {

// Titles of message boxes: the program's own window title, or the default message title.
inline const QString WindowTitleText = QStringLiteral("Hueloom ZenithⅡ");
inline const QString DefaultMessageTitle = QStringLiteral("Hueloom");

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// An open or save dialog as the program asks for it. The filter is in the pipe form
// "hl Files (*.hl)|*.hl|All Files (*.*)|*.*"; filterIndex counts from 1.
struct FileRequest {
    QString title;
    QString filter;
    int filterIndex = 1;
    QString initialFolder;
    QString fileName;
    bool overwritePrompt = false;
    // A save dialog's rule for the file a chosen name is written as (an extension added):
    // the dialog gives back that file and asks before it replaces it, not the name typed.
    std::function<QString(const QString&)> writtenAs;
};

// A saved file's path and the filter (from 1) it was chosen under.
struct FileChoice {
    QString path;
    int filterIndex = 1;
};

// The font dialog as the print options ask for it: screen and printer fonts, a proposed
// font name and size.
struct FontRequest {
    QString family;
    double pointSize = 10;
};

// What the font dialog gave back.
struct FontChoice {
    QString family;
    double pointSize = 10;
};

// Every modal interaction of the program goes through here, so that tests can answer
// them and see exactly what a user would see.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box; closing it counts as Cancel (No for Yes/No). Its text and title are
    // shown with their control characters as "?" and their line breaks kept, whatever put
    // them into the message (a swatch's name, a library's reason, a path).
    MessageAnswer message(QWidget* parent, const QString& text, const QString& title,
                          MessageButtons buttons = MessageButtons::Ok) {
        return showMessage(parent, PrintableText(text, LineBreaks::Kept),
                           PrintableText(title, LineBreaks::Kept), buttons);
    }

    // The chosen path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> openFile(QWidget* parent, const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) = 0;
    // The save dialog of a file whose kind its filter decides.
    virtual std::optional<FileChoice> saveFileOfKind(QWidget* parent,
                                                     const FileRequest& request) = 0;

    // The font dialog; nothing when it was cancelled.
    virtual std::optional<FontChoice> chooseFont(QWidget* parent, const FontRequest& request) = 0;
    // The printer dialog: the printer chosen, with the copies asked for as its copy count;
    // null when it was cancelled or no printer could be set up.
    virtual std::unique_ptr<QPrinter> choosePrinter(QWidget* parent) = 0;

    // The range dialog, modal; its buttons fill range (result, column, from, to).
    virtual void askRange(QWidget* parent, const RangeRequest& request, TransferRange& range) = 0;

    // Opens a file in the desktop's program for its kind, without waiting for it: failed
    // runs later when the opener cannot be started or ends with an error within a few
    // seconds (StartWatchedProgram), never once parent is gone.
    virtual void openInDesktop(QWidget* parent, const QString& path,
                               std::function<void()> failed) = 0;
    // Starts a program with these arguments, each passed as it is (no shell), watched the
    // same way.
    virtual void startProgram(QWidget* parent, const QString& program, const QStringList& arguments,
                              std::function<void()> failed) = 0;

protected:
    // Shows a message box whose texts are printable already.
    virtual MessageAnswer showMessage(QWidget* parent, const QString& text, const QString& title,
                                      MessageButtons buttons) = 0;
};

// The Qt name filters of a pipe-form filter ("hl Files (*.hl)|*.hl|…" → "hl Files (*.hl)", …;
// "(*.a;*.b)|*.a;*.b" → "(*.a *.b)").
QStringList NameFilters(const QString& pipeFilter);

} // namespace hueloom
