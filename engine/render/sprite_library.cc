/*
 * Serves sprites and animations by name from a JSON manifest. The constructor reads only the
 * descriptions; pixels are loaded when a name is first requested, from the stored form if it is
 * current and otherwise by decoding the picture. Sprites made at run time, including scaled
 * copies, join the same map, so later lookups treat them like the rest. A picture that failed to
 * load is remembered and not tried again.
 */
#include "engine/render/sprite_library.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/render/picture_file.h"
#include "engine/render/sdl_ptr.h"
#include "engine/world.h"

namespace engine {

namespace {

// The generator's stored form beside the PNG (see picture_file.h), when it was made from this
// very PNG; nullptr to decode the PNG instead.
SurfacePtr LoadStored(const std::filesystem::path& png) {
  std::filesystem::path stored = png;
  stored.replace_extension(PictureFile::kExtension);
  std::uint64_t source_hash = 0;
  // The hash is taken from the PNG as it is now, which is how a replaced PNG makes the stored form
  // stale.
  if (!PictureFile::HashFile(png, &source_hash)) return nullptr;
  // Declared outside the callback so that the surface outlives it: Read fills the memory through a
  // bare pointer while this keeps ownership.
  SurfacePtr pixels;
  std::string error;
  const PictureFile::Result result = PictureFile::Read(
      stored, source_hash,
      [&](int width, int height) -> std::uint8_t* {
        pixels.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        // Rows must lie back to back, as they do in the file.
        if (!pixels || pixels->pitch != width * 4) return nullptr;
        return static_cast<std::uint8_t*>(pixels->pixels);
      },
      &error);
  // Missing and stale files are normal reasons to decode the PNG, so only damage is logged.
  if (result == PictureFile::Result::kCorrupt) {
    Log::Warning("Damaged picture '" + stored.string() + "' (" + error + "); reading the PNG");
  }
  // On any other result the surface, perhaps half filled, is freed on return. The move is spelled
  // out because a conditional expression does not move a local by itself.
  return result == PictureFile::Result::kOk ? std::move(pixels) : nullptr;
}

}  // namespace

std::shared_ptr<SDL_Surface> LoadPicture(const std::filesystem::path& file) {
  if (SurfacePtr stored = LoadStored(file)) return ShareSurface(std::move(stored));
  SurfacePtr loaded(IMG_Load(file.string().c_str()));
  if (!loaded) {
    Log::Warning("Cannot read picture '" + file.string() + "': " + IMG_GetError());
    return nullptr;
  }
  // The decoded format depends on the file; converting gives callers the same RGBA32 layout as the
  // stored form.
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) {
    Log::Warning("Cannot convert picture '" + file.string() + "': " + SDL_GetError());
    return nullptr;
  }
  return ShareSurface(std::move(converted));
}

SpriteLibrary::SpriteLibrary(std::filesystem::path content_dir)
    : content_dir_(std::move(content_dir)) {
  const std::filesystem::path manifest = content_dir_ / "pictures.json";
  std::ifstream in(manifest);
  if (!in) {
    Log::Warning("No picture manifest at '" + manifest.string() + "'");
    return;
  }
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Warning("Malformed picture manifest '" + manifest.string() + "'");
    return;
  }
  // Turning exceptions off covered only the parsing. A value of the wrong type, such as a number
  // for "file", still throws while it is being read.
  try {
    ReadManifest(json);
  } catch (const nlohmann::json::exception& error) {
    // Entries read before the error are dropped too, so a bad manifest leaves an empty library,
    // not a partial one.
    entries_.clear();
    animations_.clear();
    Log::Warning("Malformed picture manifest '" + manifest.string() + "': " + error.what());
  }
}

void SpriteLibrary::ReadManifest(const nlohmann::json& json) {
  // Older manifests are a flat map of pictures; newer ones nest them under "pictures".
  const nlohmann::json& pictures = json.contains("pictures") ? json["pictures"] : json;
  for (const auto& [name, picture] : pictures.items()) {
    if (!picture.is_object() || !picture.contains("file")) continue;
    Entry entry;
    entry.file = picture["file"].get<std::string>();
    if (const auto pivot = picture.find("pivot"); pivot != picture.end() && pivot->size() == 2) {
      entry.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
    }
    entry.pixels_per_unit = picture.value("pixels_per_unit", 100.0f);
    entries_.emplace(name, std::move(entry));
  }
  if (const auto animations = json.find("animations"); animations != json.end()) {
    for (const auto& [name, animation] : animations->items()) {
      AnimationEntry entry;
      // An animation is either a bare array of frame names or an object with "frames". The
      // conditional yields a temporary, which the const reference keeps alive through the loop.
      const nlohmann::json& frames =
          animation.is_array() ? animation : animation.value("frames", nlohmann::json::array());
      for (const auto& frame : frames) {
        if (frame.is_string()) entry.frames.push_back(frame.get<std::string>());
      }
      if (animation.is_object()) {
        entry.loaded.frames_per_second = animation.value("frames_per_second", 10.0f);
        entry.loaded.loop = animation.value("loop", true);
      }
      animations_.emplace(name, std::move(entry));
    }
  }
}

