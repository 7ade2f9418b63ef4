/*
 * Joins the configured web store address and the game id, passing an empty address when either is
 * missing, so that no half-built link is opened.
 */
#include "ads/Banner_Close.h"

#include <string>

#include "ads/OutsideLink.h"
#include "core/GameServices.h"
#include "platform/services/Settings.h"

void Banner_Close::OnClick() {
    const services::Settings& config = GameServices::Config();
    const bool configured = !config.promotedGameId2.empty() && !config.storeWebDetailsUrl.empty();
    OutsideLink::Open(configured ? config.storeWebDetailsUrl + config.promotedGameId2 : std::string(),
                      "promotedGameId2");
}
