#include "game/scenes/main_scene.h"

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/event_names.h"
#include "game/gameplay/game_controller.h"
#include "game/gameplay/hook.h"
#include "game/gameplay/hook_area.h"
#include "game/gameplay/level.h"
#include "game/gameplay/miner_look.h"
#include "game/gameplay/player.h"
#include "game/gameplay/player_state.h"
#include "game/gameplay/rod.h"
#include "game/gameplay/spawn_zone.h"
#include "game/gameplay/spawner.h"
#include "game/gameplay/waypoint.h"
#include "game/menus/game_play_controller.h"
#include "game/scenes/goods_prefab.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/item_bar_layout.h"
#include "game/scenes/level_overlay.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// Layout, in world units. A 16:9 camera shows x -8.89..8.89 and y -5..5; wider screens show
// more at the sides (up to x -11.9..11.9), 4:3 ones more above and below (y -6.67..6.67), and
// the backdrop covers all of it. The background's grass line is at y 2.8.
constexpr float kLedgeTop = 2.92f;
constexpr Vec3 kLedgePosition{0.0f, kLedgeTop, 0};
constexpr Vec3 kMinerPosition{-0.62f, kLedgeTop - 0.1f, 0};
constexpr Vec3 kRodPosition{0.42f, 2.42f, 0};
// The claw object's origin, where the rope ends and the catch hangs from, is just under the
// claw's head, so a catch sits between the jaws; the pictures (pivot at the top) sit above it.
constexpr float kClawRestDrop = 0.95f;
constexpr Vec3 kClawPictureOffset{0, 0.32f, 0};
constexpr float kClawScale = 0.72f;
constexpr float kBottomTop = -3.6f;  // the bottom strip hangs from here, past the screen's edge
// The field: below the claw's swing (its lowest point is about 1.1), above the bottom strip
// (its top is -3.6), with a margin at the sides.
constexpr float kFieldLeft = -8.2f, kFieldRight = 8.2f;
constexpr float kFieldTop = 0.55f, kFieldBottom = -3.45f;
// Precious goods lie deeper, where a miss costs more time.
constexpr float kPreciousLeft = -7.4f, kPreciousRight = 7.4f;
constexpr float kPreciousTop = -1.3f;
// The touch area: everything under the miner's ledge, in screen pixels from the top.
constexpr float kHookAreaTop = 150;

// Sorting orders: backdrop, then the goods (see goods_prefab.h), then the miner's parts.
constexpr int kBackgroundOrder = -100;
constexpr int kBottomOrder = -90;
constexpr int kLedgeOrder = 20;
constexpr int kMinerOrder = 30;
constexpr int kRopeOrder = 40;
constexpr int kClawOrder = 41;
constexpr int kPulleyOrder = 42;

constexpr engine::Color kRopeColor{0.23f, 0.16f, 0.10f, 1};
constexpr float kRopeWidth = 0.045f;

engine::GameObject* AddSprite(engine::Scene& scene, const std::string& name,
                              engine::GameObject* parent, const std::string& picture, Vec3 local,
                              int sorting_order) {
  engine::GameObject* object = scene.CreateObject(name, parent);
  object->transform().SetLocalPosition(local);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>(
      engine::SpriteLibrary::Of(scene.world()).Get(picture));
  renderer->SetSortingOrder(sorting_order);
  return object;
}

engine::LineRenderer* AddRope(engine::GameObject* object) {
  auto* rope = object->AddComponent<engine::LineRenderer>();
  rope->SetWidth(kRopeWidth);
  rope->SetColor(kRopeColor);
  rope->SetSortingOrder(kRopeOrder);
  return rope;
}

/// Returns the bottom strip's renderer; the level controller picks its picture.
engine::SpriteRenderer* BuildBackdrop(engine::Scene& scene) {
  engine::GameObject* camera_object = scene.CreateObject(MainScenePaths::kCamera);
  camera_object->set_tag("MainCamera");
  camera_object->transform().SetPosition({0, 0, -10});
  camera_object->AddComponent<engine::Camera>()->SetBackgroundColor(
      engine::Color::FromBytes(24, 16, 10));

  AddSprite(scene, "Background", nullptr, "background_level", {0, 0, 0}, kBackgroundOrder);
  return AddSprite(scene, "Bottom", nullptr, "bottom_bedrock", {0, kBottomTop, 0}, kBottomOrder)
      ->GetComponent<engine::SpriteRenderer>();
}

// The birds cross the sky above the grass line, left to right, behind the miner. They fly
// nearly level, so a flock that crosses the whole field in 9 seconds stays in the sky: a
// steeper spread took birds off the top edge, cut in half.
constexpr Vec3 kBirdsStart{-12.4f, 4.2f, 0};  // off the left edge of the widest view
constexpr float kBirdsDirection = 0;
constexpr float kBirdsSpread = 2;
constexpr int kBirdsOrder = -95;

