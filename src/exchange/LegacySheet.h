#pragma once

#include "SheetFiles.h"

namespace hueloom {

// The legacy (.xls) workbook at path, read by a child process (hueloom-cli
// LegacySheetReaderArgument): the library that reads the format is not safe on every
// damaged file, and what it does wrong must not take the program with it.
OpenedSheet OpenLegacySheet(const QString& path);

} // namespace hueloom
