// Runs the content generator and checks what it writes: reproducible files, a manifest that
// matches the pictures, clean alpha on goods and icons, opaque menu backdrops, and sounds that
// neither clip nor click.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Frees the surface on each way out of a test, including the early return of a failed ASSERT.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A file that cannot be opened reads as an empty string, which the JSON parser then rejects by
// throwing.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// CTest runs every test in a process of its own, several at once: folders carry the pid.
fs::path FreshDir(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() /
                       ("prospector_content_test_" + name + "_" + std::to_string(getpid()));
  // Only clears the path; creating the folder is left to the generator.
  fs::remove_all(dir);
  return dir;
}

int Generate(const fs::path& out, int jobs) {
  // The inner quotes keep paths with spaces in one piece. Only standard output is discarded, so
  // the generator's error messages still reach the test log.
  const std::string cmd = std::string("\"") + CONTENT_GEN_PATH + "\" \"" + out.string() +
                          "\" --jobs " + std::to_string(jobs) + " > /dev/null";
  // This is the wait status from system(), not the plain exit code, so callers compare it with 0
  // only.
  return std::system(cmd.c_str());
}

// One generated folder shared by the tests that only read it.
class GeneratedContent : public ::testing::Test {
 protected:
  // Runs once per process: under CTest each test generates its own folder, while running the whole
  // binary directly generates it once for all tests of the fixture.
  static void SetUpTestSuite() {
    Dir() = FreshDir("shared");
    ASSERT_EQ(Generate(Dir(), 4), 0);
  }
  static void TearDownTestSuite() { fs::remove_all(Dir()); }
  // A function-local static is built on first use and needs no separate definition outside the
  // class.
  static fs::path& Dir() {
    static fs::path dir;
    return dir;
  }
  static nlohmann::json Manifest() {
    return nlohmann::json::parse(ReadFile(Dir() / "pictures.json"));
  }
};

// Paths are made relative to root so that lists from two folders can be compared, and sorted
// because directory iteration has no fixed order.
std::vector<fs::path> FilesUnder(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ContentGenerator, SameFilesByteForByteOnEveryRunAndThreadCount) {
  const fs::path a = FreshDir("a");
  const fs::path b = FreshDir("b");
  ASSERT_EQ(Generate(a, 1), 0);
  // One job against six: output that depended on how work is split between threads would differ
  // here.
  ASSERT_EQ(Generate(b, 6), 0);
  const std::vector<fs::path> files = FilesUnder(a);
  ASSERT_EQ(files, FilesUnder(b));
  ASSERT_GT(files.size(), 100u);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files, as
  // EXPECT_EQ would.
  for (const fs::path& f : files) EXPECT_TRUE(ReadFile(a / f) == ReadFile(b / f)) << f;
  fs::remove_all(a);
  fs::remove_all(b);
}

TEST_F(GeneratedContent, EveryManifestPictureLoadsWithItsRecordedSizeAndPivot) {
  // Taken by value on purpose: at() returns a reference into the temporary that Manifest()
  // returned, which is gone after this line.
  const nlohmann::json pictures = Manifest().at("pictures");
  ASSERT_GT(pictures.size(), 100u);
  for (const auto& [name, p] : pictures.items()) {
    SurfacePtr img(IMG_Load((Dir() / p.at("file").get<std::string>()).c_str()));
    ASSERT_TRUE(img) << name << ": " << IMG_GetError();
    EXPECT_EQ(img->w, p.at("width").get<int>()) << name;
    EXPECT_EQ(img->h, p.at("height").get<int>()) << name;
    EXPECT_EQ(p.at("pixels_per_unit").get<double>(), 100.0) << name;
    // The pivot is a fraction of the picture's size, so both coordinates lie between 0 and 1.
    for (const double v : p.at("pivot")) {
      EXPECT_GE(v, 0.0) << name;
      EXPECT_LE(v, 1.0) << name;
    }
  }
  EXPECT_TRUE(fs::exists(Dir() / "contact_sheet.png"));
}

