/*
 * Turns a drawn look into meshes once and hands the same result to later callers. Of runs the draw
 * function and the constructor bakes the fixed pieces, while Part bakes an alternative part when
 * it is first asked for. Pieces that hinge or move are shifted so that their pivot is the origin,
 * and panes and lenses are centred on their own middle with the place kept beside them.
 */
#include "content/vehicles/baked_look.h"

#include "engine/render/paintable_texture.h"

namespace content::vehicles {
using namespace engine;

namespace {

void MoveOrigin(Mesh& mesh, Vec3 origin) {
  for (Vec3& position : mesh.positions) position -= origin;
  mesh.MarkChanged();
}

std::shared_ptr<Mesh> MeshAround(Vec3 origin, const mesh::Builder& shapes) {
  if (shapes.IsEmpty()) return nullptr;
  std::shared_ptr<Mesh> made = shapes.Build();
  MoveOrigin(*made, origin);
  return made;
}

BakedLook::Glass Centred(const mesh::Builder& shapes) {
  const std::shared_ptr<Mesh> made = MeshAround({}, shapes);
  if (!made) return {};
  const Vec3 middle = made->LocalBounds().Centre();
  MoveOrigin(*made, middle);
  return {middle, made};
}

}  // namespace

// The size is not part of the cache key: a second call with the same key and draw function gets
// the first meshes, whatever size it passes. References stay valid, as a std::map doesn't move its
// entries.
const BakedLook& BakedLook::Of(const std::string& key, const Dimensions& size, DrawLook draw) {
  static std::map<std::pair<std::string, DrawLook>, BakedLook> baked;
  if (const auto known = baked.find({key, draw}); known != baked.end()) return known->second;
  Look look;
  draw(size, look);
  return baked.emplace(std::pair(key, draw), BakedLook(size, look)).first->second;
}

BakedLook::BakedLook(const Dimensions& size, const Look& look)
    : steeringWheel(MeshAround({}, look.steeringWheel)),
      steeringWheelTilt(look.steeringWheelTilt),
      exhausts(look.exhausts),
      flagMount(look.flagMount),
      airIntake(look.airIntake),
      paintBox_(size.Whole()),
      parts_(look.parts) {
  shell = Bake(look.shell);
  interior = Bake(look.interior);
  for (const mesh::Builder& pane : look.panes) panes.push_back(Centred(pane));
  for (const Lamp& lamp : look.lamps) lamps.push_back({Centred(lamp.lens), lamp.kind});
  for (const HingedPart& part : look.hinged) {
    hinged.push_back({part.name, part.kind, part.hinge, part.axis, part.openAngle, Bake(part.panel, part.hinge),
                      Centred(part.pane)});
  }
  for (const MovingPart& part : look.moving) moving.push_back({part.name, part.pivot, Bake(part.panel, part.pivot)});
}

PanelMeshes BakedLook::Bake(const Panel& panel, Vec3 origin) const {
  const std::shared_ptr<Mesh> paint = MeshAround(origin, panel.paint);
  // The vertices now lie around origin, so the offset is passed along to let the unwrap place them
  // within the whole vehicle's paintBox_.
  if (paint) UnwrapForPaint(*paint, paintBox_, Compose(origin, {}));
  return {paint, MeshAround(origin, panel.trim), MeshAround(origin, panel.chrome)};
}

const PanelMeshes& BakedLook::Part(PartGroup group, int index) const {
  const DrawPart& draw = parts_[int(group)].at(index);
  // An empty draw function still leaves an entry, with three null meshes. An index out of range
  // throws at the line above.
  const auto [drawn, isNew] = drawnParts_.try_emplace({group, index});
  if (isNew && draw) {
    Panel panel;
    draw(panel);
    drawn->second = Bake(panel);
  }
  return drawn->second;
}

}  // namespace content::vehicles
