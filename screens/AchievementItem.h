// One row of the achievement popup: the ladder's icon, its title for the current step, the progress
// towards a target above one, the reward of the next claim and the claim button.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class AchievementItemData;

class AchievementItem : public engine::Component {
public:
    static constexpr std::string_view TITLE_TERM_PREFIX = "Achievement";
    static constexpr std::string_view MAX_SUFFIX = " (MAX)";
    static constexpr std::string_view REWARD_CNT = "1";

    // Binds the row to `data` and shows its icon, reward and title.
    void Init(AchievementItemData& data);
    // The progress and whether the claim button shows; the popup's refresh.
    void CheckAchieveRate();
    void OnClickGetReward();

    // The title term of a ladder ("Achievement7" serves every purchase ladder) and what its "@" becomes.
    static std::string TitleTerm(const AchievementItemData& data);
    static std::string Title(const AchievementItemData& data);

    // Scene references, set by the scene builder.
    engine::Image* img_icon = nullptr;
    engine::GameObject* _achievementRate = nullptr;
    engine::Text* txt_title = nullptr;
    engine::Text* txt_condition = nullptr;
    engine::Image* img_rewardIcon = nullptr;
    engine::Text* txt_rewardCnt = nullptr;
    engine::GameObject* _rewardObject = nullptr;
    engine::GameObject* _getRewardBtn = nullptr;
    engine::Image* img_fill = nullptr;

    const AchievementItemData* Data() const { return _data; }

protected:
    void Awake() override { SetWantsUpdate(false); }

private:
    void ShowIcon();
    void ShowReward();

    AchievementItemData* _data = nullptr;
    // The last progress written, so that the refresh formats only what changed.
    int _shownValue = -1;
    int _shownTarget = -1;
};