std::shared_ptr<Sprite> SpriteLibrary::Scaled(const std::string& name, float scale) {
  // The name doubles as the cache key: "hero" at scale 0.5 becomes "hero@50".
  const std::string scaled_name = name + "@" + std::to_string(static_cast<int>(scale * 100));
  if (auto known = entries_.find(scaled_name); known != entries_.end() && known->second.sprite) {
    return known->second.sprite;
  }
  std::shared_ptr<Sprite> source = Get(name);
  if (!source) return nullptr;
  const SDL_Rect from = source->rect();
  // At least one pixel is kept: 3 pixels at 0.25 is 0.75, which truncates to 0 and is raised to 1.
  const int w = std::max(1, static_cast<int>(static_cast<float>(from.w) * scale));
  const int h = std::max(1, static_cast<int>(static_cast<float>(from.h) * scale));
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  // If scaling fails, the caller gets the unscaled sprite. It is not stored under the scaled name,
  // so the next call tries again.
  if (!pixels || SDL_SoftStretchLinear(source->surface(), &from, pixels.get(), nullptr) != 0) {
    return source;
  }
  // Pixels per unit scales along with the image, so the size in the world stays the same: 200
  // pixels at 100 per unit and 100 pixels at 50 are both 2 units.
  auto scaled =
      std::make_shared<Sprite>(scaled_name, ShareSurface(std::move(pixels)), SDL_Rect{0, 0, w, h},
                               source->pivot(), source->pixels_per_unit() * scale);
  Add(scaled);
  return scaled;
}

// The first call for a world creates the library as one of its systems; later calls find that one,
// so sprites are shared across the world.
SpriteLibrary& SpriteLibrary::Of(World& world) {
  if (auto* library = world.GetSystem<SpriteLibrary>()) return *library;
  return *world.AddSystem<SpriteLibrary>(world.content_dir());
}

std::shared_ptr<Sprite> SpriteLibrary::Get(const std::string& name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    Log::Warning("Unknown sprite '" + name + "'");
    return nullptr;
  }
  Entry& entry = it->second;
  // After a failed load this returns the null sprite, with no second file read or warning.
  if (entry.sprite || entry.failed) return entry.sprite;
  std::shared_ptr<SDL_Surface> pixels = LoadPicture(content_dir_ / entry.file);
  if (!pixels) {
    entry.failed = true;
    return nullptr;
  }
  // Taken before the call below, which moves pixels away.
  const SDL_Rect rect{0, 0, pixels->w, pixels->h};
  entry.sprite =
      std::make_shared<Sprite>(name, std::move(pixels), rect, entry.pivot, entry.pixels_per_unit);
  return entry.sprite;
}

const SpriteLibrary::Animation* SpriteLibrary::GetAnimation(const std::string& name) {
  auto it = animations_.find(name);
  if (it == animations_.end()) {
    Log::Warning("Unknown animation '" + name + "'");
    return nullptr;
  }
  AnimationEntry& entry = it->second;
  if (!entry.is_loaded) {
    // Frames that cannot be loaded are left out, so the list may be shorter than the manifest's.
    // It is built once, and a sprite added later under a missing name does not join it.
    for (const std::string& frame : entry.frames) {
      if (auto sprite = Get(frame)) entry.loaded.frames.push_back(std::move(sprite));
    }
    entry.is_loaded = true;
  }
  return &entry.loaded;
}

void SpriteLibrary::Add(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  Entry entry;
  entry.pivot = sprite->pivot();
  entry.pixels_per_unit = sprite->pixels_per_unit();
  entry.sprite = sprite;
  // An existing entry of that name is replaced, while holders of the old sprite keep it through
  // their shared pointer. The new entry has no file, and needs none because Get finds its sprite
  // first.
  entries_[sprite->name()] = std::move(entry);
}

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> names;
  // Includes pictures not loaded yet, those that failed, and sprites added at run time.
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

}  // namespace engine
