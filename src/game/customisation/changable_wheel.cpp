/*
 * Swaps the meshes and textures of a car's wheel looks, scales them, and gives the physics wheels
 * the matching width, radius and camber. Items go to all the looks at once, while sizes go to a
 * pair: indices 0 and 1 are the front, 2 and 3 the rear, and the physics wheels are numbered
 * alike. The catalogue's meshes are shared, so a look copies its tyre before bending it. A
 * separate showpiece component uses the same vertex blend on a mesh that it copies at its start.
 */
#include "game/customisation/changable_wheel.h"

#include "engine/physics/wheel.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/foundation/indexing.h"
#include "game/vehicles/drivetrain/car_ground.h"
#include "game/vehicles/effects/vhx/package_helpers.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

constexpr float kSmallestRim = 0.55f;
constexpr float kRimGrowth = 0.59999996f;

// Values beyond these come from a damaged save.
constexpr float kWildestRimSize = 3.f;
constexpr float kWildestCamber = 90.f;

// Each vertex becomes small + (big - small) * blend, so a blend outside 0 to 1 carries on past
// either shape. Vertices are matched by index, so all three lists must be equally long; otherwise
// the mesh stays as it was.
void Morph(Mesh& mesh, const std::vector<Vec3>& small, const std::vector<Vec3>& big, float blend) {
  if (small.size() != mesh.positions.size() || big.size() != small.size()) return;
  for (std::size_t i = 0; i < small.size(); ++i) mesh.positions[i] = glm::mix(small[i], big[i], blend);
  mesh.MarkChanged();
}

// Anything but the front yields 2, `both` included, so callers turn `both` away before they use
// the result.
int FirstWheelOf(WheelLocation location) { return location == WheelLocation::front ? 0 : 2; }

}  // namespace

std::shared_ptr<ChangableWheelData> ChangableWheelData::GetOrCreateInstance() {
  return Resources::Load<ChangableWheelData>(kResource);
}

void ChangableWheelParameters::SetTireMark(int index) {
  if (wheelData && HasIndex(wheelData->tireTreads, index)) TreadRenderer->mesh = wheelData->tireTreads[index];
}

void ChangableWheelParameters::SetRim(int index) {
  if (wheelData && HasIndex(wheelData->rimMeshes, index)) {
    Rims->Child(0).Get<MeshRenderer>()->mesh = wheelData->rimMeshes[index];
  }
}

void ChangableWheelParameters::SetTireWord(int index) {
  if (wheelData && HasIndex(wheelData->tireDiffuseMaps, index)) {
    TireRenderer->properties.textures["Main"] = wheelData->tireDiffuseMaps[index];
  }
}

void ChangableWheelParameters::SetRimCover(int index) {
  if (!wheelData || !HasIndex(wheelData->rimCovers, index)) return;
  // Item 0 hides the cover object. Its texture is assigned all the same, which does not show while
  // the object is hidden.
  RimCover->SetActive(index != 0);
  RimCover->Get<MeshRenderer>()->properties.textures["Main"] = wheelData->rimCovers[index];
}

float ChangableWheelParameters::SetWheelSize(Vec3 scale) {
  Owner().SetLocalScale(scale);
  return VHX_GetBounds::MaxBoundsExtent(Owner());
}

void ChangableWheelParameters::SetRimSize(float size) {
  // The comparison is negated so that NaN, for which `<=` is false, is turned away too.
  if (!wheelData || !(std::abs(size) <= kWildestRimSize)) return;
  // The first call gives this wheel its own copy of the tyre, since morphing a shared mesh would
  // reshape whatever else draws it. Later calls reuse the copy and blend afresh from the
  // catalogue's two shapes, so changes never add up.
  if (!ownTire_) TireRenderer->mesh = ownTire_ = std::make_shared<Mesh>(*TireRenderer->mesh);
  Morph(*ownTire_, wheelData->smallMesh->positions, wheelData->bigMesh->positions, size);
  // X is the width axis and stays at 1: the rim grows in radius alone.
  RimScaleBone->SetLocalScale({1, RimScale(size), RimScale(size)});
}

float ChangableWheelParameters::RimScale(float size) { return kSmallestRim + kRimGrowth * size; }

void ChangableWheelParameters::SetCamberAngle(float degrees) {
  // Keeps the x and y angles and replaces z. For 5 degrees, z becomes -5, or 5 when isInverted is
  // set.
  Parent->SetLocalAngles({Vec2(Parent->LocalAngles()), isInverted ? degrees : -degrees});
}

