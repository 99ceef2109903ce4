// Any bytes as a swatch palette, .ase and .gpl: the readers give swatches or a reason, never
// crash, and what they give (up to 64 swatches) goes through the import's display request.
#include "SwatchPalettes.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    for (const hueloom::SwatchPalette& palette :
         {hueloom::DecodeAse(bytes), hueloom::DecodeGpl(bytes)}) {
        if (palette.ok() != palette.error.isEmpty() &&
            palette.outcome != hueloom::PaletteReadOutcome::TooMany)
            std::abort();
        // The import of a few swatches covers its path; thousands only slow the fuzzer and
        // fill the sanitizer's memory.
        if (palette.ok() && palette.swatches.size() <= 64)
            hueloom::ImportSwatches(palette, hueloom::DisplayParams{}, hueloom::DisplayRgb{});
    }
    return 0;
}
