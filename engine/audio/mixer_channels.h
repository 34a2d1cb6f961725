#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

namespace engine {

/// The book of SDL_mixer channels: which ones players hold, which ones are free. The mixer's
/// channels belong to the process, so there is one book (Get()). Main thread only.
///
/// SDL_mixer reports a finished channel from its audio thread; that callback only raises an
/// atomic per-channel flag, which Reconcile reads on the main thread.
///
/// A player holds a channel while its sound lasts by the engine's clock. When the sound is
/// over by that clock but the device still plays it (the device runs a buffer behind, or a
/// dummy device runs slower than a fast test), the channel drains: it is freed once the
/// device finishes it, and halted if it has not finished a short grace later.
class MixerChannels {
 public:
  /// A channel held by one sound. Leases taken before the mixer was closed are stale and
  /// every call ignores them.
  struct Lease {
    int channel = -1;
    std::uint64_t session = 0;
    bool valid() const { return channel >= 0; }
  };

  /// Channels allocated when the book attaches; it grows by doubling up to kMaxChannels.
  static constexpr int kInitialChannels = 16;
  static constexpr int kMaxChannels = 256;
  /// Engine seconds a drained channel may go on sounding before it is halted.
  static constexpr double kDrainGrace = 0.25;

  static MixerChannels& Get();

  /// Whether the mixer is open, so that sounds can be heard.
  static bool MixerOpen();

  /// Takes over an open mixer: installs the finished callback and allocates channels. Start
  /// does it by itself when needed; AudioSystem calls it after opening the mixer.
  void Attach();
  /// Halts every channel and makes every lease stale. Call before closing the mixer.
  void Detach();

  /// Plays `chunk` on a free channel at `volume` (0..1), forever when `loop`. Returns an
  /// invalid lease when the mixer is closed, `chunk` is null or every channel is busy.
  Lease Start(Mix_Chunk* chunk, bool loop, float volume);
  /// Cuts the sound at once and frees the channel; `lease` becomes invalid.
  void Halt(Lease& lease);
  /// The sound is over by the engine's clock (`now`, engine seconds): the channel drains
  /// (see the class comment); a looping channel is halted at once. `lease` becomes invalid.
  /// `owner` names the player, for HaltDrainingOf.
  void Release(Lease& lease, double now, const void* owner);
  /// Cuts what still drains of the sounds `owner` released.
  void HaltDrainingOf(const void* owner);
  void Pause(const Lease& lease);
  void Resume(const Lease& lease);
  void SetVolume(const Lease& lease, float volume);

  /// Frees drained channels the device has finished and halts those past their grace.
  void Reconcile(double now);

  /// Channels that play and are not paused, whoever started them.
  int SoundingChannels() const;
  /// Channels that are paused.
  int PausedChannels() const;

 private:
  enum class Use { kFree, kHeld, kDraining };
  struct Entry {
    Use use = Use::kFree;
    double released_at = 0;
    bool loop = false;
    const void* owner = nullptr;  // of a draining channel
  };

  MixerChannels() = default;
  bool Current(const Lease& lease) const;
  int FindFree();
  void Free(int channel);

  bool attached_ = false;
  std::uint64_t session_ = 0;
  std::vector<Entry> entries_;
  bool warned_full_ = false;
};

}  // namespace engine
