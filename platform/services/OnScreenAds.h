// The desktop's advertisement network: a stand-in that loads an advertisement a moment after it is asked
// and shows it on the screen with a countdown (the settings file's adStandInSeconds). Watched to the end it
// pays; closed before, it pays nothing.
#pragma once

#include "platform/services/StandInAds.h"

namespace services {

class AdStandInView;
class Localization;

class OnScreenAds final : public StandInAds {
public:
    static constexpr double LOAD_SECONDS = 1.0;

    // `terms` gives the stand-in's texts and must outlive it.
    OnScreenAds(const Localization& terms, double countdownSeconds);

    // Builds the hidden overlay in the runtime, which this object must outlive.
    void Attach(engine::Runtime* runtime);

protected:
    void BeginLoad() override;
    void BeginShow() override;

private:
    const Localization& _terms;
    double _countdownSeconds;
    AdStandInView* _view = nullptr;
};

}  // namespace services
