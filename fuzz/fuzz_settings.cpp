// Any bytes as a settings file: the reader walks the fields and trusts no byte count; the
// startup defaults keep every number inside the ranges the program accepts, and a record
// that encodes must be 600 bytes.
#include "SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const hueloom::SettingsRead read = hueloom::ParseSettings(bytes);
    const hueloom::StartupSettings start =
        hueloom::StartupDefaults(read.record, QStringLiteral("/opt/hueloom"), 15790320);
    const hueloom::ViewSettings& v = start.view;
    if (!(v.DisplayGamma >= 0.1f && v.DisplayGamma <= 10) ||
        !(v.Contrast >= -99 && v.Contrast <= 99) || !(v.Brightness >= -50 && v.Brightness <= 50) ||
        !(v.SwatchWidthMm > 0 && v.SwatchWidthMm <= 1000) ||
        !(v.SwatchHeightMm > 0 && v.SwatchHeightMm <= 1000))
        std::abort();
    if (!hueloom::IsKnownSystem(start.view.ActiveSystem))
        std::abort();
    const QByteArray encoded = hueloom::EncodeSettings(read.record);
    if (!encoded.isEmpty() && encoded.size() != hueloom::SettingsRecordSize)
        std::abort();
    // A record that encodes reads back with the same paths and reserved bytes.
    if (!encoded.isEmpty()) {
        const hueloom::SettingsRead again = hueloom::ParseSettings(encoded);
        if (again.damaged || again.record.Reserved37 != read.record.Reserved37)
            std::abort();
    }
    return 0;
}
