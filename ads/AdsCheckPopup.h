// The question asked before a booster's advertisement: its icon and description, and a banner saying an
// advertisement follows (hidden in the tutorial, where the booster comes free). Confirm runs the stored
// callback, which asks for the advertisement.
#pragma once

#include <functional>
#include <string_view>

#include "data/GameEnums.h"
#include "ui/PopupsChild.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class AdsCheckPopup : public PopupsChild {
public:
    void SetAds(std::function<void()> adEvent, eAdType type, std::string_view icon,
                std::string_view description, bool isTutorial);
    // Closes the popup, then runs the callback.
    void OnClickShowAd();
    void OnClickRemovePopup();

    // Scene references.
    engine::Image* img_titleIcon = nullptr;
    engine::Text* txt_description = nullptr;
    engine::GameObject* _adsBanner = nullptr;

private:
    std::function<void()> _adEvent;
    eAdType _adType = eAdType::None;
};
