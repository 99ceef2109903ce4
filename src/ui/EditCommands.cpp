#include "EditCommands.h"

#include "EntryTexts.h"
#include "EntryView.h"
#include "Form_RGB.h"
#include "TextFunctions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace hueloom {

EditCommands::EditCommands(Form_RGB& form) : form_(form), state_(form.state()) {
    connect(form_.Command3, &QPushButton::clicked, this, &EditCommands::Append);
    connect(form_.Menu_Edit_Insert, &QAction::triggered, this, &EditCommands::Insert);
    connect(form_.Menu_Edit_Correct, &QAction::triggered, this, &EditCommands::Correct);
    connect(form_.Menu_Edit_Delete, &QAction::triggered, this, &EditCommands::Delete);
    connect(form_.Command2, &QPushButton::clicked, this, &EditCommands::CopyColor);
    connect(form_.popColCopy, &QAction::triggered, this, &EditCommands::CopyColor);
    connect(form_.Command1, &QPushButton::clicked, this, &EditCommands::CopyValues);
    connect(form_.popTextCopy, &QAction::triggered, this, &EditCommands::CopyValues);
    connect(form_.Menu_Edit_Lock, &QAction::triggered, this, &EditCommands::Lock);
    connect(form_.Menu_Edit_Release, &QAction::triggered, this, &EditCommands::Release);
    for (ColorBox* box : {form_.Pict_Color0, form_.Pict_Color1})
        connect(box, &ColorBox::rightClicked, this,
                [this](const QPoint& at) { form_.Menu_Edit->popup(at); });
}

void EditCommands::Append() {
    SessionState& s = state_.session;
    RecordList& records = state_.records;
    if (records.RecordCount() + 1 > RecordCapacity) {
        form_.TitledMessage(MessageCapacityExceeded);
        return;
    }
    const QString item = form_.Text_Topics->text();
    const DisplayOutcome outcome = form_.entryView().DisplayRequest();
    if (outcome == DisplayOutcome::Invalid || outcome == DisplayOutcome::Overflow) {
        form_.TitledMessage(MessageStoreInvalid);
        state_.EntryInvalid = 0;
        return;
    }
    if (outcome != DisplayOutcome::Shown)
        return; // nothing computed: nothing to store
    form_.Command3->setEnabled(true);
    form_.Text1->setEnabled(true);
    const int n = records.RecordCount() + 1;
    records.SetRecordCount(n);
    records[n] = StoreEntryFromScreen({item, form_.ScreenTexts()}, state_.view, state_.rgb);
    form_.Label_Max->setText(SpacedNumberText(n));
    form_.entryView().RebuildEntryLists(LeadMark::TwoBlanks, true);
    s.RefreshOnSelect = 0;
    form_.Text1->setText(QString::number(n));
    form_.Combo1->setCurrentIndex(n - 1);
    s.RefreshOnSelect = 1;
    form_.Menu_File_Write->setEnabled(true);
    form_.Menu_File_As->setEnabled(true);
    form_.Menu_File_Print->setEnabled(true);
}

EditCommands::Remembered EditCommands::RememberCurrent() const {
    const ColorRecord& r = state_.records[state_.session.CurrentNumber];
    Remembered m;
    m.item = ShownItemText(r);
    m.values[0] = LeadingText(r.Value1, LeadMark::OneBlank);
    m.values[1] = LeadingText(r.Value2, LeadMark::OneBlank);
    m.values[2] = LeadingText(r.Value3, LeadMark::OneBlank);
    m.contrast = r.Contrast;
    m.brightness = r.Brightness;
    m.hue = r.HueCorrection;
    return m;
}

void EditCommands::PutBack(const Remembered& m, bool corrections) {
    form_.Text_Topics->setText(m.item);
    form_.SetScreenTexts({m.values[0], m.values[1], m.values[2]});
    if (corrections) {
        state_.view.Contrast = m.contrast;
        state_.view.Brightness = m.brightness;
        state_.view.HueCorrection = m.hue;
    }
    form_.entryView().DisplayRequest();
}

bool EditCommands::DisplayForStore() {
    const DisplayOutcome outcome = form_.entryView().DisplayRequest();
    if (outcome == DisplayOutcome::Overflow) {
        state_.view.Contrast = 0;
        state_.view.Brightness = 0;
    }
    return outcome == DisplayOutcome::Shown;
}

void EditCommands::StoreAt(int number, bool shown, bool keepColour) {
    ColorRecord& slot = state_.records[number];
    const ColorRecord previous = slot;
    slot = StoreEntryFromScreen({form_.Text_Topics->text(), form_.ScreenTexts()}, state_.view,
                                state_.rgb);
    if (shown)
        return;
    // Nothing was computed for these values: correct keeps the entry's colour, insert
    // stores black rather than the colour of some earlier display.
    slot.HexText =
        keepColour ? previous.HexText : FixedText<HexTextWidth>(QStringLiteral("000000"));
    slot.R = keepColour ? previous.R : std::int16_t(0);
    slot.G = keepColour ? previous.G : std::int16_t(0);
    slot.B = keepColour ? previous.B : std::int16_t(0);
}

