#include "scene/Templates.h"

#include <string>

#include "core/GameServices.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Runtime.h"
#include "platform/services/Localization.h"
#include "scene/UiRootBuilder.h"
#include "ui/PrefebList.h"
#include "ui/Restart.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec2;
using namespace ui_layout;

constexpr std::string_view CLEAR_ALL_TITLE_TERM = "ClearAll_Title";
constexpr std::string_view CLEAR_ALL_DESCRIPTION_TERM = "ClearAll_Description";
constexpr std::string_view CLEAR_ALL_BUTTON_TERM = "ClearAll_Button";
constexpr std::string_view CLEAR_ALL_CONFIRM_TERM = "ClearAll_Confirm";
constexpr std::string_view CLEAR_ALL_OK_TERM = "ClearAll_OK";
constexpr std::string_view CANCEL_TERM = "Cancel";
constexpr std::string_view CLOSE_TERM = "Close";

constexpr Vec2 BUTTON_SIZE{340.0f, 110.0f};

std::string Term(std::string_view term) {
    return GameServices::Localization().Get(term);
}

// A spawned message covers the screen with its own dimmer: it is not on the popup stack.
GameObject* SpawnedCover(Runtime& runtime, std::string_view name, GameObject* parent) {
    GameObject* root = Stretched(runtime, name, parent);
    AddImage(root, "", DIM);
    return root;
}

GameObject* BuildRestart(Runtime& runtime, GameObject* parent) {
    GameObject* root = SpawnedCover(runtime, PrefebList::Restart, parent);
    auto* restart = root->AddComponent<Restart>();

    GameObject* panel = Node(runtime, "panel", root, CENTER, {}, {1100.0f, 620.0f});
    AddImage(panel, "panel", PANEL_TINT);
    AddText(Node(runtime, "txt_title", panel, CENTER, {0.0f, 220.0f}, {1000.0f, 90.0f}),
            Term(CLEAR_ALL_TITLE_TERM), 56, TEXT_DARK)
        ->bold = true;
    AddText(Node(runtime, "txt_description", panel, CENTER, {0.0f, 40.0f}, {980.0f, 240.0f}),
            Term(CLEAR_ALL_DESCRIPTION_TERM), 42, TEXT_DARK);
    AddButton(runtime, "btn_clearAll", panel, {-200.0f, -200.0f}, BUTTON_SIZE, "button", CANCEL_TINT,
              Term(CLEAR_ALL_BUTTON_TERM))
        ->onClick.AddListener([restart] { restart->OnClickClearAll(); });
    AddButton(runtime, "btn_cancel", panel, {200.0f, -200.0f}, BUTTON_SIZE, "button", NEUTRAL_TINT,
              Term(CANCEL_TERM))
        ->onClick.AddListener([restart] { restart->OnClickCancel(); });

    GameObject* confirm = HiddenStretched(runtime, "clearAllConfirmWin", root);
    AddImage(confirm, "", DIM);
    GameObject* confirmPanel = Node(runtime, "panel", confirm, CENTER, {}, {960.0f, 520.0f});
    AddImage(confirmPanel, "panel", PANEL_TINT);
    AddText(Node(runtime, "txt_description", confirmPanel, CENTER, {0.0f, 70.0f}, {860.0f, 260.0f}),
            Term(CLEAR_ALL_CONFIRM_TERM), 44, TEXT_DARK);
    AddButton(runtime, "btn_ok", confirmPanel, {-190.0f, -160.0f}, BUTTON_SIZE, "button", CANCEL_TINT,
              Term(CLEAR_ALL_OK_TERM))
        ->onClick.AddListener([restart] { restart->OnClickClearAllConfirmOK(); });
    AddButton(runtime, "btn_cancel", confirmPanel, {190.0f, -160.0f}, BUTTON_SIZE, "button", NEUTRAL_TINT,
              Term(CANCEL_TERM))
        ->onClick.AddListener([restart] { restart->OnClickCancel(); });
    restart->clearAllConfirmWin = confirm;
    return root;
}

// Stands in for the story card until the story screens give it its card set.
GameObject* BuildCardMessage(Runtime& runtime, GameObject* parent) {
    GameObject* root = SpawnedCover(runtime, PrefebList::CardMessage, parent);
    GameObject* panel = Node(runtime, "panel", root, CENTER, {}, {1100.0f, 700.0f});
    AddImage(panel, "panel", PANEL_TINT);
    AddButton(runtime, "btn_close", panel, {0.0f, -260.0f}, BUTTON_SIZE, "button", NEUTRAL_TINT,
              Term(CLOSE_TERM))
        ->onClick.AddListener([root] { root->Destroy(); });
    return root;
}

struct EffectLook {
    const char* name;
    const char* sprite;
    int burst;
    float lifetime;
    float speed;
    float size;
    float gravity;
};

// One burst each, no stream: the effect ends when its last particle has faded, then hides itself.
constexpr EffectLook COIN{"Coin", "coin", 8, 0.8f, 3.0f, 0.45f, 6.0f};
constexpr EffectLook TOUCH_EFFECT{"TouchEffect", "touch_effect", 6, 0.4f, 1.5f, 0.35f, 0.0f};
constexpr EffectLook SMOKE{"Smoke", "smoke", 10, 0.9f, 1.0f, 0.7f, -0.5f};
constexpr EffectLook CLICK_MISSION{"ClickMission", "sparkle", 12, 0.6f, 2.0f, 0.4f, 0.0f};

GameObject* BuildEffect(Runtime& runtime, GameObject* parent, const EffectLook& look) {
    // Set up hidden: a particle system that is shown while still on its defaults plays at once.
    GameObject* object = runtime.CreateObject(look.name, parent);
    object->SetActive(false);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->sprite = look.sprite;
    // The particle manager places the effect before it plays it.
    particles->playOnEnable = false;
    particles->loop = false;
    particles->duration = look.lifetime;
    particles->emissionRate = 0.0f;
    particles->burstCount = look.burst;
    particles->startLifetime = look.lifetime;
    particles->startSpeed = look.speed;
    particles->startSize = look.size;
    particles->gravity = look.gravity;
    particles->disableWhenDone = true;
    object->SetActive(true);
    return object;
}

void RegisterEffect(Runtime& runtime, std::string_view path, const EffectLook& look) {
    runtime.GetResources().Register(std::string(path), [&look](Runtime& rt, GameObject* parent) {
        return BuildEffect(rt, parent, look);
    });
}

}  // namespace

void RegisterTemplates(engine::Runtime& runtime) {
    engine::Resources& resources = runtime.GetResources();
    resources.Register(std::string(PrefebList::FOLDER) + std::string(PrefebList::Restart), BuildRestart);
    resources.Register(std::string(PrefebList::FOLDER) + std::string(PrefebList::CardMessage),
                       BuildCardMessage);
    RegisterEffect(runtime, PARTICLE_COIN_TEMPLATE, COIN);
    RegisterEffect(runtime, PARTICLE_TOUCH_EFFECT_TEMPLATE, TOUCH_EFFECT);
    RegisterEffect(runtime, PARTICLE_SMOKE_TEMPLATE, SMOKE);
    RegisterEffect(runtime, PARTICLE_CLICK_MISSION_TEMPLATE, CLICK_MISSION);
}
