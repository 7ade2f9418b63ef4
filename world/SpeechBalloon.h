// One speech balloon on the world canvas: it stands over its speaker, fades out and hides itself.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SpeechBalloon : public engine::Component {
public:
    // Seconds the balloon stays. Its alpha is ALPHA_AT_START minus the seconds shown: opaque for the
    // first 1.5 seconds, then fading.
    static constexpr float SHOW_TIME = 2.0f;
    static constexpr float ALPHA_AT_START = 2.5f;

    // Whether a worker's balloon points left; the others point right.
    static bool PointsLeft(int albaIndex);

    void SetParts(engine::Text* speech, engine::Image* balloon);
    void SetSprites(std::string left, std::string right);
    void SetBalloonInfo(std::string_view str, engine::Vec3 target, int albaIndex);

protected:
    void Update() override;

private:
    void StayAtTarget();

    engine::Text* txt_speech = nullptr;
    engine::Image* img_speechBalloon = nullptr;
    std::string spr_speechBalloonLeft;
    std::string spr_speechBalloonRight;
    float _checkTime = 0.0f;
    engine::Vec3 _targetPos;
};
