#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/system.h"

namespace engine {

class World;

/// The pictures of a content folder, by name. Reads pictures.json once, when made:
///   {"pictures": {"<name>": {"file": "pictures/<name>.png", "width": .., "height": ..,
///                            "pivot": [x, y], "pixels_per_unit": 100}, ...},
///    "animations": {"<name>": {"frames": ["<picture>", ...], "frames_per_second": ..,
///                              "loop": true}, ...}}
/// A picture is made on first request and kept for the library's life; when its stored form
/// is fresh, its pixels are read only when first used (drawn, outlined).
/// Lives in the world as a system, so that scene builders and behaviours share one copy.
class SpriteLibrary : public System {
 public:
  struct Animation {
    std::vector<std::shared_ptr<Sprite>> frames;
    float frames_per_second = 10;
    bool loop = true;
  };

  /// Reads `content_dir`/pictures.json. A missing or malformed manifest leaves the library
  /// empty and logs a warning.
  explicit SpriteLibrary(std::filesystem::path content_dir);

  /// The library of `world`, added with the world's content folder on first use.
  static SpriteLibrary& Of(World& world);

  /// The named picture, or nullptr with a warning when the name is unknown or its file
  /// cannot be read. Repeated requests return the same sprite.
  std::shared_ptr<Sprite> Get(const std::string& name);
  /// Whether the manifest names this picture (nothing is loaded).
  bool Has(const std::string& name) const { return entries_.count(name) > 0; }
  /// The named animation with its frames loaded, or nullptr with a warning.
  const Animation* GetAnimation(const std::string& name);
  /// The named picture resized to `scale` of its size, made once and kept under the name
  /// "<name>@<percent>". The copy has proportionally fewer pixels per unit, so it covers the
  /// same world size; what changes is how many picture pixels a nine-slice margin holds.
  /// nullptr when the picture is unknown. The copy is made when its pixels are first used
  /// (without pixels, warned, when it cannot be made).
  std::shared_ptr<Sprite> Scaled(const std::string& name, float scale);
  /// Adds (or replaces) a picture made in code, e.g. by tests or generated effects.
  void Add(std::shared_ptr<Sprite> sprite);
  /// Names of every picture of the manifest, sorted.
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    std::filesystem::path file;
    Vec2 pivot{0.5f, 0.5f};
    float pixels_per_unit = 100;
    std::shared_ptr<Sprite> sprite;  // loaded on first request
    bool failed = false;
  };
  struct AnimationEntry {
    std::vector<std::string> frames;
    Animation loaded;
    bool is_loaded = false;
  };

  void ReadManifest(const nlohmann::json& json);

  std::filesystem::path content_dir_;
  std::map<std::string, Entry> entries_;
  std::map<std::string, AnimationEntry> animations_;
};

/// Reads a picture file into RGBA32 pixels; nullptr (with a warning) when it cannot.
std::shared_ptr<SDL_Surface> LoadPicture(const std::filesystem::path& file);

}  // namespace engine
