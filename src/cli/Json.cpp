/*
 * Writes compact JSON straight into a Utf8Writer. Strings are copied in runs between the
 * characters that need escaping, arrays and numbers build on that, and JsonObject::key tracks
 * whether a comma must come before each key.
 */
#include "Json.h"

#include <cmath>

namespace hueloom {

namespace {

bool NeedsEscape(char16_t c) {
    return c < 0x20 || c == u'"' || c == u'\\' || (c >= 0x7f && c <= 0x9f) || QChar::isSurrogate(c);
}

template <typename Number> void PutNumber(Utf8Writer& out, Number value) {
    // NaN and the infinities have no JSON form, so they become null.
    if (std::isfinite(value))
        out.putShortest(value);
    else
        out.put("null");
}

} // namespace

void PutJsonString(Utf8Writer& out, QStringView text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.put('"');
    qsizetype plain = 0; // start of the run of characters written as they are
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!NeedsEscape(c))
            continue;
        // Writes the plain run before this character, then starts the next run after it; for a"b
        // this writes a, then \", then the b left for the final slice.
        out.put(text.sliced(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case u'"':
            out.put("\\\"");
            break;
        case u'\\':
            out.put("\\\\");
            break;
        case u'\n':
            out.put("\\n");
            break;
        case u'\r':
            out.put("\\r");
            break;
        case u'\t':
            out.put("\\t");
            break;
        default: {
            const char escaped[6] = {
                '\\', 'u', hex[c >> 12], hex[c >> 8 & 15], hex[c >> 4 & 15], hex[c & 15]};
            out.put(QByteArrayView(escaped, 6));
        }
        }
    }
    out.put(text.sliced(plain));
    out.put('"');
}

void PutJsonStringArray(Utf8Writer& out, const QStringList& items) {
    out.put('[');
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out.put(',');
        PutJsonString(out, items[i]);
    }
    out.put(']');
}

void PutJsonNumber(Utf8Writer& out, float value) {
    PutNumber(out, value);
}

void PutJsonNumber(Utf8Writer& out, double value) {
    PutNumber(out, value);
}

Utf8Writer& JsonObject::key(const char* name) {
    if (!first_)
        out_.put(',');
    first_ = false;
    out_.put('"');
    // The key is written as it is, without escaping.
    out_.put(name);
    out_.put("\":");
    return out_;
}

} // namespace hueloom
