#pragma once

#include "Dialogs.h"

class QCoreApplication;

namespace hueloom {

// Loads Qt's Japanese texts (qtbase_ja from Qt's translations folder) into the application,
// so that Qt's standard buttons and file dialogs speak the program's language. False when
// the translation is not installed; Qt's English texts then stay.
bool InstallQtTranslation(QCoreApplication& app);

// The interface languages: "ja", the texts as the program writes them (with Qt's Japanese
// texts), and "en", the program's English translation (built into the program; Qt's own
// texts are English already).
inline const QStringList InterfaceLanguages = {QStringLiteral("ja"), QStringLiteral("en")};
// Installs one of them for the whole application; false for another language or a
// translation that cannot be loaded, the interface then staying Japanese.
bool InstallInterfaceLanguage(QCoreApplication& app, const QString& language);

// Real Qt dialogs.
class QtDialogs : public Dialogs {
public:
    std::optional<QString> openFile(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) override;
    std::optional<FileChoice> saveFileOfKind(QWidget* parent, const FileRequest& request) override;
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontRequest& request) override;
    std::unique_ptr<QPrinter> choosePrinter(QWidget* parent) override;
    void askRange(QWidget* parent, const RangeRequest& request, TransferRange& range) override;
    // xdg-open with the file.
    void openInDesktop(QWidget* parent, const QString& path, std::function<void()> failed) override;
    void startProgram(QWidget* parent, const QString& program, const QStringList& arguments,
                      std::function<void()> failed) override;

protected:
    MessageAnswer showMessage(QWidget* parent, const QString& text, const QString& title,
                              MessageButtons buttons) override;
};

} // namespace hueloom
