/*
 * Checks that preferences survive a reopen, and that torn, damaged or blocked files, refused
 * writes and a writer killed mid-save never lose more than they must. Most tests prepare a folder
 * by hand or through a PreferenceStore, open a new store on it, and compare its values, its log
 * lines and the files beside it. A save goes through prefs.json.tmp and keeps the previous file as
 * prefs.json.bak; bad files end up under a .corrupt-N name and obstacles under .blocked-N.
 * Expected file bytes are built here by hand, so a change of format must be made on both sides.
 */
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A file that cannot be opened yields an empty string, so a comparison with real content fails
// instead of throwing.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fatal assertion returns from this helper only; the calling test carries on.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

// Written from the format documented in preference_store.h, independently of the store's code.
std::string Guarded(const std::string& payload) {
  // This is the usual reflected CRC-32: start with all ones, shift right, invert at the end. The
  // mask 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
  // is applied without a branch.
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : payload) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  // Eight hex digits and the terminating NUL; %08x keeps leading zeros, so the field has a fixed
  // width.
  char hex[9];
  std::snprintf(hex, sizeof(hex), "%08x", ~crc);
  // The length counts the payload's bytes without the newlines around it: a payload of {} is
  // stored with length 2.
  return R"({"format":"prospector-prefs","version":1,"length":)" + std::to_string(payload.size()) +
         R"(,"crc32":")" + hex + "\",\"values\":\n" + payload + "\n}\n";
}

// Copies of the main file and of the backup both match. Directory order is unspecified, so callers
// check that there is exactly one before they use the first.
std::vector<fs::path> CorruptCopies(const fs::path& folder) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
      copies.push_back(entry.path());
    }
  }
  return copies;
}

// Other log levels are left out, so that an informational line does not break a test that expects
// silence.
int WarningCount(const LogCapture& capture) {
  int count = 0;
  for (const auto& line : capture.lines()) count += line.level == LogLevel::kWarning;
  return count;
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id together keep tests apart, even when several run in
    // parallel.
    root_ =
        fs::path(::testing::TempDir()) /
        ("prefs_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A fresh folder per table row.
  fs::path Folder(const std::string& name) {
    // Wiping first lets a loop ask for the same name again and start from an empty folder.
    const fs::path folder = root_ / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
  }

  fs::path root_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveReopen) {
  using Value = std::variant<int, std::string>;
  // The rows cover both ends of int, an empty key, an empty text and bytes that JSON has to
  // escape. The text with a NUL inside is given its length of 3, because a plain literal would end
  // at the NUL. \"123\" must stay text.
  const std::vector<std::pair<std::string, Value>> rows = {
      {"zero", 0},
      {"min", INT_MIN},
      {"max", INT_MAX},
      {"negative", -42},
      {"empty text", std::string()},
      {"", std::string("empty key")},
      {"unicode", std::string("h\u00e9llo \u4e16\u754c \U0001F600")},
      {"\u00fcber-key", 7},
      {"quotes", std::string("say \"hi\"\\ 'there'")},
      {"newlines", std::string("line 1\nline 2\r\n\ttab")},
      {"nul inside", std::string("a\0b", 3)},
      {"digits as text", std::string("123")},
  };
  const fs::path folder = Folder("store");
  {
    PreferenceStore store(folder);
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.file_path(), folder / "prefs.json");
    // A key may change its type: the int from the rows replaces this text.
    store.SetString("min", "overwritten below by an int");
    store.SetInt("doomed", 1);
    // Neither 0xFF nor a lone 0xC3 is valid UTF-8. Each is replaced by U+FFFD, the bytes EF BF BD,
    // so the text comes back with two of them after the a.
    store.SetString("bad utf-8", "a\xff\xc3");
    for (const auto& [key, value] : rows) {
      if (const int* i = std::get_if<int>(&value)) {
        store.SetInt(key, *i);
      } else {
        store.SetString(key, std::get<std::string>(value));
      }
    }
    store.DeleteKey("doomed");
    EXPECT_TRUE(store.dirty());
    EXPECT_FALSE(fs::exists(store.file_path())) << "Set* must not write";
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(store.Flush()) << "nothing to write";
  }
  // Capturing starts before the store is opened, so a complaint while loading would be caught.
  LogCapture capture;
  PreferenceStore store(folder);
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_FALSE(store.dirty());
  EXPECT_FALSE(store.HasKey("doomed"));
  EXPECT_EQ(store.GetString("bad utf-8"), "a\xEF\xBF\xBD\xEF\xBF\xBD");
  Json expected = Json::object();
  // The map sorts the keys, and ordered_json then keeps them in the order of insertion. That gives
  // the sorted order in which the snapshot must list them.
  std::map<std::string, Json> sorted = {{"bad utf-8", "a\xEF\xBF\xBD\xEF\xBF\xBD"}};
  for (const auto& [key, value] : rows) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(store.HasKey(key));
    if (const int* i = std::get_if<int>(&value)) {
      EXPECT_EQ(store.GetInt(key, 99), *i);
      // Asking for the wrong type gives the caller's fallback, not a conversion. The 99 also tells
      // a stored 0 from a missing key.
      EXPECT_EQ(store.GetString(key, "fallback"), "fallback");
      sorted[key] = *i;
    } else {
      EXPECT_EQ(store.GetString(key, "fallback"), std::get<std::string>(value));
      EXPECT_EQ(store.GetInt(key, 99), 99);
      sorted[key] = std::get<std::string>(value);
    }
  }
  for (const auto& [key, value] : sorted) expected[key] = value;
  EXPECT_EQ(store.Snapshot().dump(), expected.dump());  // Also compares the key order.

  store.DeleteAll();
  EXPECT_TRUE(store.dirty());
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(PreferenceStore(folder).Snapshot(), Json::object());
}

