/*
 * Turns the back key into a pop of a stack of plain object pointers. Update closes at most one
 * popup per call and, with nothing open, goes through UIManager to the exit panel, which Popups
 * pushes onto this same stack. A scene load empties the stack without hiding anything.
 */
#include "ui/PopupMgr.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

void PopupMgr::Awake() {
    // A second copy neither polls the back key nor subscribes; its _sceneListener stays 0, which
    // OnDestroy takes as nothing to remove.
    if (!RegisterSingleton()) {
        SetWantsUpdate(false);
        return;
    }
    // The stack holds objects of the scene that is being replaced; the new scene starts with none open.
    _sceneListener = GetRuntime().Scenes().sceneLoaded.AddListener([this](const std::string&) {
        _popups.clear();
        IsAbleClickEscapeBtn = true;
    });
}

void PopupMgr::OnDestroy() {
    if (_sceneListener != 0) {
        GetRuntime().Scenes().sceneLoaded.RemoveListener(_sceneListener);
    }
}

void PopupMgr::Update() {
    if (!GetRuntime().GetInput().BackKeyDown() || !IsAbleClickEscapeBtn) {
        return;
    }
    if (!_popups.empty()) {
        RemovePopup();
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr && ui->_popups != nullptr) {
        ui->_popups->OpenExitPopup();
    }
}

void PopupMgr::AddPopup(engine::GameObject* popup) {
    // Opening A, then B, then A again leaves A below B, and A is not activated a second time.
    if (popup == nullptr || IsContains(popup)) {
        return;
    }
    _popups.push_back(popup);
    popup->SetActive(true);
}

void PopupMgr::RemovePopup() {
    if (_popups.empty()) {
        return;
    }
    engine::GameObject* top = _popups.back();
    // Taken off before hiding, so code that runs on the hide already sees the stack without it.
    _popups.pop_back();
    top->SetActive(false);
}

void PopupMgr::PopupClean() {
    while (!_popups.empty()) {
        RemovePopup();
    }
}

bool PopupMgr::IsContains(const engine::GameObject* obj) const {
    return std::find(_popups.begin(), _popups.end(), obj) != _popups.end();
}

engine::GameObject* PopupMgr::IsPeek() const {
    return _popups.empty() ? nullptr : _popups.back();
}

void PopupMgr::TestShowStack() const {
    engine::DevLog& log = GetRuntime().Log();
    for (auto it = _popups.rbegin(); it != _popups.rend(); ++it) {
        log.Write((*it)->Name());
    }
}
