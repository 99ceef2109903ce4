#pragma once

#include "ColorRecord.h"
#include "DisplayPipeline.h"

namespace hueloom {

inline const QString LineBreak = QStringLiteral("\r\n");

// What the main window shows when an entry is stored from it.
struct ScreenEntry {
    QString itemText;  // Text_Topics
    ValueTexts values; // data1, data2, data3
};

// The entry on screen as a record: item and value texts, the active system, the last
// display colour and the corrections in force.
ColorRecord StoreEntryFromScreen(const ScreenEntry& screen, const DisplayParams& view,
                                 const DisplayRgb& rgb);

// What the value copy puts on the clipboard, lines ending in CR LF.
struct ValueCopySource {
    int currentNumber = 0;
    QString itemText; // as the item field holds it
    ColorSystem system = SystemXYZ;
    EntryValues values;
    MunsellParts munsell;
    DisplayRgb rgb;
};
QString ValueCopyText(const ValueCopySource& source);

// A stored entry's L*a*b* as measured (EntryLab on its own system and value texts).
std::optional<Lab> RecordLab(const ColorRecord& record);

} // namespace hueloom
