#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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
};

// Every modal interaction of the program goes through here, so that tests can answer
// them and see exactly what a user would see.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box; closing it counts as Cancel (No for Yes/No).
    virtual MessageAnswer message(QWidget* parent, const QString& text, const QString& title,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;

    // The chosen path, or nothing when the dialog was cancelled.
    virtual std::optional<QString> openFile(QWidget* parent, const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) = 0;
};

// The Qt name filters of a pipe-form filter ("hl Files (*.hl)|*.hl|…" → "hl Files (*.hl)", …).
QStringList NameFilters(const QString& pipeFilter);

} // namespace hueloom
