// Any bytes, read as UTF-8 and as UTF-16, through the number and text functions, the entry
// check of every colour system, the display pipeline and the CSV batch. Whatever comes in,
// no NaN or out-of-range channel may reach a channel or a hex text.
//
// The batch is also held against the plain conversion of CsvReference.h, byte for byte.
//
// Input: the first byte picks the display parameters; the rest is the text. For entries the
// text is cut at its first two "|" into the three value texts.
#include "ConvertCommand.h"
#include "Csv.h"
#include "CsvReference.h"
#include "DisplayPipeline.h"
#include "EntryCheck.h"
#include "EntryDisplay.h"
#include "TextFunctions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace hueloom;

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_entry: %s\n", what);
    std::abort();
}

void Expect(bool condition, const char* what) {
    if (!condition)
        Fail(what);
}

DisplayParams ViewFrom(std::uint8_t c) {
    // Gammas beyond what the options dialog allows, and two the pipeline must refuse.
    static const float gammas[] = {2.2f, 1.0f, 0.45f, 1e-3f, 1e-30f, 30.0f, 1e30f, 0.0f, -1.0f};
    static const float contrasts[] = {0, 99, -99, 50};
    static const float brightnesses[] = {0, 50, -50};
    static const float hues[] = {0, 10, -10};
    DisplayParams view;
    view.DisplayGamma = gammas[c % 9];
    view.Contrast = contrasts[(c / 9) % 4];
    view.Brightness = brightnesses[(c / 36) % 3];
    view.HueCorrection = hues[(c / 108) % 3];
    return view;
}

bool IsHexText(const QString& text) {
    if (text.size() != 6)
        return false;
    for (QChar ch : text) {
        if (!((ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'F')))
            return false;
    }
    return true;
}

void CheckResult(const DisplayResult& result, const DisplayParams& view) {
    if (!(view.DisplayGamma > 0)) {
        Expect(result.status == PipelineStatus::GammaNotPositive, "ran with a gamma <= 0");
        return;
    }
    if (!result.done())
        return;
    const DisplayRgb& rgb = result.rgb;
    Expect(rgb.R >= 0 && rgb.R <= 255 && rgb.G >= 0 && rgb.G <= 255 && rgb.B >= 0 && rgb.B <= 255,
           "channel out of 0-255");
    Expect(IsHexText(rgb.HexText), "hex text is not six hex digits");
    Expect(rgb.HexText == HexPair(rgb.R) + HexPair(rgb.G) + HexPair(rgb.B),
           "hex text differs from the channels");
    Expect(rgb.ColorValueText == QStringLiteral("&h") + rgb.HexB + rgb.HexG + rgb.HexR,
           "colour value text differs from the hex pairs");
    Expect(std::isfinite(result.values.V1) && std::isfinite(result.values.V2) &&
               std::isfinite(result.values.V3),
           "non-finite entry values");
    Expect(result.WhitePoint == QStringLiteral("D65"), "white point not set");
}

void CheckText(const QString& text) {
    const QString narrow = NarrowText(text);
    Expect(NarrowText(narrow) == narrow, "NarrowText is not idempotent");

    const double number = ReadNumber(text);
    Expect(!std::isnan(number), "ReadNumber gave NaN");
    if (!std::isfinite(number))
        return;
    (void)PlainNumberText(number);
    (void)NumberText(number);
    if (FitsSingle(number)) {
        const float single = static_cast<float>(number);
        // Seven significant digits read back to within half a unit of the last digit.
        const double back = ReadNumber(PlainNumberText(single));
        Expect(std::fabs(back - single) <= 5.01e-7 * std::fabs(double(single)) + 1e-300,
               "PlainNumberText does not read back");
        Expect(ReadNumber(NumberText(single)) == back, "NumberText reads back differently");
    }
}

ValueTexts SplitTexts(const QString& text) {
    ValueTexts texts;
    const qsizetype first = text.indexOf(u'|');
    if (first < 0) {
        texts[0] = text;
        return texts;
    }
    texts[0] = text.left(first);
    const qsizetype second = text.indexOf(u'|', first + 1);
    if (second < 0) {
        texts[1] = text.mid(first + 1);
        return texts;
    }
    texts[1] = text.mid(first + 1, second - first - 1);
    texts[2] = text.mid(second + 1);
    return texts;
}