TEST_F(PreferenceStoreTest, FileIsTheDocumentedFormatWithBackup) {
  const fs::path folder = Folder("store");
  PreferenceStore store(folder);
  store.SetInt("level", 3);
  store.SetString("name", "Ada");
  ASSERT_TRUE(store.Flush());
  const std::string first = Guarded("{\n  \"level\": 3,\n  \"name\": \"Ada\"\n}");
  EXPECT_EQ(ReadBytes(store.file_path()), first);
  // The first save had no earlier file to keep, so there is no backup yet.
  EXPECT_FALSE(fs::exists(folder / "prefs.json.bak"));

  store.SetInt("level", 4);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(ReadBytes(store.file_path()), Guarded("{\n  \"level\": 4,\n  \"name\": \"Ada\"\n}"));
  // The backup is the previous file byte for byte, still holding level 3.
  EXPECT_EQ(ReadBytes(folder / "prefs.json.bak"), first);
  EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
}

TEST_F(PreferenceStoreTest, StaleTempIsRemovedAtOpen) {
  const fs::path folder = Folder("store");
  WriteBytes(folder / "prefs.json", Guarded("{\n  \"a\": 1\n}"));
  // A save that was cut off leaves such a partial temp file. It must be ignored and deleted, so a
  // is 1 and not 2, and without a warning, since the main file is intact.
  WriteBytes(folder / "prefs.json.tmp", Guarded("{\n  \"a\": 2\n}").substr(0, 40));
  LogCapture capture;
  PreferenceStore store(folder);
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
  EXPECT_EQ(WarningCount(capture), 0);
}

// Writes state A then state B, so that the main file holds B and the backup A.
struct TwoGenerations {
  // Complete file contents, header and checksum included, so that tests can cut or alter them.
  std::string a_file, b_file;
  Json a_values;
};

// Runs through a real store, so the bytes the tests damage are those an actual save produces.
TwoGenerations MakeTwoGenerations(const fs::path& folder) {
  PreferenceStore store(folder);
  store.SetInt("coins", 120);
  store.SetString("player", "Zo\u00eb");
  store.SetInt("level", 2);
  EXPECT_TRUE(store.Flush());
  TwoGenerations result{ReadBytes(store.file_path()), "", store.Snapshot()};
  store.SetInt("coins", 340);
  store.SetInt("level", 3);
  store.SetString("medal", "gold \"first\"");
  EXPECT_TRUE(store.Flush());
  result.b_file = ReadBytes(store.file_path());
  // Confirms the premise of the callers: after the second save the backup holds generation A.
  EXPECT_EQ(ReadBytes(folder / "prefs.json.bak"), result.a_file);
  return result;
}