/// Restarts every bird flock below it whenever it is shown again, so each appearance of the
/// birds begins with a fresh flight.
class BirdsFlight : public engine::Behaviour {
 public:
  void OnEnable() override {
    for (engine::GameObject* child : gameObject().children()) {
      if (auto* effect = child->GetComponent<engine::ParticleEffect>()) effect->Play();
    }
  }
};

/// The birds: one flock per wing picture, hidden until the level controller calls them.
engine::GameObject* BuildBirds(engine::Scene& scene) {
  engine::GameObject* birds = scene.CreateObject(MainScenePaths::kBirds);
  birds->transform().SetPosition(kBirdsStart);
  birds->SetActive(false);
  engine::SpriteLibrary& library = engine::SpriteLibrary::Of(scene.world());
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* flock = scene.CreateObject("Flock" + std::to_string(i), birds);
    auto* effect = flock->AddComponent<engine::ParticleEffect>();
    engine::ParticleEffect::Settings settings;
    settings.duration = 9;
    settings.loop = false;
    settings.rate = 0.35f;
    settings.burst = 1;
    settings.max_particles = 6;
    settings.lifetime_min = settings.lifetime_max = 10.0f;
    settings.speed_min = 2.0f;
    settings.speed_max = 2.6f;
    settings.direction = kBirdsDirection;
    settings.spread = kBirdsSpread;
    settings.gravity = {0, 0};
    settings.start_size = settings.end_size = 0.45f;
    settings.end_color = engine::Color::White();
    settings.emit_radius = 0.25f;
    settings.sprite = library.Get("bird_" + std::to_string(i));
    effect->SetSettings(settings);
    effect->SetSortingOrder(kBirdsOrder);
  }
  birds->AddComponent<BirdsFlight>();
  return birds;
}

std::shared_ptr<const engine::AnimatorController> MinerAnimations(engine::World& world) {
  engine::SpriteLibrary& library = engine::SpriteLibrary::Of(world);
  std::vector<std::shared_ptr<engine::Sprite>> pull;
  float pull_fps = 10;
  if (const auto* animation = library.GetAnimation("miner_pull")) {
    pull = animation->frames;
    pull_fps = animation->frames_per_second;
  }
  return engine::AnimatorController::Builder()
      .FrameState("pull", pull, pull_fps)
      .When("State", PlayerState::PULL)
      .FrameState("pull_heavy", pull, pull_fps)
      .When("State", PlayerState::PULL_HEAVY)
      .FrameState("angry", {library.Get("miner_angry")}, 1)
      .When("State", PlayerState::ANGRY)
      .FrameState("happy", {library.Get("miner_happy")}, 1)
      .When("State", PlayerState::HAPPY)
      .FrameState("idle", {library.Get("miner_idle")}, 1)
      .Build();
}

/// The rod at its pulley, the rope and the claw with one full and one half picture per skin.
Hook* BuildRodAndClaw(engine::Scene& scene, Rod*& rod_out) {
  engine::GameObject* rod_object = scene.CreateObject(MainScenePaths::kRod);
  rod_object->transform().SetPosition(kRodPosition);
  AddRope(rod_object);
  Rod* rod = rod_object->AddComponent<Rod>();

  engine::GameObject* claw = scene.CreateObject("Claw", rod_object);
  claw->transform().SetLocalPosition({0, -kClawRestDrop, 0});
  claw->transform().SetLocalScale({kClawScale, kClawScale, 1});
  claw->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::kKinematic);
  // The jaws grab: the trigger covers the lower part of the picture.
  auto* jaws = claw->AddComponent<engine::BoxCollider2D>();
  jaws->set_isTrigger(true);
  jaws->set_size({0.6f, 0.42f});
  jaws->set_offset({0, -0.2f});
  Hook* hook = claw->AddComponent<Hook>();

  std::vector<engine::Handle<engine::GameObject>> full, half;
  for (int skin = 1; skin <= 6; ++skin) {
    const std::string base = "claw" + std::to_string(skin);
    full.push_back(
        AddSprite(scene, base + "_full", claw, base + "_full", kClawPictureOffset, kClawOrder));
    half.push_back(
        AddSprite(scene, base + "_half", claw, base + "_half", kClawPictureOffset, kClawOrder));
  }
  hook->SetHookPictures(std::move(full), std::move(half));
  hook->SetOriginalCoordinates(rod_object);

  // The pulley's pictures stay upright while the rod turns, so they live beside it.
  engine::GameObject* pulley = scene.CreateObject("Pulley");
  pulley->transform().SetPosition(kRodPosition);
  rod->leftimage = AddSprite(scene, "RodLeft", pulley, "rod_left", {}, kPulleyOrder);
  rod->rightimage = AddSprite(scene, "RodRight", pulley, "rod_right", {}, kPulleyOrder);
  rod->hook = claw;
  rod->SetHook(hook);
  rod_out = rod;
  return hook;
}

