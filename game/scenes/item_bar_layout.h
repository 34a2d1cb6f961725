#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "game/gameplay/inventory.h"

namespace game {

/// Paths of the item bar's objects below the parent given to BuildItemBar.
struct ItemBarPaths {
  static constexpr const char* kCanvas = "ItemBarCanvas";
  static constexpr int kButtonCount = 5;
  /// Button `index` (0 first, leftmost).
  static std::string Button(int index) {
    return std::string(kCanvas) + "/Item" + std::to_string(index);
  }
  /// The badge showing the item on button `index`.
  static std::string Icon(int index) { return Button(index) + "/Icon"; }
};

/// Builds the item bar under `parent`, in its scene: a row of kButtonCount round buttons
/// along the bottom-left edge, over the bedrock strip below the field, on its own canvas
/// over the field. The buttons hide themselves when they are created; the level controller
/// fills them.
engine::Handle<Inventory> BuildItemBar(engine::GameObject& parent);

}  // namespace game
