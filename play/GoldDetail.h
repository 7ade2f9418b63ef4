// Touch and hold the gold read-out: after a moment a card under it shows the exact amount in scientific
// form and what each unit name in the read-out stands for; letting go hides it.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GoldDetail : public engine::Component {
public:
    static constexpr double HOLD_SECONDS = 0.5;
    // "@" becomes the exact amount.
    static constexpr std::string_view EXACT_TERM = "GoldExact";
    // The most unit names the card explains: as many as the read-out shows.
    static constexpr int UNIT_LINES = 3;

    GoldDetail() { SetWantsUpdate(false); }

    // The card's text for `gold`: the exact amount, then one line per unit name the read-out shows.
    static std::string DetailText(double gold, std::string_view exactTerm);

    // Set by the scene builder; the button on this object calls these.
    engine::GameObject* _card = nullptr;
    engine::Text* txt_detail = nullptr;
    void PointerDown();
    void PointerUp();

protected:
    void OnDisable() override;

private:
    void Show();

    engine::TimerId _hold = 0;
};
