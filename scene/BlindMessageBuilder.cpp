/*
 * Makes a hidden cover stretched under the popups' owner, adds a BlindMessage with one centred
 * text that starts empty, and keeps the component in popups so that the message can be reached
 * later.
 */
#include "scene/BlindMessageBuilder.h"

#include "platform/engine/GameObject.h"
#include "scene/Layout.h"
#include "ui/BlindMessage.h"
#include "ui/Popups.h"

namespace {

constexpr engine::Vec2 MESSAGE_SIZE{1400.0f, 240.0f};

}  // namespace

void BuildBlindMessage(engine::Runtime& runtime, Popups& popups) {
    using namespace ui_layout;
    engine::GameObject* cover = HiddenStretched(runtime, "_blindMessage", &popups.Owner());
    AddImage(cover, "", BLIND_TINT);
    auto* blind = cover->AddComponent<BlindMessage>();
    engine::GameObject* text = Node(runtime, "txt_message", cover, CENTER, {}, MESSAGE_SIZE);
    blind->txt_message = AddText(text, "", 48, TEXT_LIGHT);
    popups._blindMessage = blind;
}
