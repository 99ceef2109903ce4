#include "EntryView.h"

#include "Form_RGB.h"
#include "Option_form.h"
#include "TextFunctions.h"

#include <QStringListModel>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hueloom {

EntryView::EntryView(Form_RGB& form) : form_(form), state_(form.state()) {
    connect(form_.Text1, &QLineEdit::textChanged, this, [this] { GoToEntry(); });
    connect(form_.Combo_Topics, &QComboBox::currentIndexChanged, this,
            &EntryView::ItemListSelected);
    connect(form_.Combo1, &QComboBox::currentIndexChanged, this, &EntryView::ValueListSelected);
    connect(form_.Command_D, &QPushButton::clicked, this, [this] { DisplayRequest(); });
    connect(form_.Text_Topics, &QLineEdit::textChanged, this, &EntryView::ItemTextChanged);
}

int EntryView::LineNumber(const QString& line) {
    const qsizetype dot = line.indexOf(u'.');
    const double n = RoundHalfEven(ReadNumber(dot < 0 ? line : line.left(dot)));
    return std::isfinite(n) && std::fabs(n) < std::numeric_limits<int>::max() ? int(n) : 0;
}

void EntryView::GoToEntry(bool loadCorrections) {
    SessionState& s = state_.session;
    const int count = state_.records.RecordCount();
    const double n = RoundHalfEven(ReadNumber(form_.Text1->text()));
    const int number = int(std::clamp(n, double(std::numeric_limits<int>::min()),
                                      double(std::numeric_limits<int>::max())));
    s.CurrentNumber = number;
    if (number > count) {
        form_.TitledMessage(MessageOutOfRange);
        form_.Text1->setText(QString::number(count));
        return;
    }
    if (number < 1)
        return;
    form_.Text_Topics->setText(ShownItemText(state_.records[number]));
    form_.Combo_Topics->setCurrentIndex(number - 1);
    LoadEntryIntoFields(number, loadCorrections);
    form_.Text1->setText(QString::number(number));
    s.RefreshOnSelect = 1;
    form_.Combo_Topics->setCurrentIndex(number - 1);
    form_.Combo1->setCurrentIndex(number - 1);
}

void EntryView::LoadEntryIntoFields(int number, bool loadCorrections) {
    const ColorRecord& r = state_.records[number];
    form_.SetScreenTexts({r.Value1, r.Value2, r.Value3});
    ViewSettings& v = state_.view;
    if (loadCorrections) {
        v.HueCorrection = r.HueCorrection;
        if (v.CorrectionMode == CorrectionPerEntry) {
            v.Contrast = r.Contrast;
            v.Brightness = r.Brightness;
        }
    }
    v.ActiveSystem = r.System;
    form_.optionForm().SelectSystemButton(r.System);
}

void EntryView::ItemListSelected(int index) {
    if (index < 0)
        return;
    const int number = LineNumber(form_.Combo_Topics->itemText(index));
    if (number < 1 || number > state_.records.RecordCount())
        return;
    SessionState& s = state_.session;
    s.CurrentNumber = number;
    form_.Text_Topics->setText(ShownItemText(state_.records[number]));
    form_.Combo1->setCurrentIndex(number - 1);
    LoadEntryIntoFields(number, true);
    form_.Text1->setText(QString::number(number));
    if (s.RefreshOnSelect == 1 && DisplayRequest() == DisplayOutcome::Shown) {
        // The stored colour follows the display settings of the moment.
        ColorRecord& r = state_.records[number];
        r.R = state_.rgb.R;
        r.G = state_.rgb.G;
        r.B = state_.rgb.B;
        r.HexText = state_.rgb.HexText;
        r.HueCorrection = state_.view.HueCorrection;
        r.LineEnd = s.LineBreak;
    }
    form_.Combo1->setCurrentIndex(number - 1);
}

void EntryView::ValueListSelected(int index) {
    if (index < 0)
        return;
    const int number = LineNumber(form_.Combo1->itemText(index));
    if (number < 1 || number > state_.records.RecordCount())
        return;
    state_.session.CurrentNumber = number;
    form_.Text_Topics->setText(ShownItemText(state_.records[number]));
    form_.Combo_Topics->setCurrentIndex(number - 1);
    LoadEntryIntoFields(number, true);
    form_.Text1->setText(QString::number(number));
}

void EntryView::ApplyCheck(const EntryCheck& check) {
    state_.EntryInvalid = check.EntryInvalid;
    if (HasHueNotation(state_.view.ActiveSystem))
        state_.munsell = check.munsell;
    if (check.valid())
        form_.SetScreenTexts(check.texts);
}

