#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Finds clips by name in a folder of WAV files (`<folder>/<name>.wav`). Each clip is read on
/// its first request and shared afterwards.
class AudioLibrary {
 public:
  explicit AudioLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }

  /// The clip of that name, or nullptr when its file is missing or unreadable (warned about
  /// once per name; later requests answer nullptr quietly).
  std::shared_ptr<AudioClip> Find(const std::string& name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;  // misses as nullptr
};

}  // namespace engine
