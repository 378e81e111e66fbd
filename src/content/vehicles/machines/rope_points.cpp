/*
 * Builds both sides of hooking a load: a tagged trigger point with a drawn eye on the load itself,
 * and a small pool of screen buttons. AddRopeOffers makes the buttons up front, each with a Hook
 * and a Release face, stores them in the manager's _points and leaves them inactive.
 */
#include "content/vehicles/machines/rope_points.h"

#include <fmt/format.h>

#include "content/kit/mesh/library.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/driving/hud_parts.h"
#include "content/vehicles/machines/machine_parts.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/foundation/layers.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/machines/tags.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

// The size of the pool that AddRopeOffers hands to the manager.
constexpr int kOfferButtons = 3;

}  // namespace

Object& AddHookPoint(Object& load, Vec3 at) {
  Object& point = load.AddChild("AttachPoint", at);
  point.SetTag(tag::kFreePoint).SetLayer(layer::kTrigger);
  // Three times as wide as the eye's ring. Being a trigger, it reports overlaps without pushing at
  // anything.
  point.Add<SphereCollider>(0.3f).SetTrigger(true);
  // The mesh is cached under a fixed name and shared by the points, so its drawing must not depend
  // on the load.
  mesh::AddPart(point, "Eye",
                mesh::Cached("attach point eye",
                             [](Builder& b) {
                               b.Paint(kYellow).Torus({}, mesh::Axis::kX, 0.1f, 0.025f, 10, 4);
                               b.Paint(kIron).Cylinder({0, -0.14f, 0}, {0, -0.06f, 0}, 0.03f, 6);
                             }),
                mesh::Finish::kSatin);
  return point;
}

RigidAttachManager& AddRopeOffers(Scene& scene) {
  // One step above the markers' order.
  Object& screen = ui::Screen(scene.Add("AttachPointButtons"), ui::order::kMarkers + 1);
  auto& manager = screen.Add<RigidAttachManager>();
  manager.SpawnParent = screen;
  manager.delta = Tuning("carryRope")["offerButtonMetres"].Float();
  for (int i = 0; i < kOfferButtons; ++i) {
    Object& button = AddWidget(screen, fmt::format("_points[{}]", i), {}, {}, {120, 120}).Owner();
    // Both faces fill the same 120 by 120 square of one button, so they lie over each other and
    // are told apart by name.
    ui::ButtonFace(
        button, "Hook", {ui::kCentre, {}, {120, 120}},
        {.text = "HOOK", .icon = driving::art::Hook(), .tone = ui::Tone::kPrimary, .round = true, .stacked = true});
    ui::ButtonFace(
        button, "Release", {ui::kCentre, {}, {120, 120}},
        {.text = "RELEASE", .icon = driving::art::Hook(), .tone = ui::Tone::kDanger, .round = true, .stacked = true});
    manager._points.emplace_back(button.Add<Button>());
    button.SetActive(false);
  }
  return manager;
}

}  // namespace content::vehicles