TEST_F(GeneratedContent, AnimationFramesAndGameLookupsNameExistingPictures) {
  const nlohmann::json manifest = Manifest();
  const nlohmann::json& pictures = manifest.at("pictures");
  for (const auto& [name, anim] : manifest.at("animations").items()) {
    EXPECT_GE(anim.at("frames").size(), 3u) << name;
    for (const auto& frame : anim.at("frames"))
      EXPECT_TRUE(pictures.contains(frame)) << name << " " << frame;
  }
  // The claw reads skins 0..5 and needs a full and a half picture for each.
  for (int i = 1; i <= 6; ++i) {
    for (const char* suffix : {"_full", "_half"}) {
      // Picture numbers start at 1, so skin 0 uses claw1 and skin 5 uses claw6.
      const std::string name = "claw" + std::to_string(i) + suffix;
      // Must stop the test here, because operator[] on a const JSON object is undefined for a
      // missing key.
      ASSERT_TRUE(pictures.contains(name)) << name;
      EXPECT_EQ(pictures[name].at("pivot")[1].get<double>(), 1.0) << name << " hangs from its top";
    }
  }
}

// Works only on surfaces with four bytes per pixel, so callers convert to RGBA32 first. Rows are
// stepped by pitch, which may be larger than width times 4. Coordinates are not range-checked.
Uint8 AlphaAt(SDL_Surface* s, int x, int y) {
  const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  Uint8 r, g, b, a;
  SDL_GetRGBA(*reinterpret_cast<const Uint32*>(px), s->format, &r, &g, &b, &a);
  return a;
}

TEST_F(GeneratedContent, GoodsHaveClearCornersAndASolidBody) {
  const nlohmann::json pictures = Manifest().at("pictures");
  int checked = 0;
  for (const auto& [name, p] : pictures.items()) {
    if (p.at("family") != "goods") continue;
    ++checked;
    SurfacePtr loaded(IMG_Load((Dir() / p.at("file").get<std::string>()).c_str()));
    ASSERT_TRUE(loaded) << name;
    SurfacePtr img(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const int w = img->w - 1;
    const int h = img->h - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
      EXPECT_EQ(AlphaAt(img.get(), x, y), 0) << name << " corner " << x << "," << y;
    }
    // Counts fully opaque pixels. Here w and h are the last indices, not the size: a 64x64 picture
    // has w = 63 and needs more than 64 * 64 / 4 = 1024 of them.
    int opaque = 0;
    for (int y = 0; y <= h; ++y) {
      for (int x = 0; x <= w; ++x) opaque += AlphaAt(img.get(), x, y) == 255;
    }
    // The collision outline is traced from alpha, so the body must be a solid area.
    EXPECT_GT(opaque, (w + 1) * (h + 1) / 4) << name;
  }
  // Keeps the test from passing with nothing checked if the family name in the manifest changes.
  EXPECT_GE(checked, 20);
}

// Backdrops fill the screen edge to edge, as wide as the widest screen (1720x720, 24 world
// units of the level) and, for the level, as tall as a 4:3 view (13.4 units); icons sit on clear
// ground so the button shows round them, with a solid glyph in the middle.
TEST_F(GeneratedContent, MenuBackdropsAreOpaqueAndIconsHaveClearCorners) {
  const nlohmann::json pictures = Manifest().at("pictures");
  struct Case {
    const char* name;
    int width;
    int height;
    bool backdrop;
  };
  const Case cases[] = {
      {"menu_background", 1720, 720, true},   {"shop_background", 1720, 720, true},
      {"background_level", 2400, 1340, true}, {"icon_settings", 96, 96, false},
      {"icon_play", 96, 96, false},           {"icon_quit", 96, 96, false},
      {"icon_language", 96, 96, false},       {"icon_claw", 96, 96, false},
      {"icon_video", 96, 96, false},          {"icon_gift", 96, 96, false},
      {"icon_cart", 96, 96, false},           {"icon_music", 96, 96, false},
      {"icon_sound", 96, 96, false},          {"icon_vibration", 96, 96, false},
      {"icon_back", 96, 96, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(pictures.contains(c.name)) << c.name;
    const nlohmann::json& p = pictures[c.name];
    // At 100 pixels per unit, 2400x1340 is the level's 24 by 13.4 units.
    EXPECT_EQ(p.at("width").get<int>(), c.width) << c.name;
    EXPECT_EQ(p.at("height").get<int>(), c.height) << c.name;
    SurfacePtr loaded(IMG_Load((Dir() / p.at("file").get<std::string>()).c_str()));
    ASSERT_TRUE(loaded) << c.name;
    SurfacePtr img(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    int opaque = 0;
    for (int y = 0; y < img->h; ++y) {
      for (int x = 0; x < img->w; ++x) opaque += AlphaAt(img.get(), x, y) == 255;
    }
    if (c.backdrop) {
      // One pixel with alpha below 255 is enough to fail a backdrop.
      EXPECT_EQ(opaque, img->w * img->h) << c.name;
      continue;
    }
    const int w = img->w - 1;
    const int h = img->h - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}}) {
      EXPECT_EQ(AlphaAt(img.get(), x, y), 0) << c.name << " corner " << x << "," << y;
    }
    // A 96x96 icon has 9216 pixels, so it needs more than 1843 opaque ones, counted over the whole
    // picture.
    EXPECT_GT(opaque, img->w * img->h / 5) << c.name;
  }
}

