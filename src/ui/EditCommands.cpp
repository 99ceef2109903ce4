/*
 * Carries out the list-editing commands through the shared context's model and window. Append,
 * Insert and Correct store what the entry fields hold after a display request made through
 * EntryView. Delete removes the current entry. Insert, Correct and Delete first remember the
 * current entry and put it back on screen when their question is not answered Ok. The two copies
 * put the displayed colour, as a filled bitmap, or the value text on the system clipboard. Lock
 * and Release switch the model's lock and the window's state together.
 */
#include "EditCommands.h"

#include "EntryView.h"
#include "SwatchBitmap.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace hueloom {

ScreenEntry EditCommands::Screen() const {
    return {c_.view.itemText(), c_.view.valueTexts()};
}

void EditCommands::Append() {
    SessionState& s = c_.model.session();
    // One more record must still fit: with the list at RecordCapacity the command is refused
    // before anything is displayed or stored.
    if (c_.model.RecordCount() + 1 > RecordCapacity) {
        c_.TitledMessage(MessageCapacityExceeded);
        return;
    }
    // The item is read before the display request and the values after it, so the stored values
    // are the texts that the check or the pipeline may have rewritten.
    const QString item = c_.view.itemText();
    const DisplayOutcome outcome = entryView_.DisplayRequest();
    if (outcome == DisplayOutcome::Invalid || outcome == DisplayOutcome::Overflow) {
        c_.TitledMessage(MessageStoreInvalid);
        // The message has been shown, so the invalid flag that an overflow sets in DisplayRequest
        // is cleared again here.
        c_.model.state().EntryInvalid = 0;
        return;
    }
    if (outcome != DisplayOutcome::Shown)
        return; // nothing computed: nothing to store
    const int n = c_.model.AppendEntry({item, c_.view.valueTexts()});
    c_.view.setEntryCount(SpacedNumberText(n));
    entryView_.RebuildEntryLists(LeadMark::TwoBlanks, true);
    // The new entry is shown without displaying its colour again.
    s.RefreshOnSelect = 0;
    c_.view.setNumberText(QString::number(n));
    c_.view.selectValueLine(n);
    // Set back to 1, so later item-list selections refresh the stored colour again.
    s.RefreshOnSelect = 1;
    c_.view.ShowAppendedState();
}

int EditCommands::CurrentEntry() const {
    const int cur = c_.model.session().CurrentNumber;
    // A number outside 1 … count gives 0. For example, 6 with five records gives 0, and the
    // calling command then does nothing.
    return cur >= 1 && cur <= c_.model.RecordCount() ? cur : 0;
}

void EditCommands::PutBack(const RememberedEntry& remembered, bool corrections) {
    c_.view.setItemText(remembered.item);
    c_.view.setValueTexts(remembered.values);
    // Delete passes false, so its refusal leaves the model's corrections as they are.
    if (corrections)
        c_.model.PutBackCorrections(remembered);
    entryView_.DisplayRequest();
}

bool EditCommands::DisplayForStore() {
    const DisplayOutcome outcome = entryView_.DisplayRequest();
    if (outcome == DisplayOutcome::Overflow)
        c_.model.ResetCorrections();
    // Insert and Correct store the entry even when no colour was shown; this flag tells the model
    // which case it is.
    return outcome == DisplayOutcome::Shown;
}

void EditCommands::Insert() {
    const int count = c_.model.RecordCount();
    if (count == 0) {
        c_.UntitledMessage(MessageNoEntries);
        return;
    }
    // This is the same limit as Append's test, written as count ≥ capacity.
    if (count >= RecordCapacity) {
        c_.TitledMessage(MessageCapacityExceeded);
        return;
    }
    const int cur = CurrentEntry();
    if (cur == 0)
        return;
    const RememberedEntry m = c_.model.RememberEntry(cur);
    if (c_.TitledMessage(QuestionInsert, MessageButtons::OkCancel) != MessageAnswer::Ok) {
        PutBack(m, true);
        return;
    }
    const bool shown = DisplayForStore();
    c_.model.InsertEntry(cur, Screen(), shown);
    c_.view.setEntryCount(QString::number(c_.model.RecordCount()));
    c_.view.setNumberText(QString::number(cur));
    entryView_.RebuildEntryLists(LeadMark::OneBlank, true);
    c_.view.selectListLines(cur);
}

