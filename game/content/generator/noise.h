#ifndef GAME_CONTENT_GENERATOR_NOISE_H_
#define GAME_CONTENT_GENERATOR_NOISE_H_

#include <cstdint>
#include <string_view>

namespace content {

// splitmix64: tiny, seedable and identical on every platform, so the art is reproducible.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // Uniform in [0, 1).
  float Uniform();
  float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
  // Uniform integer in [lo, hi].
  int Int(int lo, int hi);

 private:
  uint64_t state_;
};

uint64_t HashName(std::string_view name);

// Smooth value noise in [0, 1] with unit-sized cells.
float ValueNoise(float x, float y, uint32_t seed);
// A few octaves of value noise, in [0, 1].
float Fbm(float x, float y, int octaves, uint32_t seed);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_NOISE_H_
