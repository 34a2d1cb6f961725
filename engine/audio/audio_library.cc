/*
 * Looks a clip up by name, loading it on first request and caching even a failed load.
 */
#include "engine/audio/audio_library.h"

namespace engine {

std::shared_ptr<AudioClip> AudioLibrary::Find(const std::string& name) {
  if (auto found = clips_.find(name); found != clips_.end()) return found->second;
  auto clip = AudioClip::Load(folder_ / (name + ".wav"), name);
  clips_.emplace(name, clip);
  return clip;
}

}  // namespace engine
