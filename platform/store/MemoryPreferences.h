// A preferences store held in memory, for tests: the same type rules as the file store, with a flush
// counter, a switch that makes flushes fail, and a way to lose what was never flushed.
#pragma once

#include "platform/store/StagedPreferences.h"

namespace store {

class MemoryPreferences final : public StagedPreferences {
public:
    bool Flush() override;

    // Successful flushes so far.
    int FlushCount() const { return _flushCount; }
    // While set, Flush keeps the staged changes and returns false, like a file store that cannot write.
    void SetFailFlushes(bool fail) { _failFlushes = fail; }
    // Back to the values of the last successful flush, as a restart after a crash would find them.
    void DropUnflushed();

private:
    EntryMap _flushed;
    int _flushCount = 0;
    bool _failFlushes = false;
};

}  // namespace store
