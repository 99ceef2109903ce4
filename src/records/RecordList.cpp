/*
 * Keeps the entries in a vector indexed by entry number, with slot 0 unused, and uses count_ to
 * mark how many are live. Insert and remove shift slots by copying rather than erasing, so the
 * vector only ever grows.
 */
#include "RecordList.h"

namespace hueloom {

void RecordList::SetRecordCount(int count) {
    count = std::max(count, 0);
    if (std::size_t(count) + 1 > slots_.size())
        slots_.resize(std::size_t(count) + 1);
    count_ = count;
}

void RecordList::InsertAt(int number) {
    const int last = count_;
    SetRecordCount(count_ + 1);
    // Copies run from the top down so that no entry is overwritten before it has moved. Example:
    // count 3, number 2 copies slot 3 to 4, then slot 2 to 3; slot 2 still holds its old entry
    // until the caller sets it.
    for (int i = last; i >= number; --i)
        slots_[std::size_t(i) + 1] = slots_[std::size_t(i)];
}

void RecordList::RemoveAt(int number) {
    for (int i = number; i < count_; ++i)
        slots_[std::size_t(i)] = slots_[std::size_t(i) + 1];
    // The old last slot keeps a copy above the new count, and an empty list stays at 0.
    count_ = std::max(count_ - 1, 0);
}

std::vector<ColorRecord> RecordList::Entries() const {
    return {slots_.begin() + 1, slots_.begin() + 1 + count_};
}

RecordList ListOfEntries(const std::vector<ColorRecord>& entries) {
    RecordList list;
    list.SetRecordCount(int(entries.size()));
    for (int n = 1; n <= list.RecordCount(); ++n)
        list[n] = entries[std::size_t(n - 1)];
    return list;
}

} // namespace hueloom
