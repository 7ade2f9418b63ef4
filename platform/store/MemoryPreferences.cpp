/*
 * Copies the entries at each successful flush, so that dropping unflushed changes can restore
 * them.
 */
#include "platform/store/MemoryPreferences.h"

namespace store {

bool MemoryPreferences::Flush() {
    if (_failFlushes) {
        return false;
    }
    MarkFlushed();
    _flushed = Entries();
    ++_flushCount;
    return true;
}

void MemoryPreferences::DropUnflushed() {
    ResetTo(_flushed);
}

}  // namespace store
