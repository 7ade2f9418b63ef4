// The stack of open popups: pushes and pops them, closes the top one on the back key, and asks to exit
// when nothing is open.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Event.h"

namespace engine {
class GameObject;
}

class PopupMgr : public Singleton<PopupMgr> {
public:
    // Pushes and shows `popup`; a popup already anywhere in the stack stays where it is.
    void AddPopup(engine::GameObject* popup);
    // Pops and hides the top popup; nothing on an empty stack.
    void RemovePopup();
    // Closes every open popup, top first.
    void PopupClean();
    bool IsStackClean() const { return _popups.empty(); }
    bool IsContains(const engine::GameObject* obj) const;
    bool IsObjectInStack(const engine::GameObject* popup) const { return IsContains(popup); }
    // The top popup, or nullptr on an empty stack.
    engine::GameObject* IsPeek() const;
    int popupsCount() const { return static_cast<int>(_popups.size()); }
    // Writes the stack, top first, to the developer log.
    void TestShowStack() const;

    // The blind message and the cloud save flow switch the back key off while they run.
    bool IsAbleClickEscapeBtn = true;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Bottom first; the back of the vector is the top of the stack.
    std::vector<engine::GameObject*> _popups;
    engine::Event<const std::string&>::ListenerId _sceneListener = 0;
};