TEST_F(PreferenceStoreTest, TornMainFileFallsBackToBackupOrDefaults) {
  const TwoGenerations gen = MakeTwoGenerations(Folder("source"));
  for (bool with_backup : {true, false}) {
    // Tries every proper prefix, from an empty file up to one that lacks only the final newline;
    // none may pass as complete.
    for (size_t length = 0; length < gen.b_file.size(); ++length) {
      SCOPED_TRACE(testing::Message() << "backup " << with_backup << ", prefix " << length);
      const fs::path folder = Folder("torn");
      const std::string torn = gen.b_file.substr(0, length);
      WriteBytes(folder / "prefs.json", torn);
      if (with_backup) WriteBytes(folder / "prefs.json.bak", gen.a_file);
      LogCapture capture;
      PreferenceStore store(folder);
      EXPECT_EQ(store.Snapshot(), with_backup ? gen.a_values : Json::object());
      EXPECT_TRUE(capture.Contains(LogLevel::kWarning, "prefs.json"));
      const std::vector<fs::path> copies = CorruptCopies(folder);
      // Fatal, because the next lines read the first element.
      ASSERT_EQ(copies.size(), 1u);
      EXPECT_EQ(copies[0].filename(), "prefs.json.corrupt-1");
      EXPECT_EQ(ReadBytes(copies[0]), torn);
      // Values recovered from the backup are not in the main file yet, so the store counts as
      // changed and the next save writes them. Plain defaults leave nothing to write.
      EXPECT_EQ(store.dirty(), with_backup);
      if (with_backup) {  // The next flush repairs the main file.
        ASSERT_TRUE(store.Flush());
        // A second capture sees only the reopen, which must be silent once the main file is
        // repaired.
        LogCapture reopen_capture;
        EXPECT_EQ(PreferenceStore(folder).Snapshot(), gen.a_values);
        EXPECT_EQ(WarningCount(reopen_capture), 0);
      }
    }
  }
}

TEST_F(PreferenceStoreTest, CorruptFilesAreMovedAsideNeverTrusted) {
  const TwoGenerations gen = MakeTwoGenerations(Folder("source"));
  // Brackets nested 100000 deep could exhaust the stack of a parser that recurses once per level.
  const std::string deep_raw = std::string(100000, '[') + std::string(100000, ']');
  // Two objects surround the arrays, the outer guard and the values, so a depth of 63 makes 65
  // levels and the file is refused. The wrong-type test uses 62, which makes 64 and loads.
  auto nested = [](int depth) {  // A value nested `depth` levels inside the values object.
    return Guarded("{\"a\": " + std::string(depth, '[') + std::string(depth, ']') + "}");
  };
  std::vector<std::pair<std::string, std::string>> rows = {
      {"garbage", std::string("\x00\x01garbage\xff\xfe", 11)},
      {"empty object", "{}"},
      {"array", "[1, 2, 3]"},
      {"unguarded values", "{\"coins\": 999}"},
      {"wrong version",
       std::string(gen.b_file).replace(gen.b_file.find("\"version\":1"), 11, "\"version\":2")},
      {"trailing byte", gen.b_file + " "},
      {"invalid utf-8 inside", Guarded("{\"a\": \"\xff\"}")},
      {"absurd nesting", deep_raw},
      {"absurd nesting, guarded", Guarded("{\"a\": " + deep_raw + "}")},
      {"65 levels", nested(63)},
  };
  // Every single bit flip, each byte flipped at a different bit.
  for (size_t i = 0; i < gen.b_file.size(); ++i) {
    std::string flipped = gen.b_file;
    // The bit moves along with the position: byte 10 has bit 10 % 8 = 2 flipped. Spaces, digits
    // and punctuation are all hit this way, not just the payload.
    flipped[i] = static_cast<char>(flipped[i] ^ (1 << (i % 8)));
    rows.push_back({"bit flip at " + std::to_string(i), flipped});
  }
  rows.push_back({"directory in place of the file", ""});

  for (bool with_backup : {true, false}) {
    for (const auto& [name, bytes] : rows) {
      SCOPED_TRACE(name + (with_backup ? ", with backup" : ", no backup"));
      const fs::path folder = Folder("corrupt");
      // The row's name, not its bytes, selects this case; its empty bytes are never written.
      const bool directory = name.starts_with("directory");
      if (directory) {
        // The folder has content, so a check further down can tell that it was moved whole.
        fs::create_directories(folder / "prefs.json" / "inside");
      } else {
        WriteBytes(folder / "prefs.json", bytes);
      }
      if (with_backup) WriteBytes(folder / "prefs.json.bak", gen.a_file);
      LogCapture capture;
      PreferenceStore store(folder);
      EXPECT_EQ(store.Snapshot(), with_backup ? gen.a_values : Json::object());
      EXPECT_TRUE(capture.Contains(LogLevel::kWarning, "prefs.json"));
      const std::vector<fs::path> copies = CorruptCopies(folder);
      ASSERT_EQ(copies.size(), 1u);
      if (directory) {
        EXPECT_TRUE(fs::is_directory(copies[0] / "inside"));
      } else {
        EXPECT_EQ(ReadBytes(copies[0]), bytes);
      }
      // After the bad file has been set aside, the store must be able to save again.
      store.SetInt("after", 1);
      EXPECT_TRUE(store.Flush());
    }
  }

  // A corrupt backup is moved aside too, and numbering never overwrites an earlier copy.
  const fs::path folder = Folder("both");
  // With number 1 taken, the bad main file becomes corrupt-2. The backup has its own name and so
  // its own numbering, which starts at 1.
  WriteBytes(folder / "prefs.json", "x");
  WriteBytes(folder / "prefs.json.corrupt-1", "older");
  WriteBytes(folder / "prefs.json.bak", "y");
  LogCapture capture;
  EXPECT_EQ(PreferenceStore(folder).Snapshot(), Json::object());
  EXPECT_TRUE(capture.Contains(LogLevel::kWarning, "using defaults"));
  EXPECT_EQ(ReadBytes(folder / "prefs.json.corrupt-1"), "older");
  EXPECT_EQ(ReadBytes(folder / "prefs.json.corrupt-2"), "x");
  EXPECT_EQ(ReadBytes(folder / "prefs.json.bak.corrupt-1"), "y");
}