void EditCommands::Insert() {
    RecordList& records = state_.records;
    const int count = records.RecordCount();
    if (count == 0) {
        form_.UntitledMessage(MessageNoEntries);
        return;
    }
    if (count >= RecordCapacity) {
        form_.TitledMessage(MessageCapacityExceeded);
        return;
    }
    const int cur = state_.session.CurrentNumber;
    if (cur < 1 || cur > count)
        return;
    const Remembered m = RememberCurrent();
    if (form_.TitledMessage(QuestionInsert, MessageButtons::OkCancel) != MessageAnswer::Ok) {
        PutBack(m, true);
        return;
    }
    const bool shown = DisplayForStore();
    records.InsertAt(cur);
    StoreAt(cur, shown, false);
    form_.Label_Max->setText(QString::number(records.RecordCount()));
    form_.Text1->setText(QString::number(cur));
    form_.entryView().RebuildEntryLists(LeadMark::OneBlank, true);
    form_.Combo1->setCurrentIndex(cur - 1);
    form_.Combo_Topics->setCurrentIndex(cur - 1);
}

void EditCommands::Correct() {
    const int count = state_.records.RecordCount();
    if (count == 0) {
        form_.UntitledMessage(MessageNoEntries);
        return;
    }
    const int cur = state_.session.CurrentNumber;
    if (cur < 1 || cur > count)
        return;
    const Remembered m = RememberCurrent();
    if (form_.TitledMessage(QuestionCorrect, MessageButtons::OkCancel) != MessageAnswer::Ok) {
        PutBack(m, true);
        return;
    }
    const bool shown = DisplayForStore();
    const bool checked = state_.EntryInvalid == 0;
    StoreAt(cur, shown, true);
    form_.entryView().RebuildEntryLists(LeadMark::OneBlank, true);
    if (!checked)
        return;
    form_.Combo1->setCurrentIndex(cur - 1);
    form_.Combo_Topics->setCurrentIndex(cur - 1);
}

void EditCommands::Delete() {
    RecordList& records = state_.records;
    const int before = records.RecordCount();
    if (before == 0) {
        form_.UntitledMessage(MessageNoEntries);
        return;
    }
    int cur = state_.session.CurrentNumber;
    if (cur < 1 || cur > before)
        return;
    const Remembered m = RememberCurrent();
    if (form_.TitledMessage(QuestionDelete, MessageButtons::OkCancel) != MessageAnswer::Ok) {
        PutBack(m, false);
        return;
    }
    records.RemoveAt(cur);
    form_.Label_Max->setText(QString::number(records.RecordCount()));
    form_.Text1->setText(QString::number(cur));
    form_.entryView().RebuildEntryLists(LeadMark::OneBlank, false);
    if (cur == before)
        --cur;
    state_.session.CurrentNumber = cur;
    form_.Combo1->setCurrentIndex(cur - 1);
    form_.Combo_Topics->setCurrentIndex(cur - 1);
}

QSize EditCommands::CopyBitmapSize() const {
    // At least a pixel a side whatever size was typed.
    auto extent = [](double mm, int dpi) {
        const double px = mm * CopyTwipsPerMm * dpi / 1440.0;
        return std::isfinite(px) ? std::max(px, 1.0) : 1.0;
    };
    const double width = extent(state_.view.SwatchWidthMm, form_.logicalDpiX());
    const double height = extent(state_.view.SwatchHeightMm, form_.logicalDpiY());
    const double scale = std::min(1.0, CopyBitmapMaxSide / std::max(width, height));
    auto pixels = [scale](double extent) {
        return int(std::max(1.0, std::nearbyint(extent * scale)));
    };
    return {pixels(width), pixels(height)};
}

void EditCommands::CopyColor() {
    if (state_.rgb.ColorValueText.isEmpty()) {
        form_.TitledMessage(MessageDisplayFirst);
        return;
    }
    const QColor color = ColorFromValue(ReadNumber(state_.rgb.ColorValueText));
    const QSize size = CopyBitmapSize();
    form_.Pict_Color1->resize(size);
    form_.Pict_Color1->setColor(color);
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(image);
}

void EditCommands::CopyValues() {
    if (state_.rgb.ColorValueText.isEmpty()) {
        form_.TitledMessage(MessageDisplayFirst);
        return;
    }
    ValueCopySource source;
    source.currentNumber = state_.session.CurrentNumber;
    source.itemText = form_.Text_Topics->text();
    source.system = state_.view.ActiveSystem;
    source.values = state_.values;
    source.munsell = state_.munsell;
    source.rgb = state_.rgb;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ValueCopyText(source));
}

void EditCommands::Lock() {
    SetLocked(true);
}

void EditCommands::Release() {
    SetLocked(false);
}

void EditCommands::SetLocked(bool locked) {
    state_.session.DataLocked = locked ? 1 : 0;
    for (QAction* a : {form_.Menu_Edit_Correct, form_.Menu_Edit_Insert, form_.Menu_Edit_Delete,
                       form_.Menu_Edit_Option})
        a->setEnabled(!locked);
    for (QWidget* w : {static_cast<QWidget*>(form_.Command3),
                       static_cast<QWidget*>(form_.Text_Topics), static_cast<QWidget*>(form_.data1),
                       static_cast<QWidget*>(form_.data2), static_cast<QWidget*>(form_.data3)})
        w->setEnabled(!locked);
    form_.Menu_Edit_Lock->setChecked(locked);
    form_.Menu_Edit_Release->setChecked(!locked);
}

} // namespace hueloom
