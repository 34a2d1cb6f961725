#include "engine/prefs/preference_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxDepth = 64;
constexpr std::string_view kTrailer = "\n}\n";
// A real store is a few kilobytes; anything far larger is not ours and is not read whole.
constexpr off_t kMaxStoreBytes = 4 << 20;
// After a failed write the frame-end flush waits this many calls, doubling up to the cap,
// before it tries again, so a full disk costs neither a write nor a log line every frame.
constexpr int kMaxRetryGap = 256;

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

std::string Crc32Hex(std::string_view bytes) {
  static constexpr std::array<uint32_t, 256> kTable = MakeCrcTable();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = kTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
  char hex[9];
  std::snprintf(hex, sizeof(hex), "%08x", crc ^ 0xFFFFFFFFu);
  return hex;
}

std::string Header(uint64_t length, const std::string& crc_hex) {
  return R"({"format":"prospector-prefs","version":1,"length":)" + std::to_string(length) +
         R"(,"crc32":")" + crc_hex + R"(","values":)" + "\n";
}

// Length of the valid UTF-8 sequence starting at `i`, or 0 if the byte there starts none.
size_t Utf8SequenceLength(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  size_t length;
  uint32_t code;
  uint32_t min;
  if ((c >> 5) == 0x6) {
    length = 2, code = c & 0x1F, min = 0x80;
  } else if ((c >> 4) == 0xE) {
    length = 3, code = c & 0x0F, min = 0x800;
  } else if ((c >> 3) == 0x1E) {
    length = 4, code = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// The JSON writer rejects invalid UTF-8, so it is repaired on the way in rather than at Flush().
std::string SanitizeUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const size_t length = Utf8SequenceLength(s, i);
    if (length == 0) break;
    i += length;
  }
  if (i == s.size()) return s;
  std::string out = s.substr(0, i);
  while (i < s.size()) {
    const size_t length = Utf8SequenceLength(s, i);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(s, i, length);
      i += length;
    }
  }
  return out;
}

// nlohmann's parser builds values recursively; refuse deep input before it gets there.
bool NestingWithin(std::string_view text, int max_depth) {
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (char c : text) {
    if (in_string) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > max_depth) return false;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return true;
}

std::string ErrnoText(int error) { return std::strerror(error); }

