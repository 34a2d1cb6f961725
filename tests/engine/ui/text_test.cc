// Labels render anti-aliased text in their colour, keep the texture until the pixels would
// change, and understand a little rich text.
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/render/headless_canvas.h"
#include "tests/engine/ui/ui_scene.h"

namespace engine {
namespace {

struct PixelCount {
  int matching = 0;  // pixels close to the expected colour
  int other = 0;     // pixels that are neither background nor that colour
};

// Counts the pixels of a screen area by colour, against a black background.
PixelCount CountPixels(const testing::HeadlessCanvas& canvas, SDL_Rect area, SDL_Color expected) {
  PixelCount count;
  // The far edges are excluded, so an area of width 400 from x 100 reads columns 100 to 499.
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      const SDL_Color c = canvas.Pixel(x, y);
      // Near-black counts as background: a channel sum of 29 is skipped, 30 is looked at.
      if (c.r + c.g + c.b < 30) continue;
      // Blended glyph edges mostly fall outside the tolerance of 12, so this counts the solid
      // inner part of the strokes.
      if (testing::ColorNear(c, expected, 12)) {
        ++count.matching;
      } else if (c.r > 80 && (c.r > c.g + 40 || c.r > c.b + 40) && expected.r < 80) {
        ++count.other;  // reddish pixels where no red was asked for
      }
    }
  }
  return count;
}

class TextTest : public ::testing::Test {
 protected:
  // The label is 400 x 60 at (100, 100), and the pixel areas in the tests are written from that
  // rectangle. Moving or resizing it means changing them too.
  TextTest() : ui_(world_) {
    world_.LoadRootScene("Root");
    world_.AddSystem<RenderSystem>(world_);
    world_.AddSystem<UiSystem>(world_);
    GameObject* canvas = ui_.AddCanvas("Canvas");
    label_ = ui_.AddElement(canvas, "Score", {100, 100, 400, 60})->AddComponent<Text>();
    label_->SetFontSize(40);
  }
  void Draw() {
    // Cleared before each picture, so a pixel count never includes glyphs left from an earlier
    // draw.
    canvas_.Clear();
    world_.Render(canvas_.renderer());
  }

  // Declared before the world and so destroyed after it: the renderer outlives the objects that
  // drew with it.
  testing::HeadlessCanvas canvas_;
  World world_{{}};
  testing::UiScene ui_;
  Text* label_ = nullptr;
};

TEST_F(TextTest, DrawsGlyphsOfItsColourInsideItsRect) {
  label_->SetText("12345");
  label_->SetColor(Color::FromBytes(40, 220, 60));
  Draw();
  const PixelCount inside = CountPixels(canvas_, {100, 100, 400, 60}, {40, 220, 60, 255});
  // A loose lower bound, since the exact count depends on the font's shapes and on how many edge
  // pixels are blended.
  EXPECT_GT(inside.matching, 200);
  // This strip starts 10 pixels below the label's bottom edge at y 160, so any match is text
  // spilling out of the rectangle.
  const PixelCount outside = CountPixels(canvas_, {100, 170, 400, 60}, {40, 220, 60, 255});
  EXPECT_EQ(outside.matching, 0);
  EXPECT_GT(label_->renderedSize().x, 60);
  EXPECT_LE(label_->renderedSize().y, 60);
}

TEST_F(TextTest, KeepsItsTextureUntilTheTextColourOrSizeChanges) {
  label_->SetText("Time 60");
  Draw();
  Draw();
  // Two draws but one rendering: the second reused the texture.
  EXPECT_EQ(label_->render_count(), 1);
  label_->SetText("Time 60");  // the same text again
  Draw();
  EXPECT_EQ(label_->render_count(), 1);
  label_->SetText("Time 59");
  Draw();
  EXPECT_EQ(label_->render_count(), 2);
  // The colour is part of the rendered texture and not applied when drawing, so a change costs a
  // new rendering.
  label_->SetColor(Color::Red());
  Draw();
  EXPECT_EQ(label_->render_count(), 3);
  label_->SetFontSize(20);
  Draw();
  EXPECT_EQ(label_->render_count(), 4);
  // Checks the pixels as well as the counter, so a new rendering that kept the old colour would be
  // caught.
  const PixelCount red = CountPixels(canvas_, {100, 100, 400, 60}, {255, 0, 0, 255});
  EXPECT_GT(red.matching, 20);
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsRect) {
  label_->SetText("8");
  label_->SetColor(Color::White());
  label_->SetAlignment(TextAnchor::kMiddleRight);
  Draw();
  // The left 300 of the label's 400 columns have to be empty; the digit belongs in the last 100,
  // from x 400 to 500.
  EXPECT_EQ(CountPixels(canvas_, {100, 100, 300, 60}, {255, 255, 255, 255}).matching, 0);
  EXPECT_GT(CountPixels(canvas_, {400, 100, 100, 60}, {255, 255, 255, 255}).matching, 30);
}

