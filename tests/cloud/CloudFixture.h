// The whole game scene on a scripted cloud: sign-ins, database and store backup answer in the next frame
// as the test sets them, and the database keeps its paths in a map the test reads.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cloud/AccountManager.h"
#include "cloud/CloudSavePopup.h"
#include "cloud/CloudSaving.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/services/CloudAuth.h"
#include "platform/services/CloudDatabase.h"
#include "platform/services/GamesPlatform.h"
#include "platform/services/StoreBackup.h"
#include "scene/MainScene.h"
#include "support/GameFixture.h"
#include "time/TimeManager.h"
#include "ui/MessageBoard.h"
#include "ui/PopupMgr.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

// One object plays all four services, so a test sets up a whole cloud session in one place. Each
// request settles its outcome when it arrives and posts only the answer to the main queue. Flags
// changed between request and answer therefore affect later requests, not the one on its way.
class ScriptedCloud final : public services::GamesPlatform,
                            public services::CloudAuth,
                            public services::CloudDatabase,
                            public services::StoreBackup {
public:
    static constexpr const char* UID = "0123456789abcdef0123456789abcdef";

    // Must be called before the first request that answers through the queue, because Later() uses
    // the pointer unchecked. The runtime is not owned.
    void Attach(engine::Runtime* runtime) { _runtime = runtime; }

    void Authenticate(std::function<void(bool)> done) override {
        ++authenticateCalls;
        // When the platform does not answer, the sign-in state stays as it was, and the callback
        // still comes with that old state.
        if (platformAnswers) {
            platformSignedIn = platformSignInWorks;
        }
        Later([done, ok = platformSignedIn] { done(ok); });
    }
    bool IsAuthenticated() const override { return platformSignedIn; }
    // With hasToken off, the platform sign-in succeeds but the token is empty, so the cloud
    // sign-in after it fails. This gives a session that is only half signed in.
    std::string IdToken() const override { return platformSignedIn && hasToken ? "token" : ""; }

    void SignInWithIdToken(std::string idToken, std::function<void(bool)> done) override {
        ++cloudSignInCalls;
        const bool ok = cloudSignInWorks && idToken == "token";
        // A failed sign-in leaves the previous uid in place; it does not sign anybody out.
        if (ok) {
            uid = UID;
        }
        Later([done, ok] { done(ok); });
    }
    std::string CurrentUid() const override { return uid; }

    void Read(std::string path, std::function<void(const services::CloudReadResult&)> done) override {
        services::CloudReadResult read;
        const auto found = stored.find(path);
        // A scripted failure wins over the stored data, so a path fails even if it has a value. A
        // path without a value is no failure but an answer of its own, NoValue.
        if (failReads) {
            read.error = "scripted failure";
        } else if (found == stored.end()) {
            read.result = services::eCloudRead::NoValue;
        } else {
            read.result = services::eCloudRead::Value;
            read.json = found->second;
        }
        Later([done, read] { done(read); });
        // The answer is queued but not yet delivered, and its value was copied above. A hook that
        // changes the stored map here affects the next read, not this one.
        if (afterRead) {
            afterRead();
        }
    }
    void Write(std::string path, std::string json, std::function<void(bool)> done) override {
        // Recorded before the outcome is known, so the list holds failed writes too, in the order
        // they were asked for.
        writes.push_back(path);
        // The hook runs before the failure check, so it can still make this very write fail by
        // setting failWritesOf. The map holds the old value at that moment.
        if (onWrite) {
            onWrite(path);
        }
        const bool ok = failWritesOf != path;
        if (ok) {
            stored[path] = json;
        }
        Later([done, ok] { done(ok); });
    }

    std::string BackUp() override {
        ++backups;
        // Unlike the other services, the backup returns its result directly and not through the
        // queue.
        return backupError;
    }

    // Both paths use the fixed id and not the current one, so a test can fill or read the map
    // before anybody has signed in.
    std::string GameDataPath() const { return "User/" + std::string(UID) + "/GameData"; }
    std::string SaveTimePath() const { return "User/" + std::string(UID) + "/SaveTime"; }

    bool platformAnswers = true;
    bool platformSignInWorks = true;
    bool platformSignedIn = false;
    bool hasToken = true;
    bool cloudSignInWorks = true;
    bool failReads = false;
    std::string failWritesOf;
    std::string backupError;
    std::string uid;
    std::map<std::string, std::string> stored;
    std::vector<std::string> writes;
    // Runs as each write arrives, before it is answered; after each read has been answered.
    std::function<void(const std::string&)> onWrite;
    std::function<void()> afterRead;
    int authenticateCalls = 0;
    int cloudSignInCalls = 0;
    int backups = 0;

private:
    // Going through the queue keeps a callback from running inside the request that asked for it,
    // so the caller finishes first.
    void Later(std::function<void()> answer) { _runtime->MainQueue().Post(std::move(answer)); }

    engine::Runtime* _runtime = nullptr;
};

