/*
 * Carries out the window-free operations on an AppState that it holds by reference and does not
 * own. The settings path reads the binary settings file into state_.settings, turns it into the
 * view and session values, and adds the per-user values (web link, recent documents) from
 * QSettings. WriteSettings merges the current values back into that same record before writing it.
 * Entries are numbered from 1 through RecordCount. The list operations emit recordsChanged, except
 * PlaceEntries, StoreDisplayColor and RefreshStoredColor, which leave that to their callers.
 * ResetForStartup is meant to run before LoadSettings.
 */
#include "AppModel.h"

#include "ChangeDetection.h"
#include "ColorValues.h"
#include "DataFile.h"
#include "ProgramFolder.h"
#include "SettingsFile.h"
#include "TextFunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hueloom {

namespace {

// LoadSettings and StoreRecentDocuments both use this key, so they must agree on it.
const QString RecentDocumentsKey = QStringLiteral("RecentDocuments");

// The per-user settings that the binary settings file has no room for.
QSettings PerUserSettings() {
    // Builds a new user-scope QSettings on each call; values written through setValue persist
    // between runs.
    return QSettings(QSettings::UserScope, QStringLiteral("Hueloom"), QStringLiteral("Hueloom"));
}

} // namespace

// Only a reference is kept, so the AppState must outlive the model.
AppModel::AppModel(AppState& state, QObject* parent) : QObject(parent), state_(state) {}

void AppModel::ResetForStartup() {
    SessionState& s = state_.session;
    s.DocumentOpen = 0;
    // LoadSettings later replaces the whole view with the startup one, so this hue correction and
    // correction mode hold only until then.
    state_.view.HueCorrection = 0;
    s.WindowTitle = WindowTitleText;
    state_.view.CorrectionMode = CorrectionSame;
    s.LineBreak = QStringLiteral("\r\n");
}

const SettingsRecord& AppModel::ReadSettings() {
    // An absent file is created empty first. The read's exists, damaged and error flags are
    // dropped and only the record is kept, so state_.settings always has a record for the next
    // WriteSettings to merge into.
    EnsureFileExists(state_.SettingsPath());
    // An unreadable file gives the defaults, as a missing one does.
    state_.settings = ReadSettingsFile(state_.SettingsPath()).record;
    return state_.settings;
}

void AppModel::LoadSettings(double windowBackground) {
    SessionState& s = state_.session;
    const StartupSettings start =
        StartupDefaults(ReadSettings(), s.ProgramFolder, windowBackground);
    state_.view = start.view;
    s.SpareInteger = start.SpareInteger;
    s.DefaultFolder = start.DefaultFolder;
    s.BrowserPath = start.BrowserPath;
    s.HelpFilePath = start.HelpFilePath;
    // Where the settings live apart from the program (an installed one), the default help
    // page is the one installed with it.
    const QString installed = InstalledHelpFile(QCoreApplication::applicationDirPath());
    // All three must hold: an installed help file exists, the configured one is missing, and it is
    // exactly ProgramFolder plus HelpFileName in native separators. A missing help path the user
    // chose is kept.
    if (!installed.isEmpty() && !QFileInfo::exists(s.HelpFilePath) &&
        s.HelpFilePath == QDir::toNativeSeparators(s.ProgramFolder + u'/' + HelpFileName))
        s.HelpFilePath = installed;
    // The binary record has no room for the web link, so it comes from the per-user settings, or
    // DefaultWebLinkAddress when none is stored.
    s.WebLinkAddress =
        PerUserSettings().value(QStringLiteral("WebLinkAddress"), DefaultWebLinkAddress).toString();
    // A longer stored list is cut to the first RecentDocumentCount paths; with 6 stored, the first
    // 4 are kept.
    s.RecentDocuments =
        PerUserSettings().value(RecentDocumentsKey).toStringList().mid(0, RecentDocumentCount);
    EnsureFileExists(state_.BackupPath());
}

void AppModel::ResetDocument() {
    state_.ExportOptions = DefaultExportChoices;
    state_.records.SetRecordCount(0);
}

