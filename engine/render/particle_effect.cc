/*
 * Keeps live particles in one vector and moves, expires and draws them on game time. Play resets
 * the cycle and emits a burst; Update then ages and moves what is alive, drops what has expired
 * and, while playing, emits more by rate and at each wrap of the cycle. New particles come only
 * from Emit, so one cap covers bursts, rate and outside calls. Stopping ends emission, not motion.
 */
#include "engine/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/texture_cache.h"
#include "engine/time.h"

namespace engine {

float ParticleEffect::NextFloat(float a, float b) {
  // xorshift32: cheap, and the same on every machine.
  random_state_ ^= random_state_ << 13;
  // A zero state would stay zero for good; the nonzero seed prevents it, since these three steps
  // never turn a nonzero state into zero.
  random_state_ ^= random_state_ >> 17;
  random_state_ ^= random_state_ << 5;
  // The top 24 bits fit a float exactly, so unit stays in [0, 1) and cannot round up to 1.
  const float unit = static_cast<float>(random_state_ >> 8) / static_cast<float>(1u << 24);
  return a + (b - a) * unit;
}

void ParticleEffect::Awake() {
  if (settings_.play_on_awake) Play();
}

void ParticleEffect::Play() {
  playing_ = true;
  cycle_time_ = 0;
  emit_debt_ = 0;
  Emit(settings_.burst);
}

void ParticleEffect::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleEffect::Emit(int count) {
  const Vec2 origin = transform().Position().xy();
  // At the cap the rest of the count is dropped, not kept for a later frame.
  for (int i = 0; i < count && particleCount() < settings_.max_particles; ++i) {
    const float angle =
        (settings_.direction + NextFloat(-0.5f, 0.5f) * settings_.spread) * kDegToRad;
    const float speed = NextFloat(settings_.speed_min, settings_.speed_max);
    Particle p;
    p.position = origin;
    if (settings_.emit_radius > 0) {
      // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
      // which encloses a quarter of the area.
      const float r = settings_.emit_radius * std::sqrt(NextFloat(0, 1));
      const float around = NextFloat(0, 2 * kPi);
      p.position = origin + Vec2{std::cos(around) * r, std::sin(around) * r};
    }
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The floor keeps Draw's division of age by lifetime away from zero.
    p.lifetime = std::max(NextFloat(settings_.lifetime_min, settings_.lifetime_max), 1e-3f);
    particles_.push_back(p);
  }
}

void ParticleEffect::Update() {
  const float dt = Time::DeltaTime();
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + settings_.gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  // Expired particles go before any emission, so their places under the cap are free again in the
  // same frame.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  cycle_time_ += dt;
  if (settings_.rate > 0) {
    // Fractions carry over between frames: at rate 10 and dt 0.016 each frame adds 0.16, so the
    // seventh reaches 1.12, emits one particle and keeps 0.12.
    emit_debt_ += settings_.rate * dt;
    const int due = static_cast<int>(emit_debt_);
    emit_debt_ -= static_cast<float>(due);
    Emit(due);
  }
  if (cycle_time_ >= settings_.duration) {
    if (settings_.loop) {
      // Subtracting keeps the overshoot, so cycles do not drift: 1.02 with a duration of 1 starts
      // the next at 0.02.
      cycle_time_ -= settings_.duration;
      Emit(settings_.burst);
    } else {
      playing_ = false;
    }
  }
}

Bounds ParticleEffect::bounds() const {
  if (particles_.empty()) return {transform().Position().xy(), {0, 0}};
  Vec2 min = particles_.front().position, max = min;
  for (const Particle& p : particles_) {
    min = {std::min(min.x, p.position.x), std::min(min.y, p.position.y)};
    max = {std::max(max.x, p.position.x), std::max(max.y, p.position.y)};
  }
  const float half = std::max(settings_.start_size, settings_.end_size) / 2;
  return Bounds::FromMinMax(min - Vec2{half, half}, max + Vec2{half, half});
}

void ParticleEffect::Draw(const RenderContext& context) {
  SDL_Texture* texture = settings_.sprite
                             ? context.textures.Get(context.renderer, *settings_.sprite)
                             : context.textures.Dot(context.renderer);
  if (!texture) return;
  const SDL_Rect* src = nullptr;
  SDL_Rect sprite_rect;
  float aspect = 1;
  if (settings_.sprite) {
    sprite_rect = settings_.sprite->rect();
    src = &sprite_rect;
    aspect = static_cast<float>(sprite_rect.w) / static_cast<float>(std::max(sprite_rect.h, 1));
  }
  const float k = context.camera.PixelsPerUnit();
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const SDL_Color c = Color::Lerp(settings_.start_color, settings_.end_color, t).ToSdl();
    if (c.a == 0) continue;
    const float size = (settings_.start_size + (settings_.end_size - settings_.start_size) * t) * k;
    const SDL_FPoint at = context.ToScreen(p.position);
    // Size is the height and the width follows the sprite's shape: a 64x32 region has aspect 2 and
    // is drawn twice as wide as tall.
    const SDL_FRect dst{at.x - size * aspect / 2, at.y - size / 2, size * aspect, size};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(context.renderer, texture, src, &dst);
  }
}

void ParticleEffect::DumpState(nlohmann::ordered_json& out) const {
  out["playing"] = playing_;
  out["particles"] = particleCount();
}

}  // namespace engine
