#pragma once

#include "engine/input.h"

namespace engine {

/// A component that wants a click: the pointer went down and came up over the same UI
/// element. Called by the UI system in the input phase, after OnPointerUp.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace engine
