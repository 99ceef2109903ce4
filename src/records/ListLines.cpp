#include "ListLines.h"

#include "TextFunctions.h"

namespace hueloom {

namespace {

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
    const QString item = record.ItemText.str();
    const qsizetype pair = item.indexOf(QLatin1String("  "));
    return pair < 0 ? QString() : item.left(pair);
}

QString LeadingText(const QString& text, LeadMark mark) {
    const qsizetype at =
        text.indexOf(mark == LeadMark::TwoBlanks ? QLatin1String("  ") : QLatin1String(" "));
    return at < 0 ? text : text.left(at);
}

QString ValueSummaryLine(int number, const ColorRecord& record, LeadMark mark) {
    const double v1 = ReadNumber(record.Value1.str());
    const double v2 = ReadNumber(record.Value2.str());
    const double v3 = ReadNumber(record.Value3.str());
    const QString lead = LeadingText(record.Value1.str(), mark);
    QString line = QString::number(number);
    switch (record.System) {
    case SystemXYZ:
        line += QLatin1String(". X=") + SpacedNumberText(v1) + QLatin1String(" Y=") +
                SpacedNumberText(v2) + QLatin1String(" Z=") + SpacedNumberText(v3);
        break;
    case SystemXyY:
        line += QLatin1String(". x=") + SpacedNumberText(v1) + QLatin1String(" y=") +
                SpacedNumberText(v2) + QLatin1String(" Y=") + SpacedNumberText(v3);
        break;
    case SystemLab:
        line += QLatin1String(". L*=") + SpacedNumberText(v1) + QLatin1String(" a*=") +
                SpacedNumberText(v2) + QLatin1String(" b*=") + SpacedNumberText(v3);
        break;
    case SystemMunsell:
        line += QLatin1String(". H=") + lead + QLatin1String(" V=") + SpacedNumberText(v2) +
                QLatin1String(" C=") + SpacedNumberText(v3);
        break;
    case SystemRGB:
        line += QLatin1String(". R=") + lead + QLatin1String(" G=") + SpacedNumberText(v2) +
                QLatin1String(" B=") + SpacedNumberText(v3);
        break;
    default:
        // Only files from elsewhere carry another code: show it with the bare values.
        line += QLatin1String(". (") + QString::number(record.System) + QLatin1String(") ") +
                PlainNumberText(v1) + QLatin1Char(' ') + PlainNumberText(v2) + QLatin1Char(' ') +
                PlainNumberText(v3);
        break;
    }
    return line;
}

QString ItemListLine(int number, const ColorRecord& record) {
    return QString::number(number) + QLatin1Char('.') + ShownItemText(record);
}

} // namespace hueloom
