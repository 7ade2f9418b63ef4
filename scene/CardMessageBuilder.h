// Builds the card viewer spawned as "Prefebs/CardMessage" and registers every page of every card set as
// a template below "Prefebs/Cards/": the page's picture with its text drawn over the caption band.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Resources;
class Runtime;
}  // namespace engine

engine::GameObject* BuildCardMessage(engine::Runtime& runtime, engine::GameObject* parent);
// One page: its picture is read for its size when the page is made, never before.
engine::GameObject* BuildCardPage(engine::Runtime& runtime, engine::GameObject* parent, std::string_view set,
                                  int page);
void RegisterCardPages(engine::Resources& resources);
