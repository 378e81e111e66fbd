// The plain four-wheelers and the ground that the physics tests and the physics benchmark drive on.
#pragma once

#include <array>
#include <functional>

#include "engine/physics/body.h"
#include "engine/physics/height_field.h"
#include "engine/physics/wheel.h"
#include "engine/scene/template.h"

struct VehicleKind {
  const char* name;
  float mass;
  float radius;
  float wheelMass;
  float track;
  float wheelbase;
  float springForce;
  float damping;

  static constexpr float kTravel = 0.3f;
  float Weight() const { return mass * 9.81f; }
  float Sag() const { return Weight() / 4 / (springForce / kTravel); }
  /// Of its origin, which is level with the tops of the springs.
  float RideHeight() const { return radius + kTravel - Sag(); }
  float Length() const { return wheelbase + radius; }
};

inline constexpr VehicleKind kCar{"Car", 1500, 0.4f, 30, 1.7f, 2.7f, 10000, 2800};
inline constexpr VehicleKind kTruck{"Truck", 9000, 0.55f, 110, 2.2f, 4.2f, 66000, 18000};

/// Wheels 0 and 1 are in front. Its tyres have a friction of 1, gripping or sliding.
struct TestVehicle {
  /// Stands it on its springs at `ground`.
  template <class Wheel = engine::WheelModel>
  static TestVehicle Make(const VehicleKind& kind, engine::Vec3 ground = {}, engine::Quat rotation = {}) {
    using namespace engine;
    TestVehicle made{kind, &NewObject(kind.name)};
    made.object->SetPose(ground + rotation * kUp * kind.RideHeight(), rotation);
    made.body = &made.object->Add<Body>(kind.mass).SetCentreOfMass({0, -0.1f, 0});
    made.object->Add<BoxCollider>(Vec3{kind.track, 1.2f, kind.Length()}, Vec3{0, 0.6f, 0});
    for (size_t i = 0; i < 4; ++i) {
      const Vec3 corner{kind.track * (i % 2 ? 0.5f : -0.5f), 0, kind.wheelbase * (i < 2 ? 0.5f : -0.5f)};
      SprungWheel& wheel = made.object->AddChild("Wheel", corner).Add<Wheel>();
      wheel.radius = kind.radius;
      wheel.mass = kind.wheelMass;
      wheel.springLength = kind.kTravel;
      wheel.springForce = kind.springForce;
      wheel.damping = kind.damping;
      wheel.friction.forward.slideGrip = wheel.friction.sideways.slideGrip = 1.f;
      made.wheels[i] = &wheel;
    }
    return made;
  }

  /// With all wheels, by the torque that would give it that many m/s².
  void Drive(float acceleration) const {
    for (auto* wheel : wheels) wheel->motorTorque = acceleration * kind.mass * kind.radius / 4;
  }
  void Brake(bool on = true) const {
    for (auto* wheel : wheels) wheel->brakeTorque = on ? kind.Weight() * kind.radius : 0.f;
  }
  void Steer(float degrees) const { wheels[0]->steerAngle = wheels[1]->steerAngle = degrees; }
  void Cruise(float speed) const { Drive(engine::Clamp((speed - ForwardSpeed()) * 4.f, -5.f, 5.f)); }
  float ForwardSpeed() const { return glm::dot(body->Velocity(), body->Rotation() * engine::kForward); }
  engine::Vec3 Position() const { return body->Position(); }
  float Tilt() const { return engine::Angle(body->Rotation() * engine::kUp, engine::kUp); }

  VehicleKind kind;
  engine::Object* object;
  engine::Body* body = nullptr;
  std::array<engine::SprungWheel*, 4> wheels{};
};

/// A square of terrain around the origin.
inline engine::HeightFieldCollider& AddTerrain(int samples, float spacing,
                                               const std::function<float(float x, float z)>& heightAt) {
  const float half = float(samples - 1) * spacing / 2;
  std::vector<float> heights;
  for (int row = 0; row < samples; ++row) {
    for (int column = 0; column < samples; ++column) {
      heights.push_back(heightAt(float(column) * spacing - half, float(row) * spacing - half));
    }
  }
  engine::Object& terrain = engine::NewObject("Terrain");
  terrain.SetPosition({-half, 0, -half});
  return terrain.Add<engine::HeightFieldCollider>(
      std::make_shared<engine::HeightField>(samples, samples, spacing, std::move(heights)));
}

/// Runs a closure in every physics step.
class EachStep : public engine::Component {
 public:
  explicit EachStep(std::function<void()> act) : act_(std::move(act)) {}
  static EachStep& Do(std::function<void()> act) { return engine::NewObject("Script").Add<EachStep>(std::move(act)); }

 private:
  void OnPhysicsStep() override { act_(); }

  std::function<void()> act_;
};
