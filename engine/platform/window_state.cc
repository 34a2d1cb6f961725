/*
 * A window state travels through the preference store as a single JSON string. Loading treats the
 * text as untrusted input and checks each side before building a state; saving compares texts
 * first to avoid a needless write.
 */
#include "engine/platform/window_state.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/preference_store.h"

namespace engine {
namespace {

bool UsableSide(const nlohmann::json& value) {
  if (!value.is_number_integer()) return false;
  // Read wide before the range check: 4294968096 narrowed to int would wrap to a plausible 800.
  const auto side = value.get<long long>();
  return side >= kMinWindowSide && side <= kMaxWindowSide;
}

std::string ToText(const WindowState& state) {
  // The fixed member order makes equal states give equal text, which SaveWindowState relies on.
  nlohmann::ordered_json record;
  record["width"] = state.width;
  record["height"] = state.height;
  record["fullscreen"] = state.fullscreen;
  return record.dump();
}

}  // namespace

std::optional<WindowState> LoadWindowState(const PreferenceStore& store, const std::string& key) {
  if (!store.HasKey(key)) return std::nullopt;
  const nlohmann::json record =
      nlohmann::json::parse(store.GetString(key), nullptr, /*allow_exceptions=*/false);
  // Unparsable text yields a discarded value, which is no object either.
  if (!record.is_object()) return std::nullopt;
  const auto width = record.find("width");
  const auto height = record.find("height");
  const auto fullscreen = record.find("fullscreen");
  if (width == record.end() || height == record.end() || !UsableSide(*width) ||
      !UsableSide(*height)) {
    return std::nullopt;
  }
  WindowState state;
  state.width = width->get<int>();
  state.height = height->get<int>();
  // A missing or non-boolean flag means windowed and does not cost the stored size.
  state.fullscreen =
      fullscreen != record.end() && fullscreen->is_boolean() && fullscreen->get<bool>();
  return state;
}

void SaveWindowState(PreferenceStore& store, const std::string& key, const WindowState& state) {
  const std::string text = ToText(state);
  if (store.HasKey(key) && store.GetString(key) == text) return;
  store.SetString(key, text);
}

}  // namespace engine