void CheckEntry(DisplayParams view, const ValueTexts& texts) {
    for (int system = SystemXYZ; system <= SystemRGB; ++system) {
        view.ActiveSystem = ColorSystem(system);
        const EntryCheck check = ValidateEntry(system, texts);
        Expect(check.EntryInvalid == 0 || check.EntryInvalid == 1, "EntryInvalid not 0 or 1");
        if (check.valid()) {
            const DisplayResult read = ComputeDisplayColor(view, check.texts);
            CheckResult(read, view);
            // The check's reading, where the pipeline takes it, must change nothing.
            const DisplayResult reused = ComputeDisplayColor(view, check);
            Expect(reused.status == read.status && reused.values == read.values &&
                       reused.texts == read.texts && reused.rgb.HexText == read.rgb.HexText &&
                       reused.munsell.MunsellHueText == read.munsell.MunsellHueText,
                   "the check's reading differs from the pipeline's");
        }
        // The display request: a message for everything not shown, none for a colour.
        const EntryDisplay shown = DisplayEntry(view, texts);
        Expect(shown.shown() == shown.messages.isEmpty(), "messages do not match the outcome");
        // Unchecked texts must not break the pipeline either.
        CheckResult(ComputeDisplayColor(view, texts), view);
    }
}

bool IsChannelText(const QString& text, int* value) {
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (QChar ch : text) {
        if (!(ch >= u'0' && ch <= u'9'))
            return false;
    }
    *value = text.toInt();
    return *value <= 255;
}

void CheckCsv(const QByteArray& input, const DisplayParams& view) {
    bool errors = false;
    QString refused;
    const QByteArray output = ConvertCsv(input, view, &errors, &refused);
    QString inputRefused;
    const std::vector<QStringList> inputRows = ParseCsv(input, &inputRefused);
    Expect(refused == inputRefused, "the batch and the reader disagree on refusing the input");
    // The plain way gives the same rows, the same refusal and the same bytes.
    const reference::Csv plainRows = reference::ReadCsv(input);
    Expect(plainRows.refused == inputRefused, "the reader refuses other input than the plain one");
    bool plainErrors = false;
    QString plainRefused;
    const QByteArray plainOutput = reference::ConvertCsv(input, view, &plainErrors, &plainRefused);
    if (!refused.isEmpty())
        return;
    Expect(plainRows.rows == inputRows, "the reader's rows differ from the plain reading");
    Expect(output == plainOutput && errors == plainErrors,
           "the batch's output differs from the plain conversion");
    QString outputRefused;
    const std::vector<QStringList> rows = ParseCsv(output, &outputRefused);
    Expect(outputRefused.isEmpty(), "the output does not read back");
    const QStringList header = {"item", "type", "v1", "v2",    "v3",      "hex",
                                "r",    "g",    "b",  "error", "in_gamut"};
    Expect(!rows.empty() && rows.front() == header, "no header row");

    const QStringList inputHeader = {"item", "type", "v1", "v2", "v3"};
    const std::size_t skipped = !inputRows.empty() && inputRows.front() == inputHeader ? 1 : 0;
    Expect(rows.size() - 1 == inputRows.size() - skipped, "not one output row per input row");

    bool anyFailed = false;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const QStringList& row = rows[i];
        Expect(row.size() == 11, "output row without eleven fields");
        if (row[5].isEmpty()) {
            Expect(row[6].isEmpty() && row[7].isEmpty() && row[8].isEmpty() && row[10].isEmpty(),
                   "channels or gamut without a hex text");
            anyFailed = true;
            continue;
        }
        Expect(IsHexText(row[5]), "hex field is not six hex digits");
        int r = 0, g = 0, b = 0;
        Expect(IsChannelText(row[6], &r) && IsChannelText(row[7], &g) && IsChannelText(row[8], &b),
               "channel field is not a whole number 0-255");
        Expect(row[5] == HexPair(r) + HexPair(g) + HexPair(b), "hex field differs from r,g,b");
        Expect(row[9].isEmpty(), "error text on a converted row");
        Expect(row[10] == u"1" || row[10] == u"0", "gamut field is not 1 or 0");
    }
    Expect(errors == anyFailed, "error flag differs from the rows");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const DisplayParams view = ViewFrom(data[0]);
    const QByteArray payload(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // The same bytes as UTF-8 and as UTF-16 code units (lone surrogates included).
    std::vector<char16_t> units(std::size_t(payload.size()) / 2);
    if (!units.empty())
        std::memcpy(units.data(), payload.constData(), units.size() * sizeof(char16_t));
    const QString texts[] = {
        QString::fromUtf8(payload),
        QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()))};
    for (const QString& text : texts) {
        CheckText(text);
        CheckEntry(view, SplitTexts(text));
    }
    CheckCsv(payload, view);
    return 0;
}
