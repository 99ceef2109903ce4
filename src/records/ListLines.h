#pragma once

#include "ColorRecord.h"

namespace hueloom {

// The mark that ends the first value of a Munsell or RGB entry in its summary line.
enum class LeadMark {
    OneBlank,  // normal rebuilds
    TwoBlanks, // the rebuild after an append
};

// PlainNumberText with one leading blank for a number of 0 or more (" 5", " .5", "-2.5").
QString SpacedNumberText(double value);
QString SpacedNumberText(float value);
inline QString SpacedNumberText(int value) {
    return SpacedNumberText(double(value));
}

// The item text up to its first pair of blanks; empty when it holds no such pair.
QString ShownItemText(const ColorRecord& record);
// The same text as a view into the record, for passes over the whole list that keep nothing.
QStringView ShownItemView(const ColorRecord& record);

// The text up to the first mark; the whole text when the mark does not occur.
QString LeadingText(const QString& text, LeadMark mark);

// "1. X= 41.24 Y= 21.26 Z= 1.93", "3. H=5R V= 4 C= 14" …
QString ValueSummaryLine(int number, const ColorRecord& record, LeadMark mark);

// "7.夕焼けの空"
QString ItemListLine(int number, const ColorRecord& record);

} // namespace hueloom
