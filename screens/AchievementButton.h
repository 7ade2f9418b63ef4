// The main screen's achievement button: a marker while any step can be claimed, looked at every 0.2 s,
// and the popup on a tap (a notice instead while the tutorial runs).
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Process.h"

namespace engine {
class GameObject;
}

class AchievementButton : public engine::Component {
public:
    static constexpr double CHECK_PERIOD = 0.2;
    static constexpr std::string_view AFTER_TUTORIAL_TERM = "OpenAfterTutorial";
    static constexpr float AFTER_TUTORIAL_SECONDS = 2.0f;

    void OnClickAchievement();
    // Whether any ladder's current step can be claimed now.
    static bool AnyClaimable();

    // Scene reference, set by the scene builder.
    engine::GameObject* _exclamationMark = nullptr;

protected:
    void Awake() override { SetWantsUpdate(false); }
    void OnEnable() override;

private:
    engine::Process MarkProcess();
};
