#pragma once

#include "CommandContext.h"
#include "FoldersView.h"
#include "ProgramFolder.h"

namespace hueloom {

inline const QString MessageNotAnApplication = QStringLiteral("無効なアプリケーションです。");
inline const QString QuestionNotABrowser =
    QStringLiteral("インターネット・ブラウザではない可能性があります。続行しますか？");
inline const QString MessageNotAHelpFile = QStringLiteral("無効なヘルプファイルです。");
inline const QString MessageBrowserNotStarted = QStringLiteral("エクスプローラーが開けません。");

// The message of a help that could not be opened, naming the help file.
QString HelpNotOpenedMessage(const QString& helpFilePath, const QString& lineBreak);
// The message of a web link that could not be opened, naming the address.
QString WebLinkNotOpenedMessage(const QString& address, const QString& lineBreak);

// Whether a program is one of the browsers the help knows, told by its file name without
// regard to case: the desktop's opener and the common browsers.
bool IsKnownBrowser(const QString& programPath);

// The folder options' browse buttons, the help and the web link.
class FolderCommands {
public:
    FolderCommands(const CommandContext& context, FoldersView& folders)
        : c_(context), folders_(folders) {}

    // Command1, Command2, Command3 of the folder options: target 1 the default folder (by
    // any file in it), 2 the browser, 3 the help file.
    void Browse(int target);
    // MenuHelp: the help file in the browser of the folder options; a browser that is not
    // known, cannot be started or ends with an error at once gets the message naming the
    // page.
    void Help();
    // Menu_Link: the maker's page in that browser, with the same watch.
    void WebLink();

private:
    CommandContext c_;
    FoldersView& folders_;
    QString lastFilter_; // the default folder's browse keeps the filter of the last browse
};

} // namespace hueloom
