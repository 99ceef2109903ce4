#include "ScriptedDialogs.h"

#include "ListPrinter.h"

#include <QPrinter>

namespace hueloom {

void ScriptedDialogs::expectMessage(const QString& text, const QString& title, MessageAnswer answer,
                                    std::function<void()> during) {
    expected_.push_back({text, title, answer, std::move(during)});
}

void ScriptedDialogs::expectOpenFile(const QString& path) {
    files_.push_back(path);
}

void ScriptedDialogs::expectSaveFile(const QString& path) {
    files_.push_back(path);
}

MessageAnswer ScriptedDialogs::message(QWidget*, const QString& text, const QString& title,
                                       MessageButtons buttons) {
    shown_.append({text, title, buttons});
    if (expected_.empty()) {
        failures.append(QStringLiteral("unexpected message \"%1\" titled \"%2\"").arg(text, title));
        return buttons == MessageButtons::YesNo ? MessageAnswer::No
               : buttons == MessageButtons::Ok  ? MessageAnswer::Ok
                                                : MessageAnswer::Cancel;
    }
    const Expected e = expected_.front();
    expected_.pop_front();
    if (e.text != text || e.title != title)
        failures.append(
            QStringLiteral("expected message \"%1\" titled \"%2\", got \"%3\" titled \"%4\"")
                .arg(e.text, e.title, text, title));
    if (e.during)
        e.during();
    return e.answer;
}

std::optional<QString> ScriptedDialogs::nextFile(const FileRequest& request, const char* kind) {
    fileRequests_.append(request);
    if (files_.empty()) {
        failures.append(QStringLiteral("unexpected %1 dialog").arg(QLatin1String(kind)));
        return std::nullopt;
    }
    const QString answer = files_.front();
    files_.pop_front();
    if (answer.isNull())
        return std::nullopt;
    return answer;
}

std::optional<QString> ScriptedDialogs::openFile(QWidget*, const FileRequest& request) {
    return nextFile(request, "open");
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const FileRequest& request) {
    return nextFile(request, "save");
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
    const std::optional<FontChoice> answer = fonts_.front();
    fonts_.pop_front();
    return answer;
}

std::unique_ptr<QPrinter> ScriptedDialogs::choosePrinter(QWidget*) {
    ++printerRequests_;
    if (printers_.empty()) {
        failures.append(QStringLiteral("unexpected printer dialog"));
        return nullptr;
    }
    const PrinterAnswer answer = printers_.front();
    printers_.pop_front();
    if (answer.pdfPath.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(answer.pdfPath);
    SetDefaultPrintPage(*printer);
    printer->setCopyCount(answer.copies);
    return printer;
}

} // namespace hueloom
