/*
 * Keeps one entry per SDL_mixer channel, which goes from free to held in Start, then back to free
 * through Halt or on to draining through Release. A draining entry is freed once the device has
 * finished it, its grace has run out, its owner stops, or its channel is needed for a new sound.
 * The finished callback touches only the atomic flags, never the entries. Leases carry a session
 * number, raised each time Attach takes over a mixer, so a call on an old lease leaves the
 * channels alone.
 */
#include "engine/audio/mixer_channels.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "engine/log.h"

namespace engine {
namespace {

// Raised by the audio thread when a channel stops, cleared by the main thread.
std::array<std::atomic<bool>, MixerChannels::kMaxChannels> g_finished;

void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < MixerChannels::kMaxChannels) {
    g_finished[static_cast<size_t>(channel)].store(true, std::memory_order_release);
  }
}

// Reads and lowers the flag in one step, so a stop reported between the two cannot be lost.
bool TakeFinished(int channel) {
  return g_finished[static_cast<size_t>(channel)].exchange(false, std::memory_order_acq_rel);
}

// A volume of 0.5 gives 64 of SDL_mixer's 128 steps.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerChannels& MixerChannels::Get() {
  static MixerChannels book;
  return book;
}

bool MixerChannels::MixerOpen() {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

void MixerChannels::Attach() {
  if (attached_ || !MixerOpen()) return;
  attached_ = true;
  ++session_;
  warned_full_ = false;
  // Passing -1 only asks for the count: 8 becomes 16, 32 stays 32, 300 becomes 256.
  const int count = std::clamp(Mix_AllocateChannels(-1), kInitialChannels, kMaxChannels);
  Mix_AllocateChannels(count);
  // Old sounds are halted and the flags lowered before the callback goes in, so no stop from
  // before the takeover counts as a finished sound.
  Mix_HaltChannel(-1);
  entries_.assign(static_cast<size_t>(count), Entry{});
  for (auto& flag : g_finished) flag.store(false);
  Mix_ChannelFinished(&OnChannelFinished);
}

void MixerChannels::Detach() {
  if (!attached_) return;
  if (MixerOpen()) {
    // The callback is removed first, so the halts below raise no flags.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
  }
  attached_ = false;
  entries_.clear();
}

bool MixerChannels::Current(const Lease& lease) const {
  return attached_ && lease.valid() && lease.session == session_ &&
         lease.channel < static_cast<int>(entries_.size());
}

void MixerChannels::Free(int channel) { entries_[static_cast<size_t>(channel)] = Entry{}; }

int MixerChannels::FindFree() {
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    // A draining channel the device has finished is reclaimed here, without waiting for Reconcile.
    if (entry.use == Use::kDraining && TakeFinished(static_cast<int>(i))) entry = Entry{};
    if (entry.use == Use::kFree) return static_cast<int>(i);
  }
  const int count = static_cast<int>(entries_.size());
  if (count < kMaxChannels) {
    // The old count is the index of the first new channel: growing from 16 to 32 hands out channel
    // 16.
    const int grown = std::min(count * 2, kMaxChannels);
    Mix_AllocateChannels(grown);
    entries_.resize(static_cast<size_t>(grown));
    return count;
  }
  // Every channel is held or draining: cut the drained sound that ended first.
  int oldest = -1;
  for (int i = 0; i < count; ++i) {
    const Entry& entry = entries_[static_cast<size_t>(i)];
    if (entry.use == Use::kDraining &&
        (oldest < 0 || entry.released_at < entries_[static_cast<size_t>(oldest)].released_at)) {
      oldest = i;
    }
  }
  // With every channel held, oldest is still -1 and Start drops the sound.
  if (oldest >= 0) {
    Mix_HaltChannel(oldest);
    Free(oldest);
  }
  return oldest;
}

MixerChannels::Lease MixerChannels::Start(Mix_Chunk* chunk, bool loop, float volume) {
  if (!chunk) return {};
  if (!attached_) Attach();
  if (!attached_ || !MixerOpen()) return {};
  const int channel = FindFree();
  if (channel < 0) {
    if (!warned_full_) {
      Log::Warning("Every audio channel is busy; sounds are dropped");
      warned_full_ = true;
    }
    return {};
  }
  // The end of the channel's last sound, or a halt in FindFree, may have left the flag up; the new
  // sound would then seem finished as soon as it began to drain.
  TakeFinished(channel);
  // Set before playing, so that the first samples mixed already have the right level.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Warning(std::string("Cannot play a sound: ") + Mix_GetError());
    return {};
  }
  entries_[static_cast<size_t>(channel)] = Entry{Use::kHeld, 0, loop};
  return {channel, session_};
}

void MixerChannels::Halt(Lease& lease) {
  if (Current(lease)) {
    Mix_HaltChannel(lease.channel);
    Free(lease.channel);
  }
  lease = {};
}

void MixerChannels::Release(Lease& lease, double now, const void* owner) {
  if (Current(lease)) {
    Entry& entry = entries_[static_cast<size_t>(lease.channel)];
    if (entry.loop) {
      // A looping chunk never finishes by itself.
      Mix_HaltChannel(lease.channel);
      Free(lease.channel);
    } else {
      // The player loses its lease below, so the owner pointer is all that still ties the channel
      // to it.
      entry.use = Use::kDraining;
      entry.released_at = now;
      entry.owner = owner;
    }
  }
  lease = {};
}

void MixerChannels::HaltDrainingOf(const void* owner) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].use == Use::kDraining && entries_[i].owner == owner) {
      Mix_HaltChannel(static_cast<int>(i));
      Free(static_cast<int>(i));
    }
  }
}

void MixerChannels::Pause(const Lease& lease) {
  if (Current(lease)) Mix_Pause(lease.channel);
}

void MixerChannels::Resume(const Lease& lease) {
  if (Current(lease)) Mix_Resume(lease.channel);
}

void MixerChannels::SetVolume(const Lease& lease, float volume) {
  if (Current(lease)) Mix_Volume(lease.channel, MixVolume(volume));
}

void MixerChannels::Reconcile(double now) {
  if (!attached_) return;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (entry.use != Use::kDraining) continue;
    const int channel = static_cast<int>(i);
    // A clock that went backwards belongs to a newer world: the sound is long over.
    if (TakeFinished(channel) || !Mix_Playing(channel)) {
      Free(channel);
    } else if (now - entry.released_at >= kDrainGrace || now < entry.released_at) {
      // Released at 10, a sound still playing at 10.25 is cut.
      Mix_HaltChannel(channel);
      Free(channel);
    }
  }
}

int MixerChannels::SoundingChannels() const {
  if (!MixerOpen()) return 0;
  const int count = Mix_AllocateChannels(-1);
  int sounding = 0;
  for (int i = 0; i < count; ++i) {
    // Mix_Playing is also true of a paused channel, hence the second test.
    if (Mix_Playing(i) && !Mix_Paused(i)) ++sounding;
  }
  return sounding;
}

int MixerChannels::PausedChannels() const {
  if (!MixerOpen()) return 0;
  const int count = Mix_AllocateChannels(-1);
  int paused = 0;
  for (int i = 0; i < count; ++i) {
    // A channel halted while paused can still report itself paused, so it must count as playing
    // too.
    if (Mix_Playing(i) && Mix_Paused(i)) ++paused;
  }
  return paused;
}

}  // namespace engine
