#include "tools/autoplay/dump.h"

#include <cmath>

#include "engine/prefs/preference_store.h"

namespace autoplay {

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
    entry["position"] = {Stable(p.x), Stable(p.y)};
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& component : object.components()) {
      nlohmann::ordered_json state;
      state["type"] = component->TypeName();
      component->DumpState(state);
      components.push_back(std::move(state));
    }
    entry["components"] = std::move(components);
    objects.push_back(std::move(entry));
  });
  dump["objects"] = std::move(objects);

  engine::PreferenceStore* prefs = world.prefs();
  dump["prefs"] = prefs ? prefs->Snapshot() : nlohmann::ordered_json::object();
  for (const auto& [name, section] : world.dump_sections()) {
    nlohmann::ordered_json value;
    section(value);
    dump[name] = std::move(value);
  }
  return dump;
}

}  // namespace autoplay
