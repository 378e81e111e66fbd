/*
 * Paints pictures onto meshes in memory by carrying their triangles into a stamp's box and filling
 * the matching texels. A stamp is first gathered on a scratch layer, then blended onto the baked
 * pixels if it is to stay, or onto the shown texture if it is live. Show copies the baked pixels
 * to the texture and puts the live stamps back on top, so it has to follow any change to the baked
 * paint. Moving live stamps skips that full copy: the rectangle they last reached is restored from
 * the baked pixels. UnwrapForPaint gives meshes the separate texture areas that this needs.
 */
#include "engine/render/paintable_texture.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

constexpr float kBleed = 1.5f;  // Texels painted beyond a triangle's edge, so that filtering shows no seam.
// Compared with the z of a unit normal in stamp space, so triangles tilted more than about 84
// degrees away from the stamp, where the picture would smear, are left out.
constexpr float kLeastFacing = 0.1f;
constexpr float kViewMargin = 0.01f;  // Around each of the six views, as a share of the texture.

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A triangle in texels, and in the space where the stamp spans -1..1.
struct PaintedTriangle {
  Vec2 texels[3];
  Vec3 inStamp[3];

  bool FacesStamp() const {
    const Vec3 low = glm::min(inStamp[0], glm::min(inStamp[1], inStamp[2]));
    const Vec3 high = glm::max(inStamp[0], glm::max(inStamp[1], inStamp[2]));
    // A rough test by bounding box. A triangle that passes may still miss the stamp, which Project
    // finds out texel by texel.
    if (glm::any(glm::greaterThan(low, Vec3{1})) || glm::any(glm::lessThan(high, Vec3{-1}))) return false;
    return Normalized(glm::cross(inStamp[1] - inStamp[0], inStamp[2] - inStamp[0])).z < -kLeastFacing;
  }

  /// Writes the stamp's colour to the texels that it covers, over those of earlier triangles, and widens `reached`
  /// around them.
  void Project(const PaintStamp& stamp, Bitmap& layer, Int2& reachedBegin, Int2& reachedEnd) const {
    const float area = Cross(texels[1] - texels[0], texels[2] - texels[0]);
    if (std::abs(area) < 1e-4f) return;
    Vec3 leastWeights;
    // The bleed as a barycentric weight. `area` is twice the triangle's, so dividing it by an edge
    // gives the height over that edge: with an edge of 10 and an area of 100 the height is 10, and
    // 1.5 texels make a weight of -0.15.
    for (int i = 0; i < 3; ++i)
      leastWeights[i] = -kBleed * glm::distance(texels[(i + 1) % 3], texels[(i + 2) % 3]) / std::abs(area);
    const Int2 first = glm::max(glm::min(texels[0], glm::min(texels[1], texels[2])) - kBleed, 0.f);
    const Int2 last = glm::min(Int2(glm::max(texels[0], glm::max(texels[1], texels[2])) + kBleed), layer.Size() - 1);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        const Vec2 texel = Vec2(x, y) + 0.5f;
        Vec3 weights;
        // Dividing by the signed area makes the weights positive inside for either winding, so
        // mirrored texture coordinates work too.
        for (int i = 0; i < 3; ++i) weights[i] = Cross(texels[(i + 1) % 3] - texel, texels[(i + 2) % 3] - texel) / area;
        if (glm::any(glm::lessThan(weights, leastWeights))) continue;
        const Vec3 point = inStamp[0] * weights[0] + inStamp[1] * weights[1] + inStamp[2] * weights[2];
        if (glm::any(glm::greaterThan(glm::abs(point), Vec3{1}))) continue;
        // Maps -1..1 to the picture's 0..1. Depth plays no part in the colour; it only decided
        // above whether the texel is within reach.
        layer.Set(x, y, stamp.texture->Pixels().Sample(Vec2(point) * 0.5f + 0.5f) * stamp.tint);
        reachedBegin = glm::min(reachedBegin, Int2(x, y));
        reachedEnd = glm::max(reachedEnd, Int2(x + 1, y + 1));
      }
    }
  }
};

void ProjectOnto(const MeshRenderer& renderer, const PaintStamp& stamp, Bitmap& layer, Int2& begin, Int2& end) {
  if (!renderer.mesh || renderer.mesh->uvs.empty()) return;
  const Mesh& mesh = *renderer.mesh;
  const Mat4 toStamp =
      glm::inverse(Compose(stamp.pose.position, stamp.pose.rotation, stamp.halfSize)) * renderer.Owner().LocalToWorld();
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    PaintedTriangle triangle;
    for (int corner = 0; corner < 3; ++corner) {
      triangle.texels[corner] = mesh.uvs[mesh.indices[i + corner]] * Vec2(layer.Size());
      triangle.inStamp[corner] = toStamp * Vec4(mesh.positions[mesh.indices[i + corner]], 1.f);
    }
    if (triangle.FacesStamp()) triangle.Project(stamp, layer, begin, end);
  }
}

