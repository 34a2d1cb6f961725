#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace engine {

/// A durable key-value store of ints and texts: the game's saved progress and settings.
///
/// Files, all in the store's folder:
///   prefs.json             the store
///   prefs.json.bak         the previous good store, kept by every successful write
///   prefs.json.tmp         a write in progress; a leftover one is deleted at open
///   prefs.json.corrupt-N   a store file that failed to load, moved aside (never deleted;
///                          N is one more than the highest already there)
///   prefs.json.tmp.blocked-N  whatever sat at the temp name and was not a file, moved aside
///   prefs.json.bak.blocked-N  a folder that sat at the backup's name, moved aside
///
/// File format (UTF-8 JSON; the whole file parses as one JSON object):
///   {"format":"prospector-prefs","version":1,"length":<L>,"crc32":"<8 lowercase hex>","values":
///   <payload: L bytes, a JSON object of key -> int or text, pretty-printed, keys sorted>
///   }
/// The first line is exactly the header above followed by '\n'; then come the L payload bytes;
/// then exactly "\n}\n". "crc32" is the CRC-32 (IEEE, as in zlib) of the payload bytes. A file
/// whose header, length, CRC or trailer does not match byte for byte is corrupt, even if it
/// parses. Only regular files up to 4 MiB are read (a FIFO, a device or a folder in the
/// store's place is corrupt, and opening never blocks). Nesting deeper than 64 levels is
/// refused before parsing. Within a good file, values
/// that are neither int32 numbers nor strings are skipped with a warning.
///
/// Main thread only. One store object per folder, in one process at a time.
class PreferenceStore {
 public:
  /// Opens (loads) the store kept in `folder`, creating the folder if missing. Never fails: a
  /// corrupt, truncated or unreadable store file gives a warning line and is moved aside (renamed
  /// to prefs.json.corrupt-N); then the backup is tried the same way, then defaults (empty) are
  /// used. After a recovery from the backup the store is dirty, so the next Flush() repairs the
  /// main file. A missing store file with no backup is a first run: empty, no warning. A bad
  /// store file that cannot be moved aside is never overwritten: writes fail until it can be.
  /// A folder that cannot be used (a file, or beneath one) gives a warning and a store whose
  /// writes fail; opening never blocks or spins, whatever is in the folder.
  explicit PreferenceStore(std::filesystem::path folder);

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// Whether a value of either kind is stored under `key`.
  bool HasKey(const std::string& key) const;

  /// The int under `key`, or `default_value` when the key is missing or holds a text.
  int GetInt(const std::string& key, int default_value = 0) const;

  /// The text under `key`, or `default_value` when the key is missing or holds an int.
  std::string GetString(const std::string& key, const std::string& default_value = "") const;

  /// Stores `value` under `key`, replacing a value of either kind, and marks the store dirty.
  /// Does not write: the value reaches the disk at the next successful Flush().
  void SetInt(const std::string& key, int value);

  /// Like SetInt() for a text. Keys and texts are UTF-8; each invalid byte is stored as U+FFFD,
  /// so what GetString() returns is what a reopened store returns.
  void SetString(const std::string& key, const std::string& value);

  /// Removes `key` if present (marking the store dirty). Does not write.
  void DeleteKey(const std::string& key);

  /// Removes every key (marking the store dirty if there was any). Does not write.
  void DeleteAll();

  /// Writes the store now if anything changed since the last successful write; returns true when
  /// the disk holds the current state. The write is atomic: a crash at any instant leaves the old
  /// or the new file whole. Returns false and stays dirty (so the next Flush() retries) when
  /// the disk refused the write; the previous file is then left intact. The warning is logged
  /// once while the same failure repeats, and an information line says when saving works again.
  bool Flush();

  /// Flush() for callers that try every frame: after a failed write it waits a growing number
  /// of calls (1, 2, 4 … up to 256) before trying again, and returns false meanwhile.
  bool FlushIfDue();

  /// Writes that failed since the last successful one.
  int failed_writes() const { return failed_writes_; }

  /// Whether something changed since the last successful write.
  bool dirty() const { return dirty_; }

  /// Every key with its value, for diagnostics dumps: ints as JSON numbers, texts as strings,
  /// sorted by key (byte order).
  nlohmann::ordered_json Snapshot() const;

  /// The store file: `folder`/prefs.json.
  const std::filesystem::path& file_path() const { return file_path_; }

 private:
  using Value = std::variant<int, std::string>;

  enum class LoadResult { kLoaded, kMissing, kCorrupt };
  LoadResult LoadFile(const std::filesystem::path& path);
  bool MoveAside(const std::filesystem::path& path);
  bool WriteFile(const std::string& bytes);

  std::filesystem::path folder_;
  std::filesystem::path file_path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  // Whether prefs.json is known to hold a good store, i.e. may become the backup.
  bool main_is_good_ = false;
  // A bad prefs.json that could not be moved aside: it must survive the next write.
  bool keep_main_ = false;
  // Back-off of FlushIfDue() after failures, and the failure last reported.
  int failed_writes_ = 0;
  int retry_gap_ = 0;
  int calls_until_retry_ = 0;
  std::string last_failure_;
};

}  // namespace engine
