#include "platform/services/OnScreenAds.h"

#include "platform/engine/Runtime.h"
#include "platform/services/AdStandInView.h"

namespace services {

OnScreenAds::OnScreenAds(const Localization& terms, double countdownSeconds)
    : _terms(terms), _countdownSeconds(countdownSeconds) {}

void OnScreenAds::Attach(engine::Runtime* runtime) {
    StandInAds::Attach(runtime);
    _view = AdStandInView::Build(*runtime, _terms);
    // The view announces its own destruction, which clears this pointer; a later load then fails
    // and a later show closes at once.
    _view->onDestroyed = [this] { _view = nullptr; };
}

void OnScreenAds::BeginLoad() {
    if (_view == nullptr) {
        CompleteLoad(false, "the advertisement stand-in has no screen");
        return;
    }
    _view->Invoke([this] { CompleteLoad(true); }, LOAD_SECONDS);
}

void OnScreenAds::BeginShow() {
    if (_view == nullptr) {
        Close();
        return;
    }
    _view->Play(
        _countdownSeconds, [this] { Reward(); }, [this] { Close(); });
}

}  // namespace services
