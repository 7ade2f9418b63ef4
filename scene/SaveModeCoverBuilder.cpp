/*
 * Makes a hidden, stretched cover with one message on it and stores it in the popup opener, which
 * is also what its click calls.
 */
#include "scene/SaveModeCoverBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "scene/Layout.h"
#include "ui/Popups.h"

namespace {

constexpr std::string_view SAVE_MODE_TERM = "SaveMode_Message";

}  // namespace

void BuildSaveModeCover(engine::Runtime& runtime, Popups& popups) {
    using namespace ui_layout;
    engine::GameObject* cover = HiddenStretched(runtime, "_saveModePopup", &popups.Owner());
    AddImage(cover, "", SAVE_MODE_TINT);
    Popups* owner = &popups;
    // The cover itself is the button, so a tap anywhere on it reaches SetSaveModeOnOff.
    cover->AddComponent<engine::Button>()->onClick.AddListener([owner] { owner->SetSaveModeOnOff(); });
    TermLabel(runtime, "txt_message", cover, SAVE_MODE_TERM, 40, TEXT_MUTED);
    popups._saveModePopup = cover;
}
