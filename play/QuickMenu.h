// The quick menu on the main screen: the three 15-minute boosters' buttons and the 30-second tap booster
// bought with Mana (gold per tap x3) or GoldenMana (x10), with its countdown.
#pragma once

#include <array>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Process.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class AutoClickItem;
class GiftPriceBoosterButton;
class MakeGiftTimeBoosterItem;
class QuickItem;
class Save;

class QuickMenu : public engine::Component {
public:
    static constexpr int BOOSTER_MAX_TIME = 30;
    static constexpr std::string_view NO_MANA_TERM = "TapBoosterNoMana";
    static constexpr std::string_view NO_GOLDEN_MANA_TERM = "TapBoosterNoGoldenMana";

    // UI start-up: the game state, and the tap booster's timer hidden.
    void Init();
    void OnClickExplanation();
    // Nothing while a tap booster runs; without the currency, the offer to go to the store.
    void OnClickGPCBooster(bool isSuper);
    void SetGPCTimerUI(bool isSuper);
    // Its column stands where the menu panel and the shops have their right-hand buttons: while the
    // panel is open the quick menu steps aside (shrunk to nothing, so it neither shows nor takes taps)
    // and its countdowns run on.
    void StepAside(bool aside);
    bool IsAside() const { return _aside; }

    // Scene references, set by the scene builder.
    AutoClickItem* autoClickBtn = nullptr;
    GiftPriceBoosterButton* giftPriceBoosterBtn = nullptr;
    MakeGiftTimeBoosterItem* makeGiftTimeBooster = nullptr;
    bool isMenuOn = true;
    // Normal, then super.
    std::array<QuickItem*, 2> gpcItem{};
    engine::GameObject* gpcItemTimer = nullptr;
    engine::Image* img_manaIconTogpcItemTimer = nullptr;
    engine::Text* txt_coefTogpcItemTimer = nullptr;
    engine::Text* txt_remainedTimeTogpcItemTimer = nullptr;

protected:
    void Awake() override { SetWantsUpdate(false); }

private:
    engine::Process GPCCountdown();
    void StartGPCBooster(bool isSuper);
    static void SetSkillEffect(bool isSuper, bool on);

    Save* _save = nullptr;
    engine::ProcessHandle _countdown;
    bool _aside = false;
    engine::Vec3 _shownScale{1.0f, 1.0f, 1.0f};
};
