#pragma once

#include "AppState.h"
#include "EntryCheck.h"
#include "EntryTexts.h"
#include "ListLines.h"

#include <QColor>
#include <QObject>
#include <QStringList>

#include <vector>

namespace hueloom {

// How many recent documents the File menu lists.
inline constexpr int RecentDocumentCount = 4;

// The two entry lists, one line per entry.
struct EntryLines {
    QStringList values; // the value list (Combo1)
    QStringList items;  // the item list (Combo_Topics)
};

// The current entry as insert, correct and delete remember it before they ask, to put it
// back on Cancel.
struct RememberedEntry {
    QString item;
    ValueTexts values;
    float contrast = 0, brightness = 0, hue = 0;
};

// The program's state with the operations on it that need no window: the entries, the
// display of an entry, the data lock, the document's file and the settings file. The
// commands call these operations and ask the windows to show the outcome; the windows
// follow the signals for what another window changed. Plain fields of AppState without a
// rule of their own are read and set through state().
class AppModel : public QObject {
    Q_OBJECT
public:
    explicit AppModel(AppState& state, QObject* parent = nullptr);

    AppState& state() { return state_; }
    const AppState& state() const { return state_; }
    SessionState& session() { return state_.session; }
    ViewSettings& view() { return state_.view; }
    const RecordList& records() const { return state_.records; }
    int RecordCount() const { return state_.records.RecordCount(); }

    // The session values every start begins with, before the settings file is read.
    void ResetForStartup();
    // Reads the settings file (created empty when absent; an unreadable file gives the
    // defaults as a missing one does) and makes sure the backup file exists.
    // windowBackground is the colour a stored background of 0 stands for.
    void LoadSettings(double windowBackground);
    // An empty document with the spreadsheet output choices at their defaults.
    void ResetDocument();

    // The entry number a text of the number box stands for, rounded halves to even.
    static int EntryNumber(const QString& text);
    // The entry's number in a list line: the text before its first ".".
    static int LineNumber(const QString& line);
    // The item text of entry n up to its first pair of blanks.
    QString ShownItem(int number) const;
    // Makes entry n's system (and, when asked, its corrections) the ones in force and
    // returns its value texts.
    ValueTexts LoadEntry(int number, bool loadCorrections);
    // The lines of both lists from entry first on; the last entry's system (and with load
    // its corrections) stay in force.
    EntryLines BuildEntryLines(LeadMark mark, bool load, int first = 1);

    // The entry check on the value texts; keeps EntryInvalid and the Munsell parts.
    EntryCheck CheckEntry(const ValueTexts& texts);
    // Takes in the verdict of an entry check: the flag and the Munsell parts.
    void TakeCheck(const EntryCheck& check);
    // Takes a finished pipeline run as the display colour on screen.
    void ApplyDisplay(const DisplayResult& result);
    // After the view is cleared the copies take the window's own colour.
    void ClearDisplay(const QColor& face);
    // An entry that cannot be shown: cleared as above, and the value copy refused until the
    // next display, since the last results belong to another entry.
    void WithdrawDisplay(const QColor& face);
    // The stored colour of entry n follows the display of the moment.
    void RefreshStoredColor(int number);
    // The display colour of the moment becomes entry n's stored colour, nothing else.
    void StoreDisplayColor(int number);

    void ClearEntries();
    // Stores the screen as a new last entry; returns its number.
    int AppendEntry(const ScreenEntry& screen);
    // Stores the screen as entry n, moving n and the later entries up. Without a display
    // (shown false) the entry is stored black.
    void InsertEntry(int number, const ScreenEntry& screen, bool shown);
    // Stores the screen over entry n; without a display it keeps the entry's colour.
    void CorrectEntry(int number, const ScreenEntry& screen, bool shown);
    void RemoveEntry(int number);
    // The records of an opened file become the list, their corrections cleaned: in
    // correction mode 1 every entry takes the contrast and brightness in force, in mode 2
    // it keeps its own with magnitudes of 0.05 or less made 0; contrast outside -99 … 99,
    // brightness outside -50 … 50 and a hue correction outside -10 … 10 or strictly
    // between -0.1 and 0.1 become 0.
    void TakeOpenedEntries(const std::vector<ColorRecord>& records);
    // The rows of a spreadsheet import become the list as they were made.
    void TakeImportedEntries(const std::vector<ColorRecord>& records);
    // The records of an added file go after the last entry as they are; returns the
    // number of the first of them.
    int AppendEntries(const std::vector<ColorRecord>& records);
    RememberedEntry RememberEntry(int number) const;
    void PutBackCorrections(const RememberedEntry& remembered);
    // An overflow during insert or correct: the contrast and brightness go back to 0.
    void ResetCorrections();

    // Whether a colour has been displayed (or the view cleared) since startup.
    bool HasDisplayColor() const { return !state_.rgb.ColorValueText.isEmpty(); }
    // Whether the value copy has display results to describe.
    bool HasDisplayValues() const { return HasDisplayColor() && !state_.DisplayWithdrawn; }
    QColor DisplayColor() const;
    // The text of the value copy, with the item field as it stands.
    QString ValueCopyText(const QString& itemText) const;

    bool Locked() const { return state_.session.DataLocked == 1; }
    void SetLocked(bool locked);

    // The option button of a system was chosen.
    void ChooseSystem(ColorSystem system);
    void ChooseBackground(double color);

    // The document's path with its .hl ending replaced by suffix (".xlsx"), or suffix added
    // when it has none; empty while the document has no file.
    QString DocumentPathAs(const QString& suffix) const;
    // The document at path was opened or saved: it heads the recent documents (at most
    // RecentDocumentCount), kept per user.
    void RememberDocument(const QString& path);
    // A recent document that is gone leaves the list.
    void ForgetDocument(const QString& path);
    // DefaultFolder/新規(k).hl with the lowest k whose file does not exist.
    QString NewDocumentPath() const;
    // The change check: sets DiffersFromFile and returns it.
    bool compare();
    // Writes the list to path, which becomes the document's path; clears SaveIncomplete
    // when the file was written. A failed write leaves the old file as it was.
    WriteResult WriteDocument(const QString& path);
    // The closing writes the settings; a record that cannot be written leaves the old
    // file as it was.
    WriteResult WriteSettings();
    // Open in correction mode 1 takes the contrast and brightness from the settings file
    // as it is now, as the startup does.
    void ReloadSettingsCorrections();
    // The whole list into the backup file; a write that fails leaves the last backup whole.
    WriteResult WriteBackup() const;

signals:
    // The entries changed: their number or their contents.
    void recordsChanged();
    // A new display colour was computed, or the view was cleared.
    void displayChanged();
    void lockChanged(bool locked);
    void systemChosen(int system);
    void backgroundChanged(double color);
    void recentDocumentsChanged(const QStringList& paths);

private:
    // Reads the settings file (created empty when absent) into the stored record.
    const SettingsRecord& ReadSettings();
    void StoreRecentDocuments(QStringList paths);
    // The records as entries first, first + 1 …, the count following the last of them.
    void PlaceEntries(int first, const std::vector<ColorRecord>& records);
    void StoreAt(int number, const ScreenEntry& screen, bool shown, bool keepColour);

    AppState& state_;
};

} // namespace hueloom
