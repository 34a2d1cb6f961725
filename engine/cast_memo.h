#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

namespace engine {

/// A small number for each dynamic type, from 0 up: the same type always gets the same one.
/// Safe from any thread.
int DynamicTypeIndex(const std::type_info& type);

/// dynamic_cast<T*>(&object), where `type_index` is DynamicTypeIndex(typeid(object)). The
/// answer for one object of a dynamic type holds for every object of that type (the object's
/// layout is the type's), so it is worked out once per type and then read from a table: the
/// look-ups of components by type, made many times a frame, skip the walk through the type
/// tree and its name comparisons.
template <typename T, typename Base>
T* MemoCast(Base& object, int type_index) {
  constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kNone = kUnknown + 1;
  // Per thread, so that no lock is needed; each thread fills its own as it meets types.
  thread_local std::vector<std::int32_t> shifts;
  const auto at = static_cast<std::size_t>(type_index);
  if (at >= shifts.size()) shifts.resize(at + 1, kUnknown);
  const std::int32_t shift = shifts[at];
  char* const base = reinterpret_cast<char*>(&object);
  if (shift == kUnknown) {
    T* cast = dynamic_cast<T*>(&object);
    shifts[at] = cast ? static_cast<std::int32_t>(reinterpret_cast<char*>(cast) - base) : kNone;
    return cast;
  }
  return shift == kNone ? nullptr : reinterpret_cast<T*>(base + shift);
}

}  // namespace engine
