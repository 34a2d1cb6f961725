#ifndef GAME_CONTENT_GENERATOR_SEQUENCER_H_
#define GAME_CONTENT_GENERATOR_SEQUENCER_H_

#include <functional>
#include <string>
#include <vector>

#include "game/content/generator/synth.h"

namespace content {

struct NoteEvent {
  float beat = 0;
  float beats = 1;
  int midi = 60;
  float velocity = 1;
};

// Reads a melody written one step per token: a note name ("C5", "F#4", "Bb3") starts a
// note, "-" holds the previous one, "." is a rest and "|" (bar line) is ignored.
std::vector<NoteEvent> ParseSteps(const std::string& steps, float step_beats, float start_beat = 0,
                                  float velocity = 1);

// Renders a note of `seconds` length at a given pitch; `index` lets instruments vary per note.
using Instrument = std::function<Samples(float hz, float seconds, size_t index)>;

struct Track {
  std::vector<NoteEvent> notes;
  Instrument instrument;
  float gain = 1;
};

// Renders tracks over `beats` beats; with loop, note tails wrap round to the start so the end
// flows into the beginning.
Samples RenderTracks(const std::vector<Track>& tracks, float bpm, float beats, bool loop);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_SEQUENCER_H_
