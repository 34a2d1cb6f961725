#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A simple particle system for sparkles, dust and debris. Particles are emitted at the
/// object's world position, then move in world space under gravity, shrink or grow, and
/// fade out over their lifetime. Everything runs on game time, so a paused game freezes its
/// particles. Draws come from the effect's own random source: effects never disturb the
/// game's random sequence.
class ParticleEffect : public Renderer {
 public:
  /// How the effect emits; set it before Play (changes apply to particles emitted later).
  struct Settings {
    float duration = 1;          ///< seconds of emission per cycle
    bool loop = false;           ///< restart emission after each cycle
    bool play_on_awake = false;  ///< Play when the object wakes up
    float rate = 0;              ///< particles per second while emitting
    int burst = 10;              ///< particles at the start of each cycle
    int max_particles = 200;
    float lifetime_min = 0.5f, lifetime_max = 1;  ///< seconds
    float speed_min = 1, speed_max = 3;           ///< world units per second
    float direction = 90;                         ///< degrees, 90 = up
    float spread = 360;   ///< full cone angle in degrees around the direction
    Vec2 gravity{0, -5};  ///< world units per second squared
    float start_size = 0.12f, end_size = 0.04f;  ///< world units (diameter)
    Color start_color = Color::White();
    Color end_color = Color::White().WithAlpha(0);
    float emit_radius = 0;           ///< particles start within this distance of the position
    std::shared_ptr<Sprite> sprite;  ///< nullptr: a soft round dot
  };

  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
  };

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }
  void SetSettings(Settings settings) { settings_ = std::move(settings); }

  /// Starts (or restarts) a cycle: emits the burst now, then at the rate.
  void Play();
  /// Stops emitting; live particles finish unless `clear`.
  void Stop(bool clear = false);
  /// Emitting now.
  bool isPlaying() const { return playing_; }
  /// Emitting, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  /// Emits `count` particles now, playing or not.
  void Emit(int count);

  void Awake() override;
  void Update() override;
  Bounds bounds() const override;
  void Draw(const RenderContext& context) override;
  void DumpState(nlohmann::ordered_json& out) const override;

 protected:
  bool HasContent() const override { return !particles_.empty(); }

 private:
  float NextFloat(float a, float b);

  Settings settings_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycle_time_ = 0;
  float emit_debt_ = 0;
  std::uint32_t random_state_ = 0x9e3779b9u;
};

}  // namespace engine
