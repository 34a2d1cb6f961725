/*
 * Stores decoded pictures as raw four-byte pixels behind a fixed little-endian header, and checks
 * them on the way back in. The header carries a magic, a version, the size, a hash of the source
 * the picture was made from and a hash of the pixels. Write produces such a file; Read copies the
 * pixels into a buffer the caller supplies, Map hands out the mapped file itself, and Probe looks
 * at the header alone. A different source hash gives kStale before any pixel is read, while damage
 * gives kCorrupt.
 */
#include "engine/render/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/mapped_file.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'P', 'R', 'P', 'X'};
// Raise this when the header or pixel layout changes: readers refuse any other number as corrupt.
constexpr std::uint32_t kVersion = 1;
constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Copied with memcpy because p need not be aligned, and swapped on big-endian machines so that a
// hash stored in a file means the same everywhere.
std::uint64_t Load64(const unsigned char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}

// Lowest byte first whatever the machine: 258 is stored as 2, 1, 0, 0.
void Store32(unsigned char* p, std::uint32_t v) {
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
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return v;
}

// Folds high bits into low ones between multiplications, which by themselves only carry upwards.
// Each step can be undone (the primes are odd), so different inputs give different results.
std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= kPrime2;
  h ^= h >> 29;
  h *= kPrime1;
  return h ^ (h >> 32);
}

// The checks of a header that `file_bytes` long files start with; kOk with the size.
PictureFile::Result CheckHeader(const unsigned char* header, std::uint64_t file_bytes,
                                std::uint64_t source_hash, int* width, int* height,
                                std::string* error) {
  // The length is tested first, so the header is not touched when the file is too short; Map
  // relies on this and passes nullptr then.
  if (file_bytes < PictureFile::kHeaderBytes || std::memcmp(header, kMagic, 4) != 0 ||
      Read32(header + 4) != kVersion) {
    *error = "not a picture file of this version";
    return PictureFile::Result::kCorrupt;
  }
  const std::uint32_t w = Read32(header + 8), h = Read32(header + 12);
  if (w < 1 || h < 1 || w > PictureFile::kMaxSide || h > PictureFile::kMaxSide) {
    *error = "a size of " + std::to_string(w) + "x" + std::to_string(h);
    return PictureFile::Result::kCorrupt;
  }
  // Tested before the length, so a file made from another source counts as stale even if its
  // pixels are cut short.
  if (Read64(header + 16) != source_hash) return PictureFile::Result::kStale;
  // Must match exactly, so both missing and surplus bytes fail: a 2x3 picture needs 24 bytes after
  // the header. Widening w first keeps the product in 64 bits.
  if (file_bytes != PictureFile::kHeaderBytes + std::uint64_t{w} * h * 4) {
    *error = "the pixels do not fill the file";
    return PictureFile::Result::kCorrupt;
  }
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return PictureFile::Result::kOk;
}

// An open file descriptor, closed when it goes.
struct Descriptor {
  // A failed open leaves fd at -1, which Probe reports as missing.
  explicit Descriptor(const std::filesystem::path& path)
      : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  // A copy would close the same descriptor twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  // The file's length; false for what is not a regular file.
  bool Length(std::uint64_t* bytes) const {
    struct stat status;
    // Opening a directory for reading can succeed, so the kind of file is checked here as well.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    *bytes = static_cast<std::uint64_t>(status.st_size);
    return true;
  }
  int fd;
};

}  // namespace

// The result is stored in files, both for the source and for the pixels, so any change to this
// arithmetic makes existing files stale or corrupt.
std::uint64_t PictureFile::Hash(const void* data, std::size_t size) {
  // Four independent lanes keep the multiplier busy: several gigabytes a second, so checking a
  // full-screen picture costs well under a millisecond.
  const auto* p = static_cast<const unsigned char*>(data);
  std::array<std::uint64_t, 4> lane = {kPrime1, kPrime2, kPrime1 ^ 1, kPrime2 ^ 1};
  std::size_t i = 0;
  // Whole 32-byte blocks only, eight bytes to each lane: 70 bytes make two blocks and leave 6 for
  // the loop at the end.
  for (; i + 32 <= size; i += 32) {
    for (int k = 0; k < 4; ++k) {
      // The rotation brings the well-mixed high bits down, where the next multiplication can
      // spread them again.
      lane[k] = std::rotl((lane[k] ^ Load64(p + i + 8 * k)) * kPrime1, 31);
    }
  }
  // Starting from the length separates inputs that differ only in trailing zero bytes.
  std::uint64_t h = static_cast<std::uint64_t>(size) * kPrime2;
  for (int k = 0; k < 4; ++k) h = (h ^ Mix(lane[k])) * kPrime1;
  // Carries on from where the blocks stopped; inputs under 32 bytes are handled entirely here.
  for (; i < size; ++i) h = (h ^ p[i]) * kPrime2;
  return Mix(h);
}

