// The path of an object from its scene root ("UI/PanelMenu/btn_santa"), the form Runtime::Find reads.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace headless {

std::string ObjectPath(const engine::GameObject& object);

}  // namespace headless
