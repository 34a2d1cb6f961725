#pragma once

#include <string>

namespace engine {

/// The current world's preference store, by key. Values reach the disk at the end of the
/// frame that set them, when the application goes to the background and at quit; Save()
/// writes at once. Without a store (a world made without a data folder) reads give the
/// defaults and writes are dropped.
class Prefs {
 public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int default_value = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& default_value = "");
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  /// Writes changed values now; false when the disk refused (they stay queued).
  static bool Save();
};

}  // namespace engine