bool EntryView::CheckEntry() {
    const EntryCheck check = ValidateEntry(state_.view.ActiveSystem, form_.ScreenTexts());
    ApplyCheck(check);
    if (!check.message.isEmpty())
        form_.TitledMessage(check.message);
    return check.valid();
}

DisplayOutcome EntryView::DisplayRequest() {
    const EntryDisplay shown = DisplayEntry(state_.view.ActiveSystem, form_.ScreenTexts(),
                                            [this](const EntryCheck& check) {
                                                ApplyCheck(check);
                                                form_.optionForm().Fill(true);
                                                return DisplayParams(state_.view);
                                            });
    if (!shown.check.valid())
        ApplyCheck(shown.check);
    // The verdict goes under the default title, the check's and the gamma's own messages
    // under the window's.
    for (const QString& message : shown.messages) {
        if (message == MessageEntryInvalid)
            form_.UntitledMessage(message);
        else
            form_.TitledMessage(message);
    }
    if (shown.shown())
        ShowResult(shown.result);
    return shown.outcome;
}

DisplayOutcome EntryView::RunPipeline() {
    const DisplayResult result = ComputeDisplayColor(state_.view, form_.ScreenTexts());
    switch (result.status) {
    case PipelineStatus::GammaNotPositive:
        return DisplayOutcome::GammaRefused;
    case PipelineStatus::Overflow:
        return DisplayOutcome::Overflow;
    case PipelineStatus::Done:
        break;
    }
    ShowResult(result);
    return DisplayOutcome::Shown;
}

void EntryView::ShowResult(const DisplayResult& result) {
    state_.values = result.values;
    state_.rgb = result.rgb;
    state_.view.WhitePoint = result.WhitePoint;
    if (HasHueNotation(state_.view.ActiveSystem)) {
        state_.munsell = result.munsell;
        form_.SetScreenTexts(result.texts);
    }
    const DisplayRgb& rgb = state_.rgb;
    form_.dataRGB->setText(rgb.HexText);
    form_.dataR_100->setText(QString::number(rgb.R));
    form_.dataG_100->setText(QString::number(rgb.G));
    form_.dataB_100->setText(QString::number(rgb.B));
    const QColor color = ColorFromValue(rgb.ColorValue());
    form_.Pict_Color0->setColor(color);
}

void EntryView::RebuildEntryLists(LeadMark mark, bool load) {
    const RecordList& records = state_.records;
    const int count = records.RecordCount();
    QStringList values, items;
    values.reserve(count);
    items.reserve(count);
    for (int n = 1; n <= count; ++n) {
        values.append(ValueSummaryLine(n, records[n], mark));
        items.append(ItemListLine(n, records[n]));
    }
    // Only the last entry's system and corrections remain in force afterwards.
    if (count > 0) {
        const ColorRecord& last = records[count];
        state_.view.ActiveSystem = last.System;
        if (load) {
            state_.view.Contrast = last.Contrast;
            state_.view.Brightness = last.Brightness;
            state_.view.HueCorrection = last.HueCorrection;
        }
    }
    // Filled whole and left with no selected line; clearing a list is not a selection.
    for (QComboBox* combo : {form_.Combo1, form_.Combo_Topics}) {
        const QSignalBlocker block(combo);
        auto* model = combo == form_.Combo1 ? form_.valueLines : form_.itemLines;
        model->setStringList(combo == form_.Combo1 ? values : items);
        combo->setCurrentIndex(-1);
    }
}

void EntryView::Clear_All() {
    state_.records.SetRecordCount(0);
    form_.dataRGB->setText(QStringLiteral("RGBHEX"));
    form_.dataR_100->setText(QStringLiteral("R10"));
    form_.dataG_100->setText(QStringLiteral("G10"));
    form_.dataB_100->setText(QStringLiteral("B10"));
    form_.Text1->setText(QStringLiteral("0"));
    state_.session.CurrentNumber = 0;
    form_.Label_Max->setText(SpacedNumberText(0));
    form_.Text_Topics->clear();
    form_.SetScreenTexts({});
    RebuildEntryLists(LeadMark::OneBlank, false);
    const QColor face = form_.ButtonFaceColor();
    state_.rgb.ColorValueText = ColorValueTextOf(face);
    form_.Pict_Color0->setColor(face);
    form_.Pict_Color1->setColor(face);
}

void EntryView::ItemTextChanged(const QString& text) {
    if (text.size() <= ItemTextLimit)
        return;
    form_.TitledMessage(MessageCommentTooLong);
    form_.Text_Topics->setText(text.left(ItemTextLimit));
}

} // namespace hueloom
