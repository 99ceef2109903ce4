#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>

namespace hueloom {

// Which question the range dialog asks.
enum class TransferMode : std::int16_t {
    Export = 1,       // start column and entry range
    ImportRows = 2,   // start column and row range
    ImportColumn = 3, // start column only
};

// The range dialog's answer, kept for the whole run of the program: the import proposes the
// column and last data row it found again.
struct TransferRange {
    TransferMode mode = TransferMode::Export;
    std::int16_t result = 0; // 0 none, 1 OK, 2 cancelled
    std::int16_t column = 0;
    double from = 0;
    std::int32_t to = 0;
    std::int32_t lastDataRow = 0;
};

// How the range dialog is shown: its mode (which sets its texts), where, and what the mode
// proposes beyond its fixed texts.
struct RangeRequest {
    TransferMode mode = TransferMode::Export;
    QPoint topLeft;
    int column = 1;     // the column proposed in ImportRows mode
    int lastNumber = 0; // the last entry (Export) or last data row (ImportRows) proposed
    // The import's first showing names the workbook in place of the mode's texts.
    std::optional<QString> caption;
    std::optional<QString> rangeLabel;
};

} // namespace hueloom
