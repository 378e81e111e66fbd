#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {

/// The recipe of an object tree. `build` fills in the root it is handed, which stays dormant until it returns.
struct Template {
  std::string name;
  std::function<void(Object& root)> build;

  explicit operator bool() const { return bool(build); }
};

/// What Instantiate adds to a template's name.
inline constexpr std::string_view kCopySuffix = " (copy)";

/// Builds a copy under `parent`, or at the top of the active scene, and creates and enables its components inside this
/// call. The root keeps the local pose that the template gave it. An empty template is a fault.
Object& Instantiate(const Template& source, Object* parent = nullptr);
/// The same, at a world pose that is set before anything is created.
Object& Instantiate(const Template& source, Vec3 position, Quat rotation, Object* parent = nullptr);

/// A new empty object at the top of the active scene.
Object& NewObject(std::string name);

}  // namespace engine
