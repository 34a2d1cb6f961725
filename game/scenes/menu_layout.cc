#include "game/scenes/menu_layout.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/menus/main_menu.h"
#include "game/menus/pause_menu.h"
#include "game/menus/setting_panel.h"
#include "game/scenes/controls_layout.h"
#include "game/shell/startup.h"
#include "game/shell/ui_manager.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_grid_layout.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// Over everything a game scene draws (its canvases use 0 to 3); the startup panel on top.
constexpr int kBackgroundOrder = 10;
constexpr int kMainMenuOrder = 11;
constexpr int kPauseMenuOrder = 20;
constexpr int kStartupOrder = 30;

// Sizes in the 1280x720 layout. Wider screens keep them; a 4:3 screen scales the canvas by
// 0.75, so at 1024x768 (0.8 of that) a 96-pixel button is still 58 screen pixels.
// Hidden, the settings panel waits this far below its place: off the tallest canvas (960 units
// on a 4:3 screen).
constexpr float kSettingsDrop = 1000;
constexpr Vec2 kMenuButtonSize{420, 96};
constexpr float kMenuButtonGap = 18;
constexpr float kSwitchSize = 128;
constexpr int kCaptionSize = 36;

const Color kScreenColor = Color::FromBytes(46, 28, 16);
const char* const kMenuBackdrop = "menu_background";

// The backdrop's open sky spans about x 400..1000 and y 0..280 (the mine, the sun and the
// derrick stand to the sides), so the logo sits there and no wider than that.
constexpr Vec2 kLogoPosition{0, -28};
constexpr Vec2 kLogoSize{620, 181};
// A light veil over the backdrop: the buttons stand out from the bright meadow and the logo
// from the sky. The startup panel wears it too, so the menu takes over without a flicker.
constexpr float kMenuVeil = 0.12f;

GameObject* CanvasObject(engine::Scene& scene, const std::string& name, int order) {
  GameObject* object = scene.CreateObject(name);
  object->AddComponent<engine::Canvas>()->SetSortingOrder(order);
  return object;
}

/// A wide pill button with an icon and a caption, sized for the menus (larger than the
/// builder's in-level button, whose caption box is too narrow for "NEW GAME").
engine::Button* MenuButton(UiBuilder& ui, const std::string& name, GameObject* parent, Vec2 anchor,
                           Vec2 position, Vec2 size, const std::string& icon,
                           const std::string& caption, bool primary) {
  GameObject* object = ui.Element(name, parent, anchor, position, size);
  auto* face =
      object->AddComponent<engine::Image>(ui.Sprite(primary ? "button_normal" : "button_select"));
  face->SetBorder({44, 30, 44, 30});
  auto* button = object->AddComponent<engine::Button>();
  if (primary) {
    button->SetTransition(engine::Button::Transition::kSpriteSwap);
    button->SetSprites(ui.Sprite("button_pressed"), ui.Sprite("button_disabled"));
  }
  const float icon_size = size.y * 0.6f;
  ui.Icon("Icon", object, icon, UiAnchor::kLeft, {size.y * 0.3f, 3}, icon_size);
  const float text_left = size.y * 0.3f + icon_size + 8;
  engine::Text* label = ui.Label("Label", object, caption, UiAnchor::kLeft, {text_left, 3},
                                 {size.x - text_left - size.y * 0.3f, size.y - 20}, kCaptionSize,
                                 Color::White(), TextAnchor::kMiddleCenter);
  label->SetOutline(primary ? Color::FromBytes(30, 90, 20) : Color::FromBytes(20, 60, 120), 3);
  return button;
}

/// A square switch: its picture is the button's face, swapped by the menu to show the setting.
engine::Button* SwitchButton(UiBuilder& ui, const std::string& name, GameObject* parent,
                             Vec2 anchor, Vec2 position, const std::string& picture) {
  GameObject* object = ui.Element(name, parent, anchor, position, {kSwitchSize, kSwitchSize});
  auto* face = object->AddComponent<engine::Image>(ui.Sprite(picture));
  face->SetPreserveAspect(true);
  return object->AddComponent<engine::Button>();
}

engine::Text* Caption(UiBuilder& ui, const std::string& name, GameObject* parent,
                      const std::string& text, Vec2 anchor, Vec2 position, Vec2 size) {
  return ui.Label(name, parent, text, anchor, position, size, 34, UiColors::Ink(),
                  TextAnchor::kMiddleLeft);
}

// --- Screens ---------------------------------------------------------------------------------

