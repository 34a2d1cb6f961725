// Pictures come from a content folder's manifest, by name, loaded once.
#include "engine/render/sprite_library.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "engine/render/picture_file.h"
#include "engine/render/screenshot.h"
#include "engine/world.h"
#include "tests/engine/render/headless_canvas.h"

namespace engine {
namespace {

using testing::TempDir;

// Gives each test a temporary content folder of its own, with three real PNGs and a manifest
// naming four pictures, so a test may add or damage files without touching another's.
class SpriteLibraryTest : public ::testing::Test {
 protected:
  SpriteLibraryTest() {
    std::filesystem::create_directories(dir_.path() / "pictures");
    WritePng("pictures/nugget.png", 40, 20, Color::FromBytes(250, 200, 30));
    WritePng("pictures/walk_0.png", 8, 8, Color::Red());
    WritePng("pictures/walk_1.png", 8, 8, Color::FromBytes(0, 0, 255));
    // The stream is a temporary, so the manifest is flushed and closed when this statement ends,
    // before a test builds its library. "lost" is listed without a PNG being written for it, which
    // gives the tests a known name that cannot be read.
    std::ofstream(dir_.path() / "pictures.json") << R"({
      "pictures": {
        "nugget": {"file": "pictures/nugget.png", "width": 40, "height": 20,
                   "pivot": [0.5, 1.0], "pixels_per_unit": 100},
        "walk_0": {"file": "pictures/walk_0.png", "width": 8, "height": 8,
                   "pivot": [0.5, 0.5], "pixels_per_unit": 50},
        "walk_1": {"file": "pictures/walk_1.png", "width": 8, "height": 8,
                   "pivot": [0.5, 0.5], "pixels_per_unit": 50},
        "lost": {"file": "pictures/lost.png", "width": 8, "height": 8,
                 "pivot": [0.5, 0.5], "pixels_per_unit": 100}
      },
      "animations": {"walk": {"frames": ["walk_0", "walk_1"], "frames_per_second": 8, "loop": true}}
    })";
  }

  // ASSERT_TRUE returns from its function and so cannot stand in a constructor, hence this method.
  // A failed write leaves only this method; the constructor goes on with the next picture.
  void WritePng(const std::string& name, int w, int h, Color color) {
    auto sprite = testing::SolidSprite(name, w, h, color);
    ASSERT_TRUE(SaveSurfacePng(sprite->surface(), dir_.path() / name));
  }

  TempDir dir_;
};

TEST_F(SpriteLibraryTest, LoadsAPictureWithItsManifestDataOnce) {
  SpriteLibrary library(dir_.path());
  std::shared_ptr<Sprite> nugget = library.Get("nugget");
  ASSERT_NE(nugget, nullptr);
  EXPECT_EQ(nugget->name(), "nugget");
  EXPECT_EQ(nugget->rect().w, 40);
  EXPECT_EQ(nugget->rect().h, 20);
  EXPECT_EQ(nugget->pivot(), (Vec2{0.5f, 1.0f}));
  // 40 pixels at 100 pixels per unit make 0.4 units.
  EXPECT_FLOAT_EQ(nugget->size().x, 0.4f);
  // The byte checks below need this format: RGBA32 keeps red, green, blue and alpha in that order
  // in memory, so p[3] is the alpha.
  ASSERT_EQ(nugget->surface()->format->format, SDL_PIXELFORMAT_RGBA32);
  const auto* p = static_cast<const Uint8*>(nugget->surface()->pixels);
  EXPECT_EQ(p[0], 250);
  EXPECT_EQ(p[1], 200);
  EXPECT_EQ(p[3], 255);
  // Compares the pointers, not the pictures: the second Get must hand out the very same sprite.
  EXPECT_EQ(library.Get("nugget"), nugget);
}

TEST_F(SpriteLibraryTest, UnknownOrUnreadablePicturesWarnAndGiveNothing) {
  SpriteLibrary library(dir_.path());
  LogCapture log;
  EXPECT_EQ(library.Get("nope"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::kWarning, "Unknown sprite 'nope'"), 1);
  // Has answers from the manifest, so a listed picture counts even when its file is missing; only
  // Get finds that out.
  EXPECT_TRUE(library.Has("lost"));
  EXPECT_EQ(library.Get("lost"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "lost.png"));
  // Emptied here so that the last check sees only what the second Get logs.
  log.Clear();
  EXPECT_EQ(library.Get("lost"), nullptr);  // a broken file warns once
  EXPECT_TRUE(log.lines().empty());
}

