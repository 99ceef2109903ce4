/*
 * Stands in for the program's dialogs in the UI tests: each expect call pushes an answer onto its
 * own first-in, first-out queue and each dialog call takes the answer at its front. A call that
 * finds its queue empty adds a line to failures and answers as if the dialog were dismissed, so a
 * test checks failures and allAnswered afterwards. Requests and messages are recorded as they
 * come; the range dialog is the real Form_inp, filled in and clicked, and program starts are
 * recorded and run only when runPrograms is set.
 */
#include "ScriptedDialogs.h"

#include "Form_inp.h"
#include "ListPrinter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

namespace hueloom {

void ScriptedDialogs::expectMessage(const QString& text, const QString& title, MessageAnswer answer,
                                    std::function<void()> during) {
    expected_.push_back({text, title, answer, std::move(during)});
}

void ScriptedDialogs::expectOpenFile(const QString& path) {
    // Open and save answers share one queue, so they must be queued in the order the dialogs come,
    // whatever their kind.
    files_.push_back(path);
}

void ScriptedDialogs::expectSaveFile(const QString& path) {
    files_.push_back(path);
}

MessageAnswer ScriptedDialogs::showMessage(QWidget*, const QString& text, const QString& title,
                                           MessageButtons buttons) {
    shown_.append({text, title, buttons});
    if (expected_.empty()) {
        failures.append(QStringLiteral("unexpected message \"%1\" titled \"%2\"").arg(text, title));
        // Without a queued answer a Yes/No box says No, an OK box OK and any other Cancel.
        return buttons == MessageButtons::YesNo ? MessageAnswer::No
               : buttons == MessageButtons::Ok  ? MessageAnswer::Ok
                                                : MessageAnswer::Cancel;
    }
    const Expected e = expected_.front();
    expected_.pop_front();
    // A mismatch is noted but the answer is still used and popped, so the answers queued after it
    // stay in step.
    if (e.text != text || e.title != title)
        failures.append(
            QStringLiteral("expected message \"%1\" titled \"%2\", got \"%3\" titled \"%4\"")
                .arg(e.text, e.title, text, title));
    // during runs before the answer is returned, while the caller still waits on the box.
    if (e.during)
        e.during();
    return e.answer;
}

std::optional<QString> ScriptedDialogs::nextFile(const FileRequest& request, const char* kind) {
    // The request is recorded even when no answer was queued.
    fileRequests_.append(request);
    if (files_.empty()) {
        failures.append(QStringLiteral("unexpected %1 dialog").arg(QLatin1String(kind)));
        return std::nullopt;
    }
    const QString answer = files_.front();
    files_.pop_front();
    // Only a null string cancels; an empty but non-null one is returned as the path.
    if (answer.isNull())
        return std::nullopt;
    return answer;
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const FileRequest& request) {
    return nextFile(request, "open");
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const FileRequest& request) {
    const std::optional<QString> typed = nextFile(request, "save");
    // writtenAs is applied only to a given answer, and only when the request has one.
    if (typed && request.writtenAs)
        return request.writtenAs(*typed);
    return typed;
}

std::optional<FileChoice> ScriptedDialogs::saveFileOfKind(QWidget* parent,
                                                          const FileRequest& request) {
    // The filter is taken from its queue before the file, so it is used up even when the file
    // dialog is cancelled or unexpected.
    int filter = request.filterIndex;
    if (!filters_.empty()) {
        filter = filters_.front();
        filters_.pop_front();
    }
    const std::optional<QString> path = saveFile(parent, request);
    if (!path)
        return std::nullopt;
    return FileChoice{*path, filter};
}

void ScriptedDialogs::expectFont(std::optional<FontChoice> choice) {
    fonts_.push_back(std::move(choice));
}

void ScriptedDialogs::expectPrinter(const QString& pdfPath, int copies) {
    printers_.push_back({pdfPath, copies});
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(QWidget*, const FontRequest& request) {
    fontRequests_.append(request);
    if (fonts_.empty()) {
        failures.append(QStringLiteral("unexpected font dialog"));
        return std::nullopt;
    }
    // A queued nullopt cancels the dialog without a failure.
    const std::optional<FontChoice> answer = fonts_.front();
    fonts_.pop_front();
    return answer;
}

std::unique_ptr<QPrinter> ScriptedDialogs::choosePrinter(QWidget*) {
    // Counted before the queue is looked at, so unexpected requests count too.
    ++printerRequests_;
    if (printers_.empty()) {
        failures.append(QStringLiteral("unexpected printer dialog"));
        return nullptr;
    }
    const PrinterAnswer answer = printers_.front();
    printers_.pop_front();
    if (answer.pdfPath.isNull())
        return nullptr;
    // The copy count is set after the default page setup.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(answer.pdfPath);
    SetDefaultPrintPage(*printer);
    printer->setCopyCount(answer.copies);
    return printer;
}

void ScriptedDialogs::expectRange(const QString& column, const QString& first,
                                  const QString& last) {
    ranges_.push_back({true, column, first, last});
}

void ScriptedDialogs::expectRangeCancel() {
    ranges_.push_back({false, {}, {}, {}});
}

void ScriptedDialogs::askRange(QWidget* parent, const RangeRequest& request, TransferRange& range) {
    // The real dialog, shown and answered through its own boxes and buttons.
    Form_inp dialog(request, range, parent);
    // Shown before anything is read, so its position, its frame and whether the row boxes are
    // hidden are as on screen.
    dialog.show();
    // A name is read as a label when there is one, else as a line edit.
    auto text = [&dialog](const char* name) {
        if (const auto* label = dialog.findChild<QLabel*>(QLatin1String(name)))
            return label->text();
        return dialog.findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    auto* firstBox = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
    rangesShown_.append({request.mode, dialog.windowTitle(), text("Label_inp"), text("Label_Gyo"),
                         text("Label2"), text("Label3"), text("input_text"), text("Text1"),
                         text("Text2"), !firstBox->isHidden(), dialog.pos(),
                         dialog.frameGeometry()});
    if (ranges_.empty()) {
        failures.append(QStringLiteral("unexpected range dialog: ") + dialog.windowTitle());
        // Cancel is clicked so that the dialog still ends through its own button.
        dialog.findChild<QPushButton*>(QStringLiteral("Cansel_inp"))->click();
        return;
    }
    const RangeAnswer answer = ranges_.front();
    ranges_.pop_front();
    const char* boxes[] = {"input_text", "Text1", "Text2"};
    const QString typed[] = {answer.column, answer.first, answer.last};
    // A null text leaves the box as the dialog proposed it; the dialog's OK or Cancel button is
    // then clicked.
    for (int i = 0; i < 3; ++i)
        if (!typed[i].isNull())
            dialog.findChild<QLineEdit*>(QLatin1String(boxes[i]))->setText(typed[i]);
    dialog.findChild<QPushButton*>(QLatin1String(answer.ok ? "Command_inp" : "Cansel_inp"))
        ->click();
}

void ScriptedDialogs::openInDesktop(QWidget* parent, const QString& path,
                                    std::function<void()> failed) {
    openedInDesktop.append(path);
    // The path is recorded whether or not the opener is run.
    if (runPrograms)
        StartWatchedProgram(desktopOpener, {path}, parent, std::move(failed), watchMs);
}

void ScriptedDialogs::startProgram(QWidget* parent, const QString& program,
                                   const QStringList& arguments, std::function<void()> failed) {
    started.append({program, arguments});
    if (runPrograms)
        StartWatchedProgram(program, arguments, parent, std::move(failed), watchMs);
}

} // namespace hueloom
