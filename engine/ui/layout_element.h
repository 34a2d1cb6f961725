#pragma once

#include "engine/change_clocks.h"
#include "engine/object.h"

namespace engine {

/// Per-element wishes towards the layout group of its parent.
class LayoutElement : public Component {
 public:
  /// When set, layout groups leave this element where it is.
  bool ignoreLayout() const { return ignore_layout_; }
  void SetIgnoreLayout(bool ignore) {
    ignore_layout_ = ignore;
    ChangeClocks::RectsChanged();
  }

 private:
  bool ignore_layout_ = false;
};

}  // namespace engine