bool PictureFile::HashFile(const std::filesystem::path& path, std::uint64_t* hash) {
  // Hashed where the system keeps the file, instead of copied out of it first.
  MappedFile file;
  // On failure *hash is left as it was.
  if (MappedFile::Map(path, &file) != MappedFile::Result::kOk) return false;
  *hash = Hash(file.data, file.size);
  return true;
}

bool PictureFile::Write(const std::filesystem::path& path, int width, int height,
                        const std::uint8_t* rgba, std::uint64_t source_hash) {
  // The same limits the readers apply, so a size they would refuse is not written.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  unsigned char header[kHeaderBytes];
  std::memcpy(header, kMagic, 4);
  Store32(header + 4, kVersion);
  Store32(header + 8, static_cast<std::uint32_t>(width));
  Store32(header + 12, static_cast<std::uint32_t>(height));
  Store64(header + 16, source_hash);
  // Covers the pixels alone; the header fields are checked one by one on reading.
  Store64(header + 24, Hash(rgba, bytes));
  File file(std::fopen(path.string().c_str(), "wb"));
  if (!file) return false;
  const bool written = std::fwrite(header, 1, kHeaderBytes, file.get()) == kHeaderBytes &&
                       std::fwrite(rgba, 1, bytes, file.get()) == bytes;
  // Buffered data may reach the disk only at the close, so its result counts too. It comes first
  // in the condition so that the file is closed even after a failed write, and release() stops
  // FileCloser from closing it again.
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
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    *error = "a size of " + std::to_string(width) + "x" + std::to_string(height);
    return Result::kCorrupt;
  }
  // Decided before allocate is called, so a stale file costs no pixel buffer.
  if (Read64(header + 16) != source_hash) return Result::kStale;
  const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
  // Called only once the size is known to be within limits. A kCorrupt returned after this point
  // can leave the buffer partly filled or holding damaged pixels, so its contents count only with
  // kOk.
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
  if (Hash(pixels, bytes) != Read64(header + 24)) {
    *error = "the pixels do not match their hash";
    return Result::kCorrupt;
  }
  return Result::kOk;
}

// Does not read the pixels or check their hash, so kOk means only that the header and the file's
// length are right.
PictureFile::Result PictureFile::Probe(const std::filesystem::path& path, std::uint64_t source_hash,
                                       int* width, int* height, std::string* error) {
  Descriptor file(path);
  if (file.fd < 0) return Result::kMissing;
  std::uint64_t bytes = 0;
  unsigned char header[kHeaderBytes] = {};
  // A file shorter than the header is not read at all; it goes on to CheckHeader, which refuses it
  // by its length.
  if (!file.Length(&bytes) || (bytes >= kHeaderBytes && ::pread(file.fd, header, kHeaderBytes, 0) !=
                                                            static_cast<ssize_t>(kHeaderBytes))) {
    *error = "cannot be read";
    return Result::kCorrupt;
  }
  return CheckHeader(header, bytes, source_hash, width, height, error);
}

PictureFile::Result PictureFile::Map(const std::filesystem::path& path, std::uint64_t source_hash,
                                     Mapped* mapped, std::string* error) {
  MappedFile file;
  // Writable: a stray write to the pixels changes this copy, never the file.
  switch (MappedFile::Map(path, &file, /*writable=*/true)) {
    case MappedFile::Result::kOk:
      break;
    case MappedFile::Result::kMissing:
      return Result::kMissing;
    case MappedFile::Result::kNotRegular:
      *error = "cannot be read";
      return Result::kCorrupt;
    case MappedFile::Result::kMapFailed:
      *error = "cannot be mapped";
      return Result::kCorrupt;
  }
  const std::uint64_t bytes = file.size;
  // The null pointers are never followed, as CheckHeader returns at its length test.
  if (bytes < kHeaderBytes)
    return CheckHeader(nullptr, bytes, source_hash, nullptr, nullptr, error);
  const unsigned char* header = file.data;
  int width = 0, height = 0;
  if (const Result header_result = CheckHeader(header, bytes, source_hash, &width, &height, error);
      header_result != Result::kOk) {
    return header_result;
  }
  // Points into the mapping, not at a copy, so file.keep moves into *mapped together with it.
  // *mapped is written only on success.
  const unsigned char* pixels = header + kHeaderBytes;
  // CheckHeader has already matched the length to the size, so what follows the header is exactly
  // the pixels.
  if (Hash(pixels, bytes - kHeaderBytes) != Read64(header + 24)) {
    *error = "the pixels do not match their hash";
    return Result::kCorrupt;
  }
  *mapped = {pixels, width, height, std::move(file.keep)};
  return Result::kOk;
}

}  // namespace engine
