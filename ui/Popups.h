// The popup opener under the UI root: knows every popup and opens each with its arguments, pushing it on
// the popup stack unless it is one of the few that live outside the stack. Its object ("UI/Popups") is
// the popup layer: the dimmer first, every popup above it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/GameEnums.h"
#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

class AlbaData;
class BlindMessage;
class ConfirmPopup;
class ExitPanel;
class FunctionCheckPopup;
class MessageBoard;
class PopupMgr;

class Popups : public engine::Component {
public:
    Popups() { SetWantsUpdate(false); }

    void Init();

    void SetBlindActive(bool flag);
    void OpenFunctionCheckPopup(std::function<void()> func, std::string_view description);
    void OpenSetting();
    void OpenGetManaPopup();
    void OpenStore();
    // Not pushed: the board hides itself after `offDelay` seconds.
    void ShowMessageBoard(std::string_view str, float offDelay);
    void ShowBlindMessage(std::string_view message);
    // Not pushed, so the back key leaves it open.
    void OpenNonconnectionRewardPopup();
    void OpenAlba20Msg();
    // Pushes the exit panel and saves everything.
    void OpenExitPopup();
    // Not pushed: toggles the save-mode cover.
    void SetSaveModeOnOff();
    void OpenAchievementPopup();
    void OpenAttendancePopup();
    void OpenExplanationPopup();
    void OpenAlbaReinforcementPopup(AlbaData& albaData);
    void OpenAdsCheckPopup(std::function<void()> adEvent, eAdType adType, std::string_view icon,
                           std::string_view description, bool isTutorial);
    void OpenGetGoldAdsPopup(double gold);
    void OpenChainStorePopup();
    void OpenCloudSavePopup();
    void OpenRatingPopup();
    void ShowConfirmPopup(std::string_view str);
    // The buff board: what raises Santa's gold per tap.
    void OpenBuffBoard();

    // The setting panel is built by its own builder; it moves under this popup layer so that it draws
    // over the dimmer like every other popup.
    void SetSetting(engine::GameObject* setting);

    // Scene references, set by the scene builder. The popups whose screens come later are hidden scene
    // objects until then; an empty reference is logged and opens nothing.
    engine::GameObject* _blind = nullptr;
    FunctionCheckPopup* _functionCheckPopup = nullptr;
    engine::GameObject* _setting = nullptr;
    engine::GameObject* _getManaPopup = nullptr;
    engine::GameObject* _store = nullptr;
    ConfirmPopup* _confirmPopup = nullptr;
    MessageBoard* _messageBoard = nullptr;
    BlindMessage* _blindMessage = nullptr;
    engine::GameObject* _nonConnectionRewardPopup = nullptr;
    engine::GameObject* _alba20Msg = nullptr;
    ExitPanel* _exitPanel = nullptr;
    engine::GameObject* _saveModePopup = nullptr;
    engine::GameObject* _achievementPopup = nullptr;
    engine::GameObject* _attendancePopup = nullptr;
    engine::GameObject* _explanationPopup = nullptr;
    engine::GameObject* _albaReinforcementPopup = nullptr;
    engine::GameObject* _adsCheckPopup = nullptr;
    engine::GameObject* _getGoldAdsPopup = nullptr;
    engine::GameObject* _chainStorePopup = nullptr;
    engine::GameObject* _cloudSavePopup = nullptr;
    engine::GameObject* _ratingPopup = nullptr;
    engine::GameObject* _buffBoard = nullptr;
    PopupMgr* _popupMgr = nullptr;

private:
    // Pushes `popup`, or logs which one the scene does not have yet.
    bool Push(engine::GameObject* popup, std::string_view name);
    PopupMgr* Mgr();
};