Startup* BuildStartup(UiBuilder& ui, engine::Scene& scene) {
  GameObject* panel = CanvasObject(scene, MenuPaths::kStartup, kStartupOrder);
  ui.FullScreen("Backdrop", panel)->AddComponent<engine::Image>()->SetColor(kScreenColor);
  // The same picture as the menu behind it, so the menu takes over without a jump.
  ui.Backdrop("Picture", panel, kMenuBackdrop);
  ui.Shade(panel, kMenuVeil)->GetComponent<engine::Image>()->SetRaycastTarget(false);
  ui.Picture(ui.Element("Logo", panel, UiAnchor::kTop, kLogoPosition, kLogoSize), "logo_title")
      ->SetPreserveAspect(true);
  engine::Text* loading = ui.Label("Loading", panel, "LOADING...", UiAnchor::kBottom, {0, 120},
                                   {600, 70}, 44, UiColors::Gold(), TextAnchor::kMiddleCenter);
  loading->SetOutline(UiColors::Ink(), 3);
  ui.Icon("Coin", panel, "icon_coin", UiAnchor::kBottom, {0, 44}, 64);
  return panel->AddComponent<Startup>();
}

GameObject* BuildBackground(UiBuilder& ui, engine::Scene& scene) {
  GameObject* background = CanvasObject(scene, MenuPaths::kBackground, kBackgroundOrder);
  ui.FullScreen("Backdrop", background)->AddComponent<engine::Image>()->SetColor(kScreenColor);
  ui.Backdrop("Picture", background, kMenuBackdrop);
  ui.Shade(background, kMenuVeil)->GetComponent<engine::Image>()->SetRaycastTarget(false);
  background->SetActive(false);
  return background;
}

SettingPanel* BuildSettingPanel(UiBuilder& ui, GameObject* menu) {
  // Full screen, so its shade covers the menu as the card slides up from below the screen.
  GameObject* holder = ui.FullScreen("SettingPanel", menu);
  holder->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -kSettingsDrop});
  ui.Shade(holder, 0.45f);
  // The switches on the left, the keys and pad buttons on the right.
  GameObject* card = ui.Card(holder, {1040, 600}, "SETTINGS");
  BuildControlsList(ui, card, {482, -96});
  holder->AddComponent<engine::Animator>();
  auto* panel = holder->AddComponent<SettingPanel>();
  panel->set_slide_positions({0, 0}, {0, -kSettingsDrop});

  engine::Button* music =
      SwitchButton(ui, "Music", card, UiAnchor::kTopLeft, {80, -96}, "switch_music_on");
  Caption(ui, "MusicCaption", card, "MUSIC", UiAnchor::kTopLeft, {236, -128}, {260, 64});
  engine::Button* vibration =
      SwitchButton(ui, "Vibration", card, UiAnchor::kTopLeft, {80, -250}, "switch_vibration_on");
  Caption(ui, "VibrationCaption", card, "VIBRATION", UiAnchor::kTopLeft, {236, -282}, {260, 64});
  vibration->onClick().AddListener([panel] { panel->onclickvibrationbtn(); });
  engine::Button* close = MenuButton(ui, "Close", card, UiAnchor::kBottom, {0, 60}, {300, 90},
                                     "icon_back", "CLOSE", false);

  auto* focus = holder->AddComponent<engine::FocusGroup>();
  focus->SetBackButton(close);
  panel->set_btn_music(music);
  panel->set_btn_sound(vibration);
  panel->set_btn_close(close);
  panel->set_music_images(ui.Sprite("switch_music_on"), ui.Sprite("switch_music_off"));
  panel->set_sound_images(ui.Sprite("switch_vibration_on"), ui.Sprite("switch_vibration_off"));
  return panel;
}

MainMenu* BuildMainMenu(UiBuilder& ui, engine::Scene& scene) {
  GameObject* menu = CanvasObject(scene, MenuPaths::kMainMenu, kMainMenuOrder);
  ui.Picture(ui.Element("Logo", menu, UiAnchor::kTop, kLogoPosition, kLogoSize), "logo_title")
      ->SetPreserveAspect(true);

  // One column; a hidden Continue takes no room.
  const int rows = 4;
  GameObject* column =
      ui.Element("Buttons", menu, UiAnchor::kTop, {0, -236},
                 {kMenuButtonSize.x, rows * kMenuButtonSize.y + (rows - 1) * kMenuButtonGap});
  auto* grid = column->AddComponent<UiGridLayout>();
  grid->SetCellSize(kMenuButtonSize);
  grid->SetSpacing({0, kMenuButtonGap});
  grid->SetConstraint(UiGridLayout::Constraint::FixedColumnCount);
  grid->SetConstraintCount(1);
  grid->FlexibleSize = false;  // buttons keep their height; a hidden one leaves no gap

  menu->AddComponent<engine::FocusGroup>();  // the keys start on the first button
  auto* main_menu = menu->AddComponent<MainMenu>();
  main_menu->ContineButton = MenuButton(ui, "ContineButton", column, UiAnchor::kTop, {},
                                        kMenuButtonSize, "icon_play", "CONTINUE", true);
  main_menu->NewGameButton = MenuButton(ui, "NewGameButton", column, UiAnchor::kTop, {},
                                        kMenuButtonSize, "icon_play", "NEW GAME", true);
  // The claw shop's panel (built with the shop) opens from here.
  MenuButton(ui, "ClawShopButton", column, UiAnchor::kTop, {}, kMenuButtonSize, "icon_claw",
             "CLAW SHOP", false);
  main_menu->SettingsButton = MenuButton(ui, "SettingsButton", column, UiAnchor::kTop, {},
                                         kMenuButtonSize, "icon_settings", "SETTINGS", false);
  main_menu->set_setting_panel(BuildSettingPanel(ui, menu));
  // No cross button: the settings panel closes with its own button, which also gives the
  // menu's buttons back (a cross that only hid the panel would leave them disabled).
  menu->SetActive(false);
  return main_menu;
}

