// UI pictures on screen: images, nine-slice panels, the greyed look of disabled buttons,
// and a showcase picture of everything together for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/render_system.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/render/headless_canvas.h"
#include "tests/engine/ui/ui_scene.h"

namespace engine {
namespace {

using testing::ColorNear;
using testing::SolidSprite;

// A rounded, shaded panel picture with a 12-pixel frame, as a nine-slice source.
std::shared_ptr<Sprite> PanelSprite(const std::string& name, Color fill, Color frame) {
  // 12 pixels of border on both sides leave a 24-pixel middle for the nine-slice to stretch.
  constexpr int kSize = 48;
  auto sprite = SolidSprite(name, kSize, kSize, Color::Clear());
  SDL_Surface* s = sprite->surface();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // How far the pixel lies outside the inner square from 12 to 35, and 0 within it. Column 0
      // gives 12, column 35 gives 0 and column 47 gives 12 again.
      const float dx = std::max(0.0f, std::max(12.0f - x, x - 35.0f));
      const float dy = std::max(0.0f, std::max(12.0f - y, y - 35.0f));
      // Along a straight side this is the plain distance; in the corners both parts count, which
      // rounds them. The corner pixel (0, 0) gets about 17.
      const float d = std::sqrt(dx * dx + dy * dy);
      // Skipped pixels keep the clear colour the sprite was created with.
      if (d > 12) continue;
      // Distances above 8 take the frame colour, which is columns 0 to 3 on the left side. The
      // fill is lightened by a quarter towards white in the top row, by an eighth halfway down and
      // hardly at all at the bottom.
      const Color c = d > 8 ? frame : Color::Lerp(fill, Color::White(), 0.25f * (1 - y / 48.0f));
      // Opacity falls from full at distance 11 to none at 12, so a pixel at 11.5 is half
      // transparent and the rounded corners look smooth.
      const float edge = std::clamp(12 - d, 0.0f, 1.0f);
      // The alpha alone is scaled; the colour channels are not multiplied by it.
      const SDL_Color b = c.WithAlpha(c.a * edge).ToSdl();
      // Rows are stepped by the surface's pitch, which may be larger than the width times four.
      // The writes below need four bytes per pixel with red first and alpha last.
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = b.r;
      p[1] = b.g;
      p[2] = b.b;
      p[3] = b.a;
    }
  }
  return sprite;
}

class UiDrawTest : public ::testing::Test {
 protected:
  UiDrawTest() : ui_(world_) {
    world_.LoadRootScene("Root");
    world_.AddSystem<RenderSystem>(world_);
    world_.AddSystem<UiSystem>(world_);
    canvas_object_ = ui_.AddCanvas("Canvas");
  }
  // Renders without stepping the world, so between two draws nothing changes but what the test
  // changes itself.
  void Draw() {
    canvas_.Clear();
    world_.Render(canvas_.renderer());
  }
  Button* AddButton(const std::string& name, SDL_FRect rect, std::shared_ptr<Sprite> sprite,
                    const std::string& caption) {
    Image* image = ui_.AddImage(canvas_object_, name, rect);
    image->SetSprite(std::move(sprite));
    // Matches the frame of PanelSprite(); a sprite with another border width would need other
    // values here.
    image->SetBorder({12, 12, 12, 12});
    auto* button = image->gameObject().AddComponent<Button>();
    // The label covers the whole button, since its rectangle is relative to the button, so
    // centring the text in it centres the caption.
    Text* label = ui_.AddElement(&image->gameObject(), "Label", {0, 0, rect.w, rect.h})
                      ->AddComponent<Text>(caption);
    label->SetAlignment(TextAnchor::kMiddleCenter);
    label->SetFontSize(30);
    label->SetBold(true);
    label->SetColor(Color::White());
    label->SetOutline(Color::FromBytes(60, 30, 0), 2);
    return button;
  }

  // First among the members, so the renderer is destroyed after the world whose objects draw with
  // it.
  testing::HeadlessCanvas canvas_;
  World world_{{}};
  testing::UiScene ui_;
  GameObject* canvas_object_ = nullptr;
};

