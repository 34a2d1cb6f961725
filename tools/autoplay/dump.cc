/*
 * Builds the JSON that reports on a running world: a full state dump and a few counters for
 * watching growth. Both functions visit the objects through ForEachObject. The ordered JSON type
 * keeps keys as they were inserted, so the order of the assignments is the order of the output.
 */
#include "tools/autoplay/dump.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/prefs/preference_store.h"

namespace autoplay {

// Halves round away from zero: 1.2345678 gives 1.235. For -0.0004 std::round yields negative zero,
// which compares equal to 0 and is replaced.
double Stable(double value) {
  const double rounded = std::round(value * 1000.0) / 1000.0;
  return rounded == 0 ? 0.0 : rounded;  // no "-0"
}

nlohmann::ordered_json DumpWorld(const engine::World& world) {
  nlohmann::ordered_json dump;
  nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
  for (engine::Scene* scene : world.LoadedScenes()) scenes.push_back(scene->name());
  dump["scenes"] = scenes;
  dump["time_scale"] = Stable(world.clock().time_scale);
  dump["game_clock"] = Stable(world.clock().time);
  dump["time_held"] = world.clock().time_holds > 0;

  nlohmann::ordered_json objects = nlohmann::ordered_json::array();
  world.ForEachObject([&](engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    nlohmann::ordered_json entry;
    entry["path"] = object.Path();
    const engine::Vec3 p = object.transform().Position();
    // Two numbers in braces become a JSON array, [x, y]; z is left out.
    entry["position"] = {Stable(p.x), Stable(p.y)};
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& component : object.components()) {
      nlohmann::ordered_json state;
      // Set before DumpState adds the component's own fields to the same object, so the type comes
      // first.
      state["type"] = component->TypeName();
      component->DumpState(state);
      components.push_back(std::move(state));
    }
    entry["components"] = std::move(components);
    objects.push_back(std::move(entry));
  });
  dump["objects"] = std::move(objects);

  engine::PreferenceStore* prefs = world.prefs();
  // Without a store the key is still there, holding an empty object.
  dump["prefs"] = prefs ? prefs->Snapshot() : nlohmann::ordered_json::object();
  // Sections go in at the top level, so one named like a key above, such as "objects", would
  // replace it.
  for (const auto& [name, section] : world.dump_sections()) {
    nlohmann::ordered_json value;
    section(value);
    dump[name] = std::move(value);
  }
  return dump;
}

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in KiB.
long long StatusKib(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon stops a longer field name with the same beginning from matching. For "VmRSS:
    // 1234 kB" the number is read from offset 6; atoll skips the blanks and stops before "kB".
    if (line.starts_with(name + ":")) return std::atoll(line.c_str() + name.size() + 1);
  }
  // Reached when the file did not open or has no such field.
  return 0;
}

}  // namespace

nlohmann::ordered_json WorldStats(const engine::World& world) {
  long long objects = 0;
  long long components = 0;
  world.ForEachObject([&](engine::GameObject& object) {
    ++objects;
    components += static_cast<long long>(object.components().size());
  });
  nlohmann::ordered_json stats;
  stats["objects"] = objects;
  stats["components"] = components;
  stats["scenes"] = world.LoadedScenes().size();
  stats["rss_kib"] = StatusKib("VmRSS");
  stats["peak_rss_kib"] = StatusKib("VmHWM");
  return stats;
}

}  // namespace autoplay