void Warn(const fs::path& path, const std::string& what) {
  Log::Warning("prefs: " + path.string() + ": " + what);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Reads the whole file; returns false with errno set on failure. Only a regular file of a
// sane size is read: a FIFO would block start-up and a device could be endless, so opening
// never blocks and anything else fails with EINVAL (not a regular file) or EFBIG.
bool ReadAll(const fs::path& path, std::string* out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st;
  int refusal = 0;
  if (::fstat(fd, &st) != 0) {
    refusal = errno;
  } else if (!S_ISREG(st.st_mode)) {
    refusal = EINVAL;
  } else if (st.st_size > kMaxStoreBytes) {
    refusal = EFBIG;
  }
  if (refusal != 0) {
    ::close(fd);
    errno = refusal;
    return false;
  }
  char buffer[1 << 16];
  for (;;) {
    if (out->size() > static_cast<size_t>(kMaxStoreBytes)) {  // It grew while we read.
      ::close(fd);
      errno = EFBIG;
      return false;
    }
    const ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return false;
    }
    if (n == 0) break;
    out->append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// Whether something may be at `path`. A folder on the way that is not a folder (ENOTDIR) means
// nothing can be there; a folder we may not search (EACCES) might hold it, so it counts.
bool PathExists(const fs::path& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// However many names are taken, the search for a free one ends: a folder that cannot be
// listed or searched says "taken" for every name, and start-up must not spin on it.
constexpr int kMaxNameTries = 1000;

// The first free "<path><suffix>N" after every N already used, so no earlier copy is ever
// overwritten however many there are; nothing when no free name is found.
std::optional<fs::path> NextFreeName(const fs::path& path, const std::string& suffix) {
  const std::string prefix = path.filename().string() + suffix;
  long long highest = 0;
  std::error_code ec;
  for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > 15 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    highest = std::max(highest, std::stoll(digits));
  }
  for (long long n = highest + 1; n <= highest + kMaxNameTries; ++n) {
    fs::path candidate = path.string() + suffix + std::to_string(n);
    if (!PathExists(candidate)) return candidate;
  }
  return std::nullopt;
}

// Whatever sits at the temp file's (or the backup's) name and is not a plain file (a folder, a
// link, a FIFO) would make every write fail for good: it is moved aside, or removed if it is an
// empty folder.
void ClearPlace(const fs::path& temp) {
  struct stat st;
  if (::lstat(temp.c_str(), &st) != 0) return;
  if (S_ISREG(st.st_mode)) {
    ::unlink(temp.c_str());
    return;
  }
  if (S_ISDIR(st.st_mode) && ::rmdir(temp.c_str()) == 0) {
    Warn(temp, "removed an empty folder that blocked saving");
    return;
  }
  const std::optional<fs::path> aside = NextFreeName(temp, ".blocked-");
  if (aside && ::rename(temp.c_str(), aside->c_str()) == 0) {
    Warn(temp, "moved what blocked saving aside to " + aside->string());
  } else {
    Warn(temp, "blocks saving and cannot be moved aside: " +
                   (aside ? ErrnoText(errno) : std::string("no free name")));
  }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder)
    : folder_(std::move(folder)), file_path_(folder_ / "prefs.json") {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) Warn(folder_, "cannot create folder: " + ec.message());

  // A killed writer leaves its temp behind; it was never renamed, so it holds nothing we need.
  const fs::path temp = file_path_.string() + ".tmp";
  struct stat temp_stat;
  if (::lstat(temp.c_str(), &temp_stat) == 0 && S_ISREG(temp_stat.st_mode)) {
    if (::unlink(temp.c_str()) == 0) Log::Info("prefs: removed unfinished write " + temp.string());
  } else {
    ClearPlace(temp);
  }

  const LoadResult main = LoadFile(file_path_);
  if (main == LoadResult::kLoaded) {
    main_is_good_ = true;
    return;
  }
  // A bad main file that cannot be kept aside must not be replaced by the next write: it may
  // be the only copy of the player's progress.
  if (main == LoadResult::kCorrupt && !MoveAside(file_path_)) keep_main_ = true;

  const fs::path backup = file_path_.string() + ".bak";
  const LoadResult bak = LoadFile(backup);
  if (bak == LoadResult::kLoaded) {
    Warn(file_path_,
         main == LoadResult::kMissing ? "missing; using the backup" : "unusable; using the backup");
    dirty_ = true;  // So that the next Flush() puts a main file back.
    return;
  }
  if (bak == LoadResult::kCorrupt) MoveAside(backup);
  if (main == LoadResult::kMissing && bak == LoadResult::kMissing) return;  // First run.
  Warn(file_path_, "no usable store or backup; using defaults");
}

PreferenceStore::LoadResult PreferenceStore::LoadFile(const std::filesystem::path& path) {
  std::string bytes;
  if (!ReadAll(path, &bytes)) {
    // No file, or a data folder that is itself a file: nothing of ours is there to keep.
    if (errno == ENOENT || errno == ENOTDIR) return LoadResult::kMissing;
    Warn(path, errno == EINVAL ? std::string("unreadable: not a regular file")
                               : "unreadable: " + ErrnoText(errno));
    return LoadResult::kCorrupt;
  }
  auto corrupt = [&path](const std::string& why) {
    Warn(path, "corrupt (" + why + ")");
    return LoadResult::kCorrupt;
  };
  if (!NestingWithin(bytes, kMaxDepth)) {
    return corrupt("nested deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return corrupt("not JSON");
  const auto format = doc.find("format");  // end() unless an object
  if (!doc.is_object() || format == doc.end() || *format != "prospector-prefs") {
    return corrupt("not a preference store");
  }
  const auto version = doc.find("version");
  const auto length = doc.find("length");
  const auto crc = doc.find("crc32");
  const auto values = doc.find("values");
  if (version == doc.end() || *version != 1) return corrupt("unknown version");
  if (length == doc.end() || !length->is_number_unsigned() || crc == doc.end() ||
      !crc->is_string() || values == doc.end() || !values->is_object()) {
    return corrupt("malformed header");
  }
  // Every byte is accounted for: the header as written, the payload by length and CRC, the
  // trailer as written.
  const std::string header = Header(length->get<uint64_t>(), crc->get<std::string>());
  const uint64_t payload_length = length->get<uint64_t>();
  if (bytes.compare(0, header.size(), header) != 0 ||
      bytes.size() - header.size() < kTrailer.size() ||
      bytes.size() - header.size() - kTrailer.size() != payload_length ||
      !std::string_view(bytes).ends_with(kTrailer)) {
    return corrupt("length mismatch");
  }
  if (Crc32Hex(std::string_view(bytes).substr(header.size(), payload_length)) != *crc) {
    return corrupt("CRC mismatch");
  }

  std::map<std::string, Value> loaded;
  for (const auto& [key, value] : values->items()) {
    if (value.is_string()) {
      loaded[key] = value.get<std::string>();
    } else if (value.is_number_unsigned() && value.get<uint64_t>() <= INT_MAX) {
      loaded[key] = static_cast<int>(value.get<uint64_t>());
    } else if (value.is_number_integer() && !value.is_number_unsigned() &&
               value.get<int64_t>() >= INT_MIN && value.get<int64_t>() <= INT_MAX) {
      loaded[key] = static_cast<int>(value.get<int64_t>());
    } else {
      Warn(path, "skipped \"" + key + "\": not an int32 or a text (" + value.dump() + ")");
    }
  }
  values_ = std::move(loaded);
  return LoadResult::kLoaded;
}

bool PreferenceStore::MoveAside(const std::filesystem::path& path) {
  const std::optional<fs::path> aside = NextFreeName(path, ".corrupt-");
  if (aside && ::rename(path.c_str(), aside->c_str()) == 0) {
    Warn(path, "moved aside to " + aside->string());
    return true;
  }
  Warn(path, "cannot move aside: " + (aside ? ErrnoText(errno) : std::string("no free name")) +
                 "; it is left in place untouched");
  return false;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  return values_.contains(SanitizeUtf8(key));
}

int PreferenceStore::GetInt(const std::string& key, int default_value) const {
  const auto it = values_.find(SanitizeUtf8(key));
  if (it == values_.end()) return default_value;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : default_value;
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& default_value) const {
  const auto it = values_.find(SanitizeUtf8(key));
  if (it == values_.end()) return default_value;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : default_value;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  values_[SanitizeUtf8(key)] = value;
  dirty_ = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  values_[SanitizeUtf8(key)] = SanitizeUtf8(value);
  dirty_ = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(SanitizeUtf8(key)) > 0) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

nlohmann::ordered_json PreferenceStore::Snapshot() const {
  nlohmann::ordered_json snapshot = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&snapshot, &key](const auto& v) { snapshot[key] = v; }, value);
  }
  return snapshot;
}

