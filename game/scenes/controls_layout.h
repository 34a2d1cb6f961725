#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace game {

class UiBuilder;

/// Width and height of the settings card's list of keys and pad buttons.
inline constexpr engine::Vec2 kControlsListSize{480, 312};

/// The settings card's list of controls: what each key and pad button does, one row per
/// action, under a "CONTROLS" caption. Placed with its top-left corner at `top_left` of the
/// card (y up); it takes no touches.
void BuildControlsList(UiBuilder& ui, engine::GameObject* card, engine::Vec2 top_left);

}  // namespace game
