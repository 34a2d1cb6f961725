// Sounds of the level: catches, the winch, the countdown tick and the bomb.

#include <algorithm>
#include <cmath>

#include "game/content/generator/instruments.h"
#include "game/content/generator/noise.h"
#include "game/content/generator/sound_set.h"
#include "game/content/generator/synth.h"

namespace content {
namespace {

float T(size_t i) { return static_cast<float>(i) / static_cast<float>(kSampleRate); }

Samples CatchLow() {
  // A dull thud: a falling low tone under a muffled knock, like a rock landing on wood.
  Samples out(SecondsToSamples(0.45f));
  WhiteNoise noise(21);
  OnePoleLowpass muffle(500);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = T(i);
    phase += (55.0 + 80.0 * Decay60(t, 0.12f)) / kSampleRate;
    out[i] = SineWave(phase) * Decay60(t, 0.35f) +
             muffle.Process(noise.Next()) * 2.0f * Decay60(t, 0.08f) +
             SineWave(310.0 * t) * 0.25f * Decay60(t, 0.06f);
  }
  return out;
}

Samples CatchNormal() {
  Samples out(SecondsToSamples(1.0f), 0.0f);
  MixInto(out, Bell(MidiToHz(88), 0.9f), 0, 0.6f, false);                        // E6
  MixInto(out, Bell(MidiToHz(95), 0.8f), SecondsToSamples(0.08f), 0.5f, false);  // B6
  return out;
}

Samples CatchHigh() {
  // A rising sparkly arpeggio with glittering high bells on top.
  Samples out(SecondsToSamples(1.4f), 0.0f);
  const int notes[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i) {
    MixInto(out, Bell(MidiToHz(static_cast<float>(notes[i])), i == 4 ? 1.1f : 0.6f),
            SecondsToSamples(0.065f * static_cast<float>(i)), 0.45f, false);
  }
  Rng rng(99);
  for (int i = 0; i < 14; ++i) {
    const float at = 0.25f + rng.Range(0.0f, 0.8f);
    const float hz = MidiToHz(static_cast<float>(100 + rng.Int(0, 12)));
    MixInto(out, Bell(hz, 0.25f), SecondsToSamples(at), 0.1f, false);
  }
  return out;
}

Samples ReelLoop() {
  // Half a second that repeats: six ratchet clicks over the hum of the drum. Every part is
  // whole periods of the loop (the hum, its wobble) or wrapped round, so the seam is inaudible.
  constexpr float kSeconds = 0.5f;
  Samples out(SecondsToSamples(kSeconds), 0.0f);
  const size_t n = out.size();
  for (size_t i = 0; i < n; ++i) {
    const float t = T(i);
    const float wobble = 0.75f + 0.25f * SineWave(2.0 * t);  // one cycle a loop
    out[i] =
        (SineWave(110.0 * t) * 0.18f + SineWave(220.0 * t) * 0.08f + SineWave(330.0 * t) * 0.04f) *
        wobble;
  }
  constexpr int kClicks = 6;
  for (int c = 0; c < kClicks; ++c) {
    Samples click(SecondsToSamples(0.04f));
    WhiteNoise noise(400 + static_cast<uint64_t>(c));
    Biquad band = Biquad::BandPass(c % 2 == 0 ? 2600.0f : 2200.0f, 2.0f);
    for (size_t i = 0; i < click.size(); ++i) {
      const float t = T(i);
      click[i] = (band.Process(noise.Next()) * 2.5f + SineWave(1250.0 * t) * 0.5f) *
                 Decay60(t, 0.025f) * std::min(1.0f, t / 0.0005f);
    }
    MixInto(out, click, n * static_cast<size_t>(c) / kClicks + SecondsToSamples(0.01f), 0.9f, true);
  }
  return out;
}

Samples Tick() {
  // One tick a second; the warning plays it as a loop.
  Samples out(SecondsToSamples(1.0f), 0.0f);
  WhiteNoise noise(5);
  Biquad band = Biquad::BandPass(3500, 3.0f);
  const size_t len = SecondsToSamples(0.12f);
  for (size_t i = 0; i < len; ++i) {
    const float t = T(i);
    const float attack = std::min(1.0f, t / 0.0008f);
    out[i] = (SineWave(1900.0 * t) * Decay60(t, 0.05f) +
              SineWave(2850.0 * t) * 0.4f * Decay60(t, 0.03f) +
              band.Process(noise.Next()) * 0.8f * Decay60(t, 0.01f)) *
             attack;
  }
  return out;
}

Samples Explosion() {
  Samples out(SecondsToSamples(1.8f));
  WhiteNoise noise(1234);
  WhiteNoise crackle(77);
  Rng pops(31);
  OnePoleLowpass rumble(3000);
  OnePoleLowpass rumble2(3000);
  double phase = 0;
  float pop_env = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = T(i);
    const float cutoff = 150 + 4000 * Decay60(t, 0.5f);
    rumble.SetCutoff(cutoff);
    rumble2.SetCutoff(cutoff);
    const float body = rumble2.Process(rumble.Process(noise.Next())) * 2.5f * Decay60(t, 1.5f);
    phase += (40.0 + 90.0 * Decay60(t, 0.15f)) / kSampleRate;
    const float thump = SineWave(phase) * 1.2f * Decay60(t, 0.6f);
    if (t < 0.9f && pops.Uniform() < 0.0015f) pop_env = 1;
    pop_env *= 0.995f;
    const float pop = crackle.Next() * pop_env * 0.5f * (1 - t / 0.9f > 0 ? 1 - t / 0.9f : 0);
    out[i] = (body + thump + pop) * std::min(1.0f, t / 0.002f);
  }
  return out;
}

}  // namespace

void AddGameplaySounds(SoundSet& set) {
  set.Add("catch_low", false, 0.85f, CatchLow);
  set.Add("catch_normal", false, 0.8f, CatchNormal);
  set.Add("catch_high", false, 0.8f, CatchHigh);
  set.Add("reel_loop", true, 0.7f, ReelLoop);
  set.Add("tick", true, 0.75f, Tick);
  set.Add("explosion", false, 0.89f, Explosion);
}

}  // namespace content
