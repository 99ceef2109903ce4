#include "FolderCommands.h"

#include "Translate.h"

#include <QDir>
#include <QFileInfo>

namespace hueloom {

namespace {

#ifdef Q_OS_WIN
const QString ProgramPattern = QStringLiteral("*.EXE");
const QString ProgramFilter = QStringLiteral("EXE Files (*.EXE)|*.EXE|All Files (*.*)|*.*");
#else
// Programs have no extension here: any file, then the file must be executable.
const QString ProgramPattern = QStringLiteral("*");
const QString ProgramFilter = QStringLiteral("All Files (*)|*");
#endif
const QString HelpFilter = QStringLiteral("htm Files (*.htm)|*.htm|All Files (*.*)|*.*");

bool IsProgram(const QString& path) {
#ifdef Q_OS_WIN
    return path.contains(QStringLiteral(".EXE"), Qt::CaseInsensitive);
#else
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
#endif
}

// The help page in the interface's language: beside a page named as the program's own,
// its twin for the language ("HueloomHelp_en.htm") when there is one; the page itself
// otherwise, and always for Japanese. The setting keeps naming the Japanese page.
QString HelpPageInLanguage(const QString& page) {
    const QFileInfo file(page);
    if (InterfaceLanguage() == QLatin1String("ja") ||
        file.fileName().compare(HelpFileName, Qt::CaseInsensitive) != 0)
        return page;
    const QString twin = file.dir().filePath(file.completeBaseName() + u'_' + InterfaceLanguage() +
                                             u'.' + file.suffix());
    return QFileInfo::exists(twin) ? QDir::toNativeSeparators(twin) : page;
}

} // namespace

QString HelpNotOpenedMessage(const QString& helpFilePath, const QString& lineBreak) {
    return Tr("インターネット・ブラウザが開けません。") + lineBreak +
           Tr("お手数ですが、手動で「Hueloom」フォルダ内の") + helpFilePath +
           Tr("を開いてください。") +
           Tr("ヘルプファイルを開けるようにするには、「メニュー-フォルダオプション」"
              "から、「ヘルプファイルの起動パス」を正しく設定してください。");
}

QString WebLinkNotOpenedMessage(const QString& address, const QString& lineBreak) {
    return Tr(MessageBrowserNotStarted) + lineBreak + Tr("お手数ですが、手動でブラウザから") +
           address + Tr("を開いてください。");
}

bool IsKnownBrowser(const QString& programPath) {
#ifdef Q_OS_WIN
    static const char* const names[] = {"iexplore.exe", "netscape.exe"};
#else
    static const char* const names[] = {"xdg-open",         "firefox",       "chromium",
                                        "chromium-browser", "google-chrome", "epiphany",
                                        "konqueror",        "falkon"};
#endif
    const QString name = QFileInfo(QDir::fromNativeSeparators(programPath)).fileName();
    for (const char* known : names)
        if (name.contains(QLatin1String(known), Qt::CaseInsensitive))
            return true;
    return false;
}

void FolderCommands::Browse(int target) {
    SessionState& s = c_.model.session();
    s.BrowseTarget = std::int16_t(target);
    FileRequest request;
    request.initialFolder = s.DefaultFolder;
    QString pattern;
    switch (target) {
    case 1:
        pattern = QStringLiteral("*.*");
        request.filter = lastFilter_;
        break;
    case 2:
        pattern = ProgramPattern;
        request.filter = lastFilter_ = ProgramFilter;
        request.initialFolder = QFileInfo(QDir::fromNativeSeparators(s.BrowserPath)).path();
        break;
    default:
        pattern = HelpFileName;
        request.filter = lastFilter_ = HelpFilter;
        break;
    }
    request.filterIndex = 1;
    request.fileName = s.DefaultFolder + QDir::separator() + pattern;
    // A dialog closed without a choice gives back the name it was preset with.
    const QString chosen =
        c_.dialogs.openFile(folders_.dialogParent(), request).value_or(request.fileName);
    if (target != 3 && chosen.indexOf(pattern, 1) > 0)
        return;

    auto message = [this](const QString& text, MessageButtons buttons = MessageButtons::Ok) {
        return c_.dialogs.message(folders_.dialogParent(), text, c_.model.session().WindowTitle,
                                  buttons);
    };
    switch (target) {
    case 1: {
        const qsizetype slash = std::max(chosen.lastIndexOf(u'/'), chosen.lastIndexOf(u'\\'));
        // A name without a folder part names no folder: nothing changes.
        if (slash <= 0)
            return;
        s.DefaultFolder = chosen.left(slash);
        folders_.setDefaultFolderText(s.DefaultFolder);
        break;
    }
    case 2:
        if (!IsProgram(chosen)) {
            message(MessageNotAnApplication);
            return;
        }
        if (!IsKnownBrowser(chosen) &&
            message(QuestionNotABrowser, MessageButtons::YesNo) != MessageAnswer::Yes)
            return;
        s.BrowserPath = chosen;
        folders_.setBrowserText(chosen);
        break;
    default:
        if (!chosen.contains(HelpFileName, Qt::CaseInsensitive)) {
            message(MessageNotAHelpFile);
            return;
        }
        s.HelpFilePath = chosen;
        folders_.setHelpFileText(chosen);
        break;
    }
}

void FolderCommands::Help() {
    SessionState& s = c_.model.session();
    s.BrowserPath = folders_.browserText();
    s.HelpFilePath = folders_.helpFileText();
    // The path goes to the browser as one argument, whatever blanks or shell characters
    // it holds: no shell and no splitting. The message names the page that would open.
    const QString page = HelpPageInLanguage(s.HelpFilePath);
    const QString message = HelpNotOpenedMessage(page, s.LineBreak);
    if (!IsKnownBrowser(s.BrowserPath)) {
        c_.TitledMessage(message);
        return;
    }
    c_.dialogs.startProgram(c_.view.dialogParent(), s.BrowserPath, {page},
                            c_.LaterMessage(message));
}

void FolderCommands::WebLink() {
    SessionState& s = c_.model.session();
    s.BrowserPath = folders_.browserText();
    c_.dialogs.startProgram(
        c_.view.dialogParent(), s.BrowserPath, {s.WebLinkAddress},
        c_.LaterMessage(WebLinkNotOpenedMessage(s.WebLinkAddress, s.LineBreak)));
}

} // namespace hueloom
