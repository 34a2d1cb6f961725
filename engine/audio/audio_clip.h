#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// A sound: decoded samples ready for the mixer, with a name and a length. Clips are shared,
/// immutable assets; players hold them by shared pointer, so a clip outlives every sound that
/// plays it.
class AudioClip {
 public:
  /// Frees the samples with Mix_FreeChunk.
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

  /// Reads a WAV file. With the mixer open the samples are converted to its format; with the
  /// mixer closed only the length is kept and the clip is silent (players still time it).
  /// Returns nullptr, and logs a warning, when the file is missing or not a WAV.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string name);
  /// A silent clip of the given length: players treat it like any other clip. For tools and
  /// tests that need timing without sound files.
  static std::shared_ptr<AudioClip> Silent(std::string name, float length);

  AudioClip(std::string name, float length, ChunkPtr chunk)
      : name_(std::move(name)), length_(length), chunk_(std::move(chunk)) {}
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  /// Seconds of one pass through the clip.
  float length() const { return length_; }
  /// The samples, or nullptr for a silent clip.
  Mix_Chunk* chunk() const { return chunk_.get(); }

 private:
  std::string name_;
  float length_;
  ChunkPtr chunk_;
};

}  // namespace engine
