#pragma once

#include "Utf8Writer.h"

#include <QStringList>
#include <QStringView>

namespace hueloom {

// Compact JSON written straight into a Utf8Writer, keys in the order given.

// A string: quotes, backslashes and line ends escaped, and every other control (C0, DEL,
// C1) and every surrogate as \uXXXX, so that no control reaches a terminal raw.
void PutJsonString(Utf8Writer& out, QStringView text);
void PutJsonStringArray(Utf8Writer& out, const QStringList& items);
// The shortest text that reads back as the same number; null for a NaN or an infinity.
void PutJsonNumber(Utf8Writer& out, float value);
void PutJsonNumber(Utf8Writer& out, double value);

// One object: {"key":value,...}; end() writes the closing brace.
class JsonObject {
public:
    explicit JsonObject(Utf8Writer& out) : out_(out) { out_.put('{'); }
    // The key; the value follows on the writer.
    Utf8Writer& key(const char* name);
    JsonObject& text(const char* name, QStringView value) {
        PutJsonString(key(name), value);
        return *this;
    }
    JsonObject& number(const char* name, float value) {
        PutJsonNumber(key(name), value);
        return *this;
    }
    JsonObject& number(const char* name, double value) {
        PutJsonNumber(key(name), value);
        return *this;
    }
    JsonObject& integer(const char* name, qint64 value) {
        key(name).putInt(value);
        return *this;
    }
    JsonObject& boolean(const char* name, bool value) {
        key(name).put(value ? "true" : "false");
        return *this;
    }
    JsonObject& null(const char* name) {
        key(name).put("null");
        return *this;
    }
    void end() { out_.put('}'); }

private:
    Utf8Writer& out_;
    bool first_ = true;
};

} // namespace hueloom
