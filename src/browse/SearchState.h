#pragma once

#include <cstdint>
#include <vector>

namespace hueloom {

// The result of the last item search; it lives as long as the process. The palette and the
// spreadsheet export read it afresh each time they run.
struct SearchState {
    std::int16_t ResultsMode = 0;      // 1: the palette and the export work on Results
    std::vector<std::int16_t> Results; // entry numbers, ascending; position p is Results[p - 1]
    std::int32_t ResultCount = 0;      // the valid elements of Results
    std::int32_t CurrentPosition = 0;  // the position of the result shown last

    // The entry number at position p (1-based), or 0 when p is not a valid position.
    int EntryAt(int position) const {
        return position >= 1 && position <= ResultCount && std::size_t(position) <= Results.size()
                   ? Results[std::size_t(position - 1)]
                   : 0;
    }
};

} // namespace hueloom
