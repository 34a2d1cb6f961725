// The two background tunes: a relaxed menu tune and a bouncier level tune, each a small
// band (melody, banjo chords, bass, drums) rendered as a seamless loop.

#include <cmath>
#include <string>
#include <vector>

#include "game/content/generator/instruments.h"
#include "game/content/generator/noise.h"
#include "game/content/generator/sequencer.h"
#include "game/content/generator/sound_set.h"

namespace content {
namespace {

// One harmony of the accompaniment. Start and length are in beats, so Strums and OomPah know
// nothing of the tempo.
struct Chord {
  float beat;
  float beats;
  int root;  // midi note of the root in octave 3
  bool minor;
};

// Lays the chords end to end, each beats_each long. A name must start with a capital A to G, since
// that letter indexes the table unchecked; after it only # and then m are understood, and the rest
// is ignored.
std::vector<Chord> ParseChords(const std::vector<std::string>& names, float beats_each) {
  std::vector<Chord> chords;
  float beat = 0;
  for (const std::string& name : names) {
    static constexpr int kOffsets[7] = {9, 11, 0, 2, 4, 5, 7};
    // The table holds semitones above C, starting at A. "Em" gives 48 + 4 = 52 and minor; "F#"
    // would give 48 + 5 + 1 = 54 and major.
    int root = 48 + kOffsets[name[0] - 'A'];
    size_t i = 1;
    if (i < name.size() && name[i] == '#') ++root, ++i;
    const bool minor = i < name.size() && name[i] == 'm';
    chords.push_back({beat, beats_each, root, minor});
    beat += beats_each;
  }
  return chords;
}

std::vector<NoteEvent> Strums(const std::vector<Chord>& chords) {
  std::vector<NoteEvent> notes;
  for (const Chord& c : chords) {
    const int third = c.minor ? 3 : 4;
    // Root, third and fifth an octave above the root: C gives 60, 64 and 67, and Am gives 69, 72
    // and 76.
    const int tones[3] = {c.root + 12, c.root + 12 + third, c.root + 19};
    // Starting at 0.5 puts the strums on the off-beats, between the drum beats.
    for (float b = 0.5f; b < c.beats; b += 1.0f) {
      for (int s = 0; s < 3; ++s) {
        // A few milliseconds between strings makes it a strum rather than a block.
        notes.push_back(
            {c.beat + b + 0.02f * static_cast<float>(s), 0.4f, tones[s], s == 0 ? 1.0f : 0.8f});
      }
    }
  }
  return notes;
}

std::vector<NoteEvent> OomPah(const std::vector<Chord>& chords) {
  std::vector<NoteEvent> notes;
  for (const Chord& c : chords) {
    for (float b = 0; b < c.beats; b += 2.0f) {
      // Root an octave down, then the fifth above that: 36 and 43 for C. Major and minor share
      // both notes, so the minor flag is not needed. The count starts anew with each chord, so
      // every chord opens on its root.
      const int note = (static_cast<int>(b) % 4 == 0) ? c.root - 12 : c.root - 5;
      notes.push_back({c.beat + b, 0.9f, note, 1.0f});
    }
  }
  return notes;
}

struct Drums {
  std::vector<NoteEvent> kick, snare, hat;
};

// Bars have four beats, so the length should be a multiple of four or the pattern breaks at the
// loop's seam. The voices both tunes give these tracks ignore pitch and length; only timing and
// loudness shape the sound. busy adds a softer kick half a beat before the next bar.
Drums BackBeat(float beats, bool busy) {
  Drums d;
  for (float b = 0; b < beats; b += 1.0f) {
    const int beat_in_bar = static_cast<int>(b) % 4;
    if (beat_in_bar == 0 || beat_in_bar == 2) d.kick.push_back({b, 0.25f, 36, 1.0f});
    if (beat_in_bar == 1 || beat_in_bar == 3) d.snare.push_back({b, 0.25f, 38, 1.0f});
    if (busy && beat_in_bar == 3) d.kick.push_back({b + 0.5f, 0.25f, 36, 0.6f});
    d.hat.push_back({b, 0.1f, 42, 0.7f});
    d.hat.push_back({b + 0.5f, 0.1f, 42, 1.0f});
  }
  return d;
}

// Adding the note index to the seed gives repeated notes different noise while the tune stays the
// same on every run.
Instrument PluckVoice(float brightness, uint64_t seed) {
  return [brightness, seed](float hz, float s, size_t i) {
    return Pluck(hz, s, brightness, seed + i);
  };
}

Samples MenuTune() {
  constexpr float kBpm = 100;  // 26460 samples a beat: the loop is a whole number of samples
  constexpr float kBeats = 32;
  // Chords, melody and drums must all fill kBeats: 8 chords of 4 beats make 32, as do 8 bars of 8
  // half-beat steps.
  const auto chords = ParseChords({"C", "Am", "F", "G", "C", "Am", "F", "G"}, 4);
  const std::string melody =
      "E5 - G5 - C6 - G5 - | A5 - - G5 E5 - C5 - | F5 - A5 - C6 - A5 G5 | G5 - - - D5 - . . |"
      "E5 - G5 - C6 - D6 - | E6 - D6 C6 A5 - G5 - | F5 - A5 - C6 - B5 A5 | G5 - - - - - . .";
  const Drums drums = BackBeat(kBeats, false);
  std::vector<Track> tracks;
  tracks.push_back(
      {ParseSteps(melody, 0.5f), [](float hz, float s, size_t) { return Marimba(hz, s); }, 0.55f});
  // Doubles the melody quietly an octave lower, by halving the frequency.
  tracks.push_back({ParseSteps(melody, 0.5f, 0, 0.5f),
                    [](float hz, float s, size_t) { return PulseLead(hz / 2, s, 0.5f); }, 0.22f});
  tracks.push_back({Strums(chords), PluckVoice(0.5f, 11), 0.32f});
  tracks.push_back({OomPah(chords), [](float hz, float s, size_t) { return Bass(hz, s); }, 0.5f});
  tracks.push_back({drums.kick, [](float, float, size_t) { return Kick(0.25f); }, 0.45f});
  // The menu tune plays its snare part with the hi-hat voice, for a gentler back beat. Its seeds
  // start at 500 and those of the real hat at 900, which keeps their noise apart.
  tracks.push_back(
      {drums.snare, [](float, float, size_t i) { return HiHat(500 + i, 0.12f); }, 0.22f});
  tracks.push_back({drums.hat, [](float, float, size_t i) { return HiHat(900 + i); }, 0.1f});
  Samples mix = RenderTracks(tracks, kBpm, kBeats, true);
  // The delay is three quarters of a beat, here 0.45 seconds, so the repeats stay in time if the
  // tempo changes. Clipping comes last because the echo adds to the level.
  Echo(mix, 60.0f / kBpm * 0.75f, 0.3f, 0.25f, true);
  SoftClip(mix, 1.2f);
  return mix;
}

Samples LevelTune() {
  // A new tempo should again give a whole number of samples for the loop: 44100 * 60 / 140 =
  // 18900, times 64 beats.
  constexpr float kBpm = 140;  // 18900 samples a beat
  constexpr float kBeats = 64;
  // 16 chords of 4 beats match the 16 bars of melody below; a bar added to one needs a bar in the
  // other and a larger kBeats.
  std::vector<std::string> names = {"G", "G", "C", "D",  "G", "Em", "C", "D",
                                    "C", "D", "G", "Em", "C", "D",  "G", "G"};
  const auto chords = ParseChords(names, 4);
  const std::string melody =
      "D5 G5 B5 G5 D6 - B5 - | C6 B5 A5 G5 A5 - . . | E5 G5 C6 G5 E6 - C6 - |"
      "D6 C6 B5 A5 F#5 - . . | G5 - B5 - D6 - B5 D6 | E6 - D6 B5 G5 - E5 - |"
      "E5 G5 C6 E5 F#5 A5 D6 F#5 | G5 - - - . . D5 . | E6 - E6 D6 C6 - G5 - |"
      "F#6 - F#6 E6 D6 - A5 - | G6 - D6 - B5 - G5 - | E5 G5 B5 E6 D6 - B5 - |"
      "C6 - E6 - G6 - E6 C6 | D6 - F#6 - A6 - F#6 D6 | B5 D6 G6 D6 B5 G5 B5 D6 | G5 - - - . . D5 .";
  const Drums drums = BackBeat(kBeats, true);
  std::vector<Track> tracks;
  tracks.push_back({ParseSteps(melody, 0.5f),
                    [](float hz, float s, size_t) { return PulseLead(hz / 2, s, 0.3f); }, 0.3f});
  tracks.push_back(
      {ParseSteps(melody, 0.5f), [](float hz, float s, size_t) { return Marimba(hz, s); }, 0.3f});
  tracks.push_back({Strums(chords), PluckVoice(0.7f, 77), 0.3f});
  tracks.push_back({OomPah(chords), [](float hz, float s, size_t) { return Bass(hz, s); }, 0.55f});
  tracks.push_back({drums.kick, [](float, float, size_t) { return Kick(0.22f); }, 0.5f});
  tracks.push_back({drums.snare, [](float, float, size_t i) { return Snare(300 + i); }, 0.22f});
  tracks.push_back({drums.hat, [](float, float, size_t i) { return HiHat(700 + i); }, 0.12f});
  Samples mix = RenderTracks(tracks, kBpm, kBeats, true);
  Echo(mix, 60.0f / kBpm * 0.75f, 0.25f, 0.2f, true);
  SoftClip(mix, 1.3f);
  return mix;
}

}  // namespace

// Hands over the functions themselves, not finished samples, so nothing is rendered in this call
// unless Add does it.
void AddMusic(SoundSet& set) {
  set.Add("music_menu", true, 0.8f, MenuTune);
  set.Add("music_level", true, 0.8f, LevelTune);
}

}  // namespace content
