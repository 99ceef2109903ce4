/*
 * Works out the colour difference of two L*a*b* colours by three formulas and prints it as three
 * text lines or as one JSON object. With --lab the colours are six numbers from the command line.
 * Otherwise they are two entries of a data file, numbered from 1, turned into L*a*b* by RecordLab.
 * A wrong count of arguments goes to usageError, a bad number to usageProblem, and a bad entry to
 * fail with exit code 1. When the file cannot be opened, the command returns the code openDataFile
 * set.
 */
#include "DeltaECommand.h"

#include "ColorDifference.h"
#include "DataFile.h"
#include "EntryTexts.h"
#include "Json.h"

#include <QLocale>

#include <cmath>

namespace hueloom {

namespace {

// The message for an entry number that is not a whole number from 1 to the count of records; the
// number as given follows it in parentheses.
inline const QString MessageNoSuchEntry = QStringLiteral("データ数の範囲を越えています。");

// A colour as the JSON array [L, a, b].
void PutLab(Utf8Writer& out, const Lab& lab) {
    out.put('[');
    PutJsonNumber(out, lab.L);
    out.put(',');
    PutJsonNumber(out, lab.a);
    out.put(',');
    PutJsonNumber(out, lab.b);
    out.put(']');
}

} // namespace

QList<QCommandLineOption> DeltaECommand::options() const {
    return {QCommandLineOption(QStringLiteral("lab"),
                               QStringLiteral("the six arguments are L*, a*, b* of two colours")),
            QCommandLineOption(QStringLiteral("json"), QStringLiteral("write one JSON object"))};
}

int DeltaECommand::run(const QCommandLineParser& arguments, CliContext& context) {
    const QStringList words = arguments.positionalArguments();
    Lab first, second;
    if (arguments.isSet(QStringLiteral("lab"))) {
        if (words.size() != 6)
            return usageError({});
        double v[6];
        for (int i = 0; i < 6; ++i) {
            bool ok = false;
            // The C locale reads "1.5" the same whatever the user's locale. A value that parses
            // but is not finite is refused too, since the differences could not be numbers.
            v[i] = QLocale::c().toDouble(words[i], &ok);
            if (!ok || !std::isfinite(v[i]))
                return usageProblem(QStringLiteral("not a number: ") + words[i]);
        }
        first = {v[0], v[1], v[2]};
        second = {v[3], v[4], v[5]};
    } else {
        if (words.size() != 3)
            return usageError({});
        DataFileContents contents;
        int exitCode = 0;
        if (!openDataFile(words[0], contents, &exitCode))
            return exitCode;
        Lab* targets[2] = {&first, &second};
        for (int k = 0; k < 2; ++k) {
            bool ok = false;
            // toInt fails on texts such as "2.0" or "", so only whole numbers pass. N counts from
            // 1, so entry 1 is records[0].
            const int n = words[k + 1].toInt(&ok);
            if (!ok || n < 1 || n > int(contents.records.size()))
                return fail(words[0],
                            MessageNoSuchEntry + QStringLiteral(" (") + words[k + 1] + u')', 1);
            const ColorRecord& r = contents.records[std::size_t(n - 1)];
            const std::optional<Lab> lab = RecordLab(r);
            if (!lab)
                return fail(words[0],
                            MessageEntryInvalid + QStringLiteral(" (") + words[k + 1] + u')', 1);
            *targets[k] = *lab;
        }
    }

    const double de76 = DeltaE76(first, second);
    const double de94 = DeltaE94(first, second);
    const double de00 = DeltaE2000(first, second);
    Utf8Writer& out = context.out;
    if (arguments.isSet(QStringLiteral("json"))) {
        // The keys come in this order: de76, de94, de2000, then lab1 and lab2 as arrays; the
        // object ends with a line end.
        JsonObject object(out);
        object.number("de76", de76).number("de94", de94).number("de2000", de00);
        PutLab(object.key("lab1"), first);
        PutLab(object.key("lab2"), second);
        object.end();
        out.put('\n');
        return 0;
    }
    // Each difference gets four decimals, for example "dE00 2.3456".
    for (const auto& [label, value] :
         {std::pair{"dE76 ", de76}, std::pair{"dE94 ", de94}, std::pair{"dE00 ", de00}}) {
        out.put(label);
        out.put(QStringView(QString::number(value, 'f', 4)));
        out.put('\n');
    }
    return 0;
}

} // namespace hueloom
