// Windows of every shape from 4:3 to the widest monitors, headless: the level fills the picture
// edge to edge with no black bars, the field keeps its size and stays in view, and the HUD keeps
// to the screen's corners.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/headless_runner.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "game/scenes/item_bar_layout.h"
#include "game/scenes/level_overlay.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/menu_layout.h"
#include "tests/game/gameplay/game_run.h"

namespace game {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

struct Shape {
  int width, height;
  int logical_width;  // the logical screen's width for that shape
};

class ScreenShapesTest : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    const Shape shape = GetParam();
    std::string error;
    runner_ = testing::StartGame(testing::FreshDataDir("prospector_shapes"), 5, &error, true,
                                 {shape.width, shape.height});
    ASSERT_NE(runner_, nullptr) << error;
    runner_->Frames(240);  // the level is up and its target card gone
    ASSERT_NE(runner_->world().FindObject(MainScenePaths::kHookArea), nullptr);
  }
  void TearDown() override {
    runner_.reset();
    std::filesystem::remove_all(testing::FreshDataDir("prospector_shapes"));
  }

  SDL_FRect ScreenRect(const std::string& path) const {
    engine::GameObject* object = runner_->world().FindObject(path);
    EXPECT_NE(object, nullptr) << path;
    if (object == nullptr) return {};
    return object->GetComponent<engine::RectTransform>()->ScreenRect();
  }

  // The picture as the window would show it now, RGBA.
  SurfacePtr Picture() const {
    const auto png = testing::FreshDataDir("prospector_shapes_picture") / "level.png";
    EXPECT_TRUE(runner_->Screenshot(png));
    SurfacePtr loaded(IMG_Load(png.c_str()), SDL_FreeSurface);
    std::filesystem::remove_all(png.parent_path());
    if (loaded == nullptr) return {nullptr, SDL_FreeSurface};
    return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
  }

  std::unique_ptr<engine::HeadlessRunner> runner_;
};

// The letterbox is pure black; the level's darkest edge (the rock at the bottom) is not.
bool Letterbox(SDL_Color c) { return c.r < 6 && c.g < 6 && c.b < 6; }

