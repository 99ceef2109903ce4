#pragma once

#include "RecordList.h"

#include <QString>

namespace hueloom {

// A correction outside -limit … limit (or not a number) counts as 0; the limits themselves
// are valid.
float CorrectionInRange(float value, float limit);

// Sets every correction of the entries that lies outside its range (or is not a number)
// to 0: contrast ±99, brightness ±50, hue ±10. The compare command runs it before it
// compares.
void CleanCorrections(RecordList& list);

// Whether the list differs from the document's file: a missing, unreadable or empty file,
// another number of records, or any entry whose item text, value texts or corrections
// differ from the file's record at the same place. System, colour and line end are not
// compared.
bool ListDiffersFromFile(const QString& path, const RecordList& list);

} // namespace hueloom
