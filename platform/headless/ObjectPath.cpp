/*
 * Builds the path from the object upwards, putting each parent's name in front until no parent is
 * left.
 */
#include "platform/headless/ObjectPath.h"

#include "platform/engine/GameObject.h"

namespace headless {

std::string ObjectPath(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::GameObject* p = object.Parent(); p != nullptr; p = p->Parent()) {
        path = p->Name() + "/" + path;
    }
    return path;
}

}  // namespace headless
