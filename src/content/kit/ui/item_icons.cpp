/*
 * Turns meshes and textures into sprites without a 3D renderer. `PiecesOf` gathers an object's
 * meshes with their placing and tint, and `OfMeshes` keeps them in a closure; when the sprite is
 * painted, `Facets` turns them into flat shaded triangles in view space, and `DrawFacets` fits
 * these to the picture and fills them from far to near. The round pictures share `Disc`, which
 * asks a function for the colour of each pixel, and they read textures through `Sample`. Nothing
 * is drawn until the sprite's paint function is called with a size in pixels.
 */
#include "content/kit/ui/item_icons.h"

#include <algorithm>

#include "content/kit/ui/painter.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

using namespace engine;

namespace content::ui::picture {
namespace {

constexpr Vec2 kIconSize{96, 96};
constexpr float kIconMargin = 6.f;
// In view space, where z points away: a light on the left, above, and on the viewer's side. It
// stays put when yaw and pitch change.
const Vec3 kLightFrom = glm::normalize(Vec3{-0.5f, 0.8f, -0.6f});
const Colour kRubber = Rgb(0x2B2927), kHub = Rgb(0x5A5D60);

struct Facet {
  std::array<Vec3, 3> corners;  ///< In view space: x right, y up, z away.
  Colour colour;
};

std::vector<Facet> Facets(const std::vector<IconPiece>& pieces, const Mat4& view) {
  std::vector<Facet> facets;
  for (const IconPiece& piece : pieces) {
    const Mesh& mesh = *piece.mesh;
    const Mat4 toView = view * piece.transform;
    // `i + 2 <` passes over an incomplete last triple and also copes with an empty list, where
    // `size() - 2` would wrap round.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      Facet facet;
      Colour colour{0, 0, 0, 0};
      for (int corner = 0; corner < 3; ++corner) {
        const std::uint32_t v = mesh.indices[i + corner];
        facet.corners[corner] = Vec3(toView * Vec4(mesh.positions[v], 1.f));
        // A triangle gets one flat colour, the mean of its corners. A mesh without vertex colours
        // counts as white, so the tint alone colours it.
        colour = colour + (mesh.colours.empty() ? kWhite : mesh.colours[v]) * (1.f / 3.f);
      }
      const Vec3 normal = glm::cross(facet.corners[1] - facet.corners[0], facet.corners[2] - facet.corners[0]);
      // A triangle with no area has no direction to light, and normalising its zero normal would
      // give NaN.
      if (glm::length(normal) <= 0.f) continue;
      // `abs` lights both sides alike, so neither the winding nor a mirroring transform matters.
      // Light runs from 0.45 edge-on to 1 face-on; a dot product of -0.5 gives 0.725.
      const float light = 0.45f + 0.55f * std::abs(glm::dot(glm::normalize(normal), kLightFrom));
      facet.colour = (colour * piece.tint) * light;
      // The products above scale alpha too. Near facets hide far ones only by being painted over
      // them, so each must be opaque.
      facet.colour.a = 1.f;
      facets.push_back(facet);
    }
  }
  // Far to near, so that the near faces are painted last.
  std::ranges::sort(facets, std::greater{},
                    [](const Facet& f) { return f.corners[0].z + f.corners[1].z + f.corners[2].z; });
  return facets;
}

void DrawFacets(Painter& p, const std::vector<Facet>& facets) {
  if (facets.empty()) return;
  Vec2 low{1e9f}, high{-1e9f};
  for (const Facet& facet : facets) {
    for (const Vec3& c : facet.corners) {
      low = glm::min(low, Vec2(c));
      high = glm::max(high, Vec2(c));
    }
  }
  // The floor keeps the scale finite when all the corners fall on one point.
  const Vec2 span = glm::max(high - low, Vec2{1e-4f});
  // The longer side fills the picture between the margins: with a width of 96 and a span of 4 by
  // 2, the scale is 84 / 4 = 21. The offset then brings the middle of the bounds to the middle of
  // the picture.
  const float scale = (p.Size().x - 2 * kIconMargin) / std::max(span.x, span.y);
  const Vec2 offset = p.Size() * 0.5f - (low + high) * 0.5f * scale;
  for (const Facet& facet : facets) {
    std::vector<Vec2> points;
    for (const Vec3& c : facet.corners) points.push_back(Vec2(c) * scale + offset);
    p.Fill(Path::Polygon(std::move(points)), facet.colour);
  }
}

// Takes the nearest texel, without filtering or wrapping. The clamp is needed at the far edge: in
// a texture 256 wide, u = 1 gives 256, which becomes 255.
Colour Sample(const Texture& texture, Vec2 uv) {
  const Bitmap& pixels = texture.Pixels();
  const Int2 size = pixels.Size();
  const int x = std::clamp(int(uv.x * float(size.x)), 0, size.x - 1);
  const int y = std::clamp(int(uv.y * float(size.y)), 0, size.y - 1);
  return pixels.Get(x, y);
}

/// `shade` gives the colour at a point of the unit disc, by its radius and angle in turns.
SpritePtr Disc(std::function<Colour(float radius, float turns, Vec2 at)> shade) {
  auto sprite = std::make_shared<Sprite>();
  sprite->size = kIconSize;
  sprite->paint = [shade = std::move(shade)](Int2 pixels) {
    Bitmap bitmap(pixels);
    for (int y = 0; y < pixels.y; ++y) {
      for (int x = 0; x < pixels.x; ++x) {
        const Vec2 at = (Vec2(x, y) + 0.5f) / Vec2(pixels) * 2.f - 1.f;
        // The disc ends at 0.94 of the half-width, which leaves a narrow border, and `shade` still
        // sees a radius from 0 to 1.
        const float radius = glm::length(at) / 0.94f;
        if (radius > 1.f) continue;
        // Maps the angle from -pi..pi to 0..1: 0.5 lies to the right, and the seam where 1 meets 0
        // to the left.
        const float turns = std::atan2(at.y, at.x) / (2.f * kPi) + 0.5f;
        bitmap.Set(x, y, shade(radius, turns, at));
      }
    }
    return bitmap;
  };
  return sprite;
}

}  // namespace

