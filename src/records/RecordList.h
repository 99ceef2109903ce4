#pragma once

#include "ColorRecord.h"

#include <vector>

namespace hueloom {

// The most entries a document holds; the editing commands refuse to go beyond it.
inline constexpr int RecordCapacity = 32000;

inline const QString MessageCapacityExceeded =
    QStringLiteral("データの数が処理能力を超えてしまいます。その操作はできません。");

// The entries of the open document, numbered from 1. Slots above the count keep their
// old contents (the list never shrinks) and are never read.
class RecordList {
public:
    int RecordCount() const { return count_; }
    // Sets the count, growing the slots when needed; slots above it are kept as they are.
    void SetRecordCount(int count);

    ColorRecord& operator[](int number) { return slots_[std::size_t(number)]; }
    const ColorRecord& operator[](int number) const { return slots_[std::size_t(number)]; }

    // Opens a gap at number (1 ≤ number ≤ count + 1), moving the entries from there up by one.
    void InsertAt(int number);
    // Removes entry number, moving the later entries down by one.
    void RemoveAt(int number);

    // Entries 1 to the count, in order.
    std::vector<ColorRecord> Entries() const;

private:
    std::vector<ColorRecord> slots_{1}; // slot 0 is unused
    int count_ = 0;
};

// A list of the entries in order.
RecordList ListOfEntries(const std::vector<ColorRecord>& entries);

} // namespace hueloom