Player* BuildMiner(engine::Scene& scene, Rod* rod) {
  AddSprite(scene, "Ledge", nullptr, "miner_ledge", kLedgePosition, kLedgeOrder);

  engine::GameObject* miner =
      AddSprite(scene, MainScenePaths::kMiner, nullptr, "miner_idle", kMinerPosition, kMinerOrder);
  auto* picture = miner->GetComponent<engine::SpriteRenderer>();
  auto* animator = miner->AddComponent<engine::Animator>(
      MinerAnimations(scene.world()), [handle = engine::Handle<engine::SpriteRenderer>(picture)](
                                          std::shared_ptr<engine::Sprite> sprite) {
        if (auto* renderer = handle.Get()) renderer->SetSprite(std::move(sprite));
      });
  Player* player = miner->AddComponent<Player>();
  player->SetRod(rod);
  player->SetCharacter(std::make_shared<PlayerSo>());
  miner->AddComponent<MinerLook>()->SetParts(player, animator);

  // The line from the miner's winch drum over to the pulley.
  engine::GameObject* winch_rope = scene.CreateObject("WinchRope");
  engine::LineRenderer* line = AddRope(winch_rope);
  line->SetPosition(0, kMinerPosition + Vec3{0.26f, 0.52f, 0});
  line->SetPosition(1, kRodPosition + Vec3{0, 0.2f, 0});
  return player;
}

HookArea* BuildHookArea(engine::Scene& scene) {
  engine::GameObject* canvas = scene.CreateObject("FieldCanvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* area = scene.CreateObject("HookArea", canvas);
  auto* rect = area->AddComponent<engine::RectTransform>();
  rect->Stretch();
  rect->SetOffsetMax({0, -kHookAreaTop});
  // Invisible, but it takes the touches.
  auto* image = area->AddComponent<engine::Image>();
  image->SetColor(engine::Color::Clear());
  image->SetRaycastTarget(true);
  return area->AddComponent<HookArea>();
}

SpawnZone* AddZone(engine::Scene& scene, engine::GameObject* field, const char* name, float left,
                   float right, float bottom, float top) {
  engine::GameObject* zone = scene.CreateObject(name, field);
  zone->transform().SetLocalPosition({(left + right) / 2, (bottom + top) / 2, 0});
  auto* rect = zone->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({right - left, top - bottom});
  return zone->AddComponent<SpawnZone>();
}

Level* BuildField(engine::Scene& scene, const Definitions& definitions) {
  engine::GameObject* field = scene.CreateObject("Field");
  SpawnZone* precious = AddZone(scene, field, "PreciousZone", kPreciousLeft, kPreciousRight,
                                kFieldBottom, kPreciousTop);
  SpawnZone* whole =
      AddZone(scene, field, "WholeLevelZone", kFieldLeft, kFieldRight, kFieldBottom, kFieldTop);

  engine::GameObject* level_object = scene.CreateObject(MainScenePaths::kLevel);
  auto* spawner = level_object->AddComponent<Spawner>();
  spawner->set_common_goods_list(definitions.spawn_lists.common);
  spawner->set_precious_goods_list(definitions.spawn_lists.precious);
  spawner->set_monster_list(definitions.spawn_lists.monster);
  spawner->set_goods_prefab(GoodsPrefab(scene.world()));
  spawner->set_precious_material_zone(precious);
  spawner->set_whole_level_zone(whole);
  return level_object->AddComponent<Level>();
}

std::vector<engine::Handle<Waypoint>> BuildBombPath(engine::Scene& scene) {
  // From the miner's hand over the pulley and down into the field; the bomb flies on from
  // the last marker to its victim.
  engine::GameObject* path = scene.CreateObject(MainScenePaths::kBombPath);
  const Vec3 points[] = {kMinerPosition + Vec3{0.1f, 1.3f, 0}, kRodPosition + Vec3{0, 0.9f, 0},
                         kRodPosition + Vec3{0, -1.6f, 0}};
  std::vector<engine::Handle<Waypoint>> waypoints;
  int index = 0;
  for (const Vec3& point : points) {
    engine::GameObject* marker = scene.CreateObject("Waypoint" + std::to_string(index++), path);
    marker->transform().SetPosition(point);
    waypoints.push_back(marker->AddComponent<Waypoint>());
  }
  return waypoints;
}

/// The thrown bomb's template: the level controller sets the picture and the box's size.
engine::Prefab BombPrefab() {
  return engine::Prefab("Bomb", [](engine::GameObject& object) {
    object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<engine::BoxCollider2D>();
  });
}

std::shared_ptr<engine::AudioClip> Clip(engine::World& world, const char* name) {
  auto* audio = world.GetSystem<engine::AudioSystem>();
  return audio != nullptr ? audio->library().Find(name) : nullptr;
}

/// The scene's own pause panel and its GamePlayController, built but left closed: nothing in
/// the level opens it. The level pauses through the game manager instead (the pause button
/// and the back key): that path raises "StateChanged", so the root pause menu shows with its
/// music, sound and menu buttons, the level controller pauses the countdown and the reel-in
/// and tick sounds and saves both records, and the back key resumes. This panel only sets the
/// time scale: the looping sounds would go on under it, nothing would be saved, and a back
/// key would open the root pause menu over it and its resume would not close it.
void BuildOwnPausePanel(engine::Scene& scene, engine::GameObject& overlay, Player* player) {
  const PausePanelParts panel = BuildPausePanel(overlay);
  auto* own =
      scene.CreateObject(MainScenePaths::kGamePlayController)->AddComponent<GamePlayController>();
  own->pause_panel = panel.panel;
  own->player = &player->gameObject();
  own->QuitButton = panel.quit;
  engine::Handle<GamePlayController> handle(own);
  panel.resume->onClick().AddListener([handle] {
    if (handle) handle->onclickresumebtn();
  });
}

}  // namespace

