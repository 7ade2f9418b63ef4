#include "ui/SpriteAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"

void SpriteAnimation::OnEnable() {
    Rewind();
}

void SpriteAnimation::Rewind() {
    _len = static_cast<int>(spr_animations.size());
    _index = 0;
    _frameTime = 0.0f;
    _bEndLoop = false;
    ShowFrame();
}

// The speed starts at 1 when the component is made; Start leaves it, so a speed set while the object was
// still hidden (the fever's lights) is not lost on its first frame.
void SpriteAnimation::Start() {
    // The frames may have been set after the component was added to a shown object.
    if (_len == 0) {
        Rewind();
    }
}

void SpriteAnimation::Update() {
    if (_bEndLoop || _len == 0) {
        return;
    }
    _frameTime += static_cast<float>(GetRuntime().DeltaTime()) * _speed;
    if (_frameTime < _animationDelayBetweenNext) {
        return;
    }
    _frameTime = 0.0f;
    if (_index + 1 < _len) {
        ++_index;
    } else if (IsLoop) {
        _index = 0;
    } else {
        _bEndLoop = true;
        if (IsAutoActiveOffWhenDontLoop) {
            Owner().SetActive(false);
        }
        return;
    }
    ShowFrame();
}

void SpriteAnimation::ShowFrame() {
    if (_len == 0) {
        return;
    }
    // The picture component is added beside the animation by the scene, possibly after it.
    if (_image == nullptr && _spriteRenderer == nullptr) {
        _image = Owner().GetComponent<engine::Image>();
        _spriteRenderer = Owner().GetComponent<engine::SpriteRenderer>();
    }
    const std::string& frame = spr_animations[static_cast<size_t>(_index)];
    if (_image != nullptr) {
        _image->sprite = frame;
    }
    if (_spriteRenderer != nullptr) {
        _spriteRenderer->sprite = frame;
    }
}
