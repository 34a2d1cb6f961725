#ifndef GAME_CONTENT_GENERATOR_SYNTH_H_
#define GAME_CONTENT_GENERATOR_SYNTH_H_

#include <cstdint>
#include <vector>

#include "game/content/generator/noise.h"
#include "game/content/generator/sound_set.h"

namespace content {

using Samples = std::vector<float>;

inline size_t SecondsToSamples(float seconds) {
  return static_cast<size_t>(seconds * static_cast<float>(kSampleRate) + 0.5f);
}
float MidiToHz(float midi);

// Waveforms of a phase measured in cycles.
float SineWave(double phase);
float TriangleWave(double phase);
float PulseWave(double phase, float width);
float SawWave(double phase);

// Attack-decay-sustain-release gain at time t of a note held for `held` seconds.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
  float At(float t, float held) const;
  float Length(float held) const { return held + release; }
};

// Exponential decay with the given time to fall to about 1/1000 (-60 dB).
float Decay60(float t, float seconds);

class OnePoleLowpass {
 public:
  explicit OnePoleLowpass(float cutoff_hz) { SetCutoff(cutoff_hz); }
  void SetCutoff(float cutoff_hz);
  float Process(float x);

 private:
  float a_ = 0;
  float y_ = 0;
};

// RBJ biquad, used as band-pass and high-pass for noises.
class Biquad {
 public:
  static Biquad BandPass(float hz, float q);
  static Biquad HighPass(float hz, float q);
  static Biquad LowPass(float hz, float q);
  float Process(float x);

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// White noise in [-1, 1] from a seeded generator.
class WhiteNoise {
 public:
  explicit WhiteNoise(uint64_t seed) : rng_(seed) {}
  float Next() { return rng_.Uniform() * 2 - 1; }

 private:
  Rng rng_;
};

// Adds `source` into `target` at `offset`; with wrap, what runs past the end continues at the
// start, which is how loops are rendered seamlessly.
void MixInto(Samples& target, const Samples& source, size_t offset, float gain, bool wrap);

// A feedback echo; for loops it runs round the buffer until the tail has settled.
void Echo(Samples& samples, float seconds, float feedback, float wet, bool wrap);

// Soft saturation that glues a mix without hard clipping.
void SoftClip(Samples& samples, float drive);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_SYNTH_H_