TEST_F(PreferenceStoreTest, ValuesOfTheWrongTypeAreSkipped) {
  const fs::path folder = Folder("store");
  // The checksum is right, so the file as a whole is valid and just single entries are unusable.
  // 2147483648 and -2147483649 lie one step outside int on either side, while the two values next
  // to them still fit.
  const std::string file = Guarded(
      "{\"int\": 5, \"text\": \"t\", \"max\": 2147483647, \"min\": -2147483648,"
      " \"too big\": 2147483648, \"too small\": -2147483649, \"huge\": 18446744073709551616,"
      " \"float\": 1.5, \"bool\": true, \"null\": null, \"array\": [1], \"object\": {\"x\": 1},"
      " \"64 levels\": " +
      std::string(62, '[') + std::string(62, ']') + "}");
  WriteBytes(folder / "prefs.json", file);
  LogCapture capture;
  PreferenceStore store(folder);
  EXPECT_EQ(store.Snapshot(),
            Json::parse(R"({"int": 5, "max": 2147483647, "min": -2147483648, "text": "t"})"));
  // One warning for each skipped entry: too big, too small, huge, float, bool, null, array, object
  // and 64 levels.
  EXPECT_EQ(WarningCount(capture), 9);
  EXPECT_TRUE(capture.Contains(LogLevel::kWarning, "\"too big\""));
  EXPECT_TRUE(CorruptCopies(folder).empty());
  // Opening must not rewrite the file, so the skipped entries are still on disk.
  EXPECT_EQ(ReadBytes(folder / "prefs.json"), file);
  EXPECT_FALSE(store.dirty());
}

// The state a writer saves as generation `k`; every generation differs in every value.
Json StateOf(int k) {
  // Sorted to match the key order of a snapshot.
  std::map<std::string, Json> sorted;
  sorted["counter"] = k;
  // The long run of letters makes each save several kilobytes, and its letter changes with k:
  // generation 27 repeats b.
  sorted["text"] = "generation " + std::to_string(k) + " " + std::string(6000, 'a' + k % 26);
  // Generation 3 stores 3005 under n105. The product has to fit an int, so k may not exceed
  // 2147483.
  for (int j = 0; j < 40; ++j) sorted["n" + std::to_string(100 + j)] = k * 1000 + j;
  if (k % 2 == 0) sorted["even"] = "only in even generations";
  Json state = Json::object();
  for (const auto& [key, value] : sorted) state[key] = value;
  return state;
}

