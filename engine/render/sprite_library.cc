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

std::filesystem::path StoredPath(const std::filesystem::path& png) {
  std::filesystem::path stored = png;
  stored.replace_extension(PictureFile::kExtension);
  return stored;
}

// The stored form (see picture_file.h) made from a PNG with `source_hash`, mapped rather than
// copied; nullptr (warned when damaged) to decode the PNG instead.
std::shared_ptr<SDL_Surface> MapStored(const std::filesystem::path& stored,
                                       std::uint64_t source_hash) {
  PictureFile::Mapped mapped;
  std::string error;
  const PictureFile::Result result = PictureFile::Map(stored, source_hash, &mapped, &error);
  if (result == PictureFile::Result::kCorrupt) {
    Log::Warning("Damaged picture '" + stored.string() + "' (" + error + "); reading the PNG");
  }
  if (result != PictureFile::Result::kOk) return nullptr;
  // Rows lie back to back in the file; nothing writes to a sprite's pixels.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(mapped.pixels), mapped.width, mapped.height, 32, mapped.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  return std::shared_ptr<SDL_Surface>(surface, [keep = std::move(mapped.keep)](SDL_Surface* s) {
    SDL_FreeSurface(s);  // before the mapping goes with `keep`
  });
}

std::shared_ptr<SDL_Surface> DecodePng(const std::filesystem::path& file) {
  SurfacePtr loaded(IMG_Load(file.string().c_str()));
  if (!loaded) {
    Log::Warning("Cannot read picture '" + file.string() + "': " + IMG_GetError());
    return nullptr;
  }
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) {
    Log::Warning("Cannot convert picture '" + file.string() + "': " + SDL_GetError());
    return nullptr;
  }
  return ShareSurface(std::move(converted));
}

}  // namespace

std::shared_ptr<SDL_Surface> LoadPicture(const std::filesystem::path& file) {
  std::uint64_t source_hash = 0;
  if (PictureFile::HashFile(file, &source_hash)) {
    if (auto stored = MapStored(StoredPath(file), source_hash)) return stored;
  }
  return DecodePng(file);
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
  try {
    ReadManifest(json);
  } catch (const nlohmann::json::exception& error) {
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
  const std::string scaled_name = name + "@" + std::to_string(static_cast<int>(scale * 100));
  if (auto known = entries_.find(scaled_name); known != entries_.end() && known->second.sprite) {
    return known->second.sprite;
  }
  std::shared_ptr<Sprite> source = Get(name);
  if (!source) return nullptr;
  const SDL_Rect from = source->rect();
  const int w = std::max(1, static_cast<int>(static_cast<float>(from.w) * scale));
  const int h = std::max(1, static_cast<int>(static_cast<float>(from.h) * scale));
  // Resized when first drawn, as the source is read then.
  auto resize = [source, from, w, h]() -> std::shared_ptr<SDL_Surface> {
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Surface* original = source->surface();
    if (!pixels || !original ||
        SDL_SoftStretchLinear(original, &from, pixels.get(), nullptr) != 0) {
      Log::Warning("Cannot resize picture '" + source->name() + "'");
      return nullptr;
    }
    return ShareSurface(std::move(pixels));
  };
  auto scaled = std::make_shared<Sprite>(scaled_name, SDL_Rect{0, 0, w, h}, source->pivot(),
                                         source->pixels_per_unit() * scale, std::move(resize));
  Add(scaled);
  return scaled;
}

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
  if (entry.sprite || entry.failed) return entry.sprite;
  const std::filesystem::path png = content_dir_ / entry.file;
  // A stored form made from this very PNG gives the size at once and the pixels when they
  // are first wanted: most pictures of a scene are not shown on its first frame.
  std::uint64_t source_hash = 0;
  if (PictureFile::HashFile(png, &source_hash)) {
    std::filesystem::path stored = StoredPath(png);
    int width = 0, height = 0;
    std::string error;
    const PictureFile::Result probe =
        PictureFile::Probe(stored, source_hash, &width, &height, &error);
    if (probe == PictureFile::Result::kOk) {
      auto load = [png, stored = std::move(stored), source_hash, width, height] {
        std::shared_ptr<SDL_Surface> pixels = MapStored(stored, source_hash);
        if (!pixels) pixels = DecodePng(png);
        if (pixels && (pixels->w != width || pixels->h != height)) {
          Log::Warning("Picture '" + png.string() + "' changed its size while in use");
          return std::shared_ptr<SDL_Surface>();
        }
        return pixels;
      };
      entry.sprite = std::make_shared<Sprite>(name, SDL_Rect{0, 0, width, height}, entry.pivot,
                                              entry.pixels_per_unit, std::move(load));
      return entry.sprite;
    }
    if (probe == PictureFile::Result::kCorrupt) {
      Log::Warning("Damaged picture '" + stored.string() + "' (" + error + "); reading the PNG");
    }
  }
  std::shared_ptr<SDL_Surface> pixels = DecodePng(png);
  if (!pixels) {
    entry.failed = true;
    return nullptr;
  }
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
  entries_[sprite->name()] = std::move(entry);
}

std::vector<std::string> SpriteLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

}  // namespace engine
