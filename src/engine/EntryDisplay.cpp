/*
 * Runs one display request: the entry check, then the caller's parameters, a gamma test and the
 * pipeline. Messages are collected in the order the user sees them, and each refusal stops early
 * with its outcome. Both DisplayEntry overloads share the template and differ only in where the
 * parameters come from.
 */
#include "EntryDisplay.h"

#include "TextFunctions.h"

namespace hueloom {

namespace {

template <typename AfterCheck>
EntryDisplay Display(ColorSystem system, const ValueTexts& texts, const AfterCheck& afterCheck) {
    EntryDisplay out;
    out.check = ValidateEntry(system, texts);
    if (!out.check.message.isEmpty())
        out.messages.append(out.check.message);
    if (!out.check.valid()) {
        out.outcome = DisplayOutcome::Invalid;
        out.messages.append(MessageEntryInvalid);
        return out;
    }
    DisplayParams params = afterCheck(out.check);
    // Overwritten after afterCheck, so the pipeline computes in the system that was checked,
    // whatever the callback returns.
    params.ActiveSystem = system;
    // Written as a negation so a NaN gamma is refused as well as 0 and negative values.
    if (!(params.DisplayGamma > 0)) {
        out.outcome = DisplayOutcome::GammaRefused;
        out.messages.append(MessageGammaInvalid);
        return out;
    }
    out.result = ComputeDisplayColor(params, out.check);
    if (out.result.status == PipelineStatus::Overflow) {
        out.outcome = DisplayOutcome::Overflow;
        out.messages.append(MessageEntryInvalid);
        return out;
    }
    out.outcome = DisplayOutcome::Shown;
    return out;
}

} // namespace

EntryDisplay DisplayEntry(const DisplayParams& params, const ValueTexts& texts) {
    // The check result is ignored here: the parameters are fixed before the check, and the system
    // comes from them.
    return Display(params.ActiveSystem, texts, [&params](const EntryCheck&) { return params; });
}

EntryDisplay DisplayEntry(ColorSystem system, const ValueTexts& texts,
                          const std::function<DisplayParams(const EntryCheck&)>& afterCheck) {
    return Display(system, texts, afterCheck);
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
