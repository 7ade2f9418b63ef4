/*
 * Creates message objects from templates and hands them to the caller, who gets nullptr when
 * nothing was opened. Both ShowMessage forms build the path the same way and differ only in the
 * parent; ShowCardMessage first checks that the card set exists, then fills the viewer of the
 * message it opened. A restart request from the save object opens its message through the same
 * route.
 */
#include "ui/ObjectManager.h"

#include <string>

#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "ui/CardViewer.h"
#include "ui/PrefebList.h"
#include "ui/UIManager.h"

namespace {
std::string TemplatePath(std::string_view code) {
    return std::string(PrefebList::FOLDER) + std::string(code);
}
}  // namespace

void ObjectManager::Awake() {
    SetWantsUpdate(false);
    // An instance that is refused as the singleton must not subscribe, or one restart request
    // would open two popups.
    if (!RegisterSingleton()) {
        return;
    }
    if (Save* save = Save::Instance()) {
        _restartListener = save->restartRequested.AddListener([this] { ShowMessage(PrefebList::Restart); });
    }
}

void ObjectManager::OnDestroy() {
    // A zero id means Awake never subscribed, so there is nothing to remove.
    if (Save* save = Save::Instance(); save != nullptr && _restartListener != 0) {
        save->restartRequested.RemoveListener(_restartListener);
    }
}

engine::GameObject* ObjectManager::ShowMessage(std::string_view code) {
    UIManager* ui = UIManager::Instance();
    if (ui == nullptr) {
        GetRuntime().Log().Error("message " + std::string(code) + " needs the UI root");
        return nullptr;
    }
    return GetRuntime().GetResources().Instantiate(TemplatePath(code), &ui->Owner());
}

engine::GameObject* ObjectManager::ShowMessage(std::string_view code, engine::GameObject* target) {
    // Without a target the message falls back to the UI root.
    if (target == nullptr) {
        return ShowMessage(code);
    }
    target->SetActive(true);
    return GetRuntime().GetResources().Instantiate(TemplatePath(code), target);
}

// The card viewer pages through a set stored below "Prefebs/Cards/"; a set that is not there opens
// nothing rather than an empty viewer.
engine::GameObject* ObjectManager::ShowCardMessage(std::string_view cardSetName) {
    const std::string set =
        std::string(PrefebList::FOLDER) + std::string(PrefebList::CARDS_FOLDER) + std::string(cardSetName);
    GetRuntime().Log().Write("card message " + std::string(cardSetName));
    const engine::Resources& resources = GetRuntime().GetResources();
    // For a set named "Intro", either "Prefebs/Cards/Intro" itself or its page
    // "Prefebs/Cards/Intro/01" is enough. An empty name is refused first, since the path would
    // then be the cards folder itself.
    if (cardSetName.empty() || (!resources.Has(set) && !resources.Has(set + "/01"))) {
        GetRuntime().Log().Write("card set " + std::string(cardSetName) + " is missing");
        return nullptr;
    }
    engine::GameObject* message = ShowMessage(PrefebList::CardMessage);
    if (message == nullptr) {
        return nullptr;
    }
    if (CardViewer* viewer = message->GetComponent<CardViewer>()) {
        viewer->Show(cardSetName);
    }
    return message;
}
