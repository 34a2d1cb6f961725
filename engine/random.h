#pragma once

#include <cstdint>

namespace engine {

/// The game's one random source. Its draws are defined bit for bit here (no standard
/// library distributions), so the same seed gives the same game on every machine.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  /// Uniform integer in [a, b): b excluded, a when both are equal. With b < a the
  /// range is (b, a], mirroring the usual engine convention.
  static int Range(int a, int b);
  /// Uniform float in [a, b], both bounds included.
  static float Range(float a, float b);
  /// Next raw 32 bits.
  static std::uint32_t NextU32();
};

}  // namespace engine
