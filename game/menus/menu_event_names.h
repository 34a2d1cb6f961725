#pragma once

namespace game {

/// Names of the events that stay inside the menus, on a panel's local channel.
struct MenuEventNames {
  /// The settings panel's close button, heard only by the main menu.
  static constexpr const char* CLOSE_SETTING = "CloseSetting";
};

}  // namespace game
