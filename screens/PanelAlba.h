// One worker's slot in the worker panel: locked until the previous worker reaches the first milestone,
// tinted when an upgrade is affordable, marked when the worker can be hired; a tap opens its popup.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class AlbaData;
class Save;

class PanelAlba : public engine::Component {
public:
    static constexpr engine::Color LOCKED_COLOR{0.6f, 0.6f, 0.6f, 1.0f};
    static constexpr float LOCK_MESSAGE_SECONDS = 2.0f;
    static constexpr std::string_view LOCK_MESSAGE_TERM = "AlbaPanel3";

    PanelAlba() { SetWantsUpdate(false); }

    void Init(AlbaData& data);
    void UpdateUI();
    void AlbaLevelCheck();
    // The gold covers any one of the three upgrades; maximum levels are not considered.
    bool AbleLevelUp() const;
    // The tag shows while the worker sells by itself, which it can only from the auto-sell level.
    void SetAutoSellTag(bool active);
    void OnClickSlot();
    // Locked while the previous worker is below the first milestone.
    bool IsLocked() const;

    // Scene references, set by the scene builder.
    engine::Image* img_slotBG = nullptr;
    engine::Image* img_albaIcon = nullptr;
    engine::Text* txt_albaName = nullptr;
    engine::GameObject* _exclamationMark = nullptr;
    engine::GameObject* _autoSellActiveTag = nullptr;

    engine::Color color_affordable;
    engine::Color color_standard;

private:
    AlbaData* _albaData = nullptr;
    Save* _save = nullptr;
};
