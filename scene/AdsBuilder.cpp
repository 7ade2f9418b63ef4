/*
 * Creates the advertisement manager object, then hangs the gold offer and the store button under
 * the object named "UI". That object and its UIManager must exist before BuildAds runs, because
 * the finished offer is handed to the UIManager. A click on either button goes straight to a
 * method of the component built with it. The offer's picture also carries an animator with three
 * clips, which GetGoldAds reaches through anim_btn and numbered triggers.
 */
#include "scene/AdsBuilder.h"

#include <cmath>
#include <string>
#include <string_view>

#include "ads/AdManager.h"
#include "ads/FirstPurchaseWatcher.h"
#include "ads/GetGoldAds.h"
#include "ads/StoreBtn.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "scene/Layout.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view STORE_TERM = "Store";
constexpr std::string_view GOLD_OFFER_TERM = "GetGoldAdsButton";
// First in the top band's second row, right of the read-outs.
constexpr Vec2 STORE_SIZE{170.0f, 76.0f};
// Measured from the parent's upper left corner, 705 to the right and 160 down. The offer below
// counts from the upper right corner instead, so its x is negative.
constexpr Vec2 STORE_POSITION{705.0f, -160.0f};
// In the mana row, left of the daily-mana button: the town leaves no room for it on a 4:3 screen, the top
// band does. Its movements stay small enough to keep it clear of its neighbours and on the screen.
constexpr Vec2 OFFER_SIZE{110.0f, 100.0f};
constexpr Vec2 OFFER_POSITION{-770.0f, -64.0f};
constexpr float BOUNCE_HEIGHT = 10.0f;
constexpr float WIGGLE_WIDTH = 6.0f;
constexpr float PI = 3.14159265f;

// The offer's three ways of catching the eye, one picked at random each time it shows.
engine::AnimationClip Bounce() {
    engine::AnimationClip clip;
    clip.duration = 1.0f;
    clip.apply = [](GameObject& object, float t) {
        // The absolute value keeps the picture at or above its resting height: t = 0.5 gives 10,
        // while t = 0 and t = 1 both give 0, so the two ends of the clip meet.
        object.GetTransform().localPosition.y = BOUNCE_HEIGHT * std::abs(std::sin(t * PI));
    };
    return clip;
}

engine::AnimationClip Wiggle() {
    engine::AnimationClip clip;
    clip.duration = 1.2f;
    clip.apply = [](GameObject& object, float t) {
        // The offset is set, not added, so frames do not pile up: t = 0.125 gives 6 * sin(PI / 2)
        // = 6 to the right, t = 0.375 gives 6 to the left.
        object.GetTransform().localPosition.x = WIGGLE_WIDTH * std::sin(t * 4.0f * PI);
    };
    return clip;
}

engine::AnimationClip Pulse() {
    engine::AnimationClip clip;
    clip.duration = 1.0f;
    clip.apply = [](GameObject& object, float t) {
        // Swings around full size: t = 0.25 gives 1.08, t = 0.75 gives 0.92.
        const float scale = 1.0f + 0.08f * std::sin(t * 2.0f * PI);
        object.GetTransform().localScale = {scale, scale, 1.0f};
    };
    return clip;
}

GetGoldAds* BuildGoldOffer(Runtime& runtime, GameObject* ui) {
    GameObject* offer = Stretched(runtime, "_getGoldAds", ui);
    auto* getGoldAds = offer->AddComponent<GetGoldAds>();
    GameObject* holder = Node(runtime, "_btn", offer, {1.0f, 1.0f}, OFFER_POSITION, OFFER_SIZE);
    getGoldAds->_btn = holder;
    getGoldAds->rt_btn = holder->GetComponent<engine::RectTransform>();
    // The animations move the picture inside the button's rectangle, which stays where it was put.
    GameObject* picture = Stretched(runtime, "img_offer", holder);
    AddImage(picture, "button_round", NEUTRAL_TINT, true);
    Clickable(holder)->onClick.AddListener([getGoldAds] { getGoldAds->OnClickAds(); });
    GameObject* coin = Node(runtime, "img_gold", picture, CENTER, {0.0f, 16.0f}, {56.0f, 56.0f});
    AddImage(coin, "coin", PLAIN_TINT, false)->preserveAspect = true;
    GameObject* ad = Node(runtime, "img_ads", picture, {1.0f, 1.0f}, {-16.0f, -16.0f}, {32.0f, 32.0f});
    AddImage(ad, "icon_ads", PLAIN_TINT, false)->preserveAspect = true;
    GameObject* label = Node(runtime, "txt_offer", picture, {0.5f, 0.0f}, {0.0f, 20.0f}, {100.0f, 30.0f});
    engine::Text* caption = TermText(label, GOLD_OFFER_TERM, 22, TEXT_DARK);
    caption->bold = true;
    ShrinkToFit(caption);
    auto* animator = picture->AddComponent<engine::Animator>();
    const std::string names[] = {"Bounce", "Wiggle", "Pulse"};
    animator->AddState(names[0], Bounce());
    animator->AddState(names[1], Wiggle());
    animator->AddState(names[2], Pulse());
    // Trigger names start at 1 while the array starts at 0: "1" leads to Bounce, "2" to Wiggle,
    // "3" to Pulse. The array has three entries, so ANIMATION_CNT must not exceed 3; a further
    // clip needs its name, its state and a higher count together.
    for (int i = 0; i < GetGoldAds::ANIMATION_CNT; ++i) {
        animator->AddTrigger(std::to_string(i + 1), names[i]);
    }
    getGoldAds->anim_btn = animator;
    return getGoldAds;
}

void BuildStoreButton(Runtime& runtime, GameObject* ui) {
    GameObject* object = Node(runtime, "btn_store", ui, {0.0f, 1.0f}, STORE_POSITION, STORE_SIZE);
    AddImage(object, "button", NEUTRAL_TINT, true);
    auto* store = object->AddComponent<StoreBtn>();
    Clickable(object)->onClick.AddListener([store] { store->OnClickStore(); });
    TermLabel(runtime, "Text", object, STORE_TERM, 34, TEXT_DARK)->bold = true;
}

}  // namespace

// The manager object is made before the UI is looked up, so it exists even when the lookup fails;
// in that case an error is logged and neither button is built.
void BuildAds(engine::Runtime& runtime) {
    GameObject* manager = runtime.CreateObject("AdManager");
    manager->AddComponent<AdManager>();
    manager->AddComponent<FirstPurchaseWatcher>();
    GameObject* ui = runtime.Find("UI");
    auto* root = ui != nullptr ? ui->GetComponent<UIManager>() : nullptr;
    if (root == nullptr) {
        runtime.Log().Error("the advertisement controls need the UI root \"UI\"");
        return;
    }
    root->_getGoldAds = BuildGoldOffer(runtime, ui);
    BuildStoreButton(runtime, ui);
}
