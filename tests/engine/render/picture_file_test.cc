// The stored picture form: what is written reads back the same, a damaged file is refused,
// and a PNG replaced after the stored form was made wins over it.
#include "engine/render/picture_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/render/screenshot.h"
#include "engine/render/sprite_library.h"
#include "tests/engine/render/headless_canvas.h"

namespace engine {
namespace {

using testing::TempDir;

// Neighbouring bytes differ, so swapped channels or shifted rows would show up in a comparison.
// The cast keeps the low eight bits: byte 7 is 259 + 1 = 260, stored as 4.
std::vector<std::uint8_t> Pattern(int w, int h) {
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w * h * 4));
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 37 + i / 7);
  return rgba;
}

std::vector<char> Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Overwrite(const std::filesystem::path& path, const std::vector<char>& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next read. Opening it also empties any earlier content.
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Read reports the picture's size through the callback, which returns the memory to fill. Sizing
// the vector there means the caller needs no size in advance; w and h keep their old values if the
// callback is not reached.
PictureFile::Result ReadInto(const std::filesystem::path& path, std::uint64_t source,
                             std::vector<std::uint8_t>& pixels, int* w, int* h) {
  std::string error;
  return PictureFile::Read(
      path, source,
      [&](int width, int height) {
        *w = width;
        *h = height;
        pixels.assign(static_cast<size_t>(width * height * 4), 0);
        return pixels.data();
      },
      &error);
}

TEST(PictureFileTest, ASmallPictureReadsBackAsWritten) {
  TempDir dir;
  const std::vector<std::uint8_t> rgba = Pattern(5, 3);
  // The last argument identifies the source the picture was made from; a reader has to pass the
  // same number.
  ASSERT_TRUE(PictureFile::Write(dir.path() / "p.pix", 5, 3, rgba.data(), 42));
  std::vector<std::uint8_t> pixels;
  int w = 0, h = 0;
  ASSERT_EQ(ReadInto(dir.path() / "p.pix", 42, pixels, &w, &h), PictureFile::Result::kOk);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(pixels, rgba);
  // The file is intact, but another source number makes it stale rather than corrupt.
  EXPECT_EQ(ReadInto(dir.path() / "p.pix", 43, pixels, &w, &h), PictureFile::Result::kStale);
  EXPECT_EQ(ReadInto(dir.path() / "none.pix", 42, pixels, &w, &h), PictureFile::Result::kMissing);
}

TEST(PictureFileTest, DamagedFilesAreRefused) {
  TempDir dir;
  const std::vector<std::uint8_t> rgba = Pattern(4, 4);
  ASSERT_TRUE(PictureFile::Write(dir.path() / "good.pix", 4, 4, rgba.data(), 7));
  const std::vector<char> good = Bytes(dir.path() / "good.pix");
  // Pixels are stored raw after the header, here 4 * 4 * 4 = 64 bytes. The damage below relies on
  // this layout.
  ASSERT_EQ(good.size(), PictureFile::kHeaderBytes + rgba.size());
  struct Case {
    const char* what;
    std::vector<char> bytes;
  };
  std::vector<Case> cases = {{"empty", {}},
                             {"cut in the header", {good.begin(), good.begin() + 10}},
                             {"cut in the pixels", {good.begin(), good.end() - 1}},
                             {"a byte too many", good},
                             {"a pixel changed", good},
                             {"another magic", good},
                             {"a huge width", good}};
  // Cases 3 to 6 start as copies of the good file and are damaged here by index, so the order of
  // the list matters.
  cases[3].bytes.push_back(0);
  // One flipped bit leaves the length and header right, so only a check of the pixel content can
  // notice it.
  cases[4].bytes[PictureFile::kHeaderBytes + 5] ^= 1;
  cases[5].bytes[0] = 'X';
  // The claimed size now far exceeds the bytes that follow, and must be refused rather than
  // believed.
  cases[6].bytes[11] = 0x7f;
  for (const Case& c : cases) {
    Overwrite(dir.path() / "bad.pix", c.bytes);
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
    // The source number matches the one written, so a refusal comes from the damage and not from
    // staleness.
    EXPECT_EQ(ReadInto(dir.path() / "bad.pix", 7, pixels, &w, &h), PictureFile::Result::kCorrupt)
        << c.what;
  }
}

// LoadPicture takes the stored form only when it was made from the PNG beside it.
TEST(PictureFileTest, LoadPictureUsesTheStoredFormOfThisVeryPng) {
  TempDir dir;
  auto sprite = testing::SolidSprite("p", 6, 4, Color::FromBytes(250, 200, 30));
  ASSERT_TRUE(SaveSurfacePng(sprite->surface(), dir.path() / "p.png"));
  std::uint64_t png_hash = 0;
  ASSERT_TRUE(PictureFile::HashFile(dir.path() / "p.png", &png_hash));
  // A stored form of other (blue) pixels shows which of the two was read.
  std::vector<std::uint8_t> blue(6 * 4 * 4, 0);
  // Sets blue and alpha in each pixel, leaving red and green at 0.
  for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
  // The stored form carries the hash of the orange PNG, so it passes as made from it although its
  // pixels differ.
  ASSERT_TRUE(PictureFile::Write(dir.path() / "p.pix", 6, 4, blue.data(), png_hash));
  const auto first_pixel = [](const std::shared_ptr<SDL_Surface>& s) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels);
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  auto stored = LoadPicture(dir.path() / "p.png");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(first_pixel(stored), (std::vector<int>{0, 0, 255, 255}));

  // An artist's new PNG: the stored form no longer matches and the PNG is decoded.
  auto replaced = testing::SolidSprite("p", 6, 4, Color::FromBytes(10, 200, 30));
  // Rewriting the PNG changes its hash, while p.pix still holds the old one.
  ASSERT_TRUE(SaveSurfacePng(replaced->surface(), dir.path() / "p.png"));
  auto decoded = LoadPicture(dir.path() / "p.png");
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(first_pixel(decoded), (std::vector<int>{10, 200, 30, 255}));

  // A damaged stored form of the current PNG warns and falls back to the PNG as well.
  ASSERT_TRUE(PictureFile::HashFile(dir.path() / "p.png", &png_hash));
  // Renews the stored form with the new PNG's hash, so that staleness cannot be the reason it is
  // passed over next.
  ASSERT_TRUE(PictureFile::Write(dir.path() / "p.pix", 6, 4, blue.data(), png_hash));
  std::vector<char> bytes = Bytes(dir.path() / "p.pix");
  // This changes only the last pixel's alpha. If the damage went unnoticed, the first pixel would
  // still read as blue and the check below would fail.
  bytes.back() ^= 1;
  Overwrite(dir.path() / "p.pix", bytes);
  auto fallback = LoadPicture(dir.path() / "p.png");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(first_pixel(fallback), (std::vector<int>{10, 200, 30, 255}));
}

}  // namespace
}  // namespace engine
