/*
 * Builds colour entries and record lists for the tests, each helper on top of the one before:
 * Entry fills the screen's texts, StoredEntry adds what a saved file holds, and SampleRecord and
 * ColoursList make numbered RGB entries from it. The lists are indexed from 1, and each is sized
 * with SetRecordCount before its slots are filled.
 */
#include "Records.h"

#include "DisplayPipeline.h"

namespace hueloom::test {

ColorRecord Entry(ColorSystem system, const QString& v1, const QString& v2, const QString& v3,
                  const QString& item) {
    ColorRecord r;
    r.ItemText = item;
    r.System = system;
    r.Value1 = v1;
    r.Value2 = v2;
    r.Value3 = v3;
    return r;
}

ColorRecord StoredEntry(const QString& item, ColorSystem system, const QString& v1,
                        const QString& v2, const QString& v3, const QString& hex, std::int16_t r,
                        std::int16_t g, std::int16_t b, float contrast, float brightness,
                        float hue) {
    ColorRecord rec = Entry(system, v1, v2, v3, item);
    rec.HexText = hex;
    rec.R = r;
    rec.G = g;
    rec.B = b;
    rec.Contrast = contrast;
    rec.Brightness = brightness;
    rec.HueCorrection = hue;
    rec.LineEnd = QStringLiteral("\r\n");
    return rec;
}

ColorRecord SampleRecord(int n) {
    // The item and the red value follow n, red wrapping at 256: n = 300 gives 見本300 and red 44,
    // with hex HexPair(44) followed by 141E.
    const int red = n % 256;
    return StoredEntry(QStringLiteral("見本%1").arg(n), SystemRGB, QString::number(red),
                       QStringLiteral("20"), QStringLiteral("30"),
                       HexPair(red) + QStringLiteral("141E"), std::int16_t(red), 20, 30);
}

RecordList ListOf(const std::vector<ColorRecord>& entries) {
    RecordList list;
    list.SetRecordCount(int(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        list[int(i) + 1] = entries[i];
    return list;
}

RecordList SampleList(int count) {
    RecordList list;
    list.SetRecordCount(count);
    for (int n = 1; n <= count; ++n)
        list[n] = SampleRecord(n);
    return list;
}

RecordList ColoursList(int count, int colours) {
    RecordList list;
    list.SetRecordCount(count);
    for (int n = 1; n <= count; ++n) {
        // k runs from 0 to colours − 1 and n = colours wraps back to 0; with 3 colours entry 4 has
        // k = 1 and is (1, 0, 30), while with 32000 colours entry 300 is (44, 1, 30).
        const int k = n % colours;
        const int red = k % 256, green = k / 256 % 256, blue = 30;
        list[n] = StoredEntry(QStringLiteral("見本%1").arg(n), SystemRGB, QString::number(red),
                              QString::number(green), QString::number(blue),
                              HexPair(red) + HexPair(green) + HexPair(blue), std::int16_t(red),
                              std::int16_t(green), std::int16_t(blue));
    }
    return list;
}

} // namespace hueloom::test