PauseMenu* BuildPauseMenu(UiBuilder& ui, engine::Scene& scene) {
  GameObject* holder = CanvasObject(scene, MenuPaths::kPauseMenu, kPauseMenuOrder);
  ui.Shade(holder, 0.6f);
  GameObject* card = ui.Card(holder, {760, 560}, "PAUSED");
  auto* menu = holder->AddComponent<PauseMenu>();
  // No back button: the back key resumes through the game manager, as it paused.
  auto* focus = holder->AddComponent<engine::FocusGroup>();

  menu->ResumeButton = MenuButton(ui, "Resume", card, UiAnchor::kTop, {0, -96}, {440, 100},
                                  "icon_resume", "RESUME", true);
  focus->SetDefaultButton(menu->ResumeButton.Get());
  menu->MenuButton = MenuButton(ui, "Menu", card, UiAnchor::kTop, {-150, -222}, {280, 92},
                                "icon_home", "MENU", false);
  menu->QuitButton = MenuButton(ui, "Quit", card, UiAnchor::kTop, {150, -222}, {280, 92},
                                "icon_quit", "QUIT", false);
  menu->MusicButton =
      SwitchButton(ui, "Music", card, UiAnchor::kBottom, {-170, 56}, "switch_music_on");
  menu->SoundButton =
      SwitchButton(ui, "Sound", card, UiAnchor::kBottom, {0, 56}, "switch_sound_on");
  // The game has one language: the button shows it and cannot be pressed.
  GameObject* language =
      ui.Element("Language", card, UiAnchor::kBottom, {170, 56}, {kSwitchSize, kSwitchSize});
  language->AddComponent<engine::Image>(ui.Sprite("button_round_normal"))->SetPreserveAspect(true);
  menu->LanguageButton = language->AddComponent<engine::Button>();
  ui.Icon("Icon", language, "icon_language", UiAnchor::kCentre, {0, 2}, 80);

  menu->set_music_images(ui.Sprite("switch_music_on"), ui.Sprite("switch_music_off"));
  menu->set_sound_images(ui.Sprite("switch_sound_on"), ui.Sprite("switch_sound_off"));
  holder->SetActive(false);
  return menu;
}

engine::Camera* BuildCamera(engine::Scene& scene) {
  GameObject* object = scene.CreateObject(MenuPaths::kCamera);
  object->transform().SetPosition({0, 0, -10});
  auto* camera = object->AddComponent<engine::Camera>();
  // It only gives the panels a screen to stand on: it sees no layer, draws behind any game
  // scene's camera, and is not the main camera, which the game scenes' input relies on.
  camera->SetBackgroundColor(kScreenColor);
  camera->SetCullingMask(0);
  camera->SetDepth(-100);
  return camera;
}

}  // namespace

void BuildMenus(engine::Scene& scene) {
  UiBuilder ui(scene);
  engine::Camera* camera = BuildCamera(scene);
  GameObject* background = BuildBackground(ui, scene);
  MainMenu* main_menu = BuildMainMenu(ui, scene);
  PauseMenu* pause_menu = BuildPauseMenu(ui, scene);
  Startup* startup = BuildStartup(ui, scene);

  auto* manager = scene.CreateObject(MenuPaths::kUiManager)->AddComponent<UiManager>();
  manager->set_startup(startup);
  manager->set_main_menu(main_menu);
  manager->set_pause_menu(pause_menu);
  manager->set_background(background);
  manager->set_dummy_camera(camera);
  if (auto* audio = scene.world().GetSystem<engine::AudioSystem>()) {
    manager->set_background_audio_clip(audio->library().Find("music_menu"));
  }
}

}  // namespace game
