/*
 * Gives audio tests real files on disk: one helper synthesises a 440 Hz tone in memory and writes
 * it behind a 44-byte header, and one class owns a scratch folder for as long as it is in scope. A
 * tone written under that folder's path() disappears with it.
 */
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::testing {

/// Writes a mono 16-bit PCM WAV of a quiet sine tone lasting `seconds`.
inline void WriteToneWav(const std::filesystem::path& path, double seconds,
                         int sample_rate = 8000) {
  const auto frames = static_cast<std::uint32_t>(std::lround(seconds * sample_rate));
  std::vector<std::int16_t> samples(frames);
  for (std::uint32_t i = 0; i < frames; ++i) {
    samples[i] = static_cast<std::int16_t>(2000 * std::sin(i * 2 * 3.14159265 * 440 / sample_rate));
  }
  // Mono 16-bit samples take two bytes each, so 0.5 s at 8000 Hz gives 4000 frames and 8000 data
  // bytes.
  const std::uint32_t data_bytes = frames * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The size counts what follows the first eight bytes: 4 for the form name, 24 for the format
  // chunk and 8 for the data chunk's header, 36 in all, plus the samples.
  u32(36 + data_bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(sample_rate));
  u32(static_cast<std::uint32_t>(sample_rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data_bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), data_bytes);
}

/// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& stem) {
    static int counter = 0;
    // The process id keeps test binaries that run at once apart, and the counter keeps objects
    // within one process apart, even with equal stems.
    path_ = std::filesystem::temp_directory_path() /
            (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // Passing an error code selects the overload that reports failure without throwing, which
    // matters inside a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
