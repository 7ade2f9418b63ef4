/*
 * Picks the first unreached goal from the save, then walks the panels in order. TutorialStart
 * hides everything held back, chooses the index and shows that panel; each PlayNext hides the
 * current panel, advances the index, unlocks the menu group the new goal needs and shows the next
 * one. On the last panel PlayNext schedules the clear event and hides the controller instead.
 * _currentIndex is the shared state and subscripts the panels and the title terms alike.
 */
#include "tutorial/TutorialController.h"

#include <array>
#include <string_view>
#include <utility>

#include "ads/EventAnalytics.h"
#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "core/SaveKey.h"
#include "data/GameEnums.h"
#include "economy/AlbaData.h"
#include "economy/AssetData.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Localization.h"
#include "platform/store/Preferences.h"
#include "screens/TermText.h"
#include "tutorial/Tutorial.h"

namespace {

constexpr std::string_view GOAL_GOLD_TERM = "GoalGold";
constexpr int GOAL_GOLD_UNITS = 2;
// One title per panel in ePanel order; a new panel needs its entry at the same position here, in
// _tutorials and in ConditionText.
constexpr std::array<std::string_view, TutorialController::TUTORIAL_CNT> TITLE_TERMS{
    "TutorialClearMessage7", "Tutorial1", "Tutorial2", "Tutorial3", "Tutorial5", "Tutorial7"};

// The order carries meaning: TutorialStart compares with >= AlbaHire, and PlayNext steps through
// the values by one.
enum ePanel : int { SantaGold = 0, SantaLevel, AlbaGold, AlbaHire, ClickMissionGoal, Boosters };

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

std::string GoalGold(double gold) {
    return GameServices::Localization().Get(GOAL_GOLD_TERM) + " : " +
           ConvertUnit::ConvertCash(gold, GOAL_GOLD_UNITS, true);
}

}  // namespace

// The checks run in goal order and the first unmet one wins. At Santa level 0 with too little gold
// the result is SantaGold; with enough gold it is SantaLevel, which holds until level 10. The gold
// goals also require level 0, so spending the gold on the upgrade does not bring them back.
int TutorialController::FirstIndex(Save& save, int savePoint) {
    const AlbaData& first = save.GetAssetData().Alba(0);
    if (save.Teddy() < save.SantaCost() && save.SantaLevel == 0) {
        return SantaGold;
    }
    if (save.SantaLevel < SANTA_GOAL_LEVEL) {
        return SantaLevel;
    }
    if (save.Teddy() < first.LevelUpCost() && first.Level() == 0) {
        return AlbaGold;
    }
    if (first.Level() == 0) {
        return AlbaHire;
    }
    // Any stored value other than None means the booster tutorial has begun, so the click mission
    // is not asked for again.
    return savePoint == ToInt(eNeedSavingTutorialStep::None) ? ClickMissionGoal : Boosters;
}

// Read as it is: the booster tutorial compares it every tenth of a second, and the entry check has
// already named a damaged value in the log.
int TutorialController::SavePoint() {
    return GameServices::Prefs().GetInt(SaveKey::Tutorial_SavePoint, ToInt(eNeedSavingTutorialStep::None));
}

// Flushed at once, so that a tutorial resumed later continues from this step.
void TutorialController::WriteSavePoint(int value) {
    store::Preferences& prefs = GameServices::Prefs();
    prefs.SetInt(SaveKey::Tutorial_SavePoint, value);
    prefs.Flush();
}

std::string TutorialController::TitleTerm(int index) {
    // The index must be 0 to 5, because it subscripts the array directly.
    return std::string(TITLE_TERMS[static_cast<size_t>(index)]);
}

