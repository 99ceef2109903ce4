#include "ScriptedDialogs.h"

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

} // namespace hueloom