bool PreferenceStore::Flush() {
  if (!dirty_) return true;
  const std::string payload = Snapshot().dump(2);
  if (!WriteFile(Header(payload.size(), Crc32Hex(payload)) + payload + std::string(kTrailer))) {
    ++failed_writes_;
    retry_gap_ = std::min(kMaxRetryGap, std::max(1, retry_gap_ * 2));
    calls_until_retry_ = retry_gap_;
    return false;
  }
  if (!last_failure_.empty()) {
    Log::Info("prefs: " + file_path_.string() + ": saved again");
    last_failure_.clear();
  }
  failed_writes_ = 0;
  retry_gap_ = 0;
  calls_until_retry_ = 0;
  dirty_ = false;
  return true;
}

bool PreferenceStore::FlushIfDue() {
  if (!dirty_) return true;
  if (calls_until_retry_ > 0) {
    --calls_until_retry_;
    return false;
  }
  return Flush();
}

bool PreferenceStore::WriteFile(const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(folder_, ec);  // It may have been deleted while we ran.
  const fs::path temp = file_path_.string() + ".tmp";
  const fs::path backup = file_path_.string() + ".bak";
  auto fail = [&](const std::string& what, int error) {
    ::unlink(temp.c_str());
    // Said once while the same failure repeats; a new kind of failure is said again.
    const std::string failure = what + ": " + ErrnoText(error);
    if (failure != last_failure_) {
      Warn(file_path_, "write failed, still unsaved (retrying quietly): " + failure);
      last_failure_ = failure;
    }
    return false;
  };
  if (keep_main_) {
    // Try again to keep the bad file; until that works, it stays where it is.
    if (PathExists(file_path_) && !MoveAside(file_path_)) {
      return fail("keep the unreadable " + file_path_.string(), EEXIST);
    }
    keep_main_ = false;
  }
  ClearPlace(temp);

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("open " + temp.string(), errno);
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    return fail("write " + temp.string(), error);
  }
  if (::close(fd) != 0) return fail("close " + temp.string(), errno);

  // The old main file becomes the backup by a hard link, so the main name never goes missing.
  // Replacing the backup first is safe: the main file is whole meanwhile. Where hard links are
  // not supported, a rename leaves only the backup for an instant, which the load falls back to.
  if (main_is_good_) {
    struct stat backup_stat;
    if (::lstat(backup.c_str(), &backup_stat) == 0 && S_ISDIR(backup_stat.st_mode)) {
      ClearPlace(backup);  // A folder there cannot be unlinked.
    }
    if (::unlink(backup.c_str()) != 0 && errno != ENOENT) return fail("unlink backup", errno);
    if (::link(file_path_.c_str(), backup.c_str()) != 0 && errno != ENOENT &&
        ::rename(file_path_.c_str(), backup.c_str()) != 0 && errno != ENOENT) {
      return fail("keep backup", errno);
    }
  }
  if (::rename(temp.c_str(), file_path_.c_str()) != 0) return fail("rename", errno);
  main_is_good_ = true;

  // Makes the renames durable; some file systems cannot sync a folder (EINVAL), which is fine.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return fail("open folder", errno);
  const int synced = ::fsync(dir);
  const int sync_error = errno;
  ::close(dir);
  if (synced != 0 && sync_error != EINVAL) return fail("sync folder", sync_error);
  return true;
}

}  // namespace engine
