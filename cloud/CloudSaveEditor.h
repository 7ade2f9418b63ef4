// Fills the cloud record from the running game and the preferences store, and writes a received record
// back into the store key by key. The live objects never take a record: a restore reloads the scene.
#pragma once

#include "cloud/CloudSaveData.h"

class CloudSaveEditor {
public:
    // A new record of the running game; times the store lacks are the clock's current time.
    CloudSaveData GetSaveData() const;
    // Pauses saving, writes every field of the record into the store and flushes. The record must have
    // passed CheckCloudRecord; the pause stays until the restore that called this clears it.
    void WriteData(const CloudSaveData& data) const;
};
