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

// The narrowed forms of three texts; a text with nothing to narrow is used as it is.
class NarrowedTexts {
public:
    explicit NarrowedTexts(const ValueTexts& texts) : texts_(texts) {
        for (std::size_t i = 0; i < 3; ++i) {
            narrowed_[i] = NeedsNarrowing(texts[i]);
            if (narrowed_[i])
                own_[i] = NarrowText(texts[i]);
        }
    }

    const QString& operator[](std::size_t i) const { return narrowed_[i] ? own_[i] : texts_[i]; }
    ValueTexts all() const { return {(*this)[0], (*this)[1], (*this)[2]}; }
    bool equals(const ValueTexts& other) const {
        return other[0] == (*this)[0] && other[1] == (*this)[1] && other[2] == (*this)[2];
    }

private:
    const ValueTexts& texts_;
    ValueTexts own_;
    std::array<bool, 3> narrowed_{};
};

void CheckMunsell(EntryCheck& check, const ColorSystemInfo& info, const ValueTexts& raw,
                  const NarrowedTexts& narrow) {
    MunsellParts& m = check.munsell; // the hue text is the caller's to set
    m.MunsellValue = ToSingle(ReadNumber(narrow[1]));
    m.MunsellChroma = ToSingle(ReadNumber(narrow[2]));

    const qsizetype p = MunsellFamilyStart(narrow[0]);
    QString scratch;
    const QStringView letters = FamilyLetters(narrow[0], p, scratch);
    const int family = MunsellFamilyNumber(letters);
    const bool named = family > 0 || IsMunsellHueName(letters);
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

bool InRange(const ColorSystemInfo* info, const NarrowedTexts& narrow) {
    // The ranges hold for the values as the display uses them, in single precision: a value
    // that rounds into a range passes, one that rounds to 0 is 0, and one past the single
    // range is an overflow.
    for (std::size_t i = 0; i < 3; ++i) {
        const float v = ToSingle(ReadNumber(narrow[i]));
        if (!std::isfinite(v) || (info && !info->ranges[i].contains(v)))
            return false;
    }
    return true;
}

} // namespace

EntryCheck ValidateEntry(int system, const ValueTexts& texts) {
    EntryCheck check;
    const NarrowedTexts narrow(texts);
    const ColorSystemInfo* info = SystemInfo(system);

    if (info && info->hueNotation) {
        CheckMunsell(check, *info, texts, narrow);
        if (!check.valid()) {
            check.munsell.MunsellHueText = narrow[0];
            check.texts = texts;
            return check;
        }
        check.texts = {NormalHueText(narrow[0], check.hueNumber, check.munsell.MunsellFamily),
                       NormalNumberText(narrow[1], check.munsell.MunsellValue),
                       NormalNumberText(narrow[2], check.munsell.MunsellChroma)};
        check.normalForm = narrow.equals(check.texts);
        // The narrowed hue text, shared with the normal one when they are the same.
        check.munsell.MunsellHueText = narrow[0] == check.texts[0] ? check.texts[0] : narrow[0];
        return check;
    }

    bool point = false, empty = true, letters = false;
    for (std::size_t i = 0; i < 3; ++i) {
        point = point || narrow[i].contains(u'.');
        empty = empty && narrow[i].isEmpty();
        letters = letters || !HasOnlyNumberCharacters(narrow[i]);
    }
    if ((info && info->displayChannels && point) || empty || letters || !InRange(info, narrow)) {
        check.EntryInvalid = 1;
        check.texts = texts;
        return check;
    }
    check.texts = narrow.all();
    check.normalForm = true;
    return check;
}

} // namespace hueloom