void ApplyState(PreferenceStore& store, int k) {
  // Setting values never removes a key, so without this the step from generation 4 to 5 would keep
  // the even entry and no longer match StateOf(5).
  store.DeleteKey("even");
  const Json state = StateOf(k);
  for (const auto& [key, value] : state.items()) {
    if (value.is_number()) {
      store.SetInt(key, value.get<int>());
    } else {
      store.SetString(key, value.get<std::string>());
    }
  }
}

// Collects exactly one int, going on after short reads and interrupted calls. It returns false at
// end of file or on an error, even when part of the int has arrived.
bool ReadInt(int fd, int* value) {
  char* out = reinterpret_cast<char*>(value);
  size_t got = 0;
  while (got < sizeof(int)) {
    const ssize_t n = ::read(fd, out + got, sizeof(int) - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

// A child saves generation after generation and reports each completed Flush() on a pipe; it is
// killed at a random moment. The store must then hold the last reported generation or the one
// being written, complete.
TEST_F(PreferenceStoreTest, KilledWriterLeavesOldOrNewState) {
  constexpr int kKills = 300;
  const fs::path folder = Folder("store");
  {
    PreferenceStore store(folder);
    // Generation 0 is the state the first child must load, matching the initial value of stored.
    ApplyState(store, 0);
    ASSERT_TRUE(store.Flush());
  }
  // The fixed seed repeats the same delays on every run; where in a save they land still depends
  // on the scheduler.
  std::mt19937 rng(20240611);
  // Upper bounds for the delay. Mixing short and long ones spreads the kills from the first save
  // to many saves later.
  const int scales_us[] = {300, 3000, 12000};
  int stored = 0;
  int stale_temps = 0;
  int newer = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(testing::Message() << "kill " << kill);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Emptied before the fork, so that pending output is not copied into the child and printed
    // twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      PreferenceStore store(folder);
      int k = store.GetInt("counter", -1);
      // The first number reports the generation just loaded and tells the parent that the child is
      // ready; the later ones each confirm a finished save. Writes this small are atomic on a
      // pipe, so a kill cannot leave half a number.
      if (::write(fds[1], &k, sizeof(k)) != sizeof(k)) ::_exit(2);
      for (int steps = 0; steps < 100000; ++steps) {
        ApplyState(store, ++k);
        if (!store.Flush() || ::write(fds[1], &k, sizeof(k)) != sizeof(k)) ::_exit(3);
      }
      ::_exit(4);
    }
    ::close(fds[1]);
    // With its own write end closed, the parent sees end of file once the child is dead. The loop
    // that drains the pipe relies on that to stop.
    int loaded = -1;
    // Waiting for the first report makes the random delay start after the load, so the kill falls
    // into the saving loop.
    const bool ready = ReadInt(fds[0], &loaded);
    const int scale = scales_us[rng() % 3];
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % scale));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Starts from the loaded generation, in case the child died before it could confirm a save.
    int acked = loaded;
    for (int k; ReadInt(fds[0], &k);) acked = k;
    ::close(fds[0]);
    ASSERT_TRUE(ready) << "writer died before loading";
    // Rules out that the child gave up by itself with exit status 2, 3 or 4, which would mean a
    // failed save or pipe.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ASSERT_EQ(loaded, stored) << "writer loaded something else than the last verified state";

    // Must be looked at before the store is opened, since opening removes the temp file.
    stale_temps += fs::exists(folder / "prefs.json.tmp");
    LogCapture capture;
    PreferenceStore store(folder);
    stored = store.GetInt("counter", -1);
    // After a last report of 7 the file may hold 7 or 8: the child can be killed between finishing
    // a save and reporting it.
    ASSERT_TRUE(stored == acked || stored == acked + 1) << stored << " after ack " << acked;
    newer += stored == acked + 1;
    // Comparing every value, not just the counter, shows that no two generations were mixed.
    ASSERT_EQ(store.Snapshot(), StateOf(stored));
    ASSERT_EQ(WarningCount(capture), 0);
    ASSERT_FALSE(fs::exists(folder / "prefs.json.tmp"));
    ASSERT_TRUE(CorruptCopies(folder).empty());
  }
  // Not asserted (depends on timing), but shows where the kills landed.
  std::printf("final generation %d, kills with a stale temp %d, after an unreported flush %d\n",
              stored, stale_temps, newer);
}

