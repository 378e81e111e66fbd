#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/surface_ray.h"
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
///
/// Stamps are baked in for good. Live stamps are drawn over the baked paint and kept nowhere, so that an editor can
/// show a sticker at every step of a drag: each ShowLive replaces the last one's stamps, and only the texels that
/// either touched are painted again and sent to the GPU. The base and the baked paint are kept for it.
class PaintableTexture : public Component {
 public:
  std::vector<Ref<MeshRenderer>> renderers;  ///< Left empty, the one on its own object.
  Colour baseColour = kWhite;
  std::shared_ptr<const Texture> baseTexture;  ///< Multiplied by the colour.
  int resolution = 512;                        ///< Of the texture, once something is stamped.

  /// Shows the base and discards all baked stamps; live ones stay over it. It is done at creation; call it again
  /// after changing the base.
  void ApplyBase();
  /// Paints at once, on the triangles that face the stamp, and keeps it.
  void Stamp(const PaintStamp& stamp);
  /// Shows these stamps, at their poses now, over the baked paint in place of those of the last call. None takes
  /// them all off.
  void ShowLive(std::span<const PaintStamp> stamps);
  int LiveCount() const { return int(live_.size()); }
  /// The paint at a texture coordinate.
  Colour ColourAt(Vec2 uv) const;
  /// Where a ray first meets the triangles of the renderers that are shown, within `distance` metres.
  std::optional<SurfaceHit> Raycast(Ray ray, float distance) const;

 private:
  struct Texels {
    Int2 begin{0}, end{0};  ///< `end` is exclusive.
    bool IsEmpty() const { return begin.x >= end.x || begin.y >= end.y; }
    void Include(const Texels& other);
  };

  void OnCreate() override { ApplyBase(); }
  void Show();
  /// Makes the texture and the baked paint `size` texels, from the base.
  void Resize(Int2 size);
  const Bitmap& BasePixels(Int2 size);
  /// Projects onto the scratch layer and returns the texels that it reached.
  Texels Project(const PaintStamp& stamp);
  /// Lays the scratch layer over `target` there and clears it again.
  void LayOver(Bitmap& target, const Texels& texels);
  void RepaintLive(const Texels& dirty);

  std::shared_ptr<Texture> texture_;
  Bitmap base_, baked_, layer_;
  Colour baseFor_ = kClear;
  std::shared_ptr<const Texture> baseTextureFor_;
  std::vector<PaintStamp> live_;
  Texels liveTexels_;
};

/// Gives a mesh the texture coordinates of six views of `body`, a box around everything that shares the paint; each
/// triangle takes the view it faces. `meshToBody` places the mesh in that box. Vertices are split where needed.
void UnwrapForPaint(Mesh& mesh, const Bounds& body, const Mat4& meshToBody = Mat4{1});

}  // namespace engine
