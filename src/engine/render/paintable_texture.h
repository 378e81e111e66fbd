#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture projected onto a surface along the z axis of `pose`, upright by its y axis.
struct PaintStamp {
  std::shared_ptr<const Texture> texture;
  Pose pose;         ///< In the world.
  Vec3 halfSize{1};  ///< Metres: half the width, the height and the depth that it reaches.
  Colour tint = kWhite;
};

/// A body's paint: a base colour or texture with stamps on top. It gives its texture to its renderers, whose vertex
/// and material colours multiply it, so those should be white. The painting is done in memory and needs no picture.
/// Stamps need texture coordinates that do not overlap: see UnwrapForPaint.
class PaintableTexture : public Component {
 public:
  std::vector<Ref<MeshRenderer>> renderers;  ///< Left empty, the one on its own object.
  Colour baseColour = kWhite;
  std::shared_ptr<const Texture> baseTexture;  ///< Multiplied by the colour.
  int resolution = 512;                        ///< Of the texture, once something is stamped.

  /// Shows the base and discards all stamps. It is done at creation; call it again after changing the base.
  void ApplyBase();
  /// Paints at once, on the triangles that face the stamp.
  void Stamp(const PaintStamp& stamp);
  /// The paint at a texture coordinate.
  Colour ColourAt(Vec2 uv) const;

 private:
  void OnCreate() override { ApplyBase(); }
  void Show(Bitmap pixels);
  Bitmap BasePixels(Int2 size) const;

  std::shared_ptr<Texture> texture_;
};

/// Gives a mesh the texture coordinates of six views of `body`, a box around everything that shares the paint; each
/// triangle takes the view it faces. `meshToBody` places the mesh in that box. Vertices are split where needed.
void UnwrapForPaint(Mesh& mesh, const Bounds& body, const Mat4& meshToBody = Mat4{1});

}  // namespace engine
