// Draws every picture and synthesises every sound of the game into ordinary files, so that
// an artist can later replace any of them without touching code.
//
//   prospector-content-gen <output folder> [--jobs N]

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/content/generator/app_icons.h"
#include "game/content/generator/contact_sheet.h"
#include "game/content/generator/manifest.h"
#include "game/content/generator/picture_set.h"
#include "game/content/generator/png_file.h"
#include "game/content/generator/sound_set.h"
#include "game/content/generator/wav_file.h"

namespace content {
namespace {

// Runs task(i) for i in [0, count) on a few threads. Every task writes only its own slot,
// so the output does not depend on the scheduling.
void ParallelFor(size_t count, int jobs, const std::function<void(size_t)>& task) {
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < count; i = next++) task(i);
  };
  std::vector<std::thread> threads;
  for (int t = 1; t < jobs; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();
}

int Run(const std::filesystem::path& out, int jobs) {
  std::filesystem::create_directories(out / "pictures");
  std::filesystem::create_directories(out / "sounds");

  PictureSet pictures;
  AddBackgroundPictures(pictures);
  AddMinerPictures(pictures);
  AddClawPictures(pictures);
  AddGoodsPictures(pictures);
  AddItemPictures(pictures);
  AddUiPictures(pictures);
  AddMenuIconPictures(pictures);
  AddEffectPictures(pictures);
  AddAdPictures(pictures);
  AddMenuPictures(pictures);

  SoundSet sounds;
  AddUiSounds(sounds);
  AddGameplaySounds(sounds);
  AddJingles(sounds);
  AddMusic(sounds);

  const auto& recipes = pictures.pictures();
  std::vector<Canvas> rendered(recipes.size(), Canvas(1, 1));
  std::vector<RenderedSound> finished(sounds.sounds().size());
  std::atomic<bool> ok{true};
  const size_t total = recipes.size() + finished.size();
  // Sounds first: the music takes longest, so it should start early.
  ParallelFor(total, jobs, [&](size_t i) {
    if (i < finished.size()) {
      const SoundRecipe& s = sounds.sounds()[i];
      finished[i] = Finish(s, s.render());
      if (!SaveWav(finished[i].samples, kSampleRate,
                   (out / "sounds" / (s.name + ".wav")).string())) {
        ok = false;
      }
      return;
    }
    const size_t p = i - finished.size();
    Canvas canvas(recipes[p].width, recipes[p].height);
    recipes[p].draw(canvas);
    if (!SavePicture(canvas, (out / "pictures" / (recipes[p].name + ".png")).string())) {
      ok = false;
    }
    rendered[p] = std::move(canvas);
  });
  if (!ok) return 1;

  if (!SavePng(BuildContactSheet(pictures, rendered), (out / "contact_sheet.png").string())) {
    return 1;
  }
  // The desktop's menu icon in the theme's sizes; the build installs them under share/icons.
  for (size_t p = 0; p < recipes.size(); ++p) {
    if (recipes[p].name == "app_icon" && !SaveAppIcons(rendered[p], out / "icons")) return 1;
  }
  if (!WriteSoundManifest(finished, (out / "sounds.json").string())) return 1;
  // Written last: the build uses it as the stamp of a complete run.
  if (!WritePictureManifest(pictures, (out / "pictures.json").string())) return 1;
  std::printf("content: %zu pictures, %zu sounds in %s\n", recipes.size(), finished.size(),
              out.string().c_str());
  return 0;
}

}  // namespace
}  // namespace content

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> [--jobs N]\n", argv[0]);
    return 2;
  }
  int jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  for (int i = 2; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--jobs") jobs = std::max(1, std::atoi(argv[i + 1]));
  }
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  const int rc = content::Run(argv[1], jobs);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return rc;
}
