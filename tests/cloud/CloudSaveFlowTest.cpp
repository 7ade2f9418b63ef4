// The cloud save popup on the whole game: sign-in when it opens, the upload and its order, the restore
// with its question, its checks and its backup, and how each failure leaves the game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CloudFixture.h"
#include "cloud/CloudRecordCheck.h"
#include "cloud/CloudSaveEditor.h"
#include "cloud_record/CloudRecordFixture.h"
#include "core/SaveKey.h"
#include "ui/FunctionCheckPopup.h"

namespace {

// The save time of the prepared copy, in the stored time form, so the label can be compared with
// it as exact text.
constexpr const char* EARLIER = "2026/12/20 10:00:00";

// Runs the popup against a scripted cloud whose answers, faults and stored texts each test sets.
// Requests are answered over frames, so a test clicks, lets frames pass and then looks at the
// popup, the game and the cloud.
class CloudSaveFlowTest : public CloudFixture {
protected:
    // Puts a copy in the cloud as an upload would leave it: the time as a JSON string with its
    // quotes, the record as given. Call it before the popup opens, since the save time is read
    // then.
    void StoreCloudCopy(const std::string& record) {
        cloud.stored[cloud.SaveTimePath()] = nlohmann::json(EARLIER).dump();
        cloud.stored[cloud.GameDataPath()] = record;
    }
    void ExpectButtons(bool save, bool load) {
        EXPECT_EQ(Interactable("btn_save"), save);
        EXPECT_EQ(Interactable("btn_load"), load);
    }
    // Confirms the question the restore button asks.
    void ConfirmRestore() {
        // Works only while the restore button is enabled; otherwise no question appears and the
        // ASSERT ends this helper, though not the test.
        Click(std::string(POPUP) + "/btn_load");
        ASSERT_TRUE(Shown("UI/Popups/_functionCheckPopup"));
        Click("UI/Popups/_functionCheckPopup/btn_confirm");
    }
};

TEST_F(CloudSaveFlowTest, OpeningSignsInToBothAndOffersOnlyTheUploadWithoutACopy) {
    StartToPlay();
    OpenPopup();
    EXPECT_EQ(cloud.authenticateCalls, 1);
    EXPECT_EQ(cloud.cloudSignInCalls, 1);
    // Both sign-ins worked but no time is stored, so the label says there is no copy and only the
    // upload is offered.
    EXPECT_EQ(SaveTimeText(), "LastSave : NonSaveData");
    ExpectButtons(true, false);
    EXPECT_FALSE(Shown(std::string(POPUP) + "/_tryLoginBtn"));
    // Restore while nothing can be restored does nothing.
    Click(std::string(POPUP) + "/btn_load");
    EXPECT_FALSE(Shown("UI/Popups/_functionCheckPopup"));
}

TEST_F(CloudSaveFlowTest, SignedInToBothReadsTheSaveTimeWithoutSigningIn) {
    cloud.platformSignedIn = true;
    cloud.uid = ScriptedCloud::UID;
    StoreCloudCopy(ValidCloudRecord().ToJson());
    StartToPlay();
    // Opened directly instead of through OpenPopup, so the state before the first answer can be
    // seen: a dash for the time and both buttons off.
    UIManager::Instance()->_popups->OpenCloudSavePopup();
    EXPECT_EQ(SaveTimeText(), "-");
    ExpectButtons(false, false);
    Frames(2);
    EXPECT_EQ(cloud.authenticateCalls, 1);  // the one sign-in at the start of the game
    // The uid is already set, so the hosted sign-in is skipped and the save time is read at once.
    EXPECT_EQ(cloud.cloudSignInCalls, 0);
    EXPECT_EQ(SaveTimeText(), std::string("LastSave : ") + EARLIER);
    ExpectButtons(true, true);
}

// One way for the opening to fail and what the player then sees. An empty notice means that none
// is shown, and a null log means that the log is not checked.
struct SignInFault {
    const char* name;
    // A plain function pointer, so the lambdas in the table capture nothing and work only on the
    // cloud and runtime passed in.
    void (*arrange)(ScriptedCloud&, engine::Runtime&);
    const char* notice;
    bool retryShown;
    const char* log;
};

TEST_F(CloudSaveFlowTest, EachFailedStepLeavesTheButtonsOffAndSaysWhatItShould) {
    // In these cases only a refused sign-in, by the platform or by the hosted service, brings the
    // retry button. A missing token shows no notice and only leaves a log line.
    const SignInFault cases[] = {
        {"no internet",
         [](ScriptedCloud&, engine::Runtime& rt) { rt.GetPlatform().internetReachable = false; },
         "PleaseCheckInternet", false, nullptr},
        {"platform refuses", [](ScriptedCloud& c, engine::Runtime&) { c.platformSignInWorks = false; },
         "LoginFailPleaseTryAgain", true, nullptr},
        {"hosted sign-in refuses", [](ScriptedCloud& c, engine::Runtime&) { c.cloudSignInWorks = false; },
         "LoginFailPleaseTryAgain", true, nullptr},
        {"no token", [](ScriptedCloud& c, engine::Runtime&) { c.hasToken = false; }, "", false,
         "Credential Null"},
        {"save time unreadable", [](ScriptedCloud& c, engine::Runtime&) { c.failReads = true; }, "", false,
         nullptr},
    };
    for (const SignInFault& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults stay set on the cloud and lines stay in the log, so both are renewed for each
        // case; otherwise the count of one log line could include earlier cases.
        cloud = ScriptedCloud();
        log.clear();
        SetUpRuntimeAgain();
        UseCloudScene();
        // Arranged after the new runtime exists, because one case changes its platform, and before
        // the start, so the fault is already there for the first sign-in.
        c.arrange(cloud, *runtime);
        StartToPlay();
        OpenPopup();
        // The upload is off as well: it needs both sign-ins and a readable save time, not merely
        // an open popup.
        ExpectButtons(false, false);
        EXPECT_EQ(SaveTimeText(), "-");
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(Shown(std::string(POPUP) + "/_tryLoginBtn"), c.retryShown);
        if (c.log != nullptr) {
            EXPECT_EQ(CountLog(c.log), 1);
        }
    }
}

TEST_F(CloudSaveFlowTest, TheRetryButtonSignsInOnceTheServiceAnswers) {
    cloud.cloudSignInWorks = false;
    StartToPlay();
    OpenPopup();
    ASSERT_TRUE(Shown(std::string(POPUP) + "/_tryLoginBtn"));
    // Only the service changes here. The popup stays open, so the second attempt must come from
    // the retry button.
    cloud.cloudSignInWorks = true;
    Click(std::string(POPUP) + "/_tryLoginBtn");
    Frames(3);
    EXPECT_FALSE(Shown(std::string(POPUP) + "/_tryLoginBtn"));
    // The retry goes on to read the save time and ends where a successful opening without a copy
    // ends.
    EXPECT_EQ(SaveTimeText(), "LastSave : NonSaveData");
    ExpectButtons(true, false);
}

TEST_F(CloudSaveFlowTest, UploadWritesTheTimeThenTheRecordUnderTheBlindAndShowsTheBareTime) {
    StartToPlay();
    save().AddTeddy(1.5e20, true);
    OpenPopup();
    bool blindDuringRecord = false;
    bool pausedDuringRecord = false;
    // Looks at the game from inside the record's write. The blind and the pause are gone again
    // once the upload ends, so checks after the frames could not show that they were ever on.
    cloud.onWrite = [&](const std::string& path) {
        if (path == cloud.GameDataPath()) {
            blindDuringRecord = BlindShown();
            pausedDuringRecord = save().IsSavePaused();
        }
    };
    Click(std::string(POPUP) + "/btn_save");
    Frames(4);
    EXPECT_EQ(cloud.writes, (std::vector<std::string>{cloud.SaveTimePath(), cloud.GameDataPath()}));
    // The time is stored as JSON text, so the quotes belong to the stored value.
    EXPECT_EQ(cloud.stored[cloud.SaveTimePath()], std::string("\"") + NOW + "\"");
    const std::string& record = cloud.stored[cloud.GameDataPath()];
    EXPECT_EQ(CheckCloudRecord(record), "");
    EXPECT_EQ(CloudSaveData::FromJson(record).Teddy.text, "1.5E+20");
    EXPECT_TRUE(blindDuringRecord);
    EXPECT_TRUE(pausedDuringRecord);
    EXPECT_FALSE(BlindShown());
    EXPECT_FALSE(save().IsSavePaused());
    // After an upload the label holds the time alone; the prefix \"LastSave : \" appears when the
    // time is read on opening.
    EXPECT_EQ(SaveTimeText(), NOW);
}

TEST_F(CloudSaveFlowTest, NoTrustedTimeNoUpload) {
    StartToPlay();
    OpenPopup();
    // Set after the popup is open, so only the time request of the upload fails. That request
    // comes before both writes, which is why nothing is written.
    webTime.SetAnswer(services::eWebTimeResult::ConnectionError);
    Click(std::string(POPUP) + "/btn_save");
    Frames(4);
    EXPECT_TRUE(cloud.writes.empty());
    EXPECT_FALSE(BlindShown());
    EXPECT_EQ(Notice(), "");
}

TEST_F(CloudSaveFlowTest, AFailedRecordWriteIsReportedAndEndsTheBlind) {
    StartToPlay();
    OpenPopup();
    // Only the record's path fails; the save time, which is written first, still goes through.
    cloud.failWritesOf = cloud.GameDataPath();
    Click(std::string(POPUP) + "/btn_save");
    Frames(4);
    EXPECT_FALSE(BlindShown());
    EXPECT_FALSE(save().IsSavePaused());
    EXPECT_EQ(Notice(), "CloudSaveFailed");
    // The label keeps its text from the opening, as the new time is shown only after the record is
    // written.
    EXPECT_EQ(SaveTimeText(), "LastSave : NonSaveData");
}

TEST_F(CloudSaveFlowTest, DuringTheTutorialUploadWaitsButRestoreStillWorks) {
    CloudSaveData copy = ValidCloudRecord();
    copy.Mana = 77;
    StoreCloudCopy(copy.ToJson());
    StartToPlay();
    // An object of this name in the scene is enough to hold back the upload.
    runtime->CreateObject("_tutorialCtrl");
    OpenPopup();
    Click(std::string(POPUP) + "/btn_save");
    Frames(3);
    EXPECT_TRUE(cloud.writes.empty());
    EXPECT_EQ(Notice(), "OpenAfterTutorial");
    ConfirmRestore();
    // A restore reloads the scene, so the test waits as long as for a fresh start before it reads
    // the game.
    RunSeconds(GAME_START_SECONDS);
    EXPECT_EQ(save().Mana(), 77);
}

TEST_F(CloudSaveFlowTest, RestoreAsksWithTheCopysTimeBacksUpAndReloadsIntoTheCopy) {
    CloudSaveData copy = ValidCloudRecord();
    // The copy's 77 differs from the fixture's 12 and from the 5 of the running game, so each
    // later check shows whose value it sees.
    copy.Mana = 77;
    copy.AlbaLv[0] = 30;
    StoreCloudCopy(copy.ToJson());
    StartToPlay();
    save().AddMana(5);
    OpenPopup();
    Click(std::string(POPUP) + "/btn_load");
    auto* question = runtime->Find("UI/Popups/_functionCheckPopup")->GetComponent<FunctionCheckPopup>();
    EXPECT_EQ(question->txt_description->GetText(), std::string("CloudLoadConfirm"));
    // Drawn over the cloud save popup, which stays open under it.
    EXPECT_GT(question->Owner().SiblingIndex(), runtime->Find(POPUP)->SiblingIndex());
    // Asking the question alone makes no backup; that starts with the confirmation.
    EXPECT_EQ(cloud.backups, 0);
    Click("UI/Popups/_functionCheckPopup/btn_confirm");
    // Checked before any frame runs: the confirmation itself raises the blind, blocks the escape
    // button and pauses saving, so nothing can come between.
    EXPECT_TRUE(BlindShown());
    EXPECT_FALSE(PopupMgr::Instance()->IsAbleClickEscapeBtn);
    EXPECT_TRUE(save().IsSavePaused());
    // The backup holds the game as it stood when the player confirmed.
    EXPECT_EQ(prefs.GetInt(SaveKey::Mana), 5);
    RunSeconds(GAME_START_SECONDS);
    EXPECT_EQ(cloud.backups, 1);
    EXPECT_EQ(save().Mana(), 77);
    EXPECT_EQ(save().Teddy(), 1.5e20);
    EXPECT_EQ(assets().Alba(0).Level(), 30);
    // The restore lifts the pause and the escape block itself, unlike a bare WriteData.
    EXPECT_FALSE(save().IsSavePaused());
    EXPECT_TRUE(PopupMgr::Instance()->IsAbleClickEscapeBtn);
    // The reloaded game starts as any start does (the copy's attendance may be due); the blind is gone.
    EXPECT_FALSE(BlindShown());
}

TEST_F(CloudSaveFlowTest, AWriteOfTheOldGameBeforeTheReloadDoesNotSurviveIt) {
    CloudSaveData copy = ValidCloudRecord();
    copy.Mana = 77;
    StoreCloudCopy(copy.ToJson());
    StartToPlay();
    OpenPopup();
    // Mana is written whenever it changes, paused or not: a reward paid in the frame the record arrives.
    cloud.afterRead = [this] { runtime->MainQueue().Post([this] { save().AddMana(5); }); };
    ConfirmRestore();
    RunSeconds(GAME_START_SECONDS);
    // The reward takes the old game's mana from 0 to 5. A 5 here or in the store would mean that
    // this write had landed over the restored 77.
    EXPECT_EQ(save().Mana(), 77);
    EXPECT_EQ(prefs.GetInt(SaveKey::Mana), 77);
}

// One way for a confirmed restore to fail, and the notice that tells the player.
struct RestoreFault {
    const char* name;
    void (*arrange)(ScriptedCloud&);
    const char* notice;
};

TEST_F(CloudSaveFlowTest, AFailedRestoreChangesNothingAndGivesTheGameBack) {
    const RestoreFault cases[] = {
        {"read fails", [](ScriptedCloud& c) { c.failReads = true; }, "CloudLoadFailed"},
        {"no record", [](ScriptedCloud& c) { c.stored.erase(c.GameDataPath()); }, "NonSaveData"},
        {"short array",
         [](ScriptedCloud& c) {
             // Removes the last of the eleven levels. The text is still valid JSON, so it is the
             // record check that has to refuse it.
             auto record = nlohmann::ordered_json::parse(c.stored[c.GameDataPath()]);
             record["AlbaLv"].erase(10);
             c.stored[c.GameDataPath()] = record.dump();
         },
         "CloudRecordDamaged"},
        {"backup fails", [](ScriptedCloud& c) { c.backupError = "disk full"; }, "CloudBackupFailed"},
    };
    for (const RestoreFault& c : cases) {
        SCOPED_TRACE(c.name);
        cloud = ScriptedCloud();
        // The game of the previous case left 5 mana in the store; without this the next AddMana(5)
        // would end at 10.
        prefs.DeleteAll();
        SetUpRuntimeAgain();
        UseCloudScene();
        CloudSaveData copy = ValidCloudRecord();
        copy.Mana = 77;
        StoreCloudCopy(copy.ToJson());
        StartToPlay();
        save().AddMana(5);
        OpenPopup();
        // The fault comes only after a good opening. Failing reads, for example, would otherwise
        // leave the restore button off and the restore would never start.
        ASSERT_TRUE(popup().IsLoadable());
        c.arrange(cloud);
        ConfirmRestore();
        Frames(3);
        EXPECT_FALSE(BlindShown());
        EXPECT_TRUE(PopupMgr::Instance()->IsAbleClickEscapeBtn);
        EXPECT_FALSE(save().IsSavePaused());
        EXPECT_EQ(Notice(), c.notice);
        // Neither the running game nor the store has taken the copy's 77.
        EXPECT_EQ(save().Mana(), 5);
        EXPECT_EQ(prefs.GetInt(SaveKey::Mana), 5);
        EXPECT_TRUE(Shown(POPUP));
    }
}

}  // namespace