// The half turn added to the yaw brings the model's +z side towards the viewer. Yaw is applied
// before pitch, so the model turns about its own upright axis and is then tipped to show its top.
SpritePtr OfMeshes(std::vector<IconPiece> pieces, float yaw, float pitch) {
  const Mat4 view = glm::rotate(Mat4{1}, glm::radians(-pitch), Vec3{1, 0, 0}) *
                    glm::rotate(Mat4{1}, glm::radians(180.f + yaw), Vec3{0, 1, 0});
  return Painted(kIconSize, [pieces = std::move(pieces), view](Painter& p) { DrawFacets(p, Facets(pieces, view)); });
}

std::vector<IconPiece> PiecesOf(const Object& object, Colour paint, bool shownOnly) {
  std::vector<IconPiece> pieces;
  const Mat4 toObject = glm::inverse(object.LocalToWorld());
  // Climbs from the renderer's owner but stops short of `object`, whose own inactive state
  // therefore does not count.
  const auto hidden = [&object](const Object* at) {
    for (; at && at != &object; at = at->Parent())
      if (!at->IsActiveSelf()) return true;
    return false;
  };
  for (const Ref<MeshRenderer>& renderer : object.GetAllBelow<MeshRenderer>(Include::kInactiveToo)) {
    if (!renderer->mesh || renderer->mesh->indices.empty()) continue;
    if (shownOnly && (!renderer->IsEnabled() || hidden(&renderer->Owner()))) continue;
    // A mesh with vertex colours and a white tint keeps its own colours. Any other takes `paint`
    // times its tint.
    const Colour tint = renderer->properties.tint == kWhite && !renderer->mesh->colours.empty() ? kWhite : paint;
    pieces.push_back({renderer->mesh, toObject * renderer->Owner().LocalToWorld(), tint * renderer->properties.tint});
  }
  return pieces;
}

SpritePtr TyreWall(std::shared_ptr<const Texture> wall) {
  constexpr float kBead = 0.58f;
  return Disc([wall = std::move(wall)](float radius, float turns, Vec2) {
    if (radius < kBead) return radius < 0.2f ? kHub.Shaded(1.3f) : kHub;
    if (!wall) return kRubber;
    // v runs from 0 at the bead to 1 at the tread: radius 0.79 gives 0.21 / 0.42 = 0.5.
    return Sample(*wall, {turns, (radius - kBead) / (1.f - kBead)});
  });
}

// `picture` must not be null: it is read when the sprite is painted, with no fallback such as the
// tyre and the rim have.
SpritePtr Sticker(std::shared_ptr<const Texture> picture) {
  return std::make_shared<Sprite>(Sprite{.paint = [picture = std::move(picture)](Int2 pixels) {
    Bitmap shown(pixels);
    for (int y = 0; y < pixels.y; ++y) {
      for (int x = 0; x < pixels.x; ++x) shown.Set(x, y, Sample(*picture, (Vec2(x, y) + 0.5f) / Vec2(pixels)));
    }
    return shown;
  }});
}

SpritePtr RimCover(std::shared_ptr<const Texture> cover) {
  return Disc([cover = std::move(cover)](float radius, float, Vec2 at) {
    if (radius > 0.86f) return kRubber;
    if (!cover)
      return radius < 0.25f || std::abs(at.x) < 0.05f || std::abs(at.y) < 0.05f ? kHub.Shaded(1.4f) : kHub.Shaded(0.6f);
    return Sample(*cover, at / 0.86f * 0.5f + 0.5f);
  });
}

}  // namespace content::ui::picture
