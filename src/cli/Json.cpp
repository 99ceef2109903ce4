#include "Json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace hueloom {

QByteArray JsonString(const QString& s) {
    QByteArray out = "\"";
    for (QChar ch : s) {
        const char16_t c = ch.unicode();
        switch (c) {
        case u'"':
            out += "\\\"";
            break;
        case u'\\':
            out += "\\\\";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        default:
            // DEL and the C1 controls too, so that no control reaches a terminal raw.
            if (c < 0x20 || (c >= 0x7f && c <= 0x9f) || ch.isSurrogate()) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", unsigned(c));
                out += buffer;
            } else {
                out += QString(ch).toUtf8();
            }
        }
    }
    out += '"';
    return out;
}

QByteArray JsonStringArray(const QStringList& items) {
    QByteArray out = "[";
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        out += JsonString(items[i]);
    }
    return out + "]";
}

namespace {
template <typename Number> QByteArray Shortest(Number value) {
    if (!std::isfinite(value))
        return "null";
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, int(result.ptr - buffer));
}
} // namespace

QByteArray JsonNumber(float value) {
    return Shortest(value);
}
QByteArray JsonNumber(double value) {
    return Shortest(value);
}

JsonObject& JsonObject::raw(const char* key, const QByteArray& json) {
    if (body_.size() > 1)
        body_ += ',';
    body_ += JsonString(QString::fromUtf8(key)) + ':' + json;
    return *this;
}

} // namespace hueloom
