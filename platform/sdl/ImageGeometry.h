// Which part of an image a fill shows and how a picture keeps its proportions, in unit coordinates of
// the image (0..1, y up), so the drawing code only maps them onto rectangles and textures.
#pragma once

#include <vector>

#include "platform/engine/Image.h"
#include "platform/engine/Math.h"

namespace sdl {

// The shown part of the unit square for a horizontal or vertical fill; the same part of the texture.
// Origin 0 fills from the left (horizontal) or the bottom (vertical), origin 1 from the other side.
engine::Rect LinearFillRect(engine::eFillMethod method, int origin, float amount);

// A triangle fan for a radial fill: the centre first, then points on the rim from where the fill
// starts to where it ends. Origin 0 starts at the top, 1 at the right, 2 at the bottom, 3 at the left.
// Empty when nothing is filled.
std::vector<engine::Vec2> RadialFillFan(int origin, bool clockwise, float amount);

// The largest rectangle of the given aspect (width / height) centred in `rect`.
engine::Rect FitPreservingAspect(engine::Rect rect, float aspect);

}  // namespace sdl
