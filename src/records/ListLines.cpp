/*
 * Builds the text lines of the entry lists. Numbers get a leading blank so that signed and
 * unsigned values line up, and item texts are cut at their first pair of blanks. An entry's
 * summary gives its three values under its system's labels: the value texts are read back as
 * numbers and printed again, except a first value the system marks as text, which is cut at the
 * chosen lead mark.
 */
#include "ListLines.h"

#include "TextFunctions.h"

namespace hueloom {

namespace {

// Example: 5 gives " 5" and -2.5 stays "-2.5", so a blank or a minus sign always fills the first
// column.
template <typename Number> QString Spaced(Number value) {
    const QString text = PlainNumberText(value);
    return text.startsWith(u'-') ? text : QLatin1Char(' ') + text;
}

} // namespace

QString SpacedNumberText(double value) {
    return Spaced(value);
}
QString SpacedNumberText(float value) {
    return Spaced(value);
}

QString ShownItemText(const ColorRecord& record) {
    return ShownItemView(record).toString();
}

QStringView ShownItemView(const ColorRecord& record) {
    // A plain scan: the search runs this twice over every entry.
    const char16_t* item = record.ItemText.data();
    // The loop stops one short of the width because each test reads a pair, so a single blank in
    // the last place ends nothing. Example: "Sky  …" gives a view of "Sky"; an item with no pair
    // gives an empty view, not the whole text.
    for (int i = 0; i + 1 < ItemTextWidth; ++i) {
        if (item[i] == u' ' && item[i + 1] == u' ')
            return QStringView(item, i);
    }
    return QStringView();
}

// Example: "5R 4/14" with OneBlank gives "5R"; with TwoBlanks the same text has no double blank
// and is returned whole.
QString LeadingText(const QString& text, LeadMark mark) {
    const qsizetype at =
        text.indexOf(mark == LeadMark::TwoBlanks ? QLatin1String("  ") : QLatin1String(" "));
    return at < 0 ? text : text.left(at);
}

QString ValueSummaryLine(int number, const ColorRecord& record, LeadMark mark) {
    const double v1 = ReadNumber(record.Value1.str());
    const double v2 = ReadNumber(record.Value2.str());
    const double v3 = ReadNumber(record.Value3.str());
    QString line = QString::number(number);
    const ColorSystemInfo* info = SystemInfo(record.System);
    if (!info) {
        // Only files from elsewhere carry another code: show it with the bare values.
        line += QLatin1String(". (") + QString::number(record.System) + QLatin1String(") ") +
                PlainNumberText(v1) + QLatin1Char(' ') + PlainNumberText(v2) + QLatin1Char(' ') +
                PlainNumberText(v3);
        return line;
    }
    const auto& labels = info->valueLabels;
    // Example "3. H=5R V= 4 C= 14": H is the text value, unspaced; V and C come from
    // SpacedNumberText, hence the blank after "=".
    line +=
        QLatin1String(". ") + QLatin1String(labels[0]) + u'=' +
        (info->firstValueAsText ? LeadingText(record.Value1.str(), mark) : SpacedNumberText(v1)) +
        u' ' + QLatin1String(labels[1]) + u'=' + SpacedNumberText(v2) + u' ' +
        QLatin1String(labels[2]) + u'=' + SpacedNumberText(v3);
    return line;
}

QString ItemListLine(int number, const ColorRecord& record) {
    // No blank follows the dot; an item text with no pair of blanks yields just "7.".
    return QString::number(number) + QLatin1Char('.') + ShownItemText(record);
}

} // namespace hueloom
