// Builds the main menu canvas "MainMenuUI" (kept across scene reloads): the menu-open button with its
// finger hint and mark, the menu panel with one button per screen, their counts, marks and lock covers,
// the Santa panel; and the quick menu of the UI root with the boosters.
#pragma once

namespace engine {
class Runtime;
}

void BuildMainMenu(engine::Runtime& runtime);
