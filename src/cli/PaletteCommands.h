#pragma once

#include "Command.h"
#include "DisplayPipeline.h"
#include "RecordList.h"

namespace hueloom {

// The swatch palettes of hueloom-cli import and export, reached from those verbs when a file
// is a palette.

// import IN.ase|IN.gpl OUT.hl: every swatch through the display request in params, as the
// spreadsheet import's rows; OUT.hl is written only when all of them pass.
int ImportPalette(const Command& command, const QString& in, const QString& out,
                  const DisplayParams& params);

// export IN.hl OUT.ase|OUT.gpl|OUT.css: the entries' display colours, the palette named after
// IN.
int ExportPalette(const Command& command, const QString& in, const QString& out,
                  const RecordList& list);

} // namespace hueloom
