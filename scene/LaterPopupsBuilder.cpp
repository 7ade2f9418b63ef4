/*
 * Gives Popups an empty, closable panel for the explanation popup and hands the cloud save popup
 * to its own builder.
 */
#include "scene/LaterPopupsBuilder.h"

#include <string_view>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "scene/CloudBuilder.h"
#include "scene/Layout.h"
#include "ui/Popups.h"
#include "ui/PopupsChild.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using namespace ui_layout;

// An empty panel with a close button, dimming where the popup will dim.
GameObject* Placeholder(Runtime& runtime, Popups& popups, std::string_view name, bool dims) {
    // The popup's name has to be final here too, since other code may find the panel by path as
    // well as through its Popups field.
    GameObject* panel = Dialog(runtime, name, &popups.Owner(), PANEL_SIZE);
    if (dims) {
        panel->AddComponent<PopupsChild>();
    }
    AddCloseButton(runtime, panel, PANEL_SIZE);
    return panel;
}

}  // namespace

void BuildLaterPopups(Runtime& runtime, Popups& popups) {
    popups._explanationPopup = Placeholder(runtime, popups, "_explanationPopup", false);
    BuildCloudSavePopup(runtime, popups);
}
