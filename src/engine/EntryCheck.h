#pragma once

#include "ColorSystem.h"
#include "EntryTypes.h"

#include <cstdint>

namespace hueloom {

inline const QString MessageHueInvalid = QStringLiteral("色相が不正です");
inline const QString MessageValueChromaInvalid = QStringLiteral("明度または彩度が不正です");
// Shown by the display request after a failed check.
inline const QString MessageEntryInvalid = QStringLiteral("値が誤っています。確認してください。");

struct EntryCheck {
    std::int16_t EntryInvalid = 0; // 0 valid, 1 invalid
    QString message;               // the one message the check shows itself, or empty
    ValueTexts texts;              // normalised when valid, as typed otherwise
    MunsellParts munsell;          // Munsell entries only
    double hueNumber = 0;          // Munsell entries only
    bool normalForm = false;       // valid, and nothing rewritten but the narrowing

    bool valid() const { return EntryInvalid == 0; }
};

// Checks the three value texts of an entry in the given colour system and rewrites them
// in their normal form.
EntryCheck ValidateEntry(int system, const ValueTexts& texts);

} // namespace hueloom
