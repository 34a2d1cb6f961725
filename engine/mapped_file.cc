/*
 * Maps a regular file's bytes into memory and hands the unmapping to a shared owner. Every failure
 * returns before *mapped is assigned, so the caller's old contents survive.
 */
#include "engine/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

MappedFile::Result MappedFile::Map(const std::filesystem::path& path, MappedFile* mapped,
                                   bool writable) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Result::kMissing;
  struct stat status;
  const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
  const auto size = regular ? static_cast<std::size_t>(status.st_size) : 0;
  void* data = nullptr;
  if (regular && size > 0) {
    data = ::mmap(nullptr, size, writable ? PROT_READ | PROT_WRITE : PROT_READ, MAP_PRIVATE, fd, 0);
  }
  ::close(fd);  // the mapping holds the file
  if (!regular) return Result::kNotRegular;
  // An empty file passes this check: mmap refuses length 0, so it is not called and data stays
  // null, which is not MAP_FAILED. The result is kOk with size 0 and no owner.
  if (data == MAP_FAILED) return Result::kMapFailed;
  *mapped = {};
  mapped->size = size;
  if (data != nullptr) {
    mapped->data = static_cast<const unsigned char*>(data);
    mapped->keep.reset(data, [size](const void* p) { ::munmap(const_cast<void*>(p), size); });
  }
  return Result::kOk;
}

}  // namespace engine
