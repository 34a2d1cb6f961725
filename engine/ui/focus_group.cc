/*
 * Dumps the remembered button's object name, read through a handle that may be empty.
 */
#include "engine/ui/focus_group.h"

#include "engine/ui/button.h"

namespace engine {

void FocusGroup::DumpState(nlohmann::ordered_json& out) const {
  const Button* button = remembered_.Get();
  out["focused"] = button ? button->gameObject().name() : "";
}

}  // namespace engine
