/*
 * Fills a buff row's text and picture; Init has to run before SetValue, which skips whichever of
 * the two was not found.
 */
#include "screens/BonusBuffItem.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/SpriteManager.h"

void BonusBuffItem::Init() {
    img_icon = Owner().GetComponent<engine::Image>();
    txt_buff = Owner().GetComponentInChildren<engine::Text>();
}

void BonusBuffItem::SetValue(std::string_view spr, std::string_view str, bool isPurchased, int value) {
    if (txt_buff != nullptr) {
        txt_buff->SetText(std::string(str) + "\n+" + std::to_string(value) + "%");
        txt_buff->color = isPurchased ? PURCHASED_COLOR : LOCKED_COLOR;
    }
    if (img_icon == nullptr) {
        return;
    }
    if (isPurchased) {
        // Buying swaps the lock for the row's own picture. A locked row keeps its previous picture
        // when there is no SpriteManager.
        img_icon->sprite = std::string(spr);
    } else if (const SpriteManager* sprites = SpriteManager::Instance()) {
        img_icon->sprite = sprites->spr_lock;
    }
}