std::string TutorialController::ConditionText(int index) {
    const services::Localization& loc = GameServices::Localization();
    switch (index) {
        case SantaGold:
            return GoalGold(SANTA_GOAL_GOLD);
        case SantaLevel:
            return TermText::WithValue("Achievement0", std::to_string(SANTA_GOAL_LEVEL));
        case AlbaGold:
            return GoalGold(ALBA_GOAL_GOLD);
        case AlbaHire:
            return loc.Get("Tutorial4");
        case ClickMissionGoal:
            return TermText::WithValue("Tutorial6", "1");
        default:
            // The booster panel's opening line covers its first booster; Tutorial6 replaces it
            // from the second one on.
            return loc.Get("Tutorial9") + TermText::WithValue("Tutorial8", "1");
    }
}

void TutorialController::TutorialStart(std::function<void()> clearEvent) {
    _currentIndex = 0;
    HideHeldBack();
    for (int i = 0; i < TUTORIAL_CNT; ++i) {
        ShowPanel(i, false);
    }
    if (Save* save = Save::Instance()) {
        _currentIndex = FirstIndex(*save, SavePoint());
    }
    // A resumed tutorial skips the PlayNext calls that would have unlocked these groups: starting
    // at index 4 shows the workers' button, starting at 5 the quick menu as well.
    if (_currentIndex >= AlbaHire) {
        Show(_targets.albaBtn, true);
    }
    if (_currentIndex == Boosters) {
        Show(_targets.quickMenu, true);
    }
    // Kept before the first panel shows: a goal already reached clears at its first check.
    _tutorialClearEvent = std::move(clearEvent);
    SetNextTutorial();
}

void TutorialController::SetNextTutorial() {
    Tutorial* panel = _tutorials[static_cast<size_t>(_currentIndex)];
    if (panel == nullptr) {
        return;
    }
    // The panel gets its controller and texts before it is shown, since a running panel reads its
    // targets through the controller.
    panel->SetTutorial(this, GameServices::Localization().Get(TitleTerm(_currentIndex)),
                       ConditionText(_currentIndex));
    ShowPanel(_currentIndex, true);
}

void TutorialController::PlayNext() {
    if (_currentIndex == Boosters) {
        Show(_targets.lockToBtnsParentDuringtutorial, true);
        // A timer of this component: it runs although the controller is hidden next.
        Invoke([this] { PlayClearEvent(); }, CLEAR_EVENT_DELAY);
        EventAnalytics::SendEvent(EventAnalytics::TUTORIAL_CLEAR);
        Owner().SetActive(false);
        return;
    }
    // Must come before the increment, while the index still names the finished panel.
    ShowPanel(_currentIndex, false);
    ++_currentIndex;
    // Equality is enough here, because the index passes each value once and an unlocked group
    // stays shown.
    if (_currentIndex == AlbaHire) {
        Show(_targets.albaBtn, true);
    } else if (_currentIndex == Boosters) {
        Show(_targets.quickMenu, true);
    }
    SetNextTutorial();
}

void TutorialController::PlayClearEvent() {
    // Calling an empty std::function throws, so a start without a clear event is allowed for here.
    if (_tutorialClearEvent) {
        _tutorialClearEvent();
    }
}

// The single booster controls are not touched here; Tutorial6::CheckActive shows and hides them by
// progress.
void TutorialController::HideHeldBack() {
    Show(_targets.lockToBtnsParentDuringtutorial, false);
    Show(_targets.quickMenu, false);
    Show(_targets.albaBtn, false);
}

void TutorialController::ShowAllHeldBack() {
    for (engine::GameObject* shown :
         {_targets.lockToBtnsParentDuringtutorial, _targets.quickMenu, _targets.albaBtn,
          _targets.giftPriceBoosterBtn, _targets.makeGiftTimeBooster, _targets.clickMissionBooster,
          _targets.clickMissionSuperBooster}) {
        Show(shown, true);
    }
}

void TutorialController::ShowPanel(int index, bool shown) {
    if (Tutorial* panel = _tutorials[static_cast<size_t>(index)]) {
        panel->Owner().SetActive(shown);
    }
}
