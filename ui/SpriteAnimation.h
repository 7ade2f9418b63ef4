// A frame animation of sprites on the object's Image or SpriteRenderer; restarts whenever shown.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

class SpriteAnimation : public engine::Component {
public:
    int FrameIndex() const { return _index; }
    bool Ended() const { return _bEndLoop; }

    std::vector<std::string> spr_animations;
    float _animationDelayBetweenNext = 0.1f;
    bool IsLoop = true;
    bool IsAutoActiveOffWhenDontLoop = true;
    // The world view changes it with the fever.
    float _speed = 1.0f;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Rewind();
    void ShowFrame();

    engine::Image* _image = nullptr;
    engine::SpriteRenderer* _spriteRenderer = nullptr;
    float _frameTime = 0.0f;
    int _index = 0;
    int _len = 0;
    bool _bEndLoop = false;
};
