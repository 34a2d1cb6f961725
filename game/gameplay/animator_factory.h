#pragma once

#include "engine/object.h"

namespace game {

/// A marker behaviour the scene may carry next to animated objects; it has no state and no
/// operations of its own.
class AnimatorFactory : public engine::Behaviour {};

}  // namespace game
