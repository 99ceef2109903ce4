#pragma once

// Entries and lists for the tests.
#include "ColorRecord.h"
#include "RecordList.h"

#include <vector>

namespace hueloom::test {

// An entry as the screen gives it: item, system and value texts, nothing stored yet.
ColorRecord Entry(ColorSystem system, const QString& v1, const QString& v2, const QString& v3,
                  const QString& item = {});

// An entry as a saved file holds it: with its display colour, corrections and CR LF end.
ColorRecord StoredEntry(const QString& item, ColorSystem system, const QString& v1,
                        const QString& v2, const QString& v3, const QString& hex, std::int16_t r,
                        std::int16_t g, std::int16_t b, float contrast = 0, float brightness = 0,
                        float hue = 0);

// Entry n of the sample documents: 見本n, an RGB entry (n % 256, 20, 30) with its colour.
ColorRecord SampleRecord(int n);

// A list holding the entries in order.
RecordList ListOf(const std::vector<ColorRecord>& entries);
// A list of SampleRecord(1 … count).
RecordList SampleList(int count);
// count entries like SampleList's in the given number of colours, taken in turn: entry n
// is RGB (k % 256, k / 256 % 256, 30) with k = n % colours, so that 32000 colours make
// every entry's colour different and one colour makes them all the same.
RecordList ColoursList(int count, int colours);

} // namespace hueloom::test
