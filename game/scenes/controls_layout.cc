/*
 * Lays out the settings card's controls table from a fixed array of rows, top down: a header
 * strip, then one banded line per entry with its action, keys and pad button. The column widths
 * and row height are shared by the header and the rows, so the columns line up.
 */
#include "game/scenes/controls_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

struct ControlRow {
  const char* what;
  const char* keys;
  const char* pad;
};

// Touch and mouse need no row: a tap on the field or a button is what the player knows.
constexpr ControlRow kRows[] = {
    {"DROP CLAW", "SPACE  \u2193  ENTER", "A"},
    {"BOMB", "\u2191", "X  Y"},
    {"PAUSE", "ESC  P", "START"},
    {"MENUS", "ARROWS  ENTER", "D-PAD  A"},
    {"BACK", "ESC", "B"},
};

constexpr float kHeaderHeight = 52;
// The header and five rows take 52 + 5 * 52 = 312, exactly the height of kControlsListSize;
// another row needs 52 more there.
constexpr float kRowHeight = 52;
constexpr float kWhatWidth = 162;
constexpr float kKeysWidth = 190;
constexpr int kFontSize = 20;

}  // namespace

void BuildControlsList(UiBuilder& ui, engine::GameObject* card, engine::Vec2 top_left) {
  engine::GameObject* list =
      ui.Element("Controls", card, UiAnchor::kTopLeft, top_left, kControlsListSize);
  // The pad column gets what the other two leave: 480 - 162 - 190 = 128.
  const float pad_width = kControlsListSize.x - kWhatWidth - kKeysWidth;
  ui.Label("Caption", list, "CONTROLS", UiAnchor::kTopLeft, {0, 0},
           {kWhatWidth + kKeysWidth, kHeaderHeight}, 30, UiColors::Ink(),
           engine::TextAnchor::kMiddleLeft);
  ui.Label("PadCaption", list, "PAD", UiAnchor::kTopLeft, {kWhatWidth + kKeysWidth, 0},
           {pad_width, kHeaderHeight}, kFontSize, UiColors::Caption(),
           engine::TextAnchor::kMiddleCenter);
  // With y up, rows step downwards: their tops lie at -52, -104 and so on to -260.
  float y = -kHeaderHeight;
  int index = 0;
  for (const ControlRow& row : kRows) {
    engine::GameObject* line = ui.Element("Row" + std::to_string(index++), list, UiAnchor::kTopLeft,
                                          {0, y}, {kControlsListSize.x, kRowHeight - 6});
    // Alternate rows on a faint band, so the eye follows a row across.
    auto* band = line->AddComponent<engine::Image>();
    // The name above has already advanced index, so Row0 sees 1 and gets the stronger band.
    band->SetColor(UiColors::Caption().WithAlpha(index % 2 == 1 ? 0.16f : 0.06f));
    band->SetRaycastTarget(false);
    ui.Label("What", line, row.what, UiAnchor::kLeft, {12, 0}, {kWhatWidth - 12, kRowHeight},
             kFontSize, UiColors::Caption(), engine::TextAnchor::kMiddleLeft);
    ui.Label("Keys", line, row.keys, UiAnchor::kLeft, {kWhatWidth, 0}, {kKeysWidth, kRowHeight},
             kFontSize, UiColors::Ink(), engine::TextAnchor::kMiddleLeft);
    ui.Label("Pad", line, row.pad, UiAnchor::kLeft, {kWhatWidth + kKeysWidth, 0},
             {pad_width, kRowHeight}, kFontSize, UiColors::RibbonInk(),
             engine::TextAnchor::kMiddleCenter);
    y -= kRowHeight;
  }
}

}  // namespace game