int AppModel::EntryNumber(const QString& text) {
    const double n = RoundHalfEven(ReadNumber(text));
    // Clamping before the cast makes out-of-range values saturate. A text read as 2.5 gives 2, and
    // 3.5 gives 4.
    return int(std::clamp(n, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

int AppModel::LineNumber(const QString& line) {
    const qsizetype dot = line.indexOf(u'.');
    const double n = RoundHalfEven(ReadNumber(dot < 0 ? line : line.left(dot)));
    // Unlike EntryNumber, a non-finite value or one of magnitude INT_MAX or more gives 0 rather
    // than saturating. For example, "12. Red" reads "12".
    return std::isfinite(n) && std::fabs(n) < std::numeric_limits<int>::max() ? int(n) : 0;
}

QString AppModel::ShownItem(int number) const {
    return ShownItemText(state_.records[number]);
}

ValueTexts AppModel::LoadEntry(int number, bool loadCorrections) {
    const ColorRecord& r = state_.records[number];
    ViewSettings& v = state_.view;
    // The hue correction is taken whenever corrections are asked for. Contrast and brightness are
    // taken only in per-entry mode; in the shared mode the view keeps its own.
    if (loadCorrections) {
        v.HueCorrection = r.HueCorrection;
        if (v.CorrectionMode == CorrectionPerEntry) {
            v.Contrast = r.Contrast;
            v.Brightness = r.Brightness;
        }
    }
    v.ActiveSystem = r.System;
    return {r.Value1, r.Value2, r.Value3};
}

EntryLines AppModel::BuildEntryLines(LeadMark mark, bool load, int first) {
    const RecordList& records = state_.records;
    const int count = records.RecordCount();
    EntryLines lines;
    // The reserve is max(count - first + 1, 0): count 5 with first 3 gives 3 lines in each list,
    // and a first past count gives empty lists.
    lines.values.reserve(std::max(count - first + 1, 0));
    lines.items.reserve(std::max(count - first + 1, 0));
    for (int n = first; n <= count; ++n) {
        lines.values.append(ValueSummaryLine(n, records[n], mark));
        lines.items.append(ItemListLine(n, records[n]));
    }
    // This runs whatever first is, so the last entry's system takes effect even when no line was
    // built.
    if (count > 0) {
        const ColorRecord& last = records[count];
        state_.view.ActiveSystem = last.System;
        if (load) {
            state_.view.Contrast = last.Contrast;
            state_.view.Brightness = last.Brightness;
            state_.view.HueCorrection = last.HueCorrection;
        }
    }
    return lines;
}

EntryCheck AppModel::CheckEntry(const ValueTexts& texts) {
    EntryCheck check = ValidateEntry(state_.view.ActiveSystem, texts);
    TakeCheck(check);
    return check;
}

void AppModel::TakeCheck(const EntryCheck& check) {
    state_.EntryInvalid = check.EntryInvalid;
    // The Munsell parts are taken only for systems with a hue notation; otherwise the earlier
    // parts stay.
    if (HasHueNotation(state_.view.ActiveSystem))
        state_.munsell = check.munsell;
}

void AppModel::ApplyDisplay(const DisplayResult& result) {
    state_.values = result.values;
    state_.rgb = result.rgb;
    // Clearing the flag makes HasDisplayValues true again once a colour is shown.
    state_.DisplayWithdrawn = false;
    state_.view.WhitePoint = result.WhitePoint;
    if (HasHueNotation(state_.view.ActiveSystem))
        state_.munsell = result.munsell;
    emit displayChanged();
}

void AppModel::ClearDisplay(const QColor& face) {
    // Only the colour value text changes; R, G, B, HexText and the values keep the last display's
    // results.
    state_.rgb.ColorValueText = ColorValueTextOf(face);
    emit displayChanged();
}

void AppModel::WithdrawDisplay(const QColor& face) {
    state_.DisplayWithdrawn = true;
    ClearDisplay(face);
}

void AppModel::StoreDisplayColor(int number) {
    ColorRecord& r = state_.records[number];
    r.R = state_.rgb.R;
    r.G = state_.rgb.G;
    r.B = state_.rgb.B;
    r.HexText = state_.rgb.HexText;
}

void AppModel::RefreshStoredColor(int number) {
    StoreDisplayColor(number);
    ColorRecord& r = state_.records[number];
    // Unlike StoreDisplayColor, this also stamps the hue correction in force and the session's
    // line break onto the entry.
    r.HueCorrection = state_.view.HueCorrection;
    r.LineEnd = state_.session.LineBreak;
}

void AppModel::ClearEntries() {
    state_.records.SetRecordCount(0);
    emit recordsChanged();
}

int AppModel::AppendEntry(const ScreenEntry& screen) {
    RecordList& records = state_.records;
    const int n = records.RecordCount() + 1;
    // The count grows first so that slot n exists before it is assigned.
    records.SetRecordCount(n);
    records[n] = StoreEntryFromScreen(screen, state_.view, state_.rgb);
    emit recordsChanged();
    return n;
}

void AppModel::StoreAt(int number, const ScreenEntry& screen, bool shown, bool keepColour) {
    ColorRecord& slot = state_.records[number];
    // The old entry is copied because slot refers into the list and is overwritten on the next
    // line.
    const ColorRecord previous = slot;
    slot = StoreEntryFromScreen(screen, state_.view, state_.rgb);
    if (!shown) {
        // Nothing was computed for these values: correct keeps the entry's colour, insert
        // stores black rather than the colour of some earlier display.
        slot.HexText =
            keepColour ? previous.HexText : FixedText<HexTextWidth>(QStringLiteral("000000"));
        slot.R = keepColour ? previous.R : std::int16_t(0);
        slot.G = keepColour ? previous.G : std::int16_t(0);
        slot.B = keepColour ? previous.B : std::int16_t(0);
    }
    emit recordsChanged();
}

void AppModel::InsertEntry(int number, const ScreenEntry& screen, bool shown) {
    // InsertAt shifts entry n and the later ones up, and keepColour false stores an undisplayed
    // insert as black.
    state_.records.InsertAt(number);
    StoreAt(number, screen, shown, false);
}

void AppModel::CorrectEntry(int number, const ScreenEntry& screen, bool shown) {
    StoreAt(number, screen, shown, true);
}

void AppModel::RemoveEntry(int number) {
    state_.records.RemoveAt(number);
    emit recordsChanged();
}

void AppModel::PlaceEntries(int first, const std::vector<ColorRecord>& records) {
    RecordList& list = state_.records;
    // The count becomes first - 1 + size, so any entries from first on are dropped. For example,
    // first 4 with 3 records gives count 6. This emits no signal.
    list.SetRecordCount(first - 1 + int(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i)
        list[first + int(i)] = records[i];
}

void AppModel::TakeOpenedEntries(const std::vector<ColorRecord>& records) {
    PlaceEntries(1, records);
    const ViewSettings& v = state_.view;
    for (int n = 1; n <= state_.records.RecordCount(); ++n) {
        ColorRecord& e = state_.records[n];
        float contrast = v.Contrast;
        float brightness = v.Brightness;
        if (v.CorrectionMode == CorrectionPerEntry) {
            // In per-entry mode, small magnitudes are zeroed before the range check; a stored
            // contrast of 0.04 becomes 0.
            contrast = std::fabs(e.Contrast) <= 0.05f ? 0 : e.Contrast;
            brightness = std::fabs(e.Brightness) <= 0.05f ? 0 : e.Brightness;
        }
        e.Contrast = CorrectionInRange(contrast, 99);
        e.Brightness = CorrectionInRange(brightness, 50);
        const float hue = e.HueCorrection;
        // A hue of 0.05 becomes 0 without a range check.
        e.HueCorrection = hue > -0.1f && hue < 0.1f ? 0 : CorrectionInRange(hue, 10);
    }
    emit recordsChanged();
}

void AppModel::TakeImportedEntries(const std::vector<ColorRecord>& records) {
    PlaceEntries(1, records);
    emit recordsChanged();
}

int AppModel::AppendEntries(const std::vector<ColorRecord>& records) {
    const int first = state_.records.RecordCount() + 1;
    PlaceEntries(first, records);
    emit recordsChanged();
    return first;
}

RememberedEntry AppModel::RememberEntry(int number) const {
    const ColorRecord& r = state_.records[number];
    RememberedEntry m;
    m.item = ShownItemText(r);
    m.values = {LeadingText(r.Value1, LeadMark::OneBlank),
                LeadingText(r.Value2, LeadMark::OneBlank),
                LeadingText(r.Value3, LeadMark::OneBlank)};
    m.contrast = r.Contrast;
    m.brightness = r.Brightness;
    m.hue = r.HueCorrection;
    return m;
}

void AppModel::PutBackCorrections(const RememberedEntry& remembered) {
    state_.view.Contrast = remembered.contrast;
    state_.view.Brightness = remembered.brightness;
    state_.view.HueCorrection = remembered.hue;
}

void AppModel::ResetCorrections() {
    state_.view.Contrast = 0;
    state_.view.Brightness = 0;
}

QColor AppModel::DisplayColor() const {
    // The colour is read back from its number text, not from R, G and B.
    return ColorFromValue(ReadNumber(state_.rgb.ColorValueText));
}

QString AppModel::ValueCopyText(const QString& itemText) const {
    ValueCopySource source;
    source.currentNumber = state_.session.CurrentNumber;
    source.itemText = itemText;
    source.system = state_.view.ActiveSystem;
    source.values = state_.values;
    source.munsell = state_.munsell;
    source.rgb = state_.rgb;
    return hueloom::ValueCopyText(source);
}

void AppModel::SetLocked(bool locked) {
    state_.session.DataLocked = locked ? 1 : 0;
    emit lockChanged(locked);
}

void AppModel::ChooseSystem(ColorSystem system) {
    state_.view.ActiveSystem = system;
    emit systemChosen(system);
}

void AppModel::ChooseBackground(double color) {
    state_.view.BackgroundColor = color;
    emit backgroundChanged(color);
}

QString AppModel::NewDocumentPath() const {
    const QString folder = state_.session.DefaultFolder;
    // k rises until no file has that name: if 新規(1).hl and 新規(2).hl exist, the result is 新規(3).hl.
    for (int k = 1;; ++k) {
        // A file name, the same in every language.
        const QString path = QDir::toNativeSeparators(folder + QLatin1Char('/') +
                                                      QStringLiteral("新規(%1).hl").arg(k));
        if (!QFileInfo::exists(path))
            return path;
    }
}

bool AppModel::compare() {
    SessionState& s = state_.session;
    // The check cleans the list's corrections in place before comparing, so calling it changes the
    // records.
    CleanCorrections(state_.records);
    s.DiffersFromFile = ListDiffersFromFile(s.DocumentPath, state_.records) ? 1 : 0;
    return s.DiffersFromFile == 1;
}

WriteResult AppModel::WriteDocument(const QString& path) {
    SessionState& s = state_.session;
    // The new path is kept even when the write fails.
    s.DocumentPath = path;
    const WriteResult written = WriteDataFile(s.DocumentPath, state_.records);
    if (written.ok)
        s.SaveIncomplete = 0;
    return written;
}

WriteResult AppModel::WriteSettings() {
    const SessionState& s = state_.session;
    ViewSettings& v = state_.view;
    // In the shared mode the settings copies follow the corrections in force first, so both copies
    // match what is stored. state_.settings takes the merged record even if the write then fails.
    if (v.CorrectionMode == CorrectionSame) {
        v.SettingsContrast = v.Contrast;
        v.SettingsBrightness = v.Brightness;
    }
    state_.settings = SettingsToStore(state_.settings, v, s.SpareInteger, s.DefaultFolder,
                                      s.BrowserPath, s.HelpFilePath);
    return WriteSettingsFile(state_.SettingsPath(), state_.settings);
}

void AppModel::ReloadSettingsCorrections() {
    // Re-reads the file from disk, and both the live and the settings copies take its values.
    const StoredCorrections stored = CorrectionsOf(ReadSettings());
    ViewSettings& v = state_.view;
    v.Contrast = v.SettingsContrast = stored.Contrast;
    v.Brightness = v.SettingsBrightness = stored.Brightness;
}

WriteResult AppModel::WriteBackup() const {
    return WriteBackupFile(state_.BackupPath(), state_.records);
}

QString AppModel::DocumentPathAs(const QString& suffix) const {
    const QString document = state_.session.DocumentPath;
    if (document.isEmpty())
        return {};
    const QFileInfo file(document);
    // The comparison ignores case: "b.HL" with ".xlsx" gives "b.xlsx", while "b.txt" gives
    // "b.txt.xlsx".
    const QString base = file.suffix().compare(u"hl", Qt::CaseInsensitive) == 0
                             ? document.chopped(file.suffix().size() + 1)
                             : document;
    return base + suffix;
}

void AppModel::RememberDocument(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = state_.session.RecentDocuments;
    // Removing the path before prepending moves a reopened document to the top with no duplicate;
    // the list is then cut to RecentDocumentCount.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    StoreRecentDocuments(paths.mid(0, RecentDocumentCount));
}

void AppModel::ForgetDocument(const QString& path) {
    QStringList paths = state_.session.RecentDocuments;
    // The path is removed exactly as given, without making it absolute.
    paths.removeAll(path);
    StoreRecentDocuments(paths);
}

void AppModel::StoreRecentDocuments(QStringList paths) {
    // An unchanged list causes no settings write and no signal.
    if (paths == state_.session.RecentDocuments)
        return;
    state_.session.RecentDocuments = paths;
    PerUserSettings().setValue(RecentDocumentsKey, paths);
    emit recentDocumentsChanged(paths);
}

} // namespace hueloom
