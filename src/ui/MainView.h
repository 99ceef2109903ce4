#pragma once

#include "DisplayPipeline.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace hueloom {

// What the commands may ask of the main window. The window alone touches its controls;
// a command asks for a named change, and for each state a command leaves the window in,
// there is one Show…State function that sets every enabled, visible, checked and caption
// change of that state.
//
// Setting a control from here runs its change handling exactly as a user's change would,
// and only when the value really changes: setNumberText runs GoToEntry, selecting a list
// line runs that list's handler, setItemText runs the item length rule.
class MainView {
public:
    virtual ~MainView() = default;

    // The parent of the message boxes and file dialogs the commands show.
    virtual QWidget* dialogParent() = 0;
    // The window system's button-face colour, the window's own background.
    virtual QColor ButtonFaceColor() const = 0;
    // The window's logical dots per inch, horizontally and vertically.
    virtual QSize dotsPerInch() const = 0;
    // The window's font name; the printer prints in it.
    virtual QString fontFamily() const = 0;

    // The item field (Text_Topics), the three value fields (data1–data3) and the number
    // box (Text1).
    virtual QString itemText() const = 0;
    virtual void setItemText(const QString& text) = 0;
    virtual ValueTexts valueTexts() const = 0;
    virtual void setValueTexts(const ValueTexts& texts) = 0;
    virtual QString numberText() const = 0;
    virtual void setNumberText(const QString& text) = 0;
    // The entry count (Label_Max) as the command writes it.
    virtual void setEntryCount(const QString& text) = 0;

    // The two lists: filled whole and left with no selected line (clearing a list is not
    // a selection), a line's text, and selecting line n (1-based; 0 selects none).
    virtual void setEntryLists(const QStringList& values, const QStringList& items) = 0;
    // Lines added after the last ones; the lines there and their selection stay as they are.
    virtual void appendEntryLines(const QStringList& values, const QStringList& items) = 0;
    virtual QString valueLine(int index) const = 0;
    virtual QString itemLine(int index) const = 0;
    virtual void selectValueLine(int n) = 0;
    virtual void selectItemLine(int n) = 0;
    // The value list first, then the item list.
    virtual void selectListLines(int n) = 0;

    // The display colour: hexadecimal and decimal labels and the swatch.
    virtual void showDisplayColor(const DisplayRgb& rgb) = 0;
    // The labels' design captions, as before any display.
    virtual void showNoDisplayColor() = 0;
    // The File menu's recent documents, newest first.
    virtual void showRecentDocuments(const QStringList& paths) = 0;
    // The mark beside the swatch for a colour the display cannot show, with a tip naming
    // the clipped channels; inside hides it.
    virtual void showGamut(bool inside, const QString& tip) = 0;
    // Both swatch boxes filled with one colour.
    virtual void fillSwatches(const QColor& color) = 0;
    // The hidden box the colour copy is drawn in.
    virtual void showCopyBitmap(const QSize& size, const QColor& color) = 0;

    // The states the commands leave.
    virtual void ShowStartupState() = 0;
    // New before its save-changes question: entry fields open, lock released.
    virtual void ShowNewBegunState() = 0;
    virtual void ShowNewDocumentState(const QString& title) = 0;
    virtual void ShowAppendedState() = 0;
    virtual void ShowLockedState() = 0;
    virtual void ShowReleasedState() = 0;
    virtual void ShowSavedAsState(const QString& title) = 0;
    // Open before its save-changes question: the document commands and entry fields
    // open, lock released.
    virtual void ShowOpenBegunState() = 0;
    // Open and Add before their file dialog: the store button reads "追　加".
    virtual void ShowFileAskedState() = 0;
    // Open did not complete. listEmpty: the list it leaves was empty (a cancel on an
    // empty list, or a file without records), which takes back the document commands;
    // noData: the file was refused for holding no data, which leaves Add available on an
    // empty list, and on a file whose count was taken before a record without a system
    // turned up, leaves the store button enabled.
    virtual void ShowOpenFailedState(bool listEmpty, bool noData) = 0;
    virtual void ShowOpenedState(const QString& title) = 0;
    virtual void ShowAddedState() = 0;
    // A spreadsheet import succeeded: the opened state, with Save As, printing, the search
    // and the value fields available and the lock released.
    virtual void ShowImportedState(const QString& title) = 0;
    // An item search began: the export works on the results (its caption says so).
    virtual void ShowSearchStartedState() = 0;
    // The search dialog closed: the export works on the whole list again.
    virtual void ShowSearchClosedState() = 0;
};

} // namespace hueloom
