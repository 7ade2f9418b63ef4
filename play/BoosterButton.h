// A 15-minute booster's button in the quick menu: bought by watching one rewarded advertisement (free
// once during the booster tutorial), shows the time left while its booster runs and a marker while it can
// be bought. Each booster is a small subclass naming its advertisement, texts, key and process.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "ads/RewardGuard.h"
#include "data/GameEnums.h"
#include "platform/engine/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class CoroutineItem;
class CoroutineProcessManager;

class BoosterButton : public engine::Component {
public:
    static constexpr std::chrono::minutes BOOSTER_TIME{15};
    static constexpr std::string_view MINUTES_TEXT = "15";
    static constexpr std::string_view FACTOR_TEXT = "2";
    static constexpr std::string_view TUTORIAL_FREE_TERM = "Tutorial8";
    static constexpr std::string_view TUTORIAL_FREE_COUNT = "1";

    // "{0:D2}:{1:D2}" of the minutes part and the seconds part: a whole hour shows as 00:00.
    static std::string RemainedTimeText(std::chrono::seconds remained);

    // Called by the booster's process at its first step.
    void Init();
    void SetUI(bool skillOn);
    // The button: the confirmation popup, then the advertisement (or, in the tutorial, the booster).
    void OnClickShowAd();
    // Starts the booster: end time stored, process started, countdown shown.
    void PlayEvent();
    void DecreaseTimeEvent();
    // The booster tutorial's free booster: when the stored tutorial step is this booster's, starts it
    // without an advertisement, moves the step on and flushes the store. False (and nothing done) at any
    // other step.
    bool StartTutorialBooster();
    bool IsTutorialStep() const;
    // The popup's description: the term with the duration and the factor put in.
    std::string Description() const;

    // Scene references, set by the scene builder.
    engine::Button* btn = nullptr;
    engine::Text* txt_remainedTime = nullptr;
    // The dark backing the time text sits on, shown and hidden with it.
    engine::GameObject* remainedTimeBacking = nullptr;
    engine::GameObject* img_exclamationMark = nullptr;
    CoroutineProcessManager* _manager = nullptr;

protected:
    struct Kind {
        eAdType adType;
        std::string_view icon;
        std::string_view descriptionTerm;
        std::string_view endTimeKey;
        eNeedSavingTutorialStep tutorialStep;
    };

    void Awake() override { SetWantsUpdate(false); }
    void OnDestroy() override;

    virtual const Kind& GetKind() const = 0;
    virtual CoroutineItem& Item(CoroutineProcessManager& manager) const = 0;
    virtual void StartBoosterProcess(CoroutineProcessManager& manager) const = 0;

private:
    CoroutineProcessManager* Manager();

    RewardGuard _rewardGuard;
};
