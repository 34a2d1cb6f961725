/*
 * Writes float samples as a WAV file in one forward pass: the header sizes follow from the sample
 * count up front, so nothing is patched later, and integers go out low byte first whatever the
 * host's byte order.
 */
#include "game/content/generator/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace content {
namespace {

void PutU32(std::ofstream& out, uint32_t v) {
  const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                     static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
  out.write(b, 4);
}

void PutU16(std::ofstream& out, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
  out.write(b, 2);
}

}  // namespace

bool SaveWav(const std::vector<float>& samples, int sample_rate, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  const auto data_bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first eight bytes: three samples give 6 data bytes, 42 here
  // and a 50-byte file.
  PutU32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<uint32_t>(sample_rate));
  PutU32(out, static_cast<uint32_t>(sample_rate) * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  out.write("data", 4);
  PutU32(out, data_bytes);
  for (float s : samples) {
    // Halves round away from zero: -0.5 scales to -16383.5, becomes -16384 and is stored as
    // 0xC000.
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    PutU16(out, static_cast<uint16_t>(v));
  }
  return static_cast<bool>(out);
}

}  // namespace content
