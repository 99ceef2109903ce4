#include "EntryDisplay.h"

#include "TextFunctions.h"

namespace hueloom {

EntryDisplay DisplayEntry(const ViewSettings& view, const ValueTexts& texts) {
    EntryDisplay out;
    out.check = ValidateEntry(view.ActiveSystem, texts);
    if (!out.check.message.isEmpty())
        out.messages.append(out.check.message);
    if (!out.check.valid()) {
        out.messages.append(MessageEntryInvalid);
        return out;
    }
    out.result = ComputeDisplayColor(view, out.check.texts);
    if (out.result.status == PipelineStatus::Overflow)
        out.messages.append(MessageEntryInvalid);
    return out;
}

QString PrepareValueText(const QString& cell) {
    QString text = NarrowText(cell);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() <= 0x20)
        --end;
    text.truncate(end);
    return text;
}

} // namespace hueloom
