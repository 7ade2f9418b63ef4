#include "ui/ObjectManager.h"

#include <string>

#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "ui/PrefebList.h"
#include "ui/UIManager.h"

namespace {
std::string TemplatePath(std::string_view code) {
    return std::string(PrefebList::FOLDER) + std::string(code);
}
}  // namespace

void ObjectManager::Awake() {
    SetWantsUpdate(false);
    if (!RegisterSingleton()) {
        return;
    }
    if (Save* save = Save::Instance()) {
        _restartListener = save->restartRequested.AddListener([this] { ShowMessage(PrefebList::Restart); });
    }
}

void ObjectManager::OnDestroy() {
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
    if (target == nullptr) {
        return ShowMessage(code);
    }
    target->SetActive(true);
    return GetRuntime().GetResources().Instantiate(TemplatePath(code), target);
}

// The card set itself is shown by the story screens; until they exist the card message is a placeholder.
engine::GameObject* ObjectManager::ShowCardMessage(std::string_view cardSetName) {
    engine::GameObject* message = ShowMessage(PrefebList::CardMessage);
    if (message != nullptr) {
        GetRuntime().Log().Write("card message " + std::string(cardSetName));
    }
    return message;
}
