#include "world/SantaWorldmap.h"

#include "core/GameServices.h"
#include "core/Save.h"
#include "data/CardList.h"
#include "data/Config.h"
#include "platform/store/Preferences.h"
#include "ui/ObjectManager.h"
#include "world/WorldMap.h"

void SantaWorldmap::Init() {
    for (size_t i = 0; i < _worldMaps.size(); ++i) {
        _worldMaps[i]->Init(static_cast<int>(i));
    }
}

void SantaWorldmap::OnEnable() {
    // Every showing writes the prices again: the places need their index first, and the unit names
    // follow the language.
    Init();
    AssetPanel::OnEnable();
    for (WorldMap* place : _worldMaps) {
        place->CheckPurchased();
    }
}

void SantaWorldmap::OnClickPurchase(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _worldMaps.size() || index >= Config::CHAINSTORE_CNT) {
        return;
    }
    WorldMap* place = _worldMaps[static_cast<size_t>(index)];
    Save* save = Save::Instance();
    const double price = Config::CHAINSTORE_PRICE[static_cast<size_t>(index)];
    if (save == nullptr || place->IsPurchased() || save->Teddy() < price) {
        return;
    }
    save->SubtractTeddy(price, true);
    place->StorePurchased();
    // The gold paid and the place bought become durable together.
    GameServices::Prefs().Flush();
    place->CheckPurchased();
    ChkEnding();
}

void SantaWorldmap::ChkEnding() {
    if (ObjectManager* objects = ObjectManager::Instance()) {
        objects->ShowCardMessage(CardList::ENDING);
    }
}
