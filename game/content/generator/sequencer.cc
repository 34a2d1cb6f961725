/*
 * Turns step text into timed notes and mixes tracks of notes into one buffer. ParseSteps keeps
 * times in beats; RenderTracks converts them to samples at the given tempo, asks the track's
 * instrument for each note's sound and adds it to the mix. A melody can therefore be rendered at
 * any tempo without parsing it again.
 */
#include "game/content/generator/sequencer.h"

#include <cmath>
#include <sstream>

namespace content {
namespace {

int ParseNote(const std::string& token) {
  static constexpr int kOffsets[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int semitone = kOffsets[token[0] - 'A'];
  size_t i = 1;
  if (i < token.size() && token[i] == '#') ++semitone, ++i;
  if (i < token.size() && token[i] == 'b') --semitone, ++i;
  const int octave = std::stoi(token.substr(i));
  // Middle C, "C4", is 12 * 5 + 0 = 60, and "Bb3" is 12 * 4 + 10 = 58.
  return 12 * (octave + 1) + semitone;
}

}  // namespace

std::vector<NoteEvent> ParseSteps(const std::string& steps, float step_beats, float start_beat,
                                  float velocity) {
  std::vector<NoteEvent> notes;
  std::string text = steps;
  for (char& ch : text) {
    if (ch == '|') ch = ' ';
  }
  std::istringstream in(text);
  std::string token;
  float beat = start_beat;
  // True only while the last token was a note or its hold, so a "-" at the start or after a rest
  // just passes time and notes.back() always has a note. With half-beat steps, "C5 - . D5" gives
  // C5 one beat long and D5 at beat 1.5.
  bool holding = false;
  while (in >> token) {
    if (token == "-") {
      if (holding) notes.back().beats += step_beats;
    } else if (token == ".") {
      holding = false;
    } else {
      notes.push_back({beat, step_beats, ParseNote(token), velocity});
      holding = true;
    }
    beat += step_beats;
  }
  return notes;
}

Samples RenderTracks(const std::vector<Track>& tracks, float bpm, float beats, bool loop) {
  const double samples_per_beat = 60.0 * kSampleRate / bpm;
  const auto length = static_cast<size_t>(std::llround(samples_per_beat * beats));
  Samples mix(length, 0.0f);
  for (const Track& track : tracks) {
    for (size_t i = 0; i < track.notes.size(); ++i) {
      const NoteEvent& n = track.notes[i];
      const auto seconds = static_cast<float>(n.beats * 60.0 / bpm);
      const Samples note = track.instrument(MidiToHz(static_cast<float>(n.midi)), seconds, i);
      // A loop starts a few milliseconds before its downbeat, so the seam falls in a quiet
      // moment rather than on the first drum hit.
      const size_t lead = loop ? kSampleRate / 200 : 0;
      // Each offset is rounded from the note's absolute beat, so rounding errors do not add up
      // along the track.
      const auto offset = static_cast<size_t>(std::llround(n.beat * samples_per_beat)) + lead;
      MixInto(mix, note, offset, track.gain * n.velocity, loop);
    }
  }
  return mix;
}

}  // namespace content
