/*
 * Synthesises single notes and drum hits sample by sample, each into a buffer of its own. Pitched
 * voices take a frequency and a held time, and make the buffer longer than that so the sound can
 * die away. Oscillators with a moving pitch add up phase in cycles, while those with a fixed pitch
 * use frequency times time. Filters, noise and phase live inside each call, so notes do not affect
 * one another and the same arguments give the same samples.
 */
#include "game/content/generator/instruments.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

float T(size_t i) { return static_cast<float>(i) / static_cast<float>(kSampleRate); }
double Dt() { return 1.0 / kSampleRate; }

}  // namespace

Samples Pluck(float hz, float held, float brightness, uint64_t seed) {
  // Karplus-Strong: a noise burst circulating in a delay line as long as one period.
  const float seconds = held + 0.25f;
  Samples out(SecondsToSamples(seconds));
  // The delay is a whole number of samples, so high notes are tuned more coarsely. The minimum of
  // 2 keeps the current and next cells distinct.
  const auto period = std::max<size_t>(2, static_cast<size_t>(kSampleRate / hz));
  Samples line(period);
  WhiteNoise noise(seed);
  OnePoleLowpass soften(2000 + 6000 * brightness);
  for (float& v : line) v = soften.Process(noise.Next());
  size_t pos = 0;
  // Runs from 0.992 at brightness 0 to 0.996 at 1, so bright strings also ring longer.
  const float damping = 0.996f - 0.004f * (1 - brightness);
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t next = (pos + 1) % period;
    const float v = line[pos];
    // Averaging two neighbours wears down high frequencies fastest, so the tone mellows as it
    // fades. The old value is read first because it is also the output.
    line[pos] = damping * 0.5f * (v + line[next]);
    pos = next;
    const float t = T(i);
    const float gate = t < held ? 1.0f : Decay60(t - held, 0.2f);
    out[i] = v * gate;
  }
  return out;
}

Samples Marimba(float hz, float held) {
  // Held time sets only the length: 0.05 still gives 0.8 seconds, while 1 gives 1.6.
  const float seconds = std::max(held, 0.2f) + 0.6f;
  Samples out(SecondsToSamples(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = T(i);
    const double ph = hz * t;
    const float body = SineWave(ph) * Decay60(t, 0.9f);
    const float overtone = SineWave(ph * 3.98) * 0.35f * Decay60(t, 0.12f);
    const float knock = SineWave(ph * 9.9) * 0.12f * Decay60(t, 0.03f);
    // A 2 ms ramp from zero avoids a click at the start.
    out[i] = (body + overtone + knock) * std::min(1.0f, t / 0.002f);
  }
  return out;
}

Samples Bell(float hz, float seconds) {
  Samples out(SecondsToSamples(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = T(i);
    // The modulation depth fades faster than the note, so a bright strike settles towards a plain
    // sine.
    const float index = 2.5f * Decay60(t, seconds * 0.5f);
    // The ratio of 3.5 is not whole, which gives the metallic, inharmonic overtones. The result is
    // in radians because it is added inside std::sin.
    const double mod = index * SineWave(hz * 3.5 * t);
    const float carrier = static_cast<float>(std::sin(6.283185307 * hz * t + mod));
    const float partial = SineWave(hz * 2.01 * t) * 0.3f * Decay60(t, seconds * 0.4f);
    out[i] = (carrier + partial) * Decay60(t, seconds) * std::min(1.0f, t / 0.001f);
  }
  return out;
}

Samples PulseLead(float hz, float held, float width) {
  const Adsr env{0.01f, 0.15f, 0.6f, 0.12f};
  Samples out(SecondsToSamples(env.Length(held)));
  OnePoleLowpass tone(3200);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = T(i);
    // Vibrato of 0.6% fades in over the first 0.3 seconds, so the attack stays on pitch.
    const float vib = 1 + 0.006f * std::sin(6.283f * 5.5f * t) * std::min(1.0f, t / 0.3f);
    // Phase is summed because the frequency varies; multiplying it by the elapsed time would make
    // the wave jump.
    phase += hz * vib * Dt();
    out[i] =
        tone.Process(PulseWave(phase, width) * 0.6f + TriangleWave(phase) * 0.4f) * env.At(t, held);
  }
  return out;
}

Samples Brass(float hz, float held, float vibrato) {
  const Adsr env{0.03f, 0.1f, 0.8f, 0.15f};
  Samples out(SecondsToSamples(env.Length(held)));
  OnePoleLowpass tone(800);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = T(i);
    const float vib = 1 + vibrato * std::sin(6.283f * 5.0f * t) * std::min(1.0f, t / 0.2f);
    phase += hz * vib * Dt();
    const float e = env.At(t, held);
    // The filter opens with loudness, the way a horn brightens when blown harder.
    tone.SetCutoff(hz * (1.5f + 5 * e));
    out[i] = tone.Process(SawWave(phase)) * e;
  }
  return out;
}

Samples Bass(float hz, float held) {
  const Adsr env{0.005f, 0.2f, 0.5f, 0.08f};
  Samples out(SecondsToSamples(env.Length(held)));
  OnePoleLowpass tone(900);
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = T(i);
    phase += hz * Dt();
    // Boosts only the saw part, from 2.5 times at the start down to 1, which adds bite to the
    // attack.
    const float pluck = 1 + 1.5f * Decay60(t, 0.08f);
    out[i] = tone.Process(TriangleWave(phase) * 0.7f + SineWave(phase) * 0.5f +
                          SawWave(phase) * 0.15f * pluck) *
             env.At(t, held);
  }
  return out;
}

Samples Kick(float seconds) {
  Samples out(SecondsToSamples(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = T(i);
    // The pitch drops from 158 Hz towards 48 Hz, and that fall makes the punch.
    const float hz = 48 + 110 * Decay60(t, 0.08f);
    phase += hz * Dt();
    out[i] = SineWave(phase) * Decay60(t, seconds) * std::min(1.0f, t / 0.001f);
  }
  return out;
}

Samples Snare(uint64_t seed) {
  Samples out(SecondsToSamples(0.22f));
  WhiteNoise noise(seed);
  Biquad band = Biquad::BandPass(3000, 0.7f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = T(i);
    const float tone = SineWave(185.0 * t) * Decay60(t, 0.08f);
    out[i] = (band.Process(noise.Next()) * 1.4f * Decay60(t, 0.18f) + tone * 0.5f) *
             std::min(1.0f, t / 0.001f);
  }
  return out;
}

Samples HiHat(uint64_t seed, float seconds) {
  Samples out(SecondsToSamples(seconds + 0.02f));
  WhiteNoise noise(seed);
  Biquad high = Biquad::HighPass(7000, 0.8f);
  for (size_t i = 0; i < out.size(); ++i) {
    // There is no opening ramp, so the noise starts at full level and sounds crisp.
    out[i] = high.Process(noise.Next()) * Decay60(T(i), seconds);
  }
  return out;
}

}  // namespace content
