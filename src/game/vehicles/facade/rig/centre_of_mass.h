// Two ways to place a body's centre of mass.
#pragma once

#include "engine/physics/body.h"

/// Once, at the local position of `COM`.
class CenterOfMassSetter : public engine::Component {
 public:
  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Object> COM;

 private:
  void OnCreate() override { rb->SetCentreOfMass(COM->LocalPosition()); }
  void OnStart() override { Destroy(); }
};

/// At its own local position, wherever that moves.
class COM_Setter : public engine::Component {
 public:
  engine::Ref<engine::Body> RB;

 private:
  void OnFrame() override {
    if (RB->CentreOfMass() != Owner().LocalPosition()) RB->SetCentreOfMass(Owner().LocalPosition());
  }
};