TEST_P(ScreenShapesTest, TheLevelFillsThePictureToEveryEdge) {
  const Shape shape = GetParam();
  EXPECT_EQ(runner_->world().logical_screen().width, shape.logical_width);
  const SurfacePtr picture = Picture();
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  ASSERT_EQ(picture->w, shape.width);
  ASSERT_EQ(picture->h, shape.height);
  auto at = [&](int x, int y) {
    const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + 4 * x;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  const int w = picture->w, h = picture->h;
  int bars = 0, edge_pixels = 0;
  for (int y = 0; y < h; ++y) {
    for (int x : {0, 1, w - 2, w - 1}) bars += Letterbox(at(x, y)), ++edge_pixels;
  }
  for (int x = 0; x < w; ++x) {
    for (int y : {0, 1, h - 2, h - 1}) bars += Letterbox(at(x, y)), ++edge_pixels;
  }
  EXPECT_EQ(bars, 0) << "of " << edge_pixels << " edge pixels";
}

TEST_P(ScreenShapesTest, TheFieldKeepsItsSizeAndStaysInView) {
  engine::GameObject* zone = runner_->world().FindObject(MainScenePaths::kWholeLevelZone);
  ASSERT_NE(zone, nullptr);
  const engine::Vec2 size = zone->GetComponent<engine::RectTransform>()->sizeDelta();
  EXPECT_FLOAT_EQ(size.x, 16.4f);
  const engine::Camera* camera = engine::Camera::AllCameras(runner_->world()).front();
  const engine::Vec3 centre = zone->transform().Position();
  const float left = camera->WorldToScreenPoint(centre - engine::Vec3{size.x / 2, 0, 0}).x;
  const float right = camera->WorldToScreenPoint(centre + engine::Vec3{size.x / 2, 0, 0}).x;
  EXPECT_GT(left, 0);
  EXPECT_LT(right, camera->ScreenWidth());
  EXPECT_NEAR(left + right, camera->ScreenWidth(), 1) << "centred";
}

TEST_P(ScreenShapesTest, TheHudKeepsToTheCorners) {
  const float width = static_cast<float>(runner_->world().logical_screen().width);
  constexpr float kNear = 40;  // logical pixels from the screen's edge
  const SDL_FRect score = ScreenRect("Hud/HudCanvas/ScorePlate");
  EXPECT_LT(score.x, kNear);
  EXPECT_GE(score.x, 0);
  EXPECT_LT(score.y, kNear);
  const SDL_FRect time = ScreenRect("Hud/HudCanvas/TimePlate");
  EXPECT_LT(time.y, kNear);
  EXPECT_LE(time.x + time.w, width);
  EXPECT_GT(time.x + time.w, width - kNear);
  const SDL_FRect pause = ScreenRect("Overlay/OverlayCanvas/PauseButton");
  EXPECT_LT(pause.y, kNear * 3);
  EXPECT_LE(pause.x + pause.w, time.x) << "the pause button sits left of the clock";
  const SDL_FRect item = ScreenRect("ItemBar/" + ItemBarPaths::Button(0));
  EXPECT_LT(item.x, kNear * 2);
  EXPECT_GT(item.y + item.h, engine::Camera::kScreenHeight - kNear);
  EXPECT_LE(item.y + item.h, engine::Camera::kScreenHeight);
}

// The largest difference of two colours' channels.
int Difference(SDL_Color a, SDL_Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The columns (`across` false) or rows of `area` (output pixels) where a line one pixel wide
// stands out from both neighbours, which agree with each other, over a third of its length or
// more: what a gap between two slices of a framed picture looks like, the backdrop showing
// through. The art itself has no such lines.
std::vector<int> SeamLines(SDL_Surface* picture, SDL_Rect area, bool rows) {
  auto at = [&](int x, int y) {
    const auto* p = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch + 4 * x;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  const int lines = rows ? area.h : area.w, length = rows ? area.w : area.h;
  std::vector<int> seams;
  for (int i = 1; i + 1 < lines; ++i) {
    int hits = 0;
    for (int j = 0; j < length; ++j) {
      auto pixel = [&](int di) {
        return rows ? at(area.x + j, area.y + i + di) : at(area.x + i + di, area.y + j);
      };
      const SDL_Color before = pixel(-1), line = pixel(0), after = pixel(1);
      if (Difference(line, before) > 30 && Difference(line, after) > 30 &&
          Difference(before, after) < 15) {
        ++hits;
      }
    }
    if (hits * 3 > length) seams.push_back((rows ? area.y : area.x) + i);
  }
  return seams;
}

// Checks that no seam line crosses the framed pictures at `paths`, a few pixels inside their
// edges (so their outlines are not taken for lines), in `picture` of `world`'s screen.
void ExpectNoSeams(SDL_Surface* picture, engine::World& world,
                   std::initializer_list<const char*> paths) {
  const float sx = static_cast<float>(picture->w) / world.logical_screen().width;
  const float sy = static_cast<float>(picture->h) / world.logical_screen().height;
  for (const char* path : paths) {
    engine::GameObject* object = world.FindObject(path);
    ASSERT_NE(object, nullptr) << path;
    const SDL_FRect r = object->GetComponent<engine::RectTransform>()->ScreenRect();
    const SDL_Rect area{static_cast<int>(r.x * sx) + 4, static_cast<int>(r.y * sy) + 4,
                        static_cast<int>(r.w * sx) - 8, static_cast<int>(r.h * sy) - 8};
    ASSERT_GT(area.w, 20) << path;
    ASSERT_GT(area.h, 20) << path;
    for (bool rows : {false, true}) {
      const std::vector<int> seams = SeamLines(picture, area, rows);
      EXPECT_TRUE(seams.empty()) << path << ": " << seams.size() << (rows ? " rows" : " columns")
                                 << ", the first at " << (seams.empty() ? -1 : seams.front());
    }
  }
}

TEST_P(ScreenShapesTest, FramedPlatesShowNoSeams) {
  const SurfacePtr picture = Picture();
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  ExpectNoSeams(picture.get(), runner_->world(),
                {"Hud/HudCanvas/ScorePlate", "Hud/HudCanvas/TimePlate"});
}

// The main menu, up and still, before any level.
class MenuShapesTest : public ScreenShapesTest {
 protected:
  void SetUp() override {
    const Shape shape = GetParam();
    std::string error;
    runner_ = testing::StartGame(testing::FreshDataDir("prospector_shapes"), 5, &error, false,
                                 {shape.width, shape.height});
    ASSERT_NE(runner_, nullptr) << error;
    engine::GameObject* button = runner_->world().FindObject(MenuPaths::kNewGameButton);
    for (int i = 0; i < 120 && (button == nullptr || !button->activeInHierarchy()); ++i) {
      runner_->Frames(1);
      button = runner_->world().FindObject(MenuPaths::kNewGameButton);
    }
    runner_->Frames(60);  // the buttons have come in
  }
};

TEST_P(MenuShapesTest, MenuButtonsShowNoSeams) {
  const SurfacePtr picture = Picture();
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  ExpectNoSeams(
      picture.get(), runner_->world(),
      {MenuPaths::kNewGameButton, "MainMenu/Buttons/ClawShopButton", MenuPaths::kSettingsButton});
}

// From 4:3 to wide, at whole and fractional scales of the logical screen.
const auto kShapes =
    ::testing::Values(Shape{1024, 768, 960}, Shape{1280, 720, 1280}, Shape{2560, 1080, 1707});
std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}
INSTANTIATE_TEST_SUITE_P(FourThreeToWide, ScreenShapesTest, kShapes, ShapeName);
INSTANTIATE_TEST_SUITE_P(FourThreeToWide, MenuShapesTest, kShapes, ShapeName);

}  // namespace
}  // namespace game
