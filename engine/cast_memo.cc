/*
 * Numbers types in the order they are first asked for.
 */
#include "engine/cast_memo.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine {

int DynamicTypeIndex(const std::type_info& type) {
  static std::mutex lock;
  static std::unordered_map<std::type_index, int> indices;
  const std::lock_guard<std::mutex> held(lock);
  // The size is read before the insert, so the third new type gets 2.
  return indices.try_emplace(type, static_cast<int>(indices.size())).first->second;
}

}  // namespace engine
