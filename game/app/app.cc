#include "game/app/app.h"

#include <SDL.h>

#include <memory>

#include "engine/ads/ad_sdk.h"
#include "engine/ads/video_ad_service.h"
#include "engine/analytics/analytics_service.h"
#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/focus_system.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "game/data/definitions.h"
#include "game/gameplay/layers.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/root_scene.h"
#include "game/scenes/shop_scene.h"

namespace game {
namespace {

// What the local ad services show, from the ad settings.
engine::AdCreatives HouseAds(const AdSettings& settings) {
  engine::AdCreatives creatives;
  creatives.interstitial_pictures = settings.interstitialPictures;
  creatives.banner_picture = settings.bannerPicture;
  creatives.video_animation = settings.videoAnimation;
  creatives.video_seconds = settings.videoSeconds;
  creatives.close_picture = settings.closePicture;
  creatives.skip_picture = settings.skipPicture;
  return creatives;
}

}  // namespace

void InstallProspector(engine::World& world, const std::filesystem::path& data_dir) {
  RegisterLayers();
  SetLayerCollisions(*world.AddSystem<engine::PhysicsSystem>());
  world.AddSystem<engine::RenderSystem>(world);
  world.AddSystem<engine::UiSystem>(world);
  // After the UI, so the focus ring is drawn over the canvases. The picture's inner edge
  // lies 24 pixels in from its sides with corners of 48 (the content generator's numbers).
  auto* focus = world.AddSystem<engine::FocusSystem>(world);
  engine::SpriteLibrary& pictures = engine::SpriteLibrary::Of(world);
  if (pictures.Has("focus_ring")) focus->SetRing(pictures.Get("focus_ring"), 24, 48);
  world.AddSystem<engine::AudioSystem>(world);
  world.AddSystem<engine::AnalyticsService>(world.data_dir());

  DefinitionsResult loaded = LoadDefinitions(data_dir);
  if (!loaded.ok()) {
    engine::Log::Error("[Definitions] cannot start the game: " + loaded.error);
    return;
  }
  auto definitions = std::make_shared<const Definitions>(std::move(*loaded.definitions));
  const engine::AdCreatives house_ads = HouseAds(definitions->ads);
  world.AddSystem<engine::AdSdk>(world, house_ads);
  world.AddSystem<engine::VideoAdService>(world, house_ads);
  RegisterRootScene(world, definitions);
  RegisterMainScene(world, definitions);
  RegisterShopScene(world);
}

engine::AppDefinition ProspectorApp() {
  engine::AppDefinition app;
  // The systems draw into the renderer the runner hands to World::Render.
  app.install = [](engine::World& world, SDL_Renderer*) {
    InstallProspector(world, FindDataDir());
  };
  app.root_scene = "Root";
  app.title = "Prospector";
  app.headless_hint = "On a machine without one, run the game headless with prospector-autoplay.";
  return app;
}

namespace {

// The installed copy of `folder` that holds `marker`: beside the executable (an unpacked
// archive), else in ../share/prospector/ (a prefix install: bin/ and share/ side by side).
std::filesystem::path Installed(const char* folder, const char* marker) {
  std::filesystem::path base;
  if (char* path = SDL_GetBasePath()) {
    base = path;
    SDL_free(path);
  }
  if (base.empty()) return {};
  for (const std::filesystem::path& candidate :
       {base / folder, (base / ".." / "share" / "prospector" / folder).lexically_normal()}) {
    if (std::filesystem::exists(candidate / marker)) return candidate;
  }
  return {};
}

}  // namespace

std::filesystem::path FindDataDir() {
  std::filesystem::path installed = Installed("data", kGoodsFile);
  return installed.empty() ? DefaultDataDir() : installed;
}

std::filesystem::path FindContentDir() {
  if (std::filesystem::path installed = Installed("content", "pictures.json"); !installed.empty())
    return installed;
#ifdef PROSPECTOR_CONTENT_DIR
  return PROSPECTOR_CONTENT_DIR;
#else
  return "content";
#endif
}

}  // namespace game
