// Meshes and materials that are made once and shared, and putting them on objects.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/kit/mesh/builder.h"
#include "content/kit/mesh/palette.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace content::mesh {

using MeshPtr = std::shared_ptr<engine::Mesh>;
using Model = std::function<void(Builder&)>;

/// A new mesh of the model.
MeshPtr Make(const Model& model, const Unwrap& unwrap = {});
/// The mesh of that name, made only if nothing holds it at present. The name must tell apart whatever the model's
/// arguments change. It is shared, so copy it before denting it.
MeshPtr Cached(const std::string& name, const Model& model, const Unwrap& unwrap = {});

/// The standard surfaces. They all take their colour from the mesh.
enum class Finish {
  kMatt,    ///< Wood, cloth, rubber, stone.
  kSatin,   ///< Plastic, worn paint, cast iron.
  kPaint,   ///< Glossy bodywork.
  kMetal,   ///< Bare steel.
  kChrome,  ///< A mirror.
  kGlass,   ///< Seen through.
  kGlow,    ///< A lit lamp or screen, as bright in shadow as in the sun.
};
/// Shared by everything of that finish: copy it to change it.
const std::shared_ptr<engine::Material>& MaterialOf(Finish finish);

/// Gives the object a renderer.
engine::MeshRenderer& Show(engine::Object& object, MeshPtr mesh, Finish finish = Finish::kMatt);
/// A new child that shows the mesh: a further finish of a model, or a part that moves.
engine::Object& AddPart(engine::Object& parent, std::string name, MeshPtr mesh, Finish finish = Finish::kMatt,
                        Vec3 position = {}, Vec3 angles = {});

}  // namespace content::mesh