void ChangableWheel::OnCreate() {
  vehicle = Owner().GetAbove<Qz::CarController>();
  // A list that was filled in beforehand is kept. Otherwise the order in which the search finds
  // the looks decides which of them form the front and rear pairs.
  if (WheelParameters.empty()) {
    WheelParameters = vehicle->Owner().GetAllBelow<ChangableWheelParameters>(Include::kInactiveToo);
  }
}

std::span<const Ref<ChangableWheelParameters>> ChangableWheel::Pair(WheelLocation location) const {
  // Tests the pair's second index, so half a pair counts as none: with three looks, the rear needs
  // index 3 and comes back empty.
  if (location == WheelLocation::both || !HasIndex(WheelParameters, FirstWheelOf(location) + 1)) return {};
  return std::span(WheelParameters).subspan(FirstWheelOf(location), 2);
}

void ChangableWheel::ModifyWheel(int index, WheelPart part) {
  for (const Ref<ChangableWheelParameters>& look : WheelParameters) {
    if (part == WheelPart::tire) look->SetTireMark(index);
    if (part == WheelPart::rim) look->SetRim(index);
    if (part == WheelPart::worded) look->SetTireWord(index);
    if (part == WheelPart::cover) look->SetRimCover(index);
  }
  // The tread is not only for the eye: the tyres grip as it does.
  if (part != WheelPart::tire) return;
  if (const Ref<KOV_WheelController> tyres = Owner().Get<KOV_WheelController>()) tyres->SetTread(index);
}

void ChangableWheel::SetWheelSize(WheelSizeType type, WheelLocation location, float value) {
  const auto pair = Pair(location);
  if (pair.empty() || !std::isfinite(value) || value <= 0.f) return;
  // The first look supplies the axes that are not being set, so a new width keeps the radius, and
  // both looks end up with the same scale.
  Vec3 scale = pair[0]->Owner().LocalScale();
  if (type == WheelSizeType::width) scale.x = value;
  if (type == WheelSizeType::radius) scale.y = scale.z = value;
  for (const Ref<ChangableWheelParameters>& look : pair) look->SetWheelSize(scale);

  const int end = location == WheelLocation::front ? 2 : int(WheelParameters.size());
  for (int i = FirstWheelOf(location); i < end && HasIndex(vehicle->_wheels, i); ++i) {
    WheelModel& wheel = *vehicle->_wheels[i].wheel;
    // The look's scale is turned into a physical size here: a value of 1.5 gives a width of 0.3 or
    // a radius of 0.5.
    if (type == WheelSizeType::width) wheel.width = value * ChangableWheelParameters::kWidth;
    if (type == WheelSizeType::radius) wheel.radius = value * ChangableWheelParameters::kRadius;
  }
}

// Tilts the physics wheels and leaves the looks untouched, so it does not depend on there being a
// pair of looks.
void ChangableWheel::SetWheelCamber(WheelLocation location, float degrees) {
  if (location == WheelLocation::both || !(std::abs(degrees) <= kWildestCamber)) return;
  for (int i : {FirstWheelOf(location), FirstWheelOf(location) + 1}) {
    if (HasIndex(vehicle->_wheels, i)) vehicle->_wheels[i].wheel->camber = degrees;
  }
}

void ChangableWheel::SetRimSize(WheelLocation location, float size) {
  for (const Ref<ChangableWheelParameters>& look : Pair(location)) look->SetRimSize(size);
}

void TekerVerticleSetter::OnStart() {
  // The original vertices are stored, and the mesh is then replaced with a private copy, so that
  // later writes do not reach other users of the shared one.
  Initialverticles = meshFilter->mesh->positions;
  meshFilter->mesh = std::make_shared<Mesh>(*meshFilter->mesh);
}

void TekerVerticleSetter::SetVertices(float blend) {
  // Until OnStart has run there are no stored vertices and the mesh is still the shared one, so it
  // must not be written.
  if (Initialverticles.empty()) return;
  Morph(*meshFilter->mesh, smallVerticles, bigVerticles, blend);
  const float scale = glm::mix(minMax.x, minMax.y, blend);
  Rim->SetLocalScale({1, scale, scale});
}

void TekerVerticleSetter::SetVerticesBySlider(float value) {
  // Starts from the stored vertices each time, so repeated slider moves do not pile up. At
  // distance 0.5, with the curve at 2 and a value of 3, the stretch is 3, which triples y and z. A
  // stretch of 0 or less restores the original vertex instead of flattening it onto the axle.
  for (std::size_t i = 0; i < Initialverticles.size(); ++i) {
    const float distance = glm::length(Initialverticles[i]);
    const float stretch = curve.At(distance) * distance * value;
    meshFilter->mesh->positions[i] = Initialverticles[i] * (stretch > 0.f ? Vec3{1, stretch, stretch} : Vec3{1});
  }
  meshFilter->mesh->MarkChanged();
}
