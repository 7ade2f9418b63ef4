/*
 * Builds the store app address from the configured id; an empty id stays an empty address, which
 * OutsideLink logs instead of opening.
 */
#include "ads/BannerIcon.h"

#include <string>

#include "ads/OutsideLink.h"
#include "core/GameServices.h"
#include "platform/services/Settings.h"

void BannerIcon::GoLink() {
    const std::string& id = GameServices::Config().promotedGameId1;
    OutsideLink::Open(id.empty() ? std::string() : std::string(STORE_APP_PREFIX) + id, "promotedGameId1");
}
