#pragma once

#include "SheetFiles.h"

namespace hueloom {

// The .xlsx or .ods workbook at path read whole by liborcus: its active sheet where it
// records one, else its first; or why it cannot be read.
OpenedSheet OpenOrcusSheet(const QString& path, SheetFormat format);

} // namespace hueloom
