// The parts every booster button that counts down shares: its dark cover, its count and the pulse that
// says it can be used. The button's own picture, icon and label come first, from its screen's builder.
#pragma once

class QuickItem;

namespace engine {
class Button;
class Runtime;
}  // namespace engine

QuickItem* AddQuickItem(engine::Runtime& runtime, engine::Button* button, int countFontSize);
