// Sounds of the menus and buttons.

#include <algorithm>
#include <cmath>

#include "game/content/generator/instruments.h"
#include "game/content/generator/sound_set.h"
#include "game/content/generator/synth.h"

namespace content {
namespace {

float T(size_t i) { return static_cast<float>(i) / static_cast<float>(kSampleRate); }

Samples ButtonClick() {
  // A short wooden "tock" with a soft pitch drop, pleasant when repeated many times.
  Samples out(SecondsToSamples(0.09f));
  WhiteNoise noise(7);
  Biquad band = Biquad::BandPass(2400, 1.5f);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = T(i);
    phase += (1400.0 - 500.0 * std::min(1.0f, t / 0.03f)) / kSampleRate;
    out[i] = SineWave(phase) * Decay60(t, 0.06f) +
             band.Process(noise.Next()) * 0.6f * Decay60(t, 0.012f);
  }
  return out;
}

}  // namespace

void AddUiSounds(SoundSet& set) { set.Add("button_click", false, 0.7f, ButtonClick); }

}  // namespace content
