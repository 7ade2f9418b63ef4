// How far the tutorial's pointer stands from the control it points at, in canvas units (up is positive).
#pragma once

namespace TutorialOffsets {
// Over the menu-open button and the quick menu's buttons.
inline constexpr float MENU_OPEN_BUTTON = 120.0f;
inline constexpr float QUICK_MENU_BUTTON = 120.0f;
// Over the menu's buttons and the entries of its lists.
inline constexpr float MENU_BUTTON = 70.0f;
// Under the click mission's controls, turned to point up.
inline constexpr float CLICK_MISSION = -120.0f;
// Over the first worker's gift, in world units.
inline constexpr float GIFT_WORLD_HEIGHT = 1.0f;
}  // namespace TutorialOffsets
