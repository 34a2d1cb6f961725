/*
 * Supplies the building blocks of synthesised sound: oscillators, envelopes, filters and effects
 * on whole buffers. Oscillators and envelopes depend only on their arguments, so they can be
 * evaluated in any order. Filters remember earlier samples, so each instance must be fed a single
 * stream in sequence. The buffer effects work in place, and mixing and echo can wrap from the end
 * to the start for loops.
 */
#include "game/content/generator/synth.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {
constexpr double kTau = 6.283185307179586;
}  // namespace

float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

float SineWave(double phase) { return static_cast<float>(std::sin(kTau * phase)); }

// Starts at its lowest point: -1 at phase 0, 1 at 0.5. Taking the floor makes negative phases wrap
// too.
float TriangleWave(double phase) {
  const double f = phase - std::floor(phase);
  return static_cast<float>(f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
}

float PulseWave(double phase, float width) {
  const double f = phase - std::floor(phase);
  return f < width ? 1.0f : -1.0f;
}

float SawWave(double phase) {
  const double f = phase - std::floor(phase);
  return static_cast<float>(2 * f - 1);
}

float Adsr::At(float t, float held) const {
  if (t < 0) return 0;
  auto level = [this](float u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < held) return level(t);
  const float r = (t - held) / release;
  // The release starts from the level reached at `held`, so a note let go during its attack
  // doesn't jump: with attack 0.005 and held 0.002 it fades from 0.4.
  return r >= 1 ? 0 : level(held) * (1 - r) * (1 - r);
}

float Decay60(float t, float seconds) { return t < 0 ? 0 : std::exp(-6.9f * t / seconds); }

void OnePoleLowpass::SetCutoff(float hz) {
  // The share of the gap to the input closed per sample, about 0.13 at 1000 Hz. The output is
  // kept, so the cutoff can be swept mid-sound.
  a_ = 1 - std::exp(-static_cast<float>(kTau) * hz / static_cast<float>(kSampleRate));
}

float OnePoleLowpass::Process(float x) {
  y_ += a_ * (x - y_);
  return y_;
}

namespace {

struct Coeffs {
  double w, cs, alpha;
};
Coeffs Prepare(float hz, float q) {
  const double w = kTau * hz / kSampleRate;
  return {w, std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

Biquad Biquad::BandPass(float hz, float q) {
  const Coeffs c = Prepare(hz, q);
  const double a0 = 1 + c.alpha;
  Biquad b;
  b.b0_ = static_cast<float>(c.alpha / a0);
  b.b1_ = 0;
  b.b2_ = static_cast<float>(-c.alpha / a0);
  b.a1_ = static_cast<float>(-2 * c.cs / a0);
  b.a2_ = static_cast<float>((1 - c.alpha) / a0);
  return b;
}

Biquad Biquad::HighPass(float hz, float q) {
  const Coeffs c = Prepare(hz, q);
  const double a0 = 1 + c.alpha;
  Biquad b;
  b.b0_ = static_cast<float>((1 + c.cs) / 2 / a0);
  b.b1_ = static_cast<float>(-(1 + c.cs) / a0);
  b.b2_ = b.b0_;
  b.a1_ = static_cast<float>(-2 * c.cs / a0);
  b.a2_ = static_cast<float>((1 - c.alpha) / a0);
  return b;
}

Biquad Biquad::LowPass(float hz, float q) {
  const Coeffs c = Prepare(hz, q);
  const double a0 = 1 + c.alpha;
  Biquad b;
  b.b0_ = static_cast<float>((1 - c.cs) / 2 / a0);
  b.b1_ = static_cast<float>((1 - c.cs) / a0);
  b.b2_ = b.b0_;
  b.a1_ = static_cast<float>(-2 * c.cs / a0);
  b.a2_ = static_cast<float>((1 - c.alpha) / a0);
  return b;
}

float Biquad::Process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older values must move before the newer ones are overwritten.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void MixInto(Samples& target, const Samples& source, size_t offset, float gain, bool wrap) {
  const size_t n = target.size();
  if (n == 0) return;
  for (size_t i = 0; i < source.size(); ++i) {
    size_t j = offset + i;
    if (j >= n) {
      if (!wrap) break;
      // The remainder also handles a source several times longer than the target.
      j %= n;
    }
    target[j] += source[i] * gain;
  }
}

void Echo(Samples& samples, float seconds, float feedback, float wet, bool wrap) {
  const size_t n = samples.size();
  const size_t delay = SecondsToSamples(seconds);
  if (delay == 0 || delay >= n) return;
  Samples line(n, 0.0f);
  // For a loop, going round several times lets the echoes of the end reach the start.
  const size_t rounds = wrap ? 6 : 1;
  for (size_t k = 0; k < rounds * n; ++k) {
    const size_t i = k % n;
    float prev = 0;
    // With n = 10 and delay = 3, k = 10 reads line[7], written in the round before.
    if (k >= delay) prev = line[(k - delay) % n];
    line[i] = samples[i] + prev * feedback;
  }
  for (size_t i = 0; i < n; ++i) samples[i] += (line[i] - samples[i]) * wet;
}

void SoftClip(Samples& samples, float drive) {
  const float norm = std::tanh(drive);
  // Dividing by tanh(drive) maps an input of 1 back to 1.
  for (float& s : samples) s = std::tanh(s * drive) / norm;
}

}  // namespace content
