/*
 * Makes objects from templates by handing World::Construct a function that fills in the new root.
 */
#include "engine/scene/template.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

Object& Construct(const Template& source, Object* parent, const Pose* pose) {
  if (!source) throw Fault("instantiated an empty template");
  return World::Get().Construct(parent, source.name + std::string(kCopySuffix), [&](Object& root) {
    source.build(root);
    // Set after the build, so it overrides the template's own pose, yet before Construct wakes the
    // tree, so OnCreate already finds the object in place.
    if (pose) root.SetPose(pose->position, pose->rotation);
  });
}

}  // namespace

Object& Instantiate(const Template& source, Object* parent) { return Construct(source, parent, nullptr); }

Object& Instantiate(const Template& source, Vec3 position, Quat rotation, Object* parent) {
  const Pose pose{position, rotation};
  return Construct(source, parent, &pose);
}

Object& NewObject(std::string name) { return Scenes::Active().Add(std::move(name)); }

}  // namespace engine
