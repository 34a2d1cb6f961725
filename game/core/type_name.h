#pragma once

#include <string>
#include <typeinfo>

namespace game {

/// The class name without namespaces ("SoundManager"), as log lines and object names show it.
std::string ClassName(const std::type_info& type);

template <typename T>
std::string ClassName() {
  return ClassName(typeid(T));
}

}  // namespace game
