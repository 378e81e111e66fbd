/*
 * Turns the rows of grounds.json into tyre friction and into the scene's register of grounds. A
 * GroundType's number picks its name in kNames, and that name picks the row, so the enum, the
 * array and the file have to agree. GroundRow is the single way to a row; TyreOn and
 * BuildGroundRegister both read the grip through it.
 */
#include "content/vehicles/grounds.h"

#include "engine/physics/wheel.h"
#include "engine/render/particles.h"
#include "game/vehicles/drivetrain/ground_detection.h"

namespace content::vehicles {
using namespace engine;

namespace {

/// By GroundType.
constexpr const char* kNames[Qz::kGroundTypeCount] = {"Default", "Asphalt", "Ground", "Sand", "Gravel",
                                                      "Dirt",    "Desert",  "Mud",    "Water"};
constexpr float kSidewaysPeakShare = 0.8f;  ///< A tyre answers the steering sooner than the throttle.

// `look` is a pair: the kind of particle, then its colour. Dust and spray replace the colour's
// alpha, while chips keep it and hold the same colour to the end of their life.
ParticleSettings Thrown(const Table& look) {
  const std::string kind = look[0].String();
  const Colour colour = look[1].Colour();
  if (kind == "dust") {
    return {.life = {0.6f, 1.2f},
            .speed = {0.4f, 1.2f},
            .size = {0.5f, 0.8f},
            .growth = 2.6f,
            .cone = 50.f,
            .drag = 2.f,
            .colour = colour.WithAlpha(0.34f)};
  }
  if (kind == "spray") {
    return {.life = {0.35f, 0.7f},
            .speed = {1.5f, 3.5f},
            .size = {0.15f, 0.3f},
            .growth = 2.2f,
            .cone = 40.f,
            .gravity = 0.8f,
            .colour = colour.WithAlpha(0.5f)};
  }
  // Chips are reached by elimination, so an unknown word has to be turned away before their
  // settings are built.
  if (kind != "chips") look.Reject("expected dust, spray or chips");
  return {.shape = ParticleSettings::Shape::kChip,
          .life = {0.45f, 0.8f},
          .speed = {2.f, 4.5f},
          .size = {0.07f, 0.17f},
          .cone = 35.f,
          .gravity = 1.f,
          .colour = colour,
          .endColour = colour};
}

Ref<ParticleSystem> AddParticles(Object& root, Qz::GroundType ground, const char* when) {
  const Table row = GroundRow(ground);
  // A row may leave out either effect; the register then holds null for it.
  if (!row.Has(when)) return nullptr;
  ParticleSettings settings = Thrown(row[when]);
  // Being enabled does not start the system, so a wheel at rest throws nothing up until something
  // plays it.
  settings.playsWhenEnabled = false;
  settings.maxParticles = 90;
  return root.AddChild(fmt::format("{} {}", kNames[int(ground)], when), {}, {-90, 0, 0}).Add<ParticleSystem>(settings);
}

}  // namespace

Table GroundRow(Qz::GroundType ground) { return Table::Load("grounds.json")[kNames[int(ground)]]; }

TyreFriction TyreOn(Qz::GroundType ground, float grip) {
  const Table row = GroundRow(ground);
  // With a row's grip of 0.8, a slideShare of 0.75 and a tyre of 1.5, the peak is 1.2 and the
  // slide 0.9. The tyre's grip scales both but leaves the slip alone.
  const float peak = row["grip"].Float() * grip;
  const FrictionCurve forward{
      .peakSlip = row["peakSlip"].Float(), .peakGrip = peak, .slideGrip = peak * row["slideShare"].Float()};
  FrictionCurve sideways = forward;
  // A peakSlip of 0.4 becomes 0.32 sideways; the grip is the same both ways.
  sideways.peakSlip *= kSidewaysPeakShare;
  return {forward, sideways};
}

void BuildGroundRegister(Object& root) {
  auto& grounds = root.Add<Qz::GroundDetection>();
  grounds.DefaultGroundType = Qz::GroundType::Default;
  for (int index = 0; index < Qz::kGroundTypeCount; ++index) {
    const auto ground = Qz::GroundType(index);
    const Table row = GroundRow(ground);
    // Pushed in the enum's order, so a ground's number is also its place in Configs. The two flags
    // may be missing from a row and then count as false; grip and topSpeed are read without a
    // fallback.
    grounds.Configs.push_back({.Caption = kNames[index],
                               .GroundType = ground,
                               .IdleParticles = AddParticles(root, ground, "rolling"),
                               .SlipParticles = AddParticles(root, ground, "slipping"),
                               .TemperatureDependent = row.Bool("smokesWhenHot", false),
                               .SpeedDependent = row.Bool("dustsAtSpeed", false),
                               .WheelStiffness = row["grip"].Float(),
                               .ForwardVelocityMax = row["topSpeed"].Float()});
  }
}

}  // namespace content::vehicles
