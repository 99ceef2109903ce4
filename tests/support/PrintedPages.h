#pragma once

// The printed list read back from its PDF, for the window's printing and hueloom-cli print
// alike.
#include "Programs.h"

namespace hueloom::test {

// The margin of the printed page all round, in points: a quarter of an inch.
inline constexpr double PrintMargin = 72.0 / 4;

// What is wrong with a printed list, compared with the same list printed where every entry
// fits on its line (reference); empty when nothing is. Each copy begins on a page of its own
// with the header's line and holds the words of the reference's entries in the same order,
// blanks aside; every word but the header's lies inside the margins; and every page but a
// copy's last is filled to within a line of its bottom margin.
QString PrintedListFault(const PdfText& reference, const PdfText& printed);

} // namespace hueloom::test
