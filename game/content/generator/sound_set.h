#ifndef GAME_CONTENT_GENERATOR_SOUND_SET_H_
#define GAME_CONTENT_GENERATOR_SOUND_SET_H_

#include <functional>
#include <string>
#include <vector>

namespace content {

inline constexpr int kSampleRate = 44100;

struct SoundRecipe {
  std::string name;
  // Loops are rendered so that the last sample runs straight into the first; they get no fades.
  bool loop = false;
  // Peak level after normalising, below full scale so nothing clips.
  float peak = 0.89f;
  std::function<std::vector<float>()> render;
};

struct RenderedSound {
  std::string name;
  bool loop = false;
  std::vector<float> samples;
};

class SoundSet {
 public:
  void Add(std::string name, bool loop, float peak, std::function<std::vector<float>()> render) {
    sounds_.push_back({std::move(name), loop, peak, std::move(render)});
  }
  const std::vector<SoundRecipe>& sounds() const { return sounds_; }

 private:
  std::vector<SoundRecipe> sounds_;
};

// One entry point per family of sounds.
void AddUiSounds(SoundSet& set);
void AddGameplaySounds(SoundSet& set);
void AddJingles(SoundSet& set);
void AddMusic(SoundSet& set);

// Normalises to the recipe's peak and, for one-shots, adds click-free fades.
RenderedSound Finish(const SoundRecipe& recipe, std::vector<float> samples);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_SOUND_SET_H_
