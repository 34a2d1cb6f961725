#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The class name without namespaces ("SoundManager"), as log lines, object names and dumps
/// show it. Falls back to the compiler's mangled name when it cannot be demangled.
std::string ClassName(const std::type_info& type);

/// The class name of `T`, as ClassName(typeid(T)).
template <typename T>
std::string ClassName() {
  return ClassName(typeid(T));
}

}  // namespace engine
