/*
 * Takes the raw samples of one recipe to their final form, scaling after the fades so that the
 * peak is measured on what will be heard.
 */
#include "game/content/generator/sound_set.h"

#include <algorithm>
#include <cmath>

namespace content {

RenderedSound Finish(const SoundRecipe& recipe, std::vector<float> samples) {
  if (!recipe.loop) {
    // Short fades keep one-shots from clicking when they start or are cut off.
    const size_t fade_in = std::min<size_t>(samples.size() / 4, kSampleRate / 500);
    // Normally 88 samples fade in and 441 fade out; the quarter limit keeps them from overlapping
    // in tiny sounds.
    const size_t fade_out = std::min<size_t>(samples.size() / 4, kSampleRate / 100);
    for (size_t i = 0; i < fade_in; ++i) {
      samples[i] *= static_cast<float>(i) / static_cast<float>(fade_in);
    }
    for (size_t i = 0; i < fade_out; ++i) {
      samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade_out);
    }
  }
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  // Silent or empty input is left alone, since scaling would divide by zero.
  if (peak > 0) {
    const float gain = recipe.peak / peak;
    for (float& s : samples) s *= gain;
  }
  return {recipe.name, recipe.loop, std::move(samples)};
}

}  // namespace content
