#pragma once

#include "RecordList.h"

#include <QString>

namespace hueloom {

// A correction outside -limit … limit (or not a number) counts as 0; the limits themselves
// are valid.
float CorrectionInRange(float value, float limit);

// Whether the list differs from the document's file: a missing or empty file, another
// number of records, or any entry whose item text, value texts or corrections differ from
// the file's record at the same place. Corrections outside their ranges (or not numbers)
// are cleaned to 0 in the list first. System, colour and line end are not compared.
// A file that exists but cannot be read counts as unchanged.
bool ListDiffersFromFile(const QString& path, RecordList& list);

} // namespace hueloom
