/*
 * Stores raw RGBA pixels behind a fixed header and hands them back only when they match both the
 * expected source and their own hash. Write fills the header before it opens the file; Read checks
 * the cheap header fields first and asks for a buffer only once they pass. The same Hash covers
 * source files and pixels, and its byte order is fixed like that of the header, so a file means
 * the same on every machine.
 */
#include "engine/render/picture_file.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr char kMagic[4] = {'P', 'R', 'P', 'X'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;

struct FileCloser {
  // unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::uint64_t Load64(const unsigned char* p) {
  // memcpy allows an address that is not aligned to 8. The swap below keeps hashes equal across
  // byte orders, which matters because they are stored in files.
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}

void Store32(unsigned char* p, std::uint32_t v) {
  // Low byte first whatever the host's order: 0x01020304 is written as 04 03 02 01.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Store64(unsigned char* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t Read32(const unsigned char* p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return v;
}
std::uint64_t Read64(const unsigned char* p) {
  std::uint64_t v = 0;
  // The cast must come before the shift: a byte promotes to int, which is too narrow for shifts up
  // to 56.
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return v;
}

// Multiplication carries changes only towards higher bits, so the shifts bring them back down.
// Each step can be undone, so two different inputs never give the same result.
std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= kPrime2;
  h ^= h >> 29;
  h *= kPrime1;
  return h ^ (h >> 32);
}

}  // namespace

std::uint64_t PictureFile::Hash(const void* data, std::size_t size) {
  // Four independent lanes keep the multiplier busy: several gigabytes a second, so checking a
  // full-screen picture costs well under a millisecond.
  const auto* p = static_cast<const unsigned char*>(data);
  // Distinct starting values keep lanes apart even when they are fed the same words.
  std::array<std::uint64_t, 4> lane = {kPrime1, kPrime2, kPrime1 ^ 1, kPrime2 ^ 1};
  std::size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    for (int k = 0; k < 4; ++k) {
      lane[k] = std::rotl((lane[k] ^ Load64(p + i + 8 * k)) * kPrime1, 31);
    }
  }
  // The length goes in too, so it also tells apart runs of equal bytes. Of 70 bytes, the lanes
  // take 64 and the last loop takes the remaining 6 one by one.
  std::uint64_t h = static_cast<std::uint64_t>(size) * kPrime2;
  for (int k = 0; k < 4; ++k) h = (h ^ Mix(lane[k])) * kPrime1;
  for (; i < size; ++i) h = (h ^ p[i]) * kPrime2;
  return Mix(h);
}

bool PictureFile::HashFile(const std::filesystem::path& path, std::uint64_t* hash) {
  File file(std::fopen(path.string().c_str(), "rb"));
  if (!file) return false;
  std::vector<unsigned char> bytes;
  std::array<unsigned char, 1 << 16> chunk;
  for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0;) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
  }
  // fread returns 0 both at the end and on an error; without this check a partly read file would
  // be hashed as if whole.
  if (std::ferror(file.get())) return false;
  *hash = Hash(bytes.data(), bytes.size());
  return true;
}

bool PictureFile::Write(const std::filesystem::path& path, int width, int height,
                        const std::uint8_t* rgba, std::uint64_t source_hash) {
  // Checked before the file is opened, so a refused size leaves an existing file untouched. The
  // limit also bounds the byte count at 16384 * 16384 * 4, or 1 GiB.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  unsigned char header[kHeaderBytes];
  std::memcpy(header, kMagic, 4);
  Store32(header + 4, kVersion);
  Store32(header + 8, static_cast<std::uint32_t>(width));
  Store32(header + 12, static_cast<std::uint32_t>(height));
  Store64(header + 16, source_hash);
  Store64(header + 24, Hash(rgba, bytes));
  File file(std::fopen(path.string().c_str(), "wb"));
  if (!file) return false;
  const bool written = std::fwrite(header, 1, kHeaderBytes, file.get()) == kHeaderBytes &&
                       std::fwrite(rgba, 1, bytes, file.get()) == bytes;
  // Closing flushes buffered bytes, so a full disk may show only here. It comes first in the
  // expression to run even after a failed write, and release keeps the deleter from closing twice.
  return std::fclose(file.release()) == 0 && written;
}

PictureFile::Result PictureFile::Read(const std::filesystem::path& path, std::uint64_t source_hash,
                                      const Allocate& allocate, std::string* error) {
  File file(std::fopen(path.string().c_str(), "rb"));
  if (!file) return Result::kMissing;
  unsigned char header[kHeaderBytes];
  if (std::fread(header, 1, kHeaderBytes, file.get()) != kHeaderBytes ||
      std::memcmp(header, kMagic, 4) != 0 || Read32(header + 4) != kVersion) {
    *error = "not a picture file of this version";
    return Result::kCorrupt;
  }
  const std::uint32_t width = Read32(header + 8), height = Read32(header + 12);
  // Damaged fields can hold anything up to 4294967295, so the range is checked before the casts to
  // int and the allocation.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    *error = "a size of " + std::to_string(width) + "x" + std::to_string(height);
    return Result::kCorrupt;
  }
  // A changed source is an ordinary outcome, so error stays unset and no buffer is requested.
  if (Read64(header + 16) != source_hash) return Result::kStale;
  const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
  std::uint8_t* pixels = allocate(static_cast<int>(width), static_cast<int>(height));
  if (pixels == nullptr) {
    *error = "no memory for the pixels";
    return Result::kCorrupt;
  }
  // One read straight into the caller's buffer; a byte past the pixels means a damaged file.
  unsigned char extra;
  if (std::fread(pixels, 1, bytes, file.get()) != bytes ||
      std::fread(&extra, 1, 1, file.get()) != 0) {
    *error = "the pixels do not fill the file";
    return Result::kCorrupt;
  }
  // By now the caller's buffer holds the bad bytes, so the caller has to discard it.
  if (Hash(pixels, bytes) != Read64(header + 24)) {
    *error = "the pixels do not match their hash";
    return Result::kCorrupt;
  }
  return Result::kOk;
}

}  // namespace engine
