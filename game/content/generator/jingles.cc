// Short tunes for the end of a level.

#include <vector>

#include "game/content/generator/instruments.h"
#include "game/content/generator/sequencer.h"
#include "game/content/generator/sound_set.h"

namespace content {
namespace {

// Note times are in beats. The horn line advances in thirds of a beat and its long C6 is the
// eighth step, so it starts at 7/3, the 2.33 used by the chord, bass, bells and kick. Moving that
// note means changing all of them.
Samples WinJingle() {
  constexpr float kBpm = 150;
  std::vector<Track> tracks;
  const std::string horn = "G4 C5 E5 G5 - E5 G5 | C6 - - - - - - - - - - - . .";
  tracks.push_back({ParseSteps(horn, 1.0f / 3.0f),
                    [](float hz, float s, size_t) { return Brass(hz, s, 0.004f); }, 0.5f});
  tracks.push_back({ParseSteps(horn, 1.0f / 3.0f),
                    [](float hz, float s, size_t) { return Marimba(hz * 2, s); }, 0.3f});
  // Closing chord under the long note.
  for (int note : {60, 64, 67}) {
    tracks.push_back({{{2.33f, 2.0f, note, 1.0f}},
                      [](float hz, float s, size_t) { return Brass(hz, s, 0.003f); },
                      0.22f});
  }
  tracks.push_back({{{0, 0.6f, 36, 1}, {2.33f, 2.0f, 36, 1}},
                    [](float hz, float s, size_t) { return Bass(hz, s); },
                    0.5f});
  std::vector<NoteEvent> sparkle;
  for (int i = 0; i < 8; ++i) {
    // Multiplying by 7 modulo 12 scatters the notes without repeats: 84, 91, 86, 93, 88, 95, 90,
    // 85. They start an eighth of a beat apart.
    sparkle.push_back({2.33f + 0.125f * static_cast<float>(i), 0.2f, 84 + (i * 7) % 12, 0.6f});
  }
  tracks.push_back({sparkle, [](float hz, float, size_t) { return Bell(hz, 0.5f); }, 0.12f});
  tracks.push_back({{{2.33f, 0.3f, 36, 1}}, [](float, float, size_t) { return Kick(0.4f); }, 0.5f});
  return RenderTracks(tracks, kBpm, 6.5f, false);
}

Samples LoseJingle() {
  constexpr float kBpm = 110;
  std::vector<Track> tracks;
  // The classic sad trombone: three falling steps and a long wobbly last note.
  const std::string horn = "G4 - . F#4 - . F4 - . E4 - - - - - - - -";
  // The index picks out the fourth note for the wide vibrato, so inserting a note earlier would
  // shift the wobble. That note begins at step 9, beat 3, together with the last bass note.
  tracks.push_back(
      {ParseSteps(horn, 1.0f / 3.0f),
       [](float hz, float s, size_t i) { return Brass(hz / 2, s, i == 3 ? 0.03f : 0.01f); }, 0.6f});
  tracks.push_back({{{0, 0.6f, 43, 1}, {1, 0.6f, 42, 1}, {2, 0.6f, 41, 1}, {3, 2.0f, 40, 1}},
                    [](float hz, float s, size_t) { return Bass(hz / 2, s); },
                    0.4f});
  return RenderTracks(tracks, kBpm, 6.0f, false);
}

}  // namespace

void AddJingles(SoundSet& set) {
  // The functions are handed over uncalled; synthesis happens when the recipe's render runs.
  set.Add("jingle_win", false, 0.85f, WinJingle);
  set.Add("jingle_lose", false, 0.85f, LoseJingle);
}

}  // namespace content
