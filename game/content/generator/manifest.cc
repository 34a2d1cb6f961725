/*
 * Turns the picture and sound lists into two JSON indexes keyed by name. Each writer gathers its
 * entries in memory, then passes the whole document to one helper that saves it and reports
 * success. The file paths are rebuilt from the names, so they must match the folders and
 * extensions used when the files are saved.
 */
#include "game/content/generator/manifest.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace content {
namespace {

bool WriteJson(const nlohmann::json& json, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  // If the file could not be opened, this write does nothing and the stream stays failed, so one
  // check at the end is enough.
  out << json.dump(2) << '\n';
  return static_cast<bool>(out);
}

}  // namespace

bool WritePictureManifest(const PictureSet& set, const std::string& path) {
  // Starting from an explicit object makes an empty set come out as {} instead of null.
  nlohmann::json pictures = nlohmann::json::object();
  for (const PictureRecipe& p : set.pictures()) {
    pictures[p.name] = {{"file", "pictures/" + p.name + ".png"},
                        {"family", p.family},
                        {"width", p.width},
                        {"height", p.height},
                        {"pivot", {p.pivot.x, p.pivot.y}},
                        {"pixels_per_unit", kPixelsPerUnit}};
  }
  nlohmann::json animations = nlohmann::json::object();
  for (const AnimationSpec& a : set.animations()) {
    animations[a.name] = {
        {"frames", a.frames}, {"frames_per_second", a.frames_per_second}, {"loop", a.loop}};
  }
  return WriteJson({{"pictures", pictures}, {"animations", animations}}, path);
}

bool WriteSoundManifest(const std::vector<RenderedSound>& sounds, const std::string& path) {
  nlohmann::json list = nlohmann::json::object();
  for (const RenderedSound& s : sounds) {
    list[s.name] = {{"file", "sounds/" + s.name + ".wav"},
                    {"seconds", static_cast<double>(s.samples.size()) / kSampleRate},
                    {"loop", s.loop}};
  }
  return WriteJson({{"sample_rate", kSampleRate}, {"sounds", list}}, path);
}

}  // namespace content
