// The yes/no question asked before premium currency is spent: confirm runs the stored action, cancel
// forgets it.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Component.h"

namespace engine {
class Text;
}

class FunctionCheckPopup : public engine::Component {
public:
    FunctionCheckPopup() { SetWantsUpdate(false); }

    void SetEvent(std::function<void()> func, std::string_view description);
    // Closes the popup and runs the action; without an action the popup stays open.
    void OnClickConfirm();
    void OnClickCancel();

    bool HasAction() const { return static_cast<bool>(_func); }

    engine::Text* txt_description = nullptr;

private:
    std::function<void()> _func;
};
