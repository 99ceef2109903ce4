#include "EntryCheck.h"

#include "Munsell.h"
#include "TextFunctions.h"

namespace hueloom {

namespace {

const QString familyList = QStringLiteral("R,YR,Y,GY,G,BG,B,PB,P,RP,N");

bool HasOnlyNumberCharacters(const QString& s) {
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u' '))
            return false;
    }
    return true;
}

void CheckMunsell(EntryCheck& check, const ValueTexts& raw, const ValueTexts& narrow) {
    MunsellParts& m = check.munsell;
    m.MunsellHueText = narrow[0];
    m.MunsellValue = ToSingle(ReadNumber(narrow[1]));
    m.MunsellChroma = ToSingle(ReadNumber(narrow[2]));

    QString letters;
    for (QChar ch : narrow[0]) {
        if (SingleByteCode(ch) >= 64)
            letters += ch;
    }
    m.MunsellFamily = letters;

    const qsizetype p = MunsellFamilyStart(narrow[0]);
    const double h = ReadNumber(QStringView(narrow[0]).left(p));
    // A hue number past the double range is an overflow, reported as a bad hue.
    if (letters.isEmpty() || !familyList.contains(letters) || !std::isfinite(h)) {
        check.message = MessageHueInvalid;
        check.EntryInvalid = 1;
        return;
    }
    const float v = m.MunsellValue;
    const float c = m.MunsellChroma;
    // N checks nothing further, but a value or chroma past the single range is still an
    // overflow and cannot stand.
    const bool bad =
        letters == QLatin1String("N")
            ? !std::isfinite(v) || !std::isfinite(c)
            : raw[1].isEmpty() || raw[2].isEmpty() || !(v >= 0 && v <= 10) || !(c >= 0 && c <= 18);
    if (bad) {
        check.message = MessageValueChromaInvalid;
        check.EntryInvalid = 1;
        return;
    }
    check.hueNumber = h;
}

bool InRange(int system, const ValueTexts& narrow) {
    // The ranges hold for the values as the display uses them, in single precision: a value
    // that rounds into a range passes, one that rounds to 0 is 0, and one past the single
    // range is an overflow.
    float v[3];
    for (int i = 0; i < 3; ++i) {
        v[i] = ToSingle(ReadNumber(narrow[i]));
        if (!std::isfinite(v[i]))
            return false;
    }
    switch (system) {
    case SystemXYZ:
        return v[0] > 0 && v[1] > 0 && v[2] > 0;
    case SystemXyY:
        return v[0] > 0 && v[1] > 0 && v[2] > 0 && v[0] <= 1 && v[1] <= 1 && v[2] <= 120;
    case SystemLab:
        return v[0] >= 0;
    case SystemRGB:
        return v[0] >= 0 && v[0] <= 255 && v[1] >= 0 && v[1] <= 255 && v[2] >= 0 && v[2] <= 255;
    default:
        return true;
    }
}

} // namespace

EntryCheck ValidateEntry(int system, const ValueTexts& texts) {
    EntryCheck check;
    check.texts = texts;
    const ValueTexts narrow = {NarrowText(texts[0]), NarrowText(texts[1]), NarrowText(texts[2])};

    if (system == SystemMunsell) {
        CheckMunsell(check, texts, narrow);
        if (!check.valid())
            return check;
        if (check.munsell.MunsellFamily == QLatin1String("N"))
            check.texts[0] = QStringLiteral("N");
        else
            check.texts[0] = NumberText(check.hueNumber) + check.munsell.MunsellFamily;
        check.texts[1] = NumberText(check.munsell.MunsellValue);
        check.texts[2] = NumberText(check.munsell.MunsellChroma);
        return check;
    }

    const QString all = narrow[0] + narrow[1] + narrow[2];
    if ((system == SystemRGB && all.contains(QLatin1Char('.'))) || all.isEmpty() ||
        !HasOnlyNumberCharacters(all) || !InRange(system, narrow)) {
        check.EntryInvalid = 1;
        return check;
    }
    check.texts = narrow;
    return check;
}

} // namespace hueloom
