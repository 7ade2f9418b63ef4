/*
 * Runs two chains of database callbacks, one for the upload and one for the restore, plus a
 * separate read of the upload time. An upload goes from OnSaveProcess through the clock to
 * SetSaveTime, SaveData and OnRecordWritten, each step started from the callback of the one
 * before. A restore goes from OnWriteProcess to OnRecordRead, which either overwrites the local
 * store and reloads the scene or leaves through StopRestore. Both chains pause saving and show the
 * blind message while they wait, so each ending has to undo that or hand the pause on to the
 * reload.
 */
#include "cloud/CloudSaving.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "ads/AdTerms.h"
#include "cloud/AccountManager.h"
#include "cloud/CloudRecordCheck.h"
#include "cloud/CloudSaveEditor.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/services/CloudDatabase.h"
#include "platform/services/StoreBackup.h"
#include "time/TimeManager.h"
#include "time/TimeText.h"
#include "ui/BlindMessage.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace {

Popups* ThePopups() {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->_popups : nullptr;
}

void ShowBlind(std::string_view term) {
    if (Popups* popups = ThePopups()) {
        popups->ShowBlindMessage(AdTerms::Get(term));
    }
}

// Closes the blind message when it is the top popup; anything else on top is not ours to close.
void CloseBlind() {
    Popups* popups = ThePopups();
    PopupMgr* mgr = PopupMgr::Instance();
    if (popups == nullptr || mgr == nullptr || popups->_blindMessage == nullptr) {
        return;
    }
    if (mgr->IsPeek() == &popups->_blindMessage->Owner()) {
        mgr->RemovePopup();
    }
}

std::string Uid() {
    const AccountManager* account = AccountManager::Instance();
    return account != nullptr ? account->UID() : std::string();
}

void SetSavePause(bool paused) {
    if (Save* save = Save::Instance()) {
        save->SetSavePause(paused);
    }
}

}  // namespace

void CloudSaving::Awake() {
    SetWantsUpdate(false);
    RegisterSingleton();
}

// The uid becomes one path segment: "u1" gives "User/u1/GameData", beside "User/u1/SaveTime".
std::string CloudSaving::GameDataPath(std::string_view uid) {
    return "User/" + std::string(uid) + "/GameData";
}

std::string CloudSaving::SaveTimePath(std::string_view uid) {
    return "User/" + std::string(uid) + "/SaveTime";
}

std::string CloudSaving::NowText() const {
    const TimeManager* clock = TimeManager::Instance();
    return TimeText::Format(clock != nullptr ? clock->CurrentTime() : TimeText::MinValue());
}

// A failed read runs neither action and leaves both stored texts as they were.
void CloudSaving::GetSaveTime(Action setUI, Action noneData) {
    services::CloudDatabase* database = GameServices::CloudDatabase();
    if (database == nullptr) {
        return;
    }
    database->Read(SaveTimePath(Uid()), [this, setUI = std::move(setUI), noneData = std::move(noneData)](
                                            const services::CloudReadResult& read) {
        if (read.result == services::eCloudRead::Failed) {
            GetRuntime().Log().Write("the cloud save time could not be read: " + read.error);
            return;
        }
        // With exceptions switched off, malformed text parses to a discarded value, which is not a
        // string. It therefore ends in the no-data branch, as does valid JSON of another type,
        // such as 5.
        const auto value = nlohmann::json::parse(read.json, nullptr, false);
        const std::string lastSave = AdTerms::Get(LAST_SAVE_TERM) + " : ";
        if (read.result == services::eCloudRead::Value && value.is_string()) {
            _cloudSaveTime = value.get<std::string>();
            _lastSaveTime = lastSave + _cloudSaveTime;
            if (setUI) {
                setUI();
            }
            return;
        }
        _cloudSaveTime.clear();
        _lastSaveTime = lastSave + AdTerms::Get(NON_SAVE_DATA_TERM);
        if (noneData) {
            noneData();
        }
    });
}

void CloudSaving::OnSaveProcess(Action saveSuccessEvent) {
    // The action waits in a member because it has to outlast several callbacks; a second call
    // before the upload ends replaces it.
    _saveSuccessEvent = std::move(saveSuccessEvent);
    if (TimeManager* clock = TimeManager::Instance()) {
        clock->UpdatePlayTime([this] { SetSaveTime(); });
    }
}

