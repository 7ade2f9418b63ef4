// The ring of reusable speech balloons, one per worker. A speech whose balloon is still in use is dropped
// rather than cutting another speaker short.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class SpeechBalloon;

class SpeechBalloonContainer : public engine::Component {
public:
    // The resource path of the balloon template.
    void SetTemplate(std::string templatePath) { _template = std::move(templatePath); }
    void ShowSpeechBalloon(std::string_view words, engine::Vec3 pos, int albaIndex);
    const std::vector<SpeechBalloon*>& Balloons() const { return _speechBalloons; }

protected:
    void Awake() override { SetWantsUpdate(false); }
    void Start() override;

private:
    std::string _template;
    std::vector<SpeechBalloon*> _speechBalloons;
    size_t _currentIndex = 0;
};
