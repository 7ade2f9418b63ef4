/*
 * Opens a non-empty address through the link service; for an empty one it logs the setting's name,
 * provided a runtime exists to log to.
 */
#include "ads/OutsideLink.h"

#include "core/GameServices.h"
#include "platform/engine/Runtime.h"
#include "platform/services/LinkOpener.h"

void OutsideLink::Open(const std::string& url, std::string_view setting) {
    if (url.empty()) {
        if (engine::Runtime* runtime = engine::Runtime::Current()) {
            runtime->Log().Write("no address configured for " + std::string(setting));
        }
        return;
    }
    GameServices::Links().Open(url);
}
