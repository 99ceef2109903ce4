#pragma once

#include "Dialogs.h"
#include "ExportRows.h"
#include "PrintLines.h"
#include "RecordList.h"
#include "SearchState.h"
#include "SettingsFile.h"
#include "ViewSettings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace hueloom {

// The main window's design geometry in twips, captured once at startup.
struct LayoutBaseline {
    int RgbRowTop = 0;
    int NumberBoxTop = 0;
    int LowerFrameTop = 0;
    int ListLabelTop = 0;
    int ListTop = 0;
    int SwatchFrameHeight = 0;
    int SwatchBackHeight = 0;
    int SwatchHeight = 0;
    int WindowWidth = 0;
    int FullHeight = 0;
};

inline const QString DefaultWebLinkAddress = QStringLiteral("https://www.lumenwick.example/");

struct SessionState {
    QString WindowTitle = WindowTitleText;
    QString LineBreak = QStringLiteral("\r\n");
    QString ProgramFolder;
    QString DocumentPath;
    // The file the window title names: the document's, or after an import the file read.
    QString TitledPath;
    QString PreviousPath;
    std::int16_t OpenedFromFile = 0;
    std::int16_t DiffersFromFile = 0;
    std::int16_t SaveIncomplete = 0;
    int CurrentNumber = 0;
    std::int16_t RefreshOnSelect = 0;
    std::int16_t DataLocked = 0;
    std::int16_t DocumentOpen = 0;
    QString DefaultFolder;
    QString BrowserPath;
    QString HelpFilePath;
    // The maker's home page; a per-user setting (QSettings "WebLinkAddress").
    QString WebLinkAddress = DefaultWebLinkAddress;
    std::int16_t BrowseTarget = 0; // the folder options' browse button pressed last
    // The documents opened or saved last, newest first; a per-user setting (QSettings
    // "RecentDocuments"), apart from the binary settings file.
    QStringList RecentDocuments;
    std::int16_t SpareInteger = 6;
    LayoutBaseline Baseline;
};

// All process-wide state of one running program. The application makes one and hands it
// to every window; tests make a fresh one each.
class AppState {
public:
    explicit AppState(QString programFolder) { session.ProgramFolder = std::move(programFolder); }

    SessionState session;
    ViewSettings view;
    DisplayRgb rgb;
    EntryValues values;
    MunsellParts munsell;
    // An entry that could not be shown took the colour off the screen: values and rgb are
    // of some earlier entry, and the value copy has nothing to describe.
    bool DisplayWithdrawn = false;
    std::int16_t EntryInvalid = 0;
    RecordList records;
    SettingsRecord settings;
    // The output-items dialog's choices, for this session only.
    ExportChoices ExportOptions = DefaultExportChoices;
    TransferRange transfer;
    SearchState search;
    // The print options' size, for this session only.
    std::int16_t PrintFontSize = DefaultPrintFontSize;

    QString SettingsPath() const { return session.ProgramFolder + u'/' + SettingsFileName; }
    QString BackupPath() const;
};

} // namespace hueloom
