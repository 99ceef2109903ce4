#pragma once

#include "AtomicWrite.h"
#include "ImportRows.h"
#include "RecordList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <vector>

namespace hueloom {

// Swatch palettes for design programs: written from a document's display colours, and the
// .ase and .gpl kinds read back into entries of a new document.

// Said, with the reason, of a palette file that cannot be read.
inline const QString MessageUnreadablePalette = QStringLiteral("このファイルを読み込めません。");

// The kinds in the order of PaletteFileFilter, so that a filter index (from 1) is the kind.
enum class PaletteFormat { Unknown, Ase, Gpl, Css };

inline const QString PaletteFileFilter =
    QStringLiteral("Adobe Swatch Exchange (*.ase)|*.ase|GIMP Palette (*.gpl)|*.gpl|"
                   "CSS (*.css)|*.css");
inline const QString PaletteImportFilter =
    QStringLiteral("Palette Files (*.ase;*.gpl)|*.ase;*.gpl|All Files (*.*)|*.*");

// The kind a file name's ending (any case) names: .ase, .gpl or .css.
PaletteFormat PaletteFormatOfPath(const QString& path);
// The ending of a kind's file names, ".ase" …; empty for Unknown.
QString PaletteExtension(PaletteFormat format);

// The name a document gives its palette: the file name of its path up to the first ".",
// "Hueloom" for a document without one.
QString PaletteTitleOf(const QString& documentPath);

// One colour of a palette as written.
struct PaletteColor {
    QString name;
    int R = 0, G = 0, B = 0;
};

// The entries' stored display colours (clamped to 0–255), each named by its shown item text
// or "No. n" when that is empty. Names are made unique in entry order: a name met again
// gets " (2)", " (3)" … , the smallest that no earlier colour uses.
std::vector<PaletteColor> PaletteColorsOf(const RecordList& list);

// The three files. The .ase holds one group named title with an RGB colour of type normal
// per colour; the .gpl is UTF-8 with LF ends, its names' control characters made blanks;
// the .css is a ":root" block of "--name: #rrggbb;" lines (CssPropertyName).
QByteArray EncodeAse(const QString& title, const std::vector<PaletteColor>& colors);
QByteArray EncodeGpl(const QString& title, const std::vector<PaletteColor>& colors);
QByteArray EncodeCss(const QString& title, const std::vector<PaletteColor>& colors);

// The colours' names made custom property names: "--" followed by the name in which each
// run of characters other than ASCII letters and digits, "_" and printable non-ASCII
// characters that are no blanks (hyphens included) becomes one "-", with none at either end
// and ASCII letters in lower case ("夕焼け 2" gives "--夕焼け-2", "Red (2)" "--red-2"). A
// name that keeps nothing gives "--color-n" (n its position from 1). The names are then
// made unique with "-2", "-3" …
std::vector<QString> CssPropertyNames(const std::vector<PaletteColor>& colors);

// The palette of the document's entries in the given kind, replacing path whole.
WriteResult WritePalette(const QString& path, PaletteFormat format, const QString& title,
                         const RecordList& list);

// One colour read from a palette: as the values of an entry of its system.
struct Swatch {
    QString name;
    ColorSystem system = SystemRGB;
    ValueTexts values; // number texts for the entry check
};

enum class PaletteReadOutcome {
    Ok,
    Unreadable, // not a palette, damaged, or a colour that cannot be taken (error says why)
    TooMany,    // more colours than a document holds
};

struct SwatchPalette {
    PaletteReadOutcome outcome = PaletteReadOutcome::Ok;
    QString title;                // the first group's name (.ase), the "Name:" line (.gpl)
    std::vector<Swatch> swatches; // in file order; none unless Ok
    QString error;                // Unreadable: why, naming the block, swatch or line
    bool ok() const { return outcome == PaletteReadOutcome::Ok; }
};

// An Adobe Swatch Exchange file: every colour block, whatever group holds it. RGB colours
// become RGB entries (each channel × 255, rounded), Gray ones RGB entries of three equal
// channels, LAB ones L*a*b* entries (L × 100, a and b as they are, to 0.01); a CMYK colour
// is refused, naming the swatch. Blocks of other kinds are skipped by their length.
SwatchPalette DecodeAse(QByteArrayView bytes);

// A GIMP palette: "GIMP Palette" on the first line; "Name:", "Columns:", comment ("#") and
// blank lines are not colours; on every other line the first three words are R, G and B
// and the rest of the line is the name. LF or CR LF line ends, lines of at most
// TextLineLimit bytes, UTF-8. Read line by line, up to the colour after a document's worth.
SwatchPalette DecodeGpl(QByteArrayView bytes);

// Whether a file is a palette this program reads: told by its first bytes ("ASEF", or the
// "GIMP Palette" line), else by a name ending in .ase or .gpl.
bool IsPaletteFile(const QString& path);

// Reads a palette file, .ase or .gpl as its first bytes say (else as its name says): a .gpl
// line by line, an .ase whole. Files past PaletteFileLimit bytes are refused unread.
inline constexpr qint64 PaletteFileLimit = 64 * 1024 * 1024;
SwatchPalette ReadPaletteFile(const QString& path);

// The swatches made entries, each through the one display request as a spreadsheet row is
// (item = name, type = its system's label): row n of the result is swatch n. Stops at the
// first that fails, as ImportRows does; no swatch at all fails at row 1.
ImportResult ImportSwatches(const SwatchPalette& palette, const DisplayParams& params,
                            const DisplayRgb& rgb, const ImportProgress& progress = {});

// The failure message of an import that stopped at a swatch: the spreadsheet import's,
// naming the swatch's number, then the swatch's name on a line of its own.
QString SwatchFailureMessage(const SwatchPalette& palette, const ImportResult& result,
                             const QString& lineBreak);

} // namespace hueloom
