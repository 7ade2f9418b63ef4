/*
 * Answers load requests according to the mode and lets a script finish a showing advertisement.
 * Under NotReady a load is left unanswered until SetMode picks another mode and runs BeginLoad
 * again.
 */
#include "platform/headless/ScriptedAds.h"

namespace headless {

void ScriptedAds::SetMode(eAdsMode mode) {
    _mode = mode;
    if (mode != eAdsMode::NotReady && IsLoadPending()) {
        BeginLoad();
    }
}

void ScriptedAds::BeginLoad() {
    switch (_mode) {
        case eAdsMode::Ready:
        case eAdsMode::DisplayFail:
            CompleteLoad(true);
            break;
        case eAdsMode::LoadFail:
            CompleteLoad(false, LOAD_FAIL_REASON);
            break;
        case eAdsMode::NotReady:
            break;
    }
}

bool ScriptedAds::Showing(std::string& error) const {
    if (!IsShowing()) {
        error = "no advertisement is showing";
        return false;
    }
    return true;
}

bool ScriptedAds::Watch(std::string& error) {
    if (!Showing(error)) {
        return false;
    }
    // The reward goes out before the close; CloseEarly differs only in leaving it out.
    Reward();
    Close();
    return true;
}

bool ScriptedAds::CloseEarly(std::string& error) {
    if (!Showing(error)) {
        return false;
    }
    Close();
    return true;
}

}  // namespace headless