void CloudSaving::SetSaveTime() {
    services::CloudDatabase* database = GameServices::CloudDatabase();
    if (database == nullptr) {
        return;
    }
    // dump puts the text in JSON quotes, which GetSaveTime relies on: it accepts a string value
    // and treats anything else as no save.
    database->Write(SaveTimePath(Uid()), nlohmann::json(NowText()).dump(), [this](bool written) {
        if (!written) {
            // Nothing is covered yet; the record is not sent beside a time that was not stored.
            AdTerms::Notice(AdTerms::Get(SAVE_FAILED_TERM), NOTICE_SECONDS);
            return;
        }
        SaveData();
    });
}

void CloudSaving::SaveData() {
    services::CloudDatabase* database = GameServices::CloudDatabase();
    if (database == nullptr) {
        return;
    }
    ShowBlind(SAVE_DESCRIPTION_TERM);
    // Saving is paused before the record is collected and stays paused until OnRecordWritten.
    SetSavePause(true);
    const std::string record = CloudSaveEditor().GetSaveData().ToJson();
    database->Write(GameDataPath(Uid()), record, [this](bool written) { OnRecordWritten(written); });
}

void CloudSaving::OnRecordWritten(bool written) {
    // The wait is undone before the result is looked at, so a failed write does not leave saving
    // paused.
    CloseBlind();
    SetSavePause(false);
    if (!written) {
        AdTerms::Notice(AdTerms::Get(SAVE_FAILED_TERM), NOTICE_SECONDS);
        return;
    }
    _lastSaveTime = NowText();
    _cloudSaveTime = _lastSaveTime;
    if (_saveSuccessEvent) {
        _saveSuccessEvent();
    }
}

void CloudSaving::OnWriteProcess() {
    services::CloudDatabase* database = GameServices::CloudDatabase();
    // This test comes before anything is shown or paused, so leaving here needs no undoing.
    if (database == nullptr) {
        return;
    }
    // The backup taken before the store is overwritten must hold the game as it is now, not as it was
    // at the last automatic save.
    if (Save* save = Save::Instance()) {
        save->SaveAll();
    }
    ShowBlind(LOAD_DESCRIPTION_TERM);
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->IsAbleClickEscapeBtn = false;
    }
    SetSavePause(true);
    database->Read(GameDataPath(Uid()),
                   [this](const services::CloudReadResult& read) { OnRecordRead(read); });
}

// The refusals all come before the first write to the store, which lets StopRestore leave the
// local game as it was. Keep the order: check the record, take the backup, then call WriteData.
void CloudSaving::OnRecordRead(const services::CloudReadResult& read) {
    if (read.result == services::eCloudRead::Failed) {
        StopRestore(LOAD_FAILED_TERM, "the cloud record could not be read: " + read.error);
        return;
    }
    if (read.result == services::eCloudRead::NoValue) {
        StopRestore(NON_SAVE_DATA_TERM, "there is no cloud record");
        return;
    }
    const std::string fault = CheckCloudRecord(read.json);
    if (!fault.empty()) {
        StopRestore(RECORD_DAMAGED_TERM, "the cloud record was refused: " + fault);
        return;
    }
    services::StoreBackup* backup = GameServices::StoreBackup();
    // An empty string means the backup succeeded. A host without the service yields a text
    // instead, so it takes the same way out and the store is not overwritten without a backup.
    const std::string backupError = backup != nullptr ? backup->BackUp() : "this host keeps no backups";
    if (!backupError.empty()) {
        StopRestore(BACKUP_FAILED_TERM, "the local game could not be backed up: " + backupError);
        return;
    }
    // The closure below keeps its own copy of this record, because the second write happens after
    // this callback has returned.
    const CloudSaveData record = CloudSaveData::FromJson(read.json);
    CloudSaveEditor().WriteData(record);
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->PopupClean();
    }
    // Saving stays paused until the reloaded game has loaded; the record is written once more right
    // before that load, over whatever the old game's processes still wrote in the frames before.
    Save::Instance()->PauseUntilNextLoad([record] { CloudSaveEditor().WriteData(record); });
    GetRuntime().Scenes().ReloadActiveScene();
}

// The term is looked up for the player's notice, while the detailed reason goes only to the log.
void CloudSaving::StopRestore(std::string_view term, const std::string& why) {
    GetRuntime().Log().Write(why);
    CloseBlind();
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->IsAbleClickEscapeBtn = true;
    }
    SetSavePause(false);
    AdTerms::Notice(AdTerms::Get(term), NOTICE_SECONDS);
}
