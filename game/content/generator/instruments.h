#ifndef GAME_CONTENT_GENERATOR_INSTRUMENTS_H_
#define GAME_CONTENT_GENERATOR_INSTRUMENTS_H_

#include <cstdint>

#include "game/content/generator/synth.h"

namespace content {

// Single notes of the small band that plays the game's music and jingles. `held` is how
// long the note is held; each returns the note with its natural tail.
Samples Pluck(float hz, float held, float brightness, uint64_t seed);  // banjo-like string
Samples Marimba(float hz, float held);
Samples Bell(float hz, float seconds);  // bright FM bell for chimes
Samples PulseLead(float hz, float held, float width);
Samples Brass(float hz, float held, float vibrato);  // a mellow horn for fanfares
Samples Bass(float hz, float held);
Samples Kick(float seconds = 0.3f);
Samples Snare(uint64_t seed);
Samples HiHat(uint64_t seed, float seconds = 0.05f);

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_INSTRUMENTS_H_