// With a stored form beside the PNG, a picture is sized at once and read when first used;
// a stored form damaged in between gives way to the PNG then.
TEST_F(SpriteLibraryTest, StoredPicturesAreReadWhenFirstUsed) {
  std::uint64_t png_hash = 0;
  ASSERT_TRUE(PictureFile::HashFile(dir_.path() / "pictures/nugget.png", &png_hash));
  std::vector<std::uint8_t> blue(40 * 20 * 4, 0);
  // The bytes start at zero, so setting the third and fourth of each pixel makes opaque blue. The
  // PNG is gold (250, 200, 30), so the first pixel tells which of the two files was read.
  for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
  const std::filesystem::path stored = dir_.path() / "pictures/nugget.pix";
  const auto first_pixel = [](const Sprite& sprite) {
    const auto* p = static_cast<const Uint8*>(sprite.surface()->pixels);
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  {
    // The stored form is written with the hash of the PNG beside it. The block ends the life of
    // this library and its sprites, so the library made after it has to read the picture afresh.
    ASSERT_TRUE(PictureFile::Write(stored, 40, 20, blue.data(), png_hash));
    SpriteLibrary library(dir_.path());
    std::shared_ptr<Sprite> nugget = library.Get("nugget");
    ASSERT_NE(nugget, nullptr);
    // Checks both sides in one number: 40 * 100 + 20 = 4020. The half-size copy gives 20 * 100 +
    // 10 = 2010 in the same way.
    EXPECT_EQ(nugget->rect().w * 100 + nugget->rect().h, 4020);
    ASSERT_NE(nugget->surface(), nullptr);
    EXPECT_EQ(first_pixel(*nugget), (std::vector<int>{0, 0, 255, 255}));
    // The half-size copy is made from those pixels.
    std::shared_ptr<Sprite> half = library.Scaled("nugget", 0.5f);
    ASSERT_NE(half->surface(), nullptr);
    EXPECT_EQ(half->surface()->w * 100 + half->surface()->h, 2010);
    EXPECT_EQ(first_pixel(*half), (std::vector<int>{0, 0, 255, 255}));
  }
  SpriteLibrary library(dir_.path());
  std::shared_ptr<Sprite> nugget = library.Get("nugget");
  ASSERT_NE(nugget, nullptr);
  // The order matters: Get ran while the stored file was whole, and surface() is first called
  // after the cut. The damage can therefore only show at the first use, where the gold of the PNG
  // must come back instead of blue.
  std::filesystem::resize_file(stored, 100);
  LogCapture log;
  ASSERT_NE(nugget->surface(), nullptr);
  EXPECT_EQ(first_pixel(*nugget), (std::vector<int>{250, 200, 30, 255}));
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "Damaged picture"));
}

TEST_F(SpriteLibraryTest, AnimationsListTheirFramesInOrder) {
  SpriteLibrary library(dir_.path());
  const SpriteLibrary::Animation* walk = library.GetAnimation("walk");
  ASSERT_NE(walk, nullptr);
  ASSERT_EQ(walk->frames.size(), 2u);
  EXPECT_EQ(walk->frames[0]->name(), "walk_0");
  // Frames are shared with the library: asking for the picture by name gives the same sprite
  // object.
  EXPECT_EQ(walk->frames[1], library.Get("walk_1"));
  EXPECT_FLOAT_EQ(walk->frames_per_second, 8);
  EXPECT_FLOAT_EQ(walk->frames[0]->pixels_per_unit(), 50);
}

TEST_F(SpriteLibraryTest, AWorldSharesOneLibraryOfItsContentFolder) {
  World::Options options;
  options.content_dir = dir_.path();
  World world(options);
  SpriteLibrary& library = SpriteLibrary::Of(world);
  // Compares addresses, so a second library made for the same world would fail here even if its
  // contents were equal.
  EXPECT_EQ(&SpriteLibrary::Of(world), &library);
  EXPECT_NE(library.Get("nugget"), nullptr);
}

TEST(SpriteLibraryManifestTest, MissingOrBrokenManifestsLeaveTheLibraryEmpty) {
  TempDir dir;
  LogCapture log;
  SpriteLibrary missing(dir.path());
  EXPECT_TRUE(missing.Names().empty());
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "No picture manifest"));
  // This is valid JSON with a wrong type inside: "file" is a number. It gets past the parser and
  // must fail when the entry is read, with a different warning from that of the missing manifest.
  std::ofstream(dir.path() / "pictures.json") << R"({"pictures": {"bad": {"file": 7}}})";
  SpriteLibrary broken(dir.path());
  EXPECT_TRUE(broken.Names().empty());
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "Malformed picture manifest"));
}

TEST(ScreenshotTest, SavesWhatTheRendererDrewAsAPng) {
  testing::HeadlessCanvas canvas;
  canvas.Clear(Color::FromBytes(0, 128, 255));
  SDL_SetRenderDrawColor(canvas.renderer(), 255, 0, 0, 255);
  const SDL_Rect spot{100, 50, 10, 10};
  SDL_RenderFillRect(canvas.renderer(), &spot);
  TempDir dir;
  const auto path = dir.path() / "shot.png";
  ASSERT_TRUE(SaveRendererPng(canvas.renderer(), path));
  SurfacePtr read(IMG_Load(path.string().c_str()));
  ASSERT_NE(read, nullptr);
  // A PNG may load in another pixel layout, for instance without alpha. Converting first lets the
  // lambda below step a fixed 4 bytes per pixel.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0));
  EXPECT_EQ(rgba->w, 1280);
  EXPECT_EQ(rgba->h, 720);
  auto pixel = [&](int x, int y) {
    // Rows are stepped by pitch, the length of a row in bytes, which may be more than the width
    // times 4.
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  // The spot covers x 100 to 109 and y 50 to 59, so (105, 55) lies inside it. PNG keeps colours
  // exactly, which allows a tolerance of 0.
  EXPECT_TRUE(testing::ColorNear(pixel(105, 55), SDL_Color{255, 0, 0, 255}, 0));
  EXPECT_TRUE(testing::ColorNear(pixel(0, 0), SDL_Color{0, 128, 255, 255}, 0));
  // The parent folders do not exist, and saving must report that by returning false.
  EXPECT_FALSE(SaveRendererPng(canvas.renderer(), dir.path() / "no" / "such" / "dir.png"));
}

}  // namespace
}  // namespace engine