void EditCommands::Correct() {
    if (c_.model.RecordCount() == 0) {
        c_.UntitledMessage(MessageNoEntries);
        return;
    }
    const int cur = CurrentEntry();
    if (cur == 0)
        return;
    const RememberedEntry m = c_.model.RememberEntry(cur);
    if (c_.TitledMessage(QuestionCorrect, MessageButtons::OkCancel) != MessageAnswer::Ok) {
        PutBack(m, true);
        return;
    }
    const bool shown = DisplayForStore();
    // This is read after this command's own display request, so it reflects the check just made. A
    // failed check still stores the entry and rebuilds the lists, but moves no selection.
    const bool checked = c_.model.state().EntryInvalid == 0;
    c_.model.CorrectEntry(cur, Screen(), shown);
    entryView_.RebuildEntryLists(LeadMark::OneBlank, true);
    if (!checked)
        return;
    c_.view.selectListLines(cur);
}

void EditCommands::Delete() {
    const int before = c_.model.RecordCount();
    if (before == 0) {
        c_.UntitledMessage(MessageNoEntries);
        return;
    }
    int cur = CurrentEntry();
    if (cur == 0)
        return;
    const RememberedEntry m = c_.model.RememberEntry(cur);
    if (c_.TitledMessage(QuestionDelete, MessageButtons::OkCancel) != MessageAnswer::Ok) {
        PutBack(m, false);
        return;
    }
    c_.model.RemoveEntry(cur);
    c_.view.setEntryCount(QString::number(c_.model.RecordCount()));
    c_.view.setNumberText(QString::number(cur));
    entryView_.RebuildEntryLists(LeadMark::OneBlank, false);
    // When the last entry was deleted, the current entry moves back one. For example, deleting 5
    // of 5 makes 4 current; deleting the only entry leaves 0.
    if (cur == before)
        --cur;
    c_.model.session().CurrentNumber = cur;
    c_.view.selectListLines(cur);
}

QSize EditCommands::CopyBitmapSize() const {
    return hueloom::CopyBitmapSize(c_.model.view(), c_.view.dotsPerInch());
}

QSize CopyBitmapSize(const ViewSettings& v, const QSize& dpi) {
    // The swatch width and height in millimetres of the view settings, turned into pixels at the
    // given DPI.
    return SwatchBitmapPixels(v.SwatchWidthMm, v.SwatchHeightMm, dpi);
}

void EditCommands::CopyColor() {
    // The copy needs a colour computed by a display request; before one there is only the message.
    if (!c_.model.HasDisplayColor()) {
        c_.TitledMessage(MessageDisplayFirst);
        return;
    }
    const QColor color = c_.model.DisplayColor();
    const QSize size = CopyBitmapSize();
    // The window shows the same bitmap that goes on the clipboard.
    c_.view.showCopyBitmap(size, color);
    PutColorOnClipboard(size, color);
}

void PutColorOnClipboard(const QSize& size, const QColor& color) {
    // The image is one flat colour at the swatch size.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Cleared first, so only the new image is left on the clipboard.
    clipboard->clear();
    clipboard->setImage(image);
}

void EditCommands::CopyValues() {
    if (!c_.model.HasDisplayValues()) {
        c_.TitledMessage(MessageDisplayFirst);
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The model builds the text from the values on display, with the item text passed in from the
    // field.
    clipboard->setText(c_.model.ValueCopyText(c_.view.itemText()));
}

void EditCommands::Lock() {
    c_.model.SetLocked(true);
    c_.view.ShowLockedState();
}

void EditCommands::Release() {
    c_.model.SetLocked(false);
    c_.view.ShowReleasedState();
}

} // namespace hueloom
