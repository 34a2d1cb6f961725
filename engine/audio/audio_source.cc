/*
 * Times each sound on the world's unscaled clock and mirrors it onto a mixer channel. A sound is a
 * voice with a start time, an optional pause time and a channel lease; its position and end follow
 * from those times and the clip's length, so a voice with an invalid lease still lasts its full
 * time. Reconcile drops ended voices and hands their channels over to drain; starting, pausing and
 * resuming run it first. Live players sit in one process-wide registry, which the audio system
 * walks.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {
namespace {

// A sound counts as ended this close to its end, so that frame times summed in floating point
// end a clip on the frame that reaches its length.
constexpr double kEndTolerance = 1e-6;

std::vector<AudioSource*>& Registry() {
  static std::vector<AudioSource*> players;
  return players;
}

}  // namespace

AudioSource::AudioSource() { Registry().push_back(this); }

// Stop reads no clock and leaves no channel, held or draining, tied to this player, so the channel
// book keeps no owner pointer to a dead one.
AudioSource::~AudioSource() {
  Stop();
  auto& players = Registry();
  players.erase(std::remove(players.begin(), players.end(), this), players.end());
}

const std::vector<AudioSource*>& AudioSource::All() { return Registry(); }

double AudioSource::Now() const { return world().clock().unscaled_time; }

// A pause freezes the position: started at 10 and paused at 12, a voice stays at 2 however far the
// clock runs.
double AudioSource::Position(const Voice& voice, double now) const {
  return voice.paused_at.value_or(now) - voice.start;
}

bool AudioSource::Ended(const Voice& voice, double now) const {
  return !voice.loop && Position(voice, now) + kEndTolerance >= voice.clip->length();
}

void AudioSource::Cut(Voice& voice) { MixerChannels::Get().Halt(voice.lease); }

void AudioSource::StartVoice(Voice& voice) {
  voice.start = Now();
  voice.lease =
      MixerChannels::Get().Start(voice.clip->chunk(), voice.loop, volume_ * voice.volume_scale);
}

void AudioSource::Reconcile() {
  const double now = Now();
  MixerChannels& channels = MixerChannels::Get();
  if (main_ && Ended(*main_, now)) {
    // Released rather than halted, so the device can play out the tail of a sound that does not
    // loop.
    channels.Release(main_->lease, now, this);
    main_.reset();
  }
  std::erase_if(one_shots_, [&](Voice& voice) {
    if (!Ended(voice, now)) return false;
    channels.Release(voice.lease, now, this);
    return true;
  });
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  if (main_) {
    Cut(*main_);
    main_.reset();
  }
  clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  MixerChannels& channels = MixerChannels::Get();
  // The main voice's scale is always 1, so the plain volume will do. Draining sounds have no lease
  // left and keep their old level.
  if (main_) channels.SetVolume(main_->lease, volume_);
  for (const Voice& voice : one_shots_) {
    channels.SetVolume(voice.lease, volume_ * voice.volume_scale);
  }
}

void AudioSource::Play() {
  // Runs first so that a main sound already over drains instead of being cut.
  Reconcile();
  if (main_) {
    Cut(*main_);
    main_.reset();
  }
  if (!clip_) return;
  main_ = Voice{clip_, 1, loop_, 0, std::nullopt, {}};
  StartVoice(*main_);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volume_scale) {
  Reconcile();
  if (!clip) return;
  one_shots_.push_back(
      Voice{std::move(clip), std::clamp(volume_scale, 0.0f, 1.0f), false, 0, std::nullopt, {}});
  StartVoice(one_shots_.back());
}

void AudioSource::Pause() {
  Reconcile();
  const double now = Now();
  auto pause = [&](Voice& voice) {
    if (voice.paused_at) return;
    voice.paused_at = now;
    MixerChannels::Get().Pause(voice.lease);
  };
  if (main_) pause(*main_);
  for (Voice& voice : one_shots_) pause(voice);
}

void AudioSource::UnPause() {
  Reconcile();
  const double now = Now();
  auto resume = [&](Voice& voice) {
    if (!voice.paused_at) return;
    // Started at 10, paused at 12 and resumed at 15, the voice gets start 13, so its position is 2
    // again.
    voice.start += now - *voice.paused_at;
    voice.paused_at.reset();
    MixerChannels::Get().Resume(voice.lease);
  };
  if (main_) resume(*main_);
  for (Voice& voice : one_shots_) resume(voice);
}

void AudioSource::Stop() {
  if (main_) Cut(*main_);
  main_.reset();
  for (Voice& voice : one_shots_) Cut(voice);
  one_shots_.clear();
  // Sounds over by the engine's clock may still drain on the device; Stop silences them too.
  MixerChannels::Get().HaltDrainingOf(this);
}

// Checks the clock itself, so a voice that ended since the last Reconcile no longer counts.
bool AudioSource::isPlaying() const {
  const double now = Now();
  auto playing = [&](const Voice& voice) { return !voice.paused_at && !Ended(voice, now); };
  return (main_ && playing(*main_)) || std::any_of(one_shots_.begin(), one_shots_.end(), playing);
}

bool AudioSource::paused() const {
  const double now = Now();
  auto held = [&](const Voice& voice) { return voice.paused_at && !Ended(voice, now); };
  return (main_ && held(*main_)) || std::any_of(one_shots_.begin(), one_shots_.end(), held);
}

float AudioSource::time() const {
  const double now = Now();
  if (!main_ || Ended(*main_, now)) return 0;
  const double position = Position(*main_, now);
  const double length = main_->clip->length();
  // A looping clip of length 2 at position 5 reports 1; a zero length would make fmod yield NaN.
  if (main_->loop && length > 0) return static_cast<float>(std::fmod(position, length));
  return static_cast<float>(position);
}

void AudioSource::DumpState(nlohmann::ordered_json& out) const {
  out["clip"] = clip_ ? nlohmann::ordered_json(clip_->name()) : nlohmann::ordered_json();
  out["playing"] = isPlaying();
  out["paused"] = paused();
  out["loop"] = loop_;
  out["volume"] = volume_;
}

}  // namespace engine