TEST_F(UiDrawTest, ImagesFillTheirRectWithSpriteOrColour) {
  // The two pictures leave a gap from x 110 to 200 and both end at y 60. The samples at (150, 35)
  // and (250, 65) check that neither spills over, the other two that each fills its middle.
  ui_.AddImage(canvas_object_, "Flat", {10, 10, 100, 50}, Color::FromBytes(0, 0, 255));
  ui_.AddImage(canvas_object_, "Picture", {200, 10, 100, 50})
      ->SetSprite(SolidSprite("gold", 8, 8, Color::FromBytes(250, 200, 30)));
  Draw();
  EXPECT_TRUE(ColorNear(canvas_.Pixel(60, 35), {0, 0, 255, 255}));
  EXPECT_TRUE(ColorNear(canvas_.Pixel(250, 35), {250, 200, 30, 255}));
  EXPECT_TRUE(ColorNear(canvas_.Pixel(150, 35), {0, 0, 0, 255}));
  EXPECT_TRUE(ColorNear(canvas_.Pixel(250, 65), {0, 0, 0, 255}));
}

TEST_F(UiDrawTest, ANonInteractableButtonIsGreyedAndPressedOnesDarken) {
  const Color gold = Color::FromBytes(230, 160, 20);
  Image* image = ui_.AddImage(canvas_object_, "Buy", {100, 100, 200, 80});
  image->SetSprite(SolidSprite("gold", 8, 8, gold));
  auto* button = image->gameObject().AddComponent<Button>();
  Draw();
  // The button has no caption, so its centre shows the tinted sprite and nothing else.
  const SDL_Color normal = canvas_.Pixel(200, 140);
  EXPECT_TRUE(ColorNear(normal, gold.ToSdl()));

  button->SetInteractable(false);
  Draw();
  const SDL_Color disabled = canvas_.Pixel(200, 140);
  // Red and blue differ by 210 in the gold, so a difference of at most 2 can only come from
  // removing the colour, not from darkening it.
  EXPECT_LE(std::abs(disabled.r - disabled.b), 2);  // no colour left
  EXPECT_LT(disabled.r, normal.r);

  button->SetInteractable(true);
  // Calls the hook directly, without the pointer queue. No up follows, so the button is still
  // pressed when it is drawn.
  button->OnPointerDown({});
  Draw();
  const SDL_Color pressed = canvas_.Pixel(200, 140);
  EXPECT_LT(pressed.r, normal.r);
  EXPECT_GT(pressed.r, pressed.b + 100);  // still gold, only darker
}

TEST_F(UiDrawTest, NineSliceKeepsTheFrameThinOnAWidePanel) {
  Image* panel = ui_.AddImage(canvas_object_, "Panel", {100, 100, 600, 300});
  panel->SetSprite(
      PanelSprite("panel", Color::FromBytes(90, 50, 20), Color::FromBytes(250, 200, 30)));
  panel->SetBorder({12, 12, 12, 12});
  Draw();
  // The frame is 4 pixels wide at every size: at x = 102 it is frame, at x = 120 fill.
  EXPECT_TRUE(ColorNear(canvas_.Pixel(102, 250), {250, 200, 30, 255}, 8));
  // Stretching the 48-pixel picture evenly to 600 would make the 4-pixel frame 50 wide, and x =
  // 120 would still be frame. With the borders kept at 12 this column is already in the stretched
  // middle.
  EXPECT_FALSE(ColorNear(canvas_.Pixel(120, 250), {250, 200, 30, 255}, 40));
  EXPECT_TRUE(ColorNear(canvas_.Pixel(697, 250), {250, 200, 30, 255}, 8));
}

