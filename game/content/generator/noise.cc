/*
 * Makes repeatable randomness in two ways. ValueNoise hashes the four cell corners around a point
 * and blends them, and Fbm sums it at rising frequencies; both are stateless, so a position and
 * seed give the same value in any order of calls. Rng carries state instead, so a result depends
 * on how many draws came before it.
 */
#include "game/content/generator/noise.h"

#include <cmath>

namespace content {
namespace {

uint32_t HashCell(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

float CellValue(int32_t x, int32_t y, uint32_t seed) {
  // A float holds 24 bits exactly, so the largest result is 1 - 2^-24; converting all 32 bits
  // could round up to 1.
  return static_cast<float>(HashCell(x, y, seed) >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Rng::Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

int Rng::Int(int lo, int hi) {
  // Needs hi >= lo. The + 1 makes hi itself reachable: Int(2, 5) takes the remainder by 4 and
  // gives 2 to 5.
  return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
}

uint64_t HashName(std::string_view name) {
  uint64_t h = 1469598103934665603ull;
  for (char c : name) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  return h;
}

float ValueNoise(float x, float y, uint32_t seed) {
  // Floor rather than truncation keeps the fraction in 0..1 for negative input: x = -0.25 gives
  // cell -1 and fraction 0.75.
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const auto ix = static_cast<int32_t>(fx);
  const auto iy = static_cast<int32_t>(fy);
  float tx = x - fx;
  float ty = y - fy;
  // Smoothstep is flat at 0 and 1, so neighbouring cells meet without a crease; 0.25 becomes
  // 0.15625.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = CellValue(ix, iy, seed);
  const float b = CellValue(ix + 1, iy, seed);
  const float c = CellValue(ix, iy + 1, seed);
  const float d = CellValue(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fbm(float x, float y, int octaves, uint32_t seed) {
  float sum = 0;
  float amp = 0.5f;
  float norm = 0;
  for (int i = 0; i < octaves; ++i) {
    // The seed shift gives each octave its own corner values. Three octaves weigh 0.5, 0.25 and
    // 0.125, and dividing by their sum, 0.875, restores the range; octaves must be at least 1.
    sum += amp * ValueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u);
    norm += amp;
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

}  // namespace content