TEST_F(TextTest, RichTextColoursOnlyItsTaggedPart) {
  label_->SetColor(Color::White());
  label_->SetText("<color=#ff0000>$</color>500");
  Draw();
  EXPECT_EQ(label_->PlainText(), "$500");
  // The first glyph is red, the rest white.
  EXPECT_GT(CountPixels(canvas_, {100, 100, 25, 60}, {255, 0, 0, 255}).matching, 10);
  // Starts at 140 although the red area ended at 125: the columns between are left out, since the
  // boundary of the first two glyphs depends on the font.
  EXPECT_GT(CountPixels(canvas_, {140, 100, 300, 60}, {255, 255, 255, 255}).matching, 100);
  EXPECT_EQ(CountPixels(canvas_, {140, 100, 300, 60}, {255, 255, 255, 255}).other, 0);
}

TEST_F(TextTest, LongTextWrapsAtTheRectWidth) {
  label_->SetFontSize(24);
  label_->SetText("Bombs blow up the thing on the claw");
  Draw();
  // Copied before wrapping is switched off, because the next draw changes the rendered size.
  const SDL_Point wrapped = label_->renderedSize();
  EXPECT_LE(wrapped.x, 400);
  label_->SetWrap(false);
  Draw();
  EXPECT_GT(label_->renderedSize().x, 400);
  // Without wrapping the text takes fewer lines, so it is wider than the rectangle but less high
  // than before.
  EXPECT_LT(label_->renderedSize().y, wrapped.y);
}

TEST_F(TextTest, DumpsTextAndColour) {
  label_->SetText("LEVEL 3");
  label_->SetColor(Color::Red());
  nlohmann::ordered_json out;
  label_->DumpState(out);
  EXPECT_EQ(out["text"], "LEVEL 3");
  // The dump writes eight digits with the alpha last, while the colour tags in these tests use
  // six.
  EXPECT_EQ(out["color"], "#ff0000ff");
}

struct RichCase {
  std::string name;
  std::string text;
  std::vector<TextRun> runs;
};

class RichTextParseTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParseTest, SplitsIntoStyledRuns) {
  // White goes in as the base colour, which is why the expected runs are white outside a colour
  // tag and again after its close.
  EXPECT_EQ(ParseRichText(GetParam().text, Color::White(), false, true), GetParam().runs);
}

const Color kWhite = Color::White();
const Color kRed = Color::Red();
// Styles nest: in the bold case `y` turns red and stays bold. A tag that is unknown, malformed or
// unmatched stays in its run as literal characters and does not split it. Empty text gives no runs
// at all, not one empty run.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParseTest,
    ::testing::Values(RichCase{"Plain", "Score 10", {{"Score 10", kWhite}}},
                      RichCase{"Colour",
                               "a<color=#ff0000>b</color>c",
                               {{"a", kWhite}, {"b", kRed}, {"c", kWhite}}},
                      RichCase{"NamedColourAndBold",
                               "<b>x<color=red>y</color></b>",
                               {{"x", kWhite, true}, {"y", kRed, true}}},
                      RichCase{"UnknownTagStaysText", "<size=3>x", {{"<size=3>x", kWhite}}},
                      RichCase{"BadColourStaysText", "<color=#zz>x", {{"<color=#zz>x", kWhite}}},
                      RichCase{"UnmatchedCloseStaysText", "x</b>", {{"x</b>", kWhite}}},
                      RichCase{"Empty", "", {}}),
    [](const ::testing::TestParamInfo<RichCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