// The software renderer draws still pictures from copies kept at their drawn size, from the
// second frame they are drawn at that size on. At a fractional scale (0.75, a window smaller
// than the logical screen), the copies give the first frame's picture again.
TEST_F(UiDrawTest, ScaledCopiesDrawTheSamePictureAsScalingEachFrame) {
  // Set once for the whole test, so the first picture and the later ones go through the same
  // scale.
  SDL_RenderSetScale(canvas_.renderer(), 0.75f, 0.75f);
  Camera* camera = world_.CreateObject("Camera")->AddComponent<Camera>();
  camera->SetBackgroundColor(Color::FromBytes(110, 70, 35));
  const auto nugget_sprite =
      PanelSprite("nugget", Color::FromBytes(240, 190, 40), Color::FromBytes(150, 100, 10));
  for (int i = 0; i < 3; ++i) {
    GameObject* nugget = world_.CreateObject("Nugget");
    nugget->transform().SetPosition({-5.0f + 3.3f * i, -1.3f, 0});
    // The widths 1.7, 2.15 and 2.6 give one sprite three drawn sizes, so a cache with a single
    // copy per sprite would not do.
    nugget->transform().SetLocalScale({1.7f + 0.45f * i, 1.3f, 1});
    nugget->AddComponent<SpriteRenderer>(nugget_sprite);
  }
  // Fractional places and sizes are chosen on purpose: rounding that differs between scaling and
  // copying would show at these edges.
  Image* panel = ui_.AddImage(canvas_object_, "Panel", {700.5f, 80.25f, 333.3f, 211.7f});
  panel->SetSprite(
      PanelSprite("panel", Color::FromBytes(70, 40, 20), Color::FromBytes(250, 200, 30)));
  panel->SetBorder({12, 12, 12, 12});
  ui_.AddImage(canvas_object_, "Icon", {90.7f, 60.2f, 97.1f, 61.3f})->SetSprite(nugget_sprite);
  ui_.AddImage(canvas_object_, "Veil", {300.3f, 400.6f, 500, 90}, Color::Black().WithAlpha(0.5f));
  TextureCache& textures = world_.GetSystem<RenderSystem>()->textures();

  Draw();
  EXPECT_EQ(textures.scaled_size(), 0) << "a size seen once is scaled as it is drawn";
  const SDL_Surface* shot = canvas_.surface();
  // The surface is drawn over by the later frames, so the first picture has to be copied out.
  // Pitch times height takes in whatever padding the rows have.
  std::vector<Uint8> first(static_cast<const Uint8*>(shot->pixels),
                           static_cast<const Uint8*>(shot->pixels) + shot->pitch * shot->h);
  for (int frame = 0; frame < 2; ++frame) Draw();
  // Three nuggets, the panel, the icon and the veil make six pictures, though the nuggets and the
  // icon share one sprite.
  EXPECT_EQ(textures.scaled_size(), 6) << "a copy for each picture at its drawn size";
  canvas_.Pixel(0, 0);  // flushes the queued draws
  const auto* again = static_cast<const Uint8*>(shot->pixels);
  // Colour channels only: SDL's blends round the picture's own alpha each their way, and a
  // window shows no alpha.
  int off = 0;
  // Every fourth byte is alpha and is skipped. The bytes are promoted to int before the
  // subtraction, so a negative difference does not wrap, and one step of rounding is let through.
  for (size_t i = 0; i < first.size(); ++i) {
    if (i % 4 != 3 && std::abs(first[i] - again[i]) > 1) ++off;
  }
  EXPECT_EQ(off, 0) << "channels that differ by more than 1";
}

TEST_F(UiDrawTest, ScaledCopiesFollowOnlyStillSizesAndGoWhenNoLongerDrawn) {
  world_.CreateObject("Camera")->AddComponent<Camera>();
  GameObject* nugget = world_.CreateObject("Nugget");
  nugget->AddComponent<SpriteRenderer>(
      PanelSprite("nugget", Color::FromBytes(240, 190, 40), Color::FromBytes(150, 100, 10)));
  TextureCache& textures = world_.GetSystem<RenderSystem>()->textures();
  // The scale runs from 1.0 to 1.9 in steps of 0.1, so no two frames in a row draw the nugget at
  // the same size.
  for (int frame = 0; frame < 10; ++frame) {
    nugget->transform().SetLocalScale({1.0f + 0.1f * frame, 1.0f + 0.1f * frame, 1});
    Draw();
  }
  EXPECT_EQ(textures.scaled_size(), 0) << "growing every frame: scaled as drawn, no copies";
  // The scale now rests at 1.9, and drawing it again unchanged is what earns it a copy.
  Draw();
  Draw();
  EXPECT_EQ(textures.scaled_size(), 1);
  // An inactive object is not drawn, so its copy starts to go unused from here on.
  nugget->SetActive(false);
  // This many draws without the nugget must not drop the copy yet; two more do. Draws are what age
  // the cache, since the world is not stepped in this test.
  for (int frame = 0; frame < TextureCache::kKeepFrames; ++frame) Draw();
  EXPECT_EQ(textures.scaled_size(), 1) << "kept a while";
  for (int frame = 0; frame < 2; ++frame) Draw();
  EXPECT_EQ(textures.scaled_size(), 0);
}

