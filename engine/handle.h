#pragma once

#include <memory>
#include <type_traits>

namespace engine {

/// Base of everything a handle can point at: game objects and their components.
/// The life token dies with the thing, so handles see the destruction at once.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// Shared by the handles; expired once the object is destroyed.
  std::weak_ptr<void> life_token() const { return life_; }

 protected:
  /// Ends the object's life for every handle, before its memory goes.
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

/// Non-owning reference that knows whether its object is still alive.
/// A handle never keeps its object alive; Get() answers nullptr once it was destroyed.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: an empty handle reads like a null pointer.
  Handle(T* object)          // NOLINT: handles are made wherever a pointer is given.
      : object_(object) {
    if (object) token_ = object->life_token();
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other)  // NOLINT: upcasts are implicit, as for pointers.
      : Handle(other.Get()) {}

  /// The object, or nullptr when the handle is empty or the object was destroyed.
  T* Get() const { return token_.expired() ? nullptr : object_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  /// True when the handle was given an object that has since been destroyed.
  bool WasDestroyed() const { return object_ != nullptr && token_.expired(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> token_;
};

/// Whether a pointer taken from somewhere still names a live object is only knowable through
/// a handle; this helper reads a handle of any type.
template <typename T>
bool IsAlive(const Handle<T>& handle) {
  return static_cast<bool>(handle);
}

}  // namespace engine
