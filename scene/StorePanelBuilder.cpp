/*
 * Builds the store dialog from top to bottom: two mana read-outs, two large entry buttons side by
 * side and a banner bar. The read-out texts and both entry buttons are tied to one StorePanel
 * component, while the banner's two buttons carry small components of their own. The finished
 * panel is handed to Popups in the last step.
 */
#include "scene/StorePanelBuilder.h"

#include <string_view>

#include "ads/BannerIcon.h"
#include "ads/Banner_Close.h"
#include "ads/StorePanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "scene/Layout.h"
#include "ui/Popups.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view TITLE_TERM = "Store";
constexpr std::string_view MANA_FOR_AD_TERM = "GetManaWithAds";
constexpr std::string_view ASK_TERM = "Ask";
constexpr std::string_view BANNER_TERM = "OtherGames";
constexpr Vec2 COUNT_SIZE{360.0f, 110.0f};
constexpr Vec2 ENTRY_SIZE{620.0f, 140.0f};
// The entries stand this far left and right of the middle; with a width of 620 that leaves a gap
// of 40 between them.
constexpr float ENTRY_X = 330.0f;

// Returns the number's text so that the store can keep it. The text carries the given name itself
// and its box gets a suffix: "txt_mana" lies in "txt_manaBox".
engine::Text* Count(Runtime& runtime, GameObject* panel, std::string_view name, std::string_view icon,
                    float x) {
    GameObject* box = Node(runtime, std::string(name) + "Box", panel, CENTER, {x, 210.0f}, COUNT_SIZE);
    AddImage(box, "panel_dark", READOUT_TINT, false);
    GameObject* image = Node(runtime, "img_icon", box, {0.0f, 0.5f}, {60.0f, 0.0f}, {86.0f, 86.0f});
    AddImage(image, icon, PLAIN_TINT, false)->preserveAspect = true;
    GameObject* text = Node(runtime, name, box, CENTER, {50.0f, 0.0f}, {240.0f, 90.0f});
    // Shows zero until another value is written to it.
    return AddText(text, "0", 52, TEXT_LIGHT);
}

// Only the icon and the close button react here; the bar and its text have no click action.
void BuildBanner(Runtime& runtime, GameObject* panel) {
    GameObject* banner = Node(runtime, "Banner", panel, CENTER, {0.0f, -290.0f}, {1100.0f, 150.0f});
    AddImage(banner, "panel_dark", TITLE_TINT, false);
    auto* icon = AddButton(runtime, "btn_bannerIcon", banner, {-420.0f, 0.0f}, {130.0f, 130.0f}, "icon_santa",
                           PLAIN_TINT);
    // Placed on the button's own object and captured by the listener, so icon and action live in
    // the same branch.
    auto* goLink = icon->Owner().AddComponent<BannerIcon>();
    icon->onClick.AddListener([goLink] { goLink->GoLink(); });
    GameObject* text = Node(runtime, "txt_banner", banner, CENTER, {40.0f, 0.0f}, {760.0f, 120.0f});
    TermText(text, BANNER_TERM, 40, TEXT_LIGHT);
    // Sits in the bar's upper right corner: 505 + 35 = 540 of the half width 550, and 40 + 35 =
    // 75, exactly the half height.
    auto* close = AddButton(runtime, "btn_bannerClose", banner, {505.0f, 40.0f}, {70.0f, 70.0f},
                            "button_close", CLOSE_TINT);
    auto* closeLink = close->Owner().AddComponent<Banner_Close>();
    close->onClick.AddListener([closeLink] { closeLink->OnClick(); });
}

}  // namespace

void BuildStorePanel(engine::Runtime& runtime, Popups& popups) {
    GameObject* panel = Dialog(runtime, "_store", &popups.Owner(), PANEL_SIZE);
    auto* store = panel->AddComponent<StorePanel>();
    GameObject* title = Node(runtime, "txt_title", panel, {0.5f, 1.0f}, {0.0f, -70.0f}, {900.0f, 100.0f});
    TermText(title, TITLE_TERM, 64, TEXT_DARK)->bold = true;
    // The boxes are 360 wide and centred 220 to either side, which leaves 80 between them.
    store->txt_mana = Count(runtime, panel, "txt_mana", "icon_mana", -220.0f);
    store->txt_goldenMana = Count(runtime, panel, "txt_goldenMana", "icon_goldenmana", 220.0f);

    // Gets no term, unlike the ask button, because the advert icon takes its left end and the
    // label needs a narrower place of its own.
    engine::Button* mana =
        AddButton(runtime, "btn_getManaWithAds", panel, {-ENTRY_X, 0.0f}, ENTRY_SIZE, "button", CONFIRM_TINT);
    mana->onClick.AddListener([store] { store->OnClickGetManaWithAds(); });
    GameObject* adIcon =
        Node(runtime, "img_ads", &mana->Owner(), {0.0f, 0.5f}, {70.0f, 0.0f}, {90.0f, 90.0f});
    AddImage(adIcon, "icon_ads", PLAIN_TINT, false)->preserveAspect = true;
    // Moved 55 to the right of the middle to make room for the icon; it ends at 55 + 240 = 295,
    // inside the button's half width of 310.
    GameObject* manaText = Node(runtime, "Text", &mana->Owner(), CENTER, {55.0f, 0.0f}, {480.0f, 120.0f});
    TermText(manaText, MANA_FOR_AD_TERM, 36, TEXT_DARK)->bold = true;

    AddButton(runtime, "btn_ask", panel, {ENTRY_X, 0.0f}, ENTRY_SIZE, "button", NEUTRAL_TINT, ASK_TERM)
        ->onClick.AddListener([store] { store->OnClickAsk(); });
    BuildBanner(runtime, panel);
    AddCloseButton(runtime, panel, PANEL_SIZE);
    // Set once the panel is complete, so Popups does not get a half-built store.
    popups._store = panel;
}
