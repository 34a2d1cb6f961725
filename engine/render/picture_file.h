#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// The game's own stored form of a picture, written by the content generator beside each PNG:
/// the RGBA pixels as they are drawn, uncompressed, so a picture loads at the speed of a file
/// read instead of a PNG decode (the 1778x1000 level backdrop took 53 ms to decode, 2 ms to
/// read). The PNG stays the picture's authority: the file names the hash of the PNG it was made
/// from, and a PNG that an artist replaced no longer matches, so the PNG is decoded instead.
///
/// Layout, little-endian: "PRPX", version (u32, 1), width and height (u32), the hash of the
/// source PNG's bytes (u64), the hash of the pixel bytes (u64), then width * height RGBA
/// pixels, rows top down, 4 bytes each.
struct PictureFile {
  static constexpr const char* kExtension = ".pix";
  static constexpr std::size_t kHeaderBytes = 32;
  /// Sides above this are refused, as SDL would refuse the surface.
  static constexpr int kMaxSide = 16384;

  /// A fast 64-bit hash of `size` bytes (not for security: it tells a changed or damaged file).
  static std::uint64_t Hash(const void* data, std::size_t size);
  /// The hash of a whole file's bytes; false when it cannot be read.
  static bool HashFile(const std::filesystem::path& path, std::uint64_t* hash);

  /// Writes `rgba` (width * height * 4 bytes) made from a source with `source_hash`.
  static bool Write(const std::filesystem::path& path, int width, int height,
                    const std::uint8_t* rgba, std::uint64_t source_hash);

  /// Where Read puts the pixels: given the size, a buffer of width * height * 4 bytes (or
  /// nullptr to give up).
  using Allocate = std::function<std::uint8_t*(int width, int height)>;
  enum class Result { kOk, kMissing, kStale, kCorrupt };
  /// Reads `path` if it was made from a source with `source_hash`: kMissing when there is no
  /// file, kStale when it was made from another source, kCorrupt (with `error`) when it is
  /// damaged or truncated; the pixels are only to be used on kOk.
  static Result Read(const std::filesystem::path& path, std::uint64_t source_hash,
                     const Allocate& allocate, std::string* error);
};

}  // namespace engine
