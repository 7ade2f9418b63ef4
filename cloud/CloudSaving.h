// The cloud save's talk with the database: reads the time of the last upload, uploads the record with its
// time, and restores a record into the store (checked whole first, the local store backed up) before the
// game reloads from it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace services {
struct CloudReadResult;
}

class CloudSaving : public Singleton<CloudSaving> {
public:
    using Action = std::function<void()>;
    static constexpr float NOTICE_SECONDS = 2.0f;

    static constexpr std::string_view LAST_SAVE_TERM = "LastSave";
    static constexpr std::string_view NON_SAVE_DATA_TERM = "NonSaveData";
    static constexpr std::string_view SAVE_DESCRIPTION_TERM = "SaveToCloudDes";
    static constexpr std::string_view LOAD_DESCRIPTION_TERM = "LoadToCloudDes";
    static constexpr std::string_view SAVE_FAILED_TERM = "CloudSaveFailed";
    static constexpr std::string_view LOAD_FAILED_TERM = "CloudLoadFailed";
    static constexpr std::string_view RECORD_DAMAGED_TERM = "CloudRecordDamaged";
    static constexpr std::string_view BACKUP_FAILED_TERM = "CloudBackupFailed";

    static std::string GameDataPath(std::string_view uid);
    static std::string SaveTimePath(std::string_view uid);

    // The upload: the trusted time first (no time, no upload), then SetSaveTime, SaveData and, once the
    // record is written, `saveSuccessEvent`.
    void OnSaveProcess(Action saveSuccessEvent);
    void SetSaveTime();
    void SaveData();
    // Reads the upload time: `setUI` when there is one, `noneData` when there is none, nothing when the
    // read fails.
    void GetSaveTime(Action setUI, Action noneData);
    // The restore; it ends with the scene reloaded, or, when it cannot go on, with the game as it was,
    // saving running again and the player told why.
    void OnWriteProcess();

    // "LastSave : <time>", "LastSave : NonSaveData", or after an upload the bare upload time.
    const std::string& LastSaveTime() const { return _lastSaveTime; }
    // The upload time of the cloud copy as last read; empty when there is none.
    const std::string& CloudSaveTime() const { return _cloudSaveTime; }

protected:
    void Awake() override;

private:
    void OnRecordWritten(bool written);
    void OnRecordRead(const services::CloudReadResult& read);
    // Ends a restore that cannot go on: the blind message closes, the back key and saving work again.
    void StopRestore(std::string_view term, const std::string& why);
    std::string NowText() const;

    std::string _lastSaveTime;
    std::string _cloudSaveTime;
    Action _saveSuccessEvent;
};