void BuildMainScene(engine::Scene& scene, const Definitions& definitions) {
  engine::SpriteRenderer* bottom = BuildBackdrop(scene);
  engine::GameObject* birds = BuildBirds(scene);
  Rod* rod = nullptr;
  BuildRodAndClaw(scene, rod);
  Player* player = BuildMiner(scene, rod);
  HookArea* hook_area = BuildHookArea(scene);
  Level* level = BuildField(scene, definitions);
  std::vector<engine::Handle<Waypoint>> bomb_path = BuildBombPath(scene);
  const LevelHud hud = BuildLevelHud(*scene.CreateObject("Hud"));
  const engine::Handle<Inventory> item_bar = BuildItemBar(*scene.CreateObject("ItemBar"));
  engine::GameObject* overlay_root = scene.CreateObject("Overlay");
  engine::GameObject* overlay = BuildOverlayCanvas(*overlay_root);
  engine::GameObject* hint = BuildFirstTimeHint(*overlay);
  engine::Button* pause = BuildPauseButton(*overlay);

  // Created after the claw and the miner, so it updates after them: a catch's "PullSuccess"
  // (raised in the miner's Update once the claw is home) is scored before the controller
  // looks for an empty field in the same frame, and the last catch counts.
  engine::World& world = scene.world();
  engine::GameObject* controller_object = scene.CreateObject(MainScenePaths::kGameController);
  auto* controller = controller_object->AddComponent<GameController>();
  controller->set_player(player);
  controller->set_hook_area(hook_area);
  controller->set_level(level);
  controller->set_bomb_explosive_audio(Clip(world, "explosion"));
  controller->set_catch_victim_low_score_audio(Clip(world, "catch_low"));
  controller->set_catch_victim_high_score_audio(Clip(world, "catch_high"));
  controller->set_catch_victim_normal_score_audio(Clip(world, "catch_normal"));
  controller->set_timeup_count_audio(Clip(world, "tick"));
  controller->set_pulling_audio(Clip(world, "reel_loop"));
  controller->set_status_panel(hud.status_panel.Get());
  controller->set_popup_menu(hud.popup_menu.Get());
  controller->set_inventory(item_bar.Get());
  controller->set_bomb_waypoints(std::move(bomb_path));
  controller->set_background_audio_clip(Clip(world, "music_level"));
  controller->set_pickup_item_prefab(BombPrefab());
  controller->firstimeimage = hint;
  engine::SpriteLibrary& library = engine::SpriteLibrary::Of(world);
  for (const char* picture : {"bottom_bedrock", "bottom_crystals", "bottom_lava", "bottom_roots"}) {
    controller->bottomimages.push_back(library.Get(picture));
  }
  controller->bottomimage = bottom;
  controller->birdsparicle = birds;
  controller->timescoretext = hud.time_score;
  controller->totalscoretext = hud.total_score;
  engine::Handle<GameController> handle(controller);
  pause->onClick().AddListener([handle] {
    if (handle) handle->onlcickpausebtn();
  });
  BuildOwnPausePanel(scene, *overlay_root, player);
}

void RegisterMainScene(engine::World& world, std::shared_ptr<const Definitions> definitions) {
  world.registry().Register(SceneNames::MAIN, [definitions](engine::Scene& scene) {
    BuildMainScene(scene, *definitions);
  });
}

}  // namespace game
