// SDL_mixer, opened when the audio device is: a run without sound (headless, or a machine
// without audio) never loads it. Linked, it and the codec libraries it pulls in (twenty-odd,
// with their start-up code) cost more start-up time than the rest of the game's libraries
// together. Each function the engine uses is defined here with SDL_mixer's own declaration
// and forwards to the library once Mix_OpenAudio has loaded it; before that, nothing is
// open, and the functions answer as SDL_mixer does with no audio open.
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/library_function.h"

namespace {

using engine::ResolveFunction;

struct Mixer {
  void* library = nullptr;
  int(SDLCALL* open_audio)(int, Uint16, int, int) = nullptr;
  int(SDLCALL* query_spec)(int*, Uint16*, int*) = nullptr;
  int(SDLCALL* allocate_channels)(int) = nullptr;
  Mix_Chunk*(SDLCALL* load_wav_rw)(SDL_RWops*, int) = nullptr;
  void(SDLCALL* free_chunk)(Mix_Chunk*) = nullptr;
  void(SDLCALL* channel_finished)(void(SDLCALL*)(int)) = nullptr;
  int(SDLCALL* play_channel)(int, Mix_Chunk*, int) = nullptr;
  int(SDLCALL* volume)(int, int) = nullptr;
  int(SDLCALL* halt_channel)(int) = nullptr;
  void(SDLCALL* pause)(int) = nullptr;
  void(SDLCALL* resume)(int) = nullptr;
  int(SDLCALL* paused)(int) = nullptr;
  int(SDLCALL* playing)(int) = nullptr;
  void(SDLCALL* close_audio)() = nullptr;
};

Mixer& Loaded() {
  static Mixer mixer;
  return mixer;
}

// Loads the library once; false (SDL's error set) when it or a function is missing.
bool Load() {
  Mixer& m = Loaded();
  if (m.library) return true;
  void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
  if (!library) return false;
  Mixer loaded;
  loaded.library = library;
  if (!ResolveFunction(library, "Mix_OpenAudio", &loaded.open_audio) ||
      !ResolveFunction(library, "Mix_QuerySpec", &loaded.query_spec) ||
      !ResolveFunction(library, "Mix_AllocateChannels", &loaded.allocate_channels) ||
      !ResolveFunction(library, "Mix_LoadWAV_RW", &loaded.load_wav_rw) ||
      !ResolveFunction(library, "Mix_FreeChunk", &loaded.free_chunk) ||
      !ResolveFunction(library, "Mix_ChannelFinished", &loaded.channel_finished) ||
      !ResolveFunction(library, "Mix_PlayChannel", &loaded.play_channel) ||
      !ResolveFunction(library, "Mix_Volume", &loaded.volume) ||
      !ResolveFunction(library, "Mix_HaltChannel", &loaded.halt_channel) ||
      !ResolveFunction(library, "Mix_Pause", &loaded.pause) ||
      !ResolveFunction(library, "Mix_Resume", &loaded.resume) ||
      !ResolveFunction(library, "Mix_Paused", &loaded.paused) ||
      !ResolveFunction(library, "Mix_Playing", &loaded.playing) ||
      !ResolveFunction(library, "Mix_CloseAudio", &loaded.close_audio)) {
    SDL_UnloadObject(library);
    return false;
  }
  m = loaded;  // kept to the end of the process, as a linked library would be
  return true;
}

}  // namespace

extern "C" {

int SDLCALL Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
  if (!Load()) return -1;
  return Loaded().open_audio(frequency, format, channels, chunksize);
}
int SDLCALL Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
  return Loaded().library ? Loaded().query_spec(frequency, format, channels) : 0;
}
int SDLCALL Mix_AllocateChannels(int numchans) {
  return Loaded().library ? Loaded().allocate_channels(numchans) : 0;
}
Mix_Chunk* SDLCALL Mix_LoadWAV_RW(SDL_RWops* src, int freesrc) {
  if (Loaded().library) return Loaded().load_wav_rw(src, freesrc);
  if (src && freesrc) SDL_RWclose(src);
  SDL_SetError("Audio device hasn't been opened");
  return nullptr;
}
void SDLCALL Mix_FreeChunk(Mix_Chunk* chunk) {
  if (Loaded().library) Loaded().free_chunk(chunk);
}
void SDLCALL Mix_ChannelFinished(void(SDLCALL* channel_finished)(int channel)) {
  if (Loaded().library) Loaded().channel_finished(channel_finished);
}
int SDLCALL Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
  if (Loaded().library) return Loaded().play_channel(channel, chunk, loops);
  SDL_SetError("Audio device hasn't been opened");
  return -1;
}
int SDLCALL Mix_Volume(int channel, int volume) {
  return Loaded().library ? Loaded().volume(channel, volume) : 0;
}
int SDLCALL Mix_HaltChannel(int channel) {
  return Loaded().library ? Loaded().halt_channel(channel) : 0;
}
void SDLCALL Mix_Pause(int channel) {
  if (Loaded().library) Loaded().pause(channel);
}
void SDLCALL Mix_Resume(int channel) {
  if (Loaded().library) Loaded().resume(channel);
}
int SDLCALL Mix_Paused(int channel) { return Loaded().library ? Loaded().paused(channel) : 0; }
int SDLCALL Mix_Playing(int channel) { return Loaded().library ? Loaded().playing(channel) : 0; }
void SDLCALL Mix_CloseAudio(void) {
  if (Loaded().library) Loaded().close_audio();
}

}  // extern "C"
