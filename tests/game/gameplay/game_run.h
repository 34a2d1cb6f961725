#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/headless_runner.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/app/app.h"
#include "game/scenes/menu_layout.h"

namespace game::testing {

/// A fresh data folder for the running test, named after `prefix` and the test.
inline std::filesystem::path FreshDataDir(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps two runs of the suite on one machine out of each other's folders.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / (prefix + "_" + info->test_suite_name() + "_" +
                                                info->name() + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

/// The whole game headless, as the autoplay tool runs it; nullptr (with `error`) when SDL
/// cannot start. With `new_game`, start-up runs and New game is pressed in the main menu, so
/// the level is asked for when this returns.
inline std::unique_ptr<engine::HeadlessRunner> StartGame(
    const std::filesystem::path& data_dir, std::uint64_t seed, std::string* error,
    bool new_game = true, const engine::HeadlessOptions& headless = {}) {
  engine::World::Options options;
  options.seed = seed;
  options.data_dir = data_dir;
  options.content_dir = FindContentDir();
  auto runner = engine::HeadlessRunner::Create(ProspectorApp(), options, error, headless);
  if (runner == nullptr || !new_game) return runner;
  engine::GameObject* button = runner->world().FindObject(MenuPaths::kNewGameButton);
  for (int i = 0; i < 120 && button != nullptr && !button->activeInHierarchy(); ++i) {
    runner->Frames(1);
  }
  if (button != nullptr && button->activeInHierarchy()) {
    button->GetComponent<engine::Button>()->Press();
  }
  return runner;
}

/// Share of the pixels of `area` (logical pixels) in `picture` that pass `test`. The picture
/// may be drawn at a multiple of the logical screen's size (its height is always 720).
inline float ShareOfPixels(SDL_Surface* picture, SDL_FRect area,
                           const std::function<bool(SDL_Color)>& test) {
  int hits = 0, total = 0;
  const float scale = static_cast<float>(picture->h) / engine::Camera::kScreenHeight;
  for (int y = static_cast<int>(area.y * scale); y < static_cast<int>((area.y + area.h) * scale);
       ++y) {
    for (int x = static_cast<int>(area.x * scale); x < static_cast<int>((area.x + area.w) * scale);
         ++x) {
      SDL_Color c;
      const auto* p = static_cast<const Uint32*>(picture->pixels) + y * picture->pitch / 4 + x;
      SDL_GetRGBA(*p, picture->format, &c.r, &c.g, &c.b, &c.a);
      hits += test(c) ? 1 : 0;
      ++total;
    }
  }
  return total == 0 ? 0 : static_cast<float>(hits) / static_cast<float>(total);
}

}  // namespace game::testing
