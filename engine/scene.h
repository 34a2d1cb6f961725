#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class GameObject;
class World;

/// A set of game objects that is loaded and unloaded as a whole. Scenes own their objects.
class Scene {
 public:
  Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  World& world() const { return world_; }

  /// Creates an empty, active object in this scene, under `parent` when given (which must
  /// belong to this scene).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  /// Objects without a parent, in creation order.
  std::vector<GameObject*> Roots() const;
  /// Every object of the scene, parents before children of the same creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class World;
  World& world_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

/// Fills a freshly created scene. Called once per load; the objects' Awake and OnEnable
/// run after it returns.
using SceneBuilder = std::function<void(Scene&)>;

/// An object template: builds one object (with its components and children) into the given,
/// freshly created object. Awake runs after the whole template was built.
class Prefab {
 public:
  using Build = std::function<void(GameObject&)>;
  Prefab() = default;
  Prefab(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& name() const { return name_; }
  bool valid() const { return static_cast<bool>(build_); }
  void BuildInto(GameObject& object) const { build_(object); }

 private:
  std::string name_;
  Build build_;
};

/// Progress of an asynchronous scene load or unload.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }

 private:
  friend class World;
  bool done_ = false;
};

/// The named scenes the game can load, each assembled by code.
class SceneRegistry {
 public:
  void Register(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
  }
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }
  const SceneBuilder* Find(const std::string& name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, SceneBuilder> builders_;
};

}  // namespace engine
