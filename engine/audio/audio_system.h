#pragma once

#include "engine/audio/audio_library.h"
#include "engine/system.h"

namespace engine {

class World;

/// The world's audio service: opens the mixer (unless someone already has), lends channels to
/// the players and frees them when their sounds end, and holds the clip library of the
/// content folder (content_dir()/sounds). Add it once per world, before sounds are loaded.
///
/// Without a usable audio device it logs one warning and the game runs silent; players keep
/// their timing (see AudioSource), so the game behaves the same.
class AudioSystem : public System {
 public:
  /// An SDL hint: while it is "1" no audio device is opened and no warning given. Headless
  /// runs set it: nobody hears them, and closing even SDL's dummy device waits for its mixing
  /// thread (about 50 ms at exit). SdlContext sets it too when it could not open the device.
  static constexpr const char* kNoDeviceHint = "PROSPECTOR_AUDIO_NO_DEVICE";

  explicit AudioSystem(World& world);
  /// Cuts every sound; closes the mixer when this system opened it.
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// Whether sounds are heard (the mixer is open).
  bool audible() const;
  /// Clips of the content folder's sounds/ by name.
  AudioLibrary& library() { return library_; }

  /// Frees the channels of the sounds that ended during the frame.
  void LateFrame() override;

 private:
  World& world_;
  bool opened_mixer_ = false;
  bool started_subsystem_ = false;
  AudioLibrary library_;
};

}  // namespace engine
