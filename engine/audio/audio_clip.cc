#include "engine/audio/audio_clip.h"

#include "engine/log.h"

namespace engine {
namespace {

// Seconds of `bytes` of interleaved samples in the given format.
float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
  const int frame_bytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
  if (frequency <= 0 || frame_bytes <= 0) return 0;
  return static_cast<float>(static_cast<double>(bytes) / frame_bytes / frequency);
}

}  // namespace

void AudioClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string name) {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  const std::string file = path.string();
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
    // The file is closed here: the mixer leaks it when it does not recognise the format.
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    ChunkPtr chunk(source ? Mix_LoadWAV_RW(source, 0) : nullptr);
    if (source) SDL_RWclose(source);
    if (!chunk) {
      Log::Warning("Cannot load the sound " + file + ": " + Mix_GetError());
      return nullptr;
    }
    const float length = SecondsOf(chunk->alen, frequency, format, channels);
    return std::make_shared<AudioClip>(std::move(name), length, std::move(chunk));
  }
  // No mixer: read the file anyway, for its length and to report a bad file the same way.
  SDL_AudioSpec wav_format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, &wav_format, &samples, &bytes)) {
    Log::Warning("Cannot load the sound " + file + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_FreeWAV(samples);
  const float length = SecondsOf(bytes, wav_format.freq, wav_format.format, wav_format.channels);
  return std::make_shared<AudioClip>(std::move(name), length, nullptr);
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float length) {
  return std::make_shared<AudioClip>(std::move(name), length > 0 ? length : 0, nullptr);
}

}  // namespace engine