class CloudFixture : public GameFixture {
protected:
    static constexpr const char* POPUP = "UI/Popups/_cloudSavePopup";
    static constexpr const char* NOW = "2026/12/24 11:00:00";

    void SetUp() override {
        GameFixture::SetUp();
        UseCloudScene();
    }

    void UseCloudScene() {
        // The services are passed as plain pointers to members of this fixture. This and the
        // builder below must be in place before StartGame(), which builds the scene that uses
        // them.
        GameServices::Provide({.preferences = &prefs,
                               .localization = &localization,
                               .webTime = &webTime,
                               .gamesPlatform = &cloud,
                               .cloudAuth = &cloud,
                               .cloudDatabase = &cloud,
                               .storeBackup = &cloud});
        cloud.Attach(runtime.get());
        runtime->Scenes().RegisterBuilder(SCENE, MainScene::Build);
        runtime->GetPlatform().internetReachable = true;
        ASSERT_TRUE(webTime.SetLocalTime(NOW));
    }

    void StartToPlay() {
        StartGame();
        RunSeconds(GAME_START_SECONDS);
        // A failed ASSERT leaves only this helper, not the test that called it, but the failure is
        // still recorded.
        ASSERT_TRUE(TimeManager::Instance()->GameStarted());
    }

    void Frame() { runtime->Step(FRAME); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Inside the next frame, where a player's click happens.
    void Click(const std::string& path) {
        runtime->MainQueue().Post([this, path] {
            engine::GameObject* object = runtime->Find(path);
            // Leaves the posted function before the null pointer is used. The test itself goes on
            // after the frame.
            ASSERT_NE(object, nullptr) << path;
            object->GetComponent<engine::Button>()->Click();
        });
        Frame();
    }
    void OpenPopup() {
        UIManager::Instance()->_popups->OpenCloudSavePopup();
        // A request that follows from an earlier answer waits for its own turn in the queue, so
        // opening the popup needs more than one frame to settle.
        Frames(4);
    }

    CloudSavePopup& popup() { return *runtime->Find(POPUP)->GetComponent<CloudSavePopup>(); }
    std::string SaveTimeText() { return popup().txt_saveTime->GetText(); }
    bool Interactable(const std::string& button) {
        return runtime->Find(std::string(POPUP) + "/" + button)->GetComponent<engine::Button>()->interactable;
    }
    bool Shown(const std::string& path) {
        engine::GameObject* object = runtime->Find(path);
        // A missing object counts as not shown, so a check that something is hidden also passes
        // when its path does not exist.
        return object != nullptr && object->ActiveInHierarchy();
    }
    bool BlindShown() { return Shown("UI/Popups/_blindMessage"); }
    // The message board's notice; empty when the board is hidden.
    std::string Notice() {
        MessageBoard* board = UIManager::Instance()->_popups->_messageBoard;
        // A hidden board may still hold the text of its last message, so whether it is active is
        // asked first.
        return board->Owner().ActiveSelf() ? board->messageText->GetText() : std::string();
    }

    ScriptedCloud cloud;
};
