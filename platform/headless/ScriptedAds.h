// The headless host's advertisement network: loads answer in the next frame, and the script decides how
// the network behaves (`ads ready|not-ready|load-fail|display-fail`) and what the player does with a
// shown advertisement (`ads watch`, `ads close`), so runs stay deterministic.
#pragma once

#include <string>

#include "platform/services/StandInAds.h"

namespace headless {

enum class eAdsMode {
    Ready,        // loads succeed and a loaded advertisement shows
    NotReady,     // loads stay unanswered and nothing reports ready
    LoadFail,     // every load fails
    DisplayFail,  // loads succeed, showing fails
};

class ScriptedAds final : public services::StandInAds {
public:
    static constexpr const char* LOAD_FAIL_REASON = "no fill (scripted)";

    // Leaving NotReady answers a load that was held back.
    void SetMode(eAdsMode mode);
    eAdsMode Mode() const { return _mode; }
    // The shown advertisement was watched to the end and closed; false when none is shown.
    bool Watch(std::string& error);
    // The shown advertisement was closed before its end.
    bool CloseEarly(std::string& error);

protected:
    void BeginLoad() override;
    void BeginShow() override {}
    bool Offers() const override { return _mode != eAdsMode::NotReady; }
    bool DisplayFails() const override { return _mode == eAdsMode::DisplayFail; }

private:
    bool Showing(std::string& error) const;

    eAdsMode _mode = eAdsMode::Ready;
};

}  // namespace headless
