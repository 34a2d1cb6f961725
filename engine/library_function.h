#pragma once

#include <SDL.h>

namespace engine {

/// Looks up `name` in a library opened with SDL_LoadObject and stores it in `function`, typed
/// as the caller declared it; false (SDL's error set) when the library lacks it.
template <typename F>
bool ResolveFunction(void* library, const char* name, F* function) {
  *function = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  return *function != nullptr;
}

}  // namespace engine
