#include "engine/random.h"

namespace engine {
namespace {

// xoshiro128** seeded through splitmix64: small, fast and fully specified.
struct State {
  std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x7F4A7C15u};
};

State& GetState() {
  static State state;
  return state;
}

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Uniform in [0, bound) without bias: Lemire's multiply-and-reject.
std::uint32_t Below(std::uint32_t bound) {
  std::uint64_t m = static_cast<std::uint64_t>(Random::NextU32()) * bound;
  auto low = static_cast<std::uint32_t>(m);
  if (low < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(Random::NextU32()) * bound;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  State& state = GetState();
  for (int i = 0; i < 4; i += 2) {
    const std::uint64_t v = SplitMix64(seed);
    state.s[i] = static_cast<std::uint32_t>(v);
    state.s[i + 1] = static_cast<std::uint32_t>(v >> 32);
  }
  if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) state.s[0] = 1;
}

std::uint32_t Random::NextU32() {
  std::uint32_t* s = GetState().s;
  const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int a, int b) {
  if (a == b) return a;
  if (b < a) {
    // (b, a]: b + 1 + [0, a - b)
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(a) - b);
    return static_cast<int>(static_cast<std::int64_t>(b) + 1 + Below(span));
  }
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(static_cast<std::int64_t>(a) + Below(span));
}

float Random::Range(float a, float b) {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both ends reachable.
  const float unit = static_cast<float>(NextU32() >> 8) / 16777215.0f;
  const float value = a + (b - a) * unit;
  // Rounding may step a hair past a bound; clamp to the closed interval.
  const float lo = a < b ? a : b, hi = a < b ? b : a;
  return value < lo ? lo : (value > hi ? hi : value);
}

}  // namespace engine
