/*
 * Takes the popup down first, if there is a popup manager, and then opens the configured store
 * link either way.
 */
#include "ads/RatingPopup.h"

#include "ads/OutsideLink.h"
#include "core/GameServices.h"
#include "platform/services/Settings.h"
#include "ui/PopupMgr.h"

void RatingPopup::OnClickRaiting() {
    if (PopupMgr* mgr = PopupMgr::Instance()) {
        mgr->RemovePopup();
    }
    OutsideLink::Open(GameServices::Config().gameStoreUrl, "gameStoreUrl");
}
