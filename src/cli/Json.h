#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace hueloom {

// Small writers for compact JSON with keys in the order given (QJsonObject sorts them).
QByteArray JsonString(const QString& text);
QByteArray JsonStringArray(const QStringList& items);
// Shortest text that reads back as the same number; null for a NaN or an infinity.
QByteArray JsonNumber(float value);
QByteArray JsonNumber(double value);

class JsonObject {
public:
    JsonObject& raw(const char* key, const QByteArray& json);
    JsonObject& text(const char* key, const QString& value) { return raw(key, JsonString(value)); }
    JsonObject& number(const char* key, double value) { return raw(key, JsonNumber(value)); }
    JsonObject& number(const char* key, float value) { return raw(key, JsonNumber(value)); }
    JsonObject& integer(const char* key, qint64 value) {
        return raw(key, QByteArray::number(value));
    }
    JsonObject& boolean(const char* key, bool value) { return raw(key, value ? "true" : "false"); }
    QByteArray bytes() const { return body_ + '}'; }

private:
    QByteArray body_ = "{";
};

} // namespace hueloom
