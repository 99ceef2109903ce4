#include "EntryCheck.h"

#include "Munsell.h"
#include "TextFunctions.h"

#include <algorithm>

namespace hueloom {

namespace {

bool HasOnlyNumberCharacters(const QString& s) {
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u' '))
            return false;
    }
    return true;
}

// The family letters of a hue text: every character with a single-byte code of 64 or
// above, wherever it stands. Most texts have them all at the end, and share them.
QStringView FamilyLetters(const QString& hueText, qsizetype start, QString& scratch) {
    const QStringView tail = QStringView(hueText).mid(start);
    if (std::all_of(tail.begin(), tail.end(), [](QChar ch) { return SingleByteCode(ch) >= 64; }))
        return tail;
    for (QChar ch : tail) {
        if (SingleByteCode(ch) >= 64)
            scratch += ch;
    }
    return scratch;
}

void CheckMunsell(EntryCheck& check, const ValueTexts& raw, const ValueTexts& narrow) {
    MunsellParts& m = check.munsell;
    m.MunsellHueText = narrow[0];
    m.MunsellValue = ToSingle(ReadNumber(narrow[1]));
    m.MunsellChroma = ToSingle(ReadNumber(narrow[2]));

    const qsizetype p = MunsellFamilyStart(narrow[0]);
    QString scratch;
    const QStringView letters = FamilyLetters(narrow[0], p, scratch);
    const int family = MunsellFamilyNumber(letters);
    const bool named = IsMunsellHueName(letters);
    m.MunsellFamily = named ? MunsellFamilyText(family) : letters.toString();
    const double h = ReadNumber(QStringView(narrow[0]).left(p));
    // A hue number past the double range is an overflow, reported as a bad hue.
    if (!named || !std::isfinite(h)) {
        check.message = MessageHueInvalid;
        check.EntryInvalid = 1;
        return;
    }
    const float v = m.MunsellValue;
    const float c = m.MunsellChroma;
    const ColorSystemInfo& info = *SystemInfo(SystemMunsell);
    // N checks nothing further, but a value or chroma past the single range is still an
    // overflow and cannot stand.
    const bool bad = family == 0 ? !std::isfinite(v) || !std::isfinite(c)
                                 : raw[1].isEmpty() || raw[2].isEmpty() ||
                                       !info.ranges[1].contains(v) || !info.ranges[2].contains(c);
    if (bad) {
        check.message = MessageValueChromaInvalid;
        check.EntryInvalid = 1;
        return;
    }
    check.hueNumber = h;
}

bool InRange(const ColorSystemInfo* info, const ValueTexts& narrow) {
    for (std::size_t i = 0; i < 3; ++i) {
        const double v = ReadNumber(narrow[i]);
        // Values are held in single precision: one that cannot be is an overflow.
        if (!FitsSingle(v) || (info && !info->ranges[i].contains(v)))
            return false;
    }
    return true;
}

} // namespace

EntryCheck ValidateEntry(int system, const ValueTexts& texts) {
    EntryCheck check;
    check.texts = texts;
    const ValueTexts narrow = {NarrowText(texts[0]), NarrowText(texts[1]), NarrowText(texts[2])};

    if (const ColorSystemInfo* info = SystemInfo(system); info && info->hueNotation) {
        CheckMunsell(check, texts, narrow);
        if (!check.valid())
            return check;
        check.texts[0] = NormalHueText(check.munsell.MunsellHueText, check.hueNumber,
                                       check.munsell.MunsellFamily);
        check.texts[1] = NumberText(check.munsell.MunsellValue);
        check.texts[2] = NumberText(check.munsell.MunsellChroma);
        return check;
    }

    const ColorSystemInfo* info = SystemInfo(system);
    const QString all = narrow[0] + narrow[1] + narrow[2];
    if ((info && info->displayChannels && all.contains(QLatin1Char('.'))) || all.isEmpty() ||
        !HasOnlyNumberCharacters(all) || !InRange(info, narrow)) {
        check.EntryInvalid = 1;
        return check;
    }
    check.texts = narrow;
    return check;
}

} // namespace hueloom