/// The six views: left and right, below and above, back and front.
int ViewFacing(Vec3 normal) {
  const Vec3 size = glm::abs(normal);
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  // A normal of (0, -3, 1) gives axis 1 and view 2, below; (0, 3, 1) gives view 3, above. The
  // numbers index kAreas, so both orders must change together.
  return 2 * axis + (normal[axis] > 0.f);
}

/// `point` spans 0..1 across the body. The sides and the top, where stickers go, get most of the texture.
Vec2 UvInView(Vec3 point, int view) {
  static const Rect kAreas[] = {{{0, 0}, {1, 0.28f}},     {{0, 0.28f}, {1, 0.56f}}, {{0.8f, 0.82f}, {1, 1}},
                                {{0, 0.56f}, {1, 0.82f}}, {{0, 0.82f}, {0.4f, 1}},  {{0.4f, 0.82f}, {0.8f, 1}}};
  const Vec2 projections[] = {{point.z, point.y}, {point.z, point.x}, {point.x, point.y}};
  const Rect& area = kAreas[view];
  // The margin keeps the bleed of one view out of its neighbours: at 512 texels it is about 5 on
  // each side, against 1.5 of bleed. In view 0 a point with z 0.5 and y 0 lands at (0.5, 0.01).
  return glm::mix(area.min + kViewMargin, area.max - kViewMargin, glm::clamp(projections[view / 2], 0.f, 1.f));
}

bool IsPaintable(const PaintStamp& stamp) {
  // The pose is inverted with this size as its scale, which a side of zero would make impossible.
  const bool hasSize = IsFinite(stamp.halfSize) && glm::all(glm::greaterThan(stamp.halfSize, Vec3{1e-4f}));
  return stamp.texture && hasSize && IsFinite(stamp.pose.position) && IsFinite(stamp.pose.rotation);
}

}  // namespace

void PaintableTexture::Texels::Include(const Texels& other) {
  if (other.IsEmpty()) return;
  *this = IsEmpty() ? other : Texels{glm::min(begin, other.begin), glm::max(end, other.end)};
}

const Bitmap& PaintableTexture::BasePixels(Int2 size) {
  if (base_.Size() == size && baseFor_ == baseColour && baseTextureFor_ == baseTexture) return base_;
  baseFor_ = baseColour;
  baseTextureFor_ = baseTexture;
  base_ = Bitmap(size, baseColour);
  if (!baseTexture) return base_;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      base_.Set(x, y, baseTexture->Pixels().Sample((Vec2(x, y) + 0.5f) / Vec2(size)) * baseColour);
    }
  }
  return base_;
}

void PaintableTexture::Show() {
  if (!texture_) texture_ = std::make_shared<Texture>(Bitmap{});
  texture_->Edit() = baked_;
  if (renderers.empty()) renderers = Owner().GetAll<MeshRenderer>();
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (!renderer) continue;
    // Filed under the name that MeshRenderer::Submit looks up, so it takes the place of the
    // material's own texture.
    renderer->properties.textures[renderer->material ? renderer->material->textureName : Material{}.textureName] =
        texture_;
  }
  // The full copy above has wiped the live stamps, so there is nothing to restore and they are all
  // drawn afresh.
  liveTexels_ = {};
  RepaintLive({});
}

void PaintableTexture::Resize(Int2 size) {
  baked_ = BasePixels(size);
  layer_ = Bitmap(size);
  Show();
}

void PaintableTexture::ApplyBase() {
  // Once something is painted the texture keeps its resolution, so that live stamps stay as sharp.
  const bool painted = !live_.empty() || baked_.Size() == Int2{resolution};
  // An unpainted body without a base texture makes do with a single texel.
  Resize(painted ? Int2{resolution} : (baseTexture ? baseTexture->Size() : Int2{1}));
}

PaintableTexture::Texels PaintableTexture::Project(const PaintStamp& stamp) {
  // Starts inside out, so that the first texel painted sets both corners. If none is, it stays
  // empty and LayOver does nothing.
  Texels reached{layer_.Size(), Int2{0}};
  for (const Ref<MeshRenderer>& renderer : renderers) {
    if (renderer) ProjectOnto(*renderer, stamp, layer_, reached.begin, reached.end);
  }
  return reached;
}