// Draws a scene with sprites, a rope, sparkles, a panel, buttons and texts, and writes it
// next to the test executable as ui_showcase.png.
TEST_F(UiDrawTest, ShowcasePicture) {
  Camera* camera = world_.CreateObject("Camera")->AddComponent<Camera>();
  camera->SetBackgroundColor(Color::FromBytes(110, 70, 35));
  for (int i = 0; i < 5; ++i) {
    GameObject* nugget = world_.CreateObject("Nugget");
    // The nuggets stand 3 units apart from -6 to 6, their heights alternating between -2.5 and
    // -1.5.
    nugget->transform().SetPosition({-6.0f + 3.0f * i, -2.5f + (i % 2), 0});
    nugget->transform().SetLocalRotation(20.0f * i);
    auto* sprite = nugget->AddComponent<SpriteRenderer>(
        PanelSprite("nugget", Color::FromBytes(240, 190, 40), Color::FromBytes(150, 100, 10)));
    // The renderer's transform is the nugget's own, so this stretches the same object that was
    // placed and rotated above.
    sprite->transform().SetLocalScale({1.5f + 0.3f * i, 1.5f, 1});
  }
  auto* rope = world_.CreateObject("Rope")->AddComponent<LineRenderer>();
  rope->SetPosition(0, {0, 3.5f, 0});
  rope->SetPosition(1, {2.5f, -1, 0});
  rope->SetWidth(0.06f);
  rope->SetColor(Color::FromBytes(40, 25, 10));
  GameObject* sparkle = world_.CreateObject("Sparkle");
  sparkle->transform().SetPosition({3, -1.5f, 0});
  auto* effect = sparkle->AddComponent<ParticleEffect>();
  // The settings are filled in before Play() starts the effect.
  effect->settings().burst = 40;
  effect->settings().gravity = {0, -2};
  effect->settings().start_color = Color::FromBytes(255, 255, 200);
  effect->Play();
  // A sixth of a second lets the sparkles spread from their starting point before the picture is
  // taken. The UI is added afterwards, so it is drawn without having been through a frame.
  for (int i = 0; i < 10; ++i) world_.Frame(1.0f / 60);

  Image* panel = ui_.AddImage(canvas_object_, "Panel", {760, 80, 460, 420});
  panel->SetSprite(
      PanelSprite("panel", Color::FromBytes(70, 40, 20), Color::FromBytes(250, 200, 30)));
  panel->SetBorder({12, 12, 12, 12});
  // Title and body are children of the panel, so their rectangles count from its corner at (760,
  // 80): the title starts at (760, 100) on screen.
  Text* title =
      ui_.AddElement(&panel->gameObject(), "Title", {0, 20, 460, 50})->AddComponent<Text>();
  title->SetText("LEVEL 3");
  title->SetFontSize(40);
  title->SetBold(true);
  title->SetAlignment(TextAnchor::kMiddleCenter);
  title->SetColor(Color::FromBytes(255, 220, 80));
  title->SetShadow(Color::Black().WithAlpha(0.6f), {2, 3});
  Text* body =
      ui_.AddElement(&panel->gameObject(), "Body", {30, 90, 400, 100})->AddComponent<Text>();
  // The tags nest, giving an amount that is both gold and bold, and the sentence is long enough to
  // wrap in the 400-pixel body.
  body->SetText("Target <color=#ffd040><b>$1500</b></color>. Bombs blow up the thing on the claw.");
  body->SetFontSize(24);
  const auto button_sprite =
      PanelSprite("button", Color::FromBytes(60, 160, 60), Color::FromBytes(20, 70, 20));
  // The buttons are children of the canvas and not of the panel, so they use screen places. They
  // lie over the panel because they are added after it.
  AddButton("Play", {800, 300, 180, 70}, button_sprite, "Play");
  // Shares its sprite with the enabled button beside it, so the grey in the picture comes from the
  // button's state.
  AddButton("Buy", {1000, 300, 180, 70}, button_sprite, "Buy")->SetInteractable(false);
  Text* hud = ui_.AddElement(canvas_object_, "Score", {20, 16, 400, 40})->AddComponent<Text>();
  hud->SetText("Score 1250   Time 9");
  hud->SetFontSize(30);
  hud->SetColor(Color::White());
  hud->SetOutline(Color::Black(), 2);

  Draw();
  const auto path = std::filesystem::path(PROSPECTOR_TEST_OUTPUT_DIR) / "ui_showcase.png";
  // Without a written file the picture is of no use to a person, so the test stops here if saving
  // fails.
  ASSERT_TRUE(SaveRendererPng(canvas_.renderer(), path));
  EXPECT_TRUE(ColorNear(canvas_.Pixel(5, 700), {110, 70, 35, 255}));      // world background
  // The panel's (70, 40, 20) lightened by an eighth towards white is about (93, 67, 49); the
  // tolerance of 8 covers the shade changing with height. The point is inside the body's
  // rectangle, which reaches down to y 270, so longer body text could cover it.
  EXPECT_TRUE(ColorNear(canvas_.Pixel(990, 250), {93, 67, 49, 255}, 8));  // panel fill
}

}  // namespace
}  // namespace engine
