/*
 * Provides the Qt implementation of Dialogs and the setup of the interface language. Translators
 * are parented to the application, and each one is deleted at once when loading or installing it
 * fails. File dialogs go through RunFileDialog, which turns the program's pipe-separated filters
 * into Qt name filters with NameFilters and returns the path together with its 1-based filter
 * index. When a request maps the typed name to the path actually written, RunFileDialog asks about
 * replacing that path itself and reopens the dialog on No. Messages, fonts, printers and ranges
 * each run one modal dialog and turn its outcome into the program's own answer types.
 */
#include "QtDialogs.h"

#include "Form_inp.h"
#include "Translate.h"
#include "WatchedProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTranslator>

namespace hueloom {

bool InstallQtTranslation(QCoreApplication& app) {
    // Owned by the application; when it cannot be used it is deleted below, so a failed attempt
    // leaves nothing installed.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

bool InstallInterfaceLanguage(QCoreApplication& app, const QString& language) {
    if (language == QLatin1String("ja")) {
        // The program's own texts are Japanese, so only Qt's translation is added, and the call
        // succeeds even when that translation is missing.
        InstallQtTranslation(app);
        SetInterfaceLanguage(language);
        return true;
    }
    if (!InterfaceLanguages.contains(language))
        return false;
    auto* translator = new QTranslator(&app);
    // The program's translations are read from its resources, named by language, as in
    // ":/i18n/hueloom_en".
    if (!translator->load(QStringLiteral(":/i18n/hueloom_") + language) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    SetInterfaceLanguage(language);
    return true;
}

QStringList NameFilters(const QString& pipeFilter) {
    // Parts alternate description and patterns: "Text (*.txt;*.csv)|*.txt;*.csv" gives "Text
    // (*.txt *.csv)", and a last description that has no patterns after it is dropped.
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns in the parentheses, separated by blanks, not by ";".
        QString description = parts[i];
        const qsizetype open = description.lastIndexOf(u'(');
        // The description's own parenthesised part is cut off and rebuilt from the patterns; open
        // > 0 keeps a description that is nothing but parentheses.
        if (open > 0 && description.endsWith(u')'))
            description = description.left(open).trimmed();
        filters.append(description + QStringLiteral(" (") +
                       parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ') + u')');
    }
    return filters;
}

MessageAnswer QtDialogs::showMessage(QWidget* parent, const QString& text, const QString& title,
                                     MessageButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, TranslatedMessage(title), {}, QMessageBox::NoButton,
                    parent);
    // A name or path that looks like markup is shown as it is written.
    box.setTextFormat(Qt::PlainText);
    // Set after the format, so the text is shown as plain text.
    box.setText(TranslatedMessage(text));
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // Escape and the close button then give Cancel, which the default case below also maps to
        // Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // exec returns the standard button that was clicked, or another value when the box is closed
    // some other way.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        // Closing the box is a Cancel, or a No where there is no Cancel.
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    }
}

namespace {

// Qt's own question, in its own words, about the file that will be replaced.
bool MayReplace(QWidget* parent, const QString& title, const QString& path) {
    const QString question =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(path).fileName());
    return QMessageBox::warning(parent, title, question, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

std::optional<FileChoice> RunFileDialog(QWidget* parent, FileRequest request,
                                        QFileDialog::AcceptMode mode) {
    // Repeats only when the user declines to replace a file; every other outcome returns.
    for (;;) {
        QFileDialog dialog(parent, TranslatedMessage(request.title), request.initialFolder);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        const QStringList filters = NameFilters(request.filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // filterIndex counts from 1, and anything below 1 selects the first filter; value()
            // gives an empty name for an index past the end instead of failing.
            dialog.selectNameFilter(filters.value(std::max(request.filterIndex, 1) - 1));
        }
        // The dialog would ask about the name as typed, not the file written.
        if (!request.overwritePrompt || request.writtenAs)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // A name containing "*" is a pattern rather than a file, so nothing is preselected.
        if (!request.fileName.isEmpty() && !request.fileName.contains(u'*'))
            dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString typed = QDir::toNativeSeparators(dialog.selectedFiles().front());
        // indexOf gives -1 for a filter not in the list, which becomes 0; otherwise the result
        // counts from 1, like filterIndex.
        const int filter = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
        if (!request.writtenAs)
            return FileChoice{typed, filter};
        // writtenAs turns the typed name into the path the writer will use; the replace question
        // is about that path.
        const QString path = request.writtenAs(typed);
        const QFileInfo target(path);
        // A folder is not replaced: the writer refuses it, with its reason.
        if (!request.overwritePrompt || !target.exists() || target.isDir() ||
            MayReplace(parent, dialog.windowTitle(), path))
            return FileChoice{path, filter};
        // No: the dialog again, as Qt's own stays open on No.
        request.fileName = typed;
        // The dialog reopens on the typed name and the filter the user had, not on the original
        // request.
        request.filterIndex = filter;
    }
}

std::optional<QString> PathOf(const std::optional<FileChoice>& choice) {
    if (!choice)
        return std::nullopt;
    return choice->path;
}

} // namespace

std::optional<QString> QtDialogs::openFile(QWidget* parent, const FileRequest& request) {
    return PathOf(RunFileDialog(parent, request, QFileDialog::AcceptOpen));
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const FileRequest& request) {
    return PathOf(RunFileDialog(parent, request, QFileDialog::AcceptSave));
}

std::optional<FileChoice> QtDialogs::saveFileOfKind(QWidget* parent, const FileRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<FontChoice> QtDialogs::chooseFont(QWidget* parent, const FontRequest& request) {
    QFont proposed(request.family);
    // The request's family and size are preselected, and the answer keeps a fractional point size.
    proposed.setPointSizeF(request.pointSize);
    // Qt's dialog lists every installed font, screen and printer alike.
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, proposed, parent);
    if (!ok)
        return std::nullopt;
    return FontChoice{chosen.family(), chosen.pointSizeF()};
}

std::unique_ptr<QPrinter> QtDialogs::choosePrinter(QWidget* parent) {
    // High resolution gives the printer the device's full resolution for the list printout.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    // The program prints every entry: no page ranges, no current page or selection.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // On cancel the printer is destroyed here; otherwise ownership passes to the caller.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

void QtDialogs::askRange(QWidget* parent, const RangeRequest& request, TransferRange& range) {
    Form_inp dialog(request, range, parent);
    // Form_inp writes its answer into range, including range.result, which the caller reads once
    // exec returns.
    dialog.exec();
}

void QtDialogs::openInDesktop(QWidget* parent, const QString& path, std::function<void()> failed) {
    // failed is handed on to StartWatchedProgram together with the path and the parent.
    StartWatchedProgram(DesktopOpener, {path}, parent, std::move(failed));
}

void QtDialogs::startProgram(QWidget* parent, const QString& program, const QStringList& arguments,
                             std::function<void()> failed) {
    StartWatchedProgram(program, arguments, parent, std::move(failed));
}

} // namespace hueloom
