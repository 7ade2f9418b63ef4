#include "ui/MessageBoard.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"

engine::Text* MessageBoard::MessageText() {
    // The scene adds the child text after the board, so it is looked up on first use.
    if (messageText == nullptr) {
        messageText = Owner().GetComponentInChildren<engine::Text>();
    }
    return messageText;
}

void MessageBoard::SetMessageBoard(std::string_view str, float offDelay) {
    if (engine::Text* text = MessageText()) {
        text->SetText(str);
    }
    _offDelay = offDelay;
    _checkTime = 0.0f;
}

void MessageBoard::Update() {
    _checkTime += static_cast<float>(GetRuntime().DeltaTime());
    if (_checkTime > _offDelay) {
        Owner().SetActive(false);
    }
}
