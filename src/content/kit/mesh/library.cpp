/*
 * Builds meshes by running a model on a fresh Builder, shares them by name, and hangs them on
 * scene objects with one of a fixed set of materials. Show pairs a mesh with its material, and
 * AddPart does the same on a new child.
 */
#include "content/kit/mesh/library.h"

#include <unordered_map>

namespace content::mesh {

using namespace engine;

MeshPtr Make(const Model& model, const Unwrap& unwrap) {
  Builder builder;
  model(builder);
  return builder.Build(unwrap);
}

MeshPtr Cached(const std::string& name, const Model& model, const Unwrap& unwrap) {
  // Weak pointers leave ownership to the callers: a mesh dies with its last holder, and the next
  // request for its name runs the model again.
  static std::unordered_map<std::string, std::weak_ptr<Mesh>> cache;
  MeshPtr mesh = cache[name].lock();
  if (!mesh) {
    mesh = Make(model, unwrap);
    cache[name] = mesh;
  }
  return mesh;
}

const std::shared_ptr<Material>& MaterialOf(Finish finish) {
  static const std::shared_ptr<Material> materials[] = {
      NewMaterial(),
      NewMaterial({.gloss = 0.35f}),
      NewMaterial({.gloss = 0.7f}),
      NewMaterial({.gloss = 0.55f, .metal = 0.5f}),
      NewMaterial({.gloss = 0.95f, .metal = 1.f}),
      NewMaterial({.colour = kWhite.WithAlpha(0.55f), .gloss = 1.f, .blend = Blend::kTransparent}),
      NewMaterial({.lit = false}),
  };
  // The finish is the index, so the array must keep the enum's order.
  return materials[int(finish)];
}

MeshRenderer& Show(Object& object, MeshPtr mesh, Finish finish) {
  return object.Add<MeshRenderer>(std::move(mesh), MaterialOf(finish));
}

Object& AddPart(Object& parent, std::string name, MeshPtr mesh, Finish finish, Vec3 position, Vec3 angles) {
  Object& part = parent.AddChild(std::move(name), position, angles);
  Show(part, std::move(mesh), finish);
  return part;
}

}  // namespace content::mesh
