/*
 * Shows both currency counts, grants a reward for a watched advertisement and composes the support
 * mail. The first showing registers a listener on the game manager, and from then on its mana
 * event, each showing and each reward lead to UpdateCounts, which reads the numbers from the save.
 * OnDestroy takes the listener off again.
 */
#include "ads/StorePanel.h"

#include <string>

#include "ads/AdManager.h"
#include "ads/AdTerms.h"
#include "ads/SupportMail.h"
#include "core/GameManager.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Localization.h"
#include "platform/services/Settings.h"

void StorePanel::OnDestroy() {
    // The listener captures this panel, so it must not outlive it. An id of 0 means none was
    // registered, as when the panel was never shown.
    if (GameManager* game = GameManager::Instance(); game != nullptr && _manaListener != 0) {
        game->manaChanged.RemoveListener(_manaListener);
    }
}

void StorePanel::OnEnable() {
    PopupsChild::OnEnable();
    // Every later change of either currency reaches the panel too. The game manager is built after the
    // popups, so the panel listens from its first showing on.
    if (GameManager* game = GameManager::Instance(); game != nullptr && _manaListener == 0) {
        // The test for 0 keeps a second showing from adding a second listener.
        _manaListener = game->manaChanged.AddListener([this] { UpdateCounts(); });
    }
    UpdateCounts();
}

void StorePanel::UpdateCounts() {
    const Save* save = Save::Instance();
    if (save == nullptr) {
        return;
    }
    if (txt_mana != nullptr) {
        txt_mana->SetText(std::to_string(save->Mana()));
    }
    if (txt_goldenMana != nullptr) {
        txt_goldenMana->SetText(std::to_string(save->GoldenMana()));
    }
}

void StorePanel::OnClickGetManaWithAds() {
    AdManager* ads = AdManager::Instance();
    if (ads == nullptr) {
        return;
    }
    // The reward runs later, perhaps after a scene reload has destroyed this panel; the guard then
    // skips the whole lambda, which uses the captured panel. The save is looked up when the reward
    // runs, not when the button is clicked.
    ads->ShowAd(_guard.Wrap([this] {
        if (Save* save = Save::Instance()) {
            save->AddMana(AD_MANA);
        }
        AdTerms::Notice(AdTerms::WithValue(GET_MANA_TERM, std::to_string(AD_MANA)), GET_MANA_SECONDS);
        UpdateCounts();
    }),
                eAdType::Mana_1);
}

void StorePanel::OnClickAsk() {
    const services::Localization& terms = GameServices::Localization();
    const engine::PlatformInfo& platform = GetRuntime().GetPlatform();
    SupportMailFacts facts;
    facts.address = GameServices::Config().supportMail;
    facts.title = terms.Get(SupportMail::TITLE_TERM);
    facts.appVersion = platform.appVersion;
    facts.deviceModel = platform.deviceModel;
    facts.operatingSystem = platform.operatingSystem;
    facts.language = terms.CurrentLanguage();
    facts.deviceLanguage = terms.DeviceLanguage();
    // No sign-in exists yet, so the mail names no user.
    facts.userId = "";
    GameServices::Links().Open(SupportMail::Link(facts));
}
