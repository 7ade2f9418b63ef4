// One row of a buff list: a picture and "name\n+N%", in brown when the bonus applies and greyed under
// the lock picture when it does not yet.
#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BonusBuffItem : public engine::Component {
public:
    static constexpr engine::Color PURCHASED_COLOR = engine::Color::FromRgba8(131, 73, 0, 255);
    static constexpr engine::Color LOCKED_COLOR = engine::Color::FromRgba8(144, 144, 144, 144);

    BonusBuffItem() { SetWantsUpdate(false); }

    // Takes the row's own image and the text among its children.
    void Init();
    void SetValue(std::string_view spr, std::string_view str, bool isPurchased, int value);

    engine::Image* img_icon = nullptr;
    engine::Text* txt_buff = nullptr;
};
