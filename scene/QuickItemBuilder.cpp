/*
 * Adds the countdown parts to a button that already exists and returns the QuickItem that refers
 * to them. Cover and count are stretched children of the button, added in that order so the count
 * draws over the cover. The caller connects the click itself.
 */
#include "scene/QuickItemBuilder.h"

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "play/QuickItem.h"
#include "scene/Layout.h"
#include "ui/ScaleFlicker.h"

using namespace ui_layout;

QuickItem* AddQuickItem(engine::Runtime& runtime, engine::Button* button, int countFontSize) {
    engine::GameObject* object = &button->Owner();
    auto* item = object->AddComponent<QuickItem>();
    item->myself = button;
    item->_blind = Stretched(runtime, "_blind", object);
    AddImage(item->_blind, "panel_dark", LOCK_TINT, false);
    item->_blind->SetActive(false);
    item->countText = AddText(Stretched(runtime, "countText", object), "", countFontSize, TEXT_LIGHT);
    item->countText->bold = true;
    item->countText->Owner().SetActive(false);
    auto* pulse = object->AddComponent<ScaleFlicker>();
    pulse->_upScale = 0.06f;
    pulse->_downScale = -0.04f;
    // Cover, count and pulse all start switched off, so a new button shows just its own picture.
    pulse->SetEnabled(false);
    item->_anim = pulse;
    return item;
}