// Whatever is in the store's place, start-up neither blocks nor reads without end, and the
// thing is kept aside (a link is moved, never what it points to).
TEST_F(PreferenceStoreTest, SpecialFilesInTheStoresPlaceAreRefusedWithoutBlocking) {
  struct Row {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  // Each would trap a plain open and read in its own way: a FIFO without a writer blocks the open,
  // /dev/zero never ends, and the last is a file stretched to 64 << 20 = 67108864 bytes.
  const std::vector<Row> rows = {
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
      {"huge file", [](const fs::path& p) { fs::resize_file((WriteBytes(p, "{"), p), 64 << 20); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path folder = Folder("special");
    row.make(folder / "prefs.json");
    PreferenceStore store(folder);
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_EQ(CorruptCopies(folder).size(), 1u);
    store.SetInt("coins", 5);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(folder).GetInt("coins"), 5);
  }
  // The device itself is still there, so the link was moved and its target left alone.
  EXPECT_TRUE(fs::is_character_file("/dev/zero"));
}

// However many earlier copies there are, a new bad file gets a name of its own; and whatever
// blocks the temp file's name is cleared, at open and when it appears later.
TEST_F(PreferenceStoreTest, BadFilesAreAlwaysKeptAndTheTempNameIsCleared) {
  const fs::path folder = Folder("store");
  WriteBytes(folder / "prefs.json.corrupt-1", "first");
  // The gap between 1 and 10000 matters: the next copy gets 10001, one past the highest number,
  // and not the free number 2.
  WriteBytes(folder / "prefs.json.corrupt-10000", "many later");
  WriteBytes(folder / "prefs.json", "the only copy of a bad file");
  // The folder is not empty, so a simple delete of the temp name would fail.
  fs::create_directories(folder / "prefs.json.tmp" / "full");
  {
    PreferenceStore store(folder);
    EXPECT_EQ(ReadBytes(folder / "prefs.json.corrupt-10001"), "the only copy of a bad file");
    EXPECT_EQ(ReadBytes(folder / "prefs.json.corrupt-10000"), "many later");
    store.SetInt("level", 3);
    EXPECT_TRUE(store.Flush());
    // A folder appears at the temp name while the game runs.
    fs::create_directories(folder / "prefs.json.tmp");
    store.SetInt("level", 4);
    EXPECT_TRUE(store.Flush());
  }
  EXPECT_EQ(PreferenceStore(folder).GetInt("level"), 4);
  // The obstacle was renamed with its content intact, not deleted.
  EXPECT_TRUE(fs::exists(folder / "prefs.json.tmp.blocked-1" / "full"));
}

// Hostile data folders, each with what must come of it: the store opens at once (never blocks
// or spins), says what is wrong, and either saves again or refuses writes while keeping what
// was there. Rows that need permissions to bite run only when they do (not as root; the tool's
// tests make a read-only disk for root).
TEST_F(PreferenceStoreTest, HostileFoldersEndAsStated) {
  const std::string good = Guarded("{\n  \"level\": 7\n}");
  // Root may read and write whatever the permission bits say, so rows that depend on them would
  // prove nothing.
  const bool root = ::geteuid() == 0;
  struct Row {
    const char* name;
    // Makes the case inside `folder`; returns the folder to open.
    std::function<fs::path(const fs::path& folder)> make;
    int level;                                          // what the opened store holds (0: empty)
    const char* warning;                                // part of a warning that must be said
    bool saves;                                         // whether a change can be saved
    std::function<void(const fs::path& folder)> after;  // what is kept, checked at the end
    // Off by default, so just the rows that change permissions have to mention it.
    bool needs_permissions = false;
  };
  const std::vector<Row> rows = {
      {"data folder is a file",
       [&](const fs::path& f) { return (WriteBytes(f / "file", "mine"), f / "file"); }, 0,
       "cannot create folder", false,
       [](const fs::path& f) { EXPECT_EQ(ReadBytes(f / "file"), "mine"); }},
      {"data folder beneath a file",
       [&](const fs::path& f) { return (WriteBytes(f / "file", "mine"), f / "file" / "saves"); }, 0,
       "cannot create folder", false,
       [](const fs::path& f) {
         EXPECT_EQ(ReadBytes(f / "file"), "mine");
         // The file is the folder's sole entry, so the failed open left nothing beside it.
         EXPECT_EQ(std::distance(fs::directory_iterator(f), {}), 1);
       }},
      {"folder at the backup's name",
       [&](const fs::path& f) {
         WriteBytes(f / "prefs.json", good);
         // The main file loads normally; the obstacle first matters when a save wants to keep the
         // previous file as the backup.
         fs::create_directories(f / "prefs.json.bak" / "inside");
         return f;
       },
       7, "moved what blocked saving aside", true,
       [&](const fs::path& f) {
         EXPECT_TRUE(fs::exists(f / "prefs.json.bak.blocked-1" / "inside"));
         EXPECT_TRUE(fs::is_regular_file(f / "prefs.json.bak")) << "backups are kept again";
       }},
      {"fifo at the temp name",
       [&](const fs::path& f) {
         WriteBytes(f / "prefs.json", good);
         // Opening a FIFO for writing can block until someone reads from it, so the store must not
         // simply open this name.
         EXPECT_EQ(::mkfifo((f / "prefs.json.tmp").c_str(), 0644), 0);
         return f;
       },
       7, "moved what blocked saving aside", true,
       [](const fs::path& f) {
         EXPECT_EQ(fs::status(f / "prefs.json.tmp.blocked-1").type(), fs::file_type::fifo);
       }},
      {"temp name linked to /dev/full",
       [&](const fs::path& f) {
         WriteBytes(f / "prefs.json", good);
         // Every write to /dev/full fails as if the disk were full, so following the link would
         // make saving impossible.
         fs::create_symlink("/dev/full", f / "prefs.json.tmp");
         return f;
       },
       7, "moved what blocked saving aside", true,
       [](const fs::path& f) {
         EXPECT_TRUE(fs::is_symlink(f / "prefs.json.tmp.blocked-1"));
         EXPECT_TRUE(fs::is_character_file("/dev/full"));
       }},
      {"torn store, backup linked to /dev/zero",
       [&](const fs::path& f) {
         // Thirty bytes end inside the header, so the main file is unusable and the endless backup
         // is the one left to try.
         WriteBytes(f / "prefs.json", good.substr(0, 30));
         fs::create_symlink("/dev/zero", f / "prefs.json.bak");
         return f;
       },
       0, "using defaults", true,
       [&](const fs::path& f) {
         EXPECT_EQ(ReadBytes(f / "prefs.json.corrupt-1"), good.substr(0, 30));
         EXPECT_TRUE(fs::is_symlink(f / "prefs.json.bak.corrupt-1"));
       }},
      {"read-only folder",
       [&](const fs::path& f) {
         WriteBytes(f / "prefs.json", good);
         // Readable and searchable but not writable: the store loads level 7, yet no file can be
         // created or renamed inside.
         fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
         return f;
       },
       7, "write failed", false,
       [&](const fs::path& f) {
         // Access is restored first, so that the file can be read here and the folder removed
         // afterwards.
         fs::permissions(f, fs::perms::owner_all);
         EXPECT_EQ(ReadBytes(f / "prefs.json"), good);
       },
       true},
      {"folder that cannot be searched, bad store inside",
       [&](const fs::path& f) {
         WriteBytes(f / "prefs.json", "torn");
         // Without search permission nothing inside can be opened or moved. The bad file cannot be
         // set aside, so saving is refused instead of overwriting it.
         fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
         return f;
       },
       0, "unreadable", false,
       [](const fs::path& f) {
         fs::permissions(f, fs::perms::owner_all);
         EXPECT_EQ(ReadBytes(f / "prefs.json"), "torn") << "the only copy is never replaced";
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.needs_permissions && root) {
      std::printf("skipped as root (permissions do not bind): %s\n", row.name);
      continue;
    }
    const fs::path folder = Folder("hostile");
    // The folder to open can differ from the one prepared, as in the two rows where a file stands
    // in the way.
    const fs::path open = row.make(folder);
    {
      LogCapture capture;
      PreferenceStore store(open);
      // A missing level reads as 0, which is what the rows without usable data expect.
      EXPECT_EQ(store.GetInt("level"), row.level);
      store.SetInt("level", 8);
      EXPECT_EQ(store.Flush(), row.saves);
      // Saving twice shows that the first outcome lasts: a cleared obstacle stays cleared, and a
      // refusal is not forgotten.
      store.SetInt("level", 9);
      EXPECT_EQ(store.Flush(), row.saves) << "the second write too";
      // Checked last, because some warnings appear while opening and others during a save.
      EXPECT_TRUE(capture.Contains(LogLevel::kWarning, row.warning));
    }
    // Runs once the store is closed, so nothing changes the folder during these checks.
    row.after(folder);
    if (row.saves) {
      EXPECT_EQ(PreferenceStore(open).GetInt("level"), 9);
    }
  }
}

// A child runs out of file size (RLIMIT_FSIZE, as a full disk would refuse writes), then gets the
// space back. Results of the child's checks come back through its exit status.
TEST_F(PreferenceStoreTest, FullDiskKeepsOldFileAndRetries) {
  const fs::path folder = Folder("store");
  {
    PreferenceStore store(folder);
    store.SetInt("coins", 10);
    ASSERT_TRUE(store.Flush());
  }
  const std::string before = ReadBytes(folder / "prefs.json");
  // 65536 characters, far beyond the limit of 1024 bytes set below, so the save cannot fit.
  const std::string big(64 * 1024, 'x');
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The child has its own copy of the test state, so a failed expectation here is unknown to the
  // parent until the exit status tells it.
  if (pid == 0) {
    {
      PreferenceStore store(folder);
      store.SetString("big", big);
      store.SetInt("coins", 11);
      rlimit normal;
      ::getrlimit(RLIMIT_FSIZE, &normal);
      rlimit small = normal;
      // Lowering just the soft limit lets the child raise it again later without special rights.
      small.rlim_cur = 1024;
      ::signal(SIGXFSZ, SIG_IGN);
      // With SIGXFSZ ignored, a write past the limit returns an error; by default the signal would
      // end the process.
      EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
      // The same failure is said once, however often it is retried.
      for (int attempt = 0; attempt < 3; ++attempt) {
        LogCapture capture;
        EXPECT_FALSE(store.Flush());
        // The unsaved values stay marked as changed, so a later attempt still has something to
        // write.
        EXPECT_TRUE(store.dirty());
        EXPECT_EQ(WarningCount(capture), attempt == 0 ? 1 : 0) << "attempt " << attempt;
        if (attempt == 0) {
          EXPECT_TRUE(capture.Contains(LogLevel::kWarning, "write failed"));
        }
        // A failed attempt must touch neither the old file nor leave a partial temp file behind.
        EXPECT_EQ(ReadBytes(folder / "prefs.json"), before);
        EXPECT_FALSE(fs::exists(folder / "prefs.json.tmp"));
      }
      // The every-frame flush backs off: of 600 frames on a full disk only a few try to write.
      const int failures_before = store.failed_writes();
      for (int frame = 0; frame < 600; ++frame) EXPECT_FALSE(store.FlushIfDue());
      // At least one frame must have tried again, but fewer than 20 of the 600 may have done so.
      EXPECT_GT(store.failed_writes(), failures_before);
      EXPECT_LT(store.failed_writes() - failures_before, 20);
      EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &normal), 0);
      {
        // A new capture, so that the message about recovery must come from this save.
        LogCapture capture;
        // The back-off may still be waiting; an explicit Flush() always tries.
        EXPECT_TRUE(store.Flush());
        EXPECT_TRUE(capture.Contains(LogLevel::kInfo, "saved again"));
      }
      EXPECT_FALSE(store.dirty());
    }
    // _exit() does not flush stdio, so failure messages still in the buffer would be lost without
    // this.
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child failed, status " << status;
  PreferenceStore store(folder);
  EXPECT_EQ(store.GetString("big"), big);
  EXPECT_EQ(store.GetInt("coins"), 11);
  // The backup is the file from before the trouble, so the failed attempts did not replace it with
  // anything else.
  EXPECT_EQ(ReadBytes(folder / "prefs.json.bak"), before);
}

}  // namespace
}  // namespace engine
