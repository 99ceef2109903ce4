#pragma once

#include <QString>

namespace hueloom {

// The interface's texts are written in Japanese in the code; they are the sources of the
// one translation context "Hueloom". Without an installed translator every text stays as
// it is written, so the Japanese interface needs none.
inline constexpr char TextContext[] = "Hueloom";

QString Tr(const char* source);
// A text made before any translator could be installed (a constant).
QString Tr(const QString& source);

// A message as a box shows it: translated whole, else line by line, and a line whole or
// piece by piece (sentences, and a "name: " before the rest), a piece's numbers standing
// as %1, %2 … in its source. Pieces without a translation stay as they are.
QString TranslatedMessage(const QString& text);

// The language of the interface: "ja" (as written) or "en".
QString InterfaceLanguage();
void SetInterfaceLanguage(const QString& language);

} // namespace hueloom
