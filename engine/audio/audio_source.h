#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_channels.h"
#include "engine/object.h"

namespace engine {

/// An audio player on a game object: one main sound (its clip, played by Play, looping or
/// not) and any number of one-shots played over it by PlayOneShot. Players mix freely.
///
/// Timing is kept on the engine's unscaled clock (World::clock().unscaled_time): a sound of
/// length L started at t is playing until t + L of engine time, whatever the audio device
/// does. So isPlaying() is exact and reproducible in headless runs and tests, keeps counting
/// while the time scale is 0 (pausing sounds is the game's business), and a missing or
/// failed mixer changes nothing but the silence. With a device open, every sound also plays
/// on an SDL_mixer channel of its own, which follows Pause, UnPause, Stop and the volume.
///
/// Add it with AddComponent<AudioSource>(); destroying it (or its object) cuts its sounds.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  /// Sets the clip of the main sound. A different clip stops the main sound (one-shots go on).
  void set_clip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  /// Whether the main sound repeats. Read by the next Play().
  void set_loop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  /// 0..1 (clamped). Applies at once to the main sound and scales every one-shot.
  void set_volume(float volume);

  /// Starts the main sound from the beginning, cutting the main sound in progress (paused or
  /// not). One-shots in progress go on. Does nothing without a clip.
  void Play();
  /// Plays `clip` once at `volume_scale` × volume() over whatever the player plays; one-shots
  /// overlap each other and the main sound. Does nothing for a null clip.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volume_scale = 1);
  /// Pauses every sound of the player that is playing; their positions are kept.
  void Pause();
  /// Resumes what Pause paused. A player that was never started stays silent.
  void UnPause();
  /// Stops the main sound and cuts every one-shot of the player, to silence.
  void Stop();

  /// True while the main sound or a one-shot lasts and is not paused.
  bool isPlaying() const;
  /// True while some sound of the player is paused (and not stopped).
  bool paused() const;
  /// Seconds into the main clip (within the current pass when looping), kept while paused;
  /// 0 once the main sound was stopped or has ended.
  float time() const;

  /// Frees the channels of sounds that have ended. The audio system calls it every frame;
  /// every operation above also does it first.
  void Reconcile();

  /// Every player alive in the process, in creation order (for the audio system).
  static const std::vector<AudioSource*>& All();

  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  // One sound of the player. Its start time moves forward by the time it spent paused.
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float volume_scale = 1;
    bool loop = false;
    double start = 0;
    std::optional<double> paused_at;
    MixerChannels::Lease lease;
  };

  double Now() const;
  double Position(const Voice& voice, double now) const;
  bool Ended(const Voice& voice, double now) const;
  void Cut(Voice& voice);
  void StartVoice(Voice& voice);

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  std::optional<Voice> main_;
  std::vector<Voice> one_shots_;
};

}  // namespace engine