void PaintableTexture::LayOver(Bitmap& target, const Texels& texels) {
  for (int y = texels.begin.y; y < texels.end.y; ++y) {
    for (int x = texels.begin.x; x < texels.end.x; ++x) {
      Pixel& texel = layer_.At(x, y);
      if (texel.a == 0) continue;
      target.Blend(x, y, ToColour(texel));
      // Project expects a blank layer, so what was laid down must be wiped before the next stamp.
      texel = {};
    }
  }
}

void PaintableTexture::Stamp(const PaintStamp& stamp) {
  if (!IsPaintable(stamp)) return;
  // This also sizes the scratch layer, from which Project scales the texture coordinates, so it
  // has to come first.
  if (!texture_ || baked_.Size() != Int2{resolution}) Resize(Int2{resolution});
  // Gathered on a layer of its own, so that a texel shared by several triangles is painted once.
  LayOver(baked_, Project(stamp));
  Show();
}

void PaintableTexture::ShowLive(std::span<const PaintStamp> stamps) {
  if (live_.empty() && stamps.empty()) return;
  live_.clear();
  for (const PaintStamp& stamp : stamps) {
    if (IsPaintable(stamp)) live_.push_back(stamp);
  }
  // Resize ends in Show, which draws the new live stamps as well.
  if (!texture_ || baked_.Size() != Int2{resolution}) return Resize(Int2{resolution});
  // The old rectangle is handed over and the member emptied, so that RepaintLive gathers only what
  // the new stamps reach.
  RepaintLive(std::exchange(liveTexels_, {}));
}

void PaintableTexture::RepaintLive(const Texels& dirty) {
  if (!texture_) return;
  // Where the last live stamps were goes back to the baked paint first.
  Bitmap& pixels = texture_->Edit(dirty.begin, dirty.end - dirty.begin);
  for (int y = dirty.begin.y; y < dirty.end.y; ++y) {
    std::copy_n(&baked_.At(dirty.begin.x, y), dirty.end.x - dirty.begin.x, &pixels.At(dirty.begin.x, y));
  }
  for (const PaintStamp& stamp : live_) {
    const Texels reached = Project(stamp);
    LayOver(texture_->Edit(reached.begin, reached.end - reached.begin), reached);
    // One rectangle holds all the stamps: texels 10 to 20 and 100 to 110 become 10 to 110, and the
    // next call restores everything between them.
    liveTexels_.Include(reached);
  }
}

Colour PaintableTexture::ColourAt(Vec2 uv) const { return texture_ ? texture_->Pixels().Sample(uv) : baseColour; }

std::optional<SurfaceHit> PaintableTexture::Raycast(Ray ray, float distance) const {
  return RaycastSurfaces(renderers, ray, distance);
}

void UnwrapForPaint(Mesh& mesh, const Bounds& body, const Mat4& meshToBody) {
  const Mesh source = mesh;
  mesh.Clear();
  const auto inBody = [&](std::uint32_t index) { return Vec3(meshToBody * Vec4(source.positions[index], 1.f)); };
  std::map<std::pair<std::uint32_t, int>, std::uint32_t> copies;  // By vertex and view.
  for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
    const Vec3 first = inBody(source.indices[i]);
    // The normal needs no unit length, as only the proportions and signs of its parts count.
    const int view =
        ViewFacing(glm::cross(inBody(source.indices[i + 1]) - first, inBody(source.indices[i + 2]) - first));
    for (const std::uint32_t index : std::span(source.indices).subspan(i, 3)) {
      // The size is the index that a new vertex is about to get. A corner shared by triangles of
      // three views ends up as three vertices, while triangles of the same view go on sharing one.
      const auto [copy, isNew] = copies.try_emplace({index, view}, mesh.positions.size());
      mesh.indices.push_back(copy->second);
      if (!isNew) continue;
      mesh.positions.push_back(source.positions[index]);
      // The floor keeps a flat body from dividing by zero. In a body from z -2 to 2, a vertex at z
      // 1 gets 0.75.
      mesh.uvs.push_back(UvInView((inBody(index) - body.min) / glm::max(body.Size(), 1e-4f), view));
      if (!source.normals.empty()) mesh.normals.push_back(source.normals[index]);
      if (!source.colours.empty()) mesh.colours.push_back(source.colours[index]);
    }
  }
}

}  // namespace engine
