/*
 * Each static call finds the current world's store afresh through Store() and forwards to it,
 * keeping no state here, so a change of world takes effect on the next call.
 */
#include "engine/prefs.h"

#include "engine/prefs/preference_store.h"
#include "engine/world.h"

namespace engine {
namespace {
PreferenceStore* Store() {
  World* world = World::Current();
  return world ? world->prefs() : nullptr;
}
}  // namespace

bool Prefs::HasKey(const std::string& key) {
  PreferenceStore* store = Store();
  return store && store->HasKey(key);
}

int Prefs::GetInt(const std::string& key, int default_value) {
  PreferenceStore* store = Store();
  return store ? store->GetInt(key, default_value) : default_value;
}

void Prefs::SetInt(const std::string& key, int value) {
  if (PreferenceStore* store = Store()) store->SetInt(key, value);
}

// The default also comes back when the key holds an int, since the store does not convert between
// types.
std::string Prefs::GetString(const std::string& key, const std::string& default_value) {
  PreferenceStore* store = Store();
  return store ? store->GetString(key, default_value) : default_value;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  if (PreferenceStore* store = Store()) store->SetString(key, value);
}

void Prefs::DeleteKey(const std::string& key) {
  if (PreferenceStore* store = Store()) store->DeleteKey(key);
}

bool Prefs::Save() {
  PreferenceStore* store = Store();
  // Without a store nothing can be waiting, so that counts as success.
  return !store || store->Flush();
}

}  // namespace engine