// Expects the plain layout with a 44-byte header and the samples straight after it, so the file
// must be at least that long. The checks are EXPECT because ASSERT cannot be used in a function
// that returns a value.
std::vector<int16_t> ReadWav(const fs::path& path, int* rate) {
  const std::string data = ReadFile(path);
  EXPECT_EQ(data.substr(0, 4), "RIFF");
  EXPECT_EQ(data.substr(8, 8), "WAVEfmt ");
  // Reads two bytes, low one first: 0x44 0xAC gives 0xAC44 = 44100. The casts to uint8_t matter
  // where char is signed, since a byte of 0x80 or more would otherwise turn negative and spoil the
  // upper bits.
  auto u16 = [&](size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(data[at]) | static_cast<uint8_t>(data[at + 1])
                                                                      << 8);
  };
  EXPECT_EQ(u16(20), 1);   // PCM
  EXPECT_EQ(u16(22), 1);   // mono
  EXPECT_EQ(u16(34), 16);  // bits
  *rate = static_cast<int>(u16(24) | u16(26) << 16);
  // Two bytes per mono sample: a file of 88244 bytes holds (88244 - 44) / 2 = 44100 samples.
  std::vector<int16_t> samples((data.size() - 44) / 2);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(u16(44 + i * 2));
  return samples;
}

TEST_F(GeneratedContent, SoundsAreAudibleAndNeverClip) {
  const nlohmann::json sounds = nlohmann::json::parse(ReadFile(Dir() / "sounds.json")).at("sounds");
  for (const char* name :
       {"button_click", "catch_low", "catch_normal", "catch_high", "reel_loop", "tick", "explosion",
        "jingle_win", "jingle_lose", "music_menu", "music_level"}) {
    ASSERT_TRUE(sounds.contains(name)) << name;
    int rate = 0;
    const std::vector<int16_t> s =
        ReadWav(Dir() / sounds[name].at("file").get<std::string>(), &rate);
    EXPECT_EQ(rate, 44100) << name;
    ASSERT_FALSE(s.empty()) << name;
    int peak = 0;
    // Widened to int because the magnitude of -32768 does not fit in 16 bits.
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // The limit sits a little under the 16-bit maximum of 32767, so a peak that merely touches
    // full scale fails too.
    EXPECT_LT(peak, 32000) << name << " clips";
    EXPECT_GT(peak, 16000) << name << " is too quiet";
  }
}

TEST_F(GeneratedContent, LoopsJoinSeamlesslyAndOneShotsFadeOut) {
  const nlohmann::json sounds = nlohmann::json::parse(ReadFile(Dir() / "sounds.json")).at("sounds");
  int loops = 0;
  for (const auto& [name, info] : sounds.items()) {
    int rate = 0;
    const std::vector<int16_t> s = ReadWav(Dir() / info.at("file").get<std::string>(), &rate);
    // Guarantees that front() and back() exist and that the list of steps below is not empty.
    ASSERT_GT(s.size(), 2u) << name;
    if (!info.at("loop").get<bool>()) {
      // A one-shot must end within 64 of silence, about 0.2% of full scale.
      EXPECT_LT(std::abs(s.back()), 64) << name << " ends with a click";
      continue;
    }
    ++loops;
    // The step from the last sample back to the first must be no bigger than the steps
    // found inside the sound itself; otherwise the seam clicks.
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    // Takes the step at the 99.9% mark instead of the largest, so a few sharp jumps do not loosen
    // the limit. With 44100 samples there are 44099 steps and the index is 44054, leaving 44
    // entries above it.
    const int typical = steps[steps.size() * 999 / 1000];
    // The extra 16 gives very smooth or quiet loops some room, as their typical step can be close
    // to 0.
    EXPECT_LE(std::abs(s.front() - s.back()), typical + 16) << name;
  }
  EXPECT_GE(loops, 4);  // reel, tick and the two tunes
}

}  // namespace
