#include "scene/MessageBoardBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Runtime.h"
#include "scene/Layout.h"
#include "ui/MessageBoard.h"
#include "ui/Popups.h"

namespace {

// Just above the open menu panel: clear of the read-outs and the fever gauge at the top and of the
// titles of the popups, which sit at their top edges.
constexpr engine::Vec2 BOTTOM_CENTER{0.5f, 0.0f};
constexpr engine::Vec2 BOARD_POSITION{0.0f, 540.0f};
// Narrow enough to stay left of the quick menu on a 4:3 screen.
constexpr engine::Vec2 BOARD_SIZE{960.0f, 120.0f};

}  // namespace

void BuildMessageBoard(engine::Runtime& runtime, Popups& popups) {
    using namespace ui_layout;
    engine::GameObject* board =
        Node(runtime, "_messageBoard", &popups.Owner(), BOTTOM_CENTER, BOARD_POSITION, BOARD_SIZE);
    board->SetActive(false);
    // A notice never blocks the game under it.
    AddImage(board, "panel_dark", NOTICE_TINT, false);
    auto* message = board->AddComponent<MessageBoard>();
    message->messageText = AddLabel(runtime, "messageText", board, "", 42, TEXT_LIGHT);
    popups._messageBoard = message;
}
