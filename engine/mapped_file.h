#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

namespace engine {

/// A regular file's bytes, mapped from the system's copy of it instead of read into a buffer.
/// `data` stays valid while `keep` (or a copy of it) lives; an empty file has no data.
struct MappedFile {
  enum class Result { kOk, kMissing, kNotRegular, kMapFailed };

  const unsigned char* data = nullptr;
  std::size_t size = 0;
  std::shared_ptr<const void> keep;

  /// Maps the file at `path`. `writable` maps it private and writable: a stray write changes
  /// this copy, never the file. kMissing: it cannot be opened; kNotRegular: not a regular file.
  static Result Map(const std::filesystem::path& path, MappedFile* mapped, bool writable = false);
};

}  // namespace engine
