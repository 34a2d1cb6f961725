#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/log.h"

namespace engine {
namespace {

// Seconds of `bytes` of interleaved samples in the given format.
float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
  const int frame_bytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
  if (frequency <= 0 || frame_bytes <= 0) return 0;
  return static_cast<float>(static_cast<double>(bytes) / frame_bytes / frequency);
}

std::uint32_t Little(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return v;
}

// The length of a plain 8- or 16-bit PCM WAV from its chunk headers alone, as SDL would give
// it after decoding the whole file (a partial last frame dropped); false for anything else,
// which SDL then reads itself. Without the mixer only the length is kept, and the samples of
// the two music tracks are most of the sounds' bytes.
bool PcmSeconds(const std::string& file, float* seconds) {
  std::ifstream in(file, std::ios::binary);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    return false;
  }
  in.seekg(0, std::ios::end);
  const std::uint64_t file_bytes = static_cast<std::uint64_t>(in.tellg());
  std::uint64_t at = 12;
  std::uint32_t frequency = 0, channels = 0, bits = 0, block = 0;
  while (at + 8 <= file_bytes) {
    unsigned char chunk[24];
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) return false;
    const std::uint32_t size = Little(chunk + 4, 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || !in.read(reinterpret_cast<char*>(chunk + 8), 16)) return false;
      if (Little(chunk + 8, 2) != 1) return false;  // not PCM
      channels = Little(chunk + 10, 2);
      frequency = Little(chunk + 12, 4);
      block = Little(chunk + 20, 2);
      bits = Little(chunk + 22, 2);
      if ((bits != 8 && bits != 16) || channels < 1 || channels > 8 || frequency == 0 ||
          block != channels * bits / 8) {
        return false;
      }
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (block == 0 || size < block || at + 8 + size > file_bytes) return false;
      const Uint32 bytes = size - size % block;
      *seconds = SecondsOf(bytes, static_cast<int>(frequency), bits == 16 ? AUDIO_S16LSB : AUDIO_U8,
                           static_cast<int>(channels));
      return true;
    }
    at += 8 + size + (size & 1);  // chunks are padded to an even length
  }
  return false;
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
  if (float seconds = 0; PcmSeconds(file, &seconds)) {
    return std::make_shared<AudioClip>(std::move(name), seconds, nullptr);
  }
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
