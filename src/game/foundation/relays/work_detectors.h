// Relays that tell a scene about cargo, trailers, the harvest and the carry rope. They listen while enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/missions/quest_type.h"

/// One kind of cargo being loaded (kargo yukleme), at most once in five seconds.
class KargoYuklemeDetect : public engine::Component {
 public:
  engine::Event<> YuklenmeEvent;
  QuestType _questType = QuestType::None;

  void ResetTrigger() { _triggerable = false; }

 protected:
  virtual void KargoYuklendi(QuestType type, bool loaded);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  bool _triggerable = false;  ///< Set while it is locked.
};

class RomorkAttachDetachDetect : public engine::Component {
 public:
  engine::Event<> AttachedEvent;
  engine::Event<> DetachedEvent;     ///< For any trailer.
  std::string _trailerNameContains;  ///< Empty takes any.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void React(engine::Object* trailer);
};

/// The harvest (bicilme), with its count.
class BicilmeDetect : public engine::Component {
 public:
  engine::Event<int> _bicilenUpdate;  ///< Below the target.
  engine::Event<int> _bicilenFinish;
  int _targetCount = 0;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// The carry rope hooking one of some points, or letting go of any. Once disabled it never listens again.
class AttachToObjectDetect : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> _transforms;
  engine::Event<> _targetAction;
  bool _detectAttach = true;  ///< Clear it to hear only of letting go.

 private:
  void OnCreate() override;
  void OnDisabled() override;
  void React(engine::Object* point);
};

class RopeDetacherDetec : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> _transforms;  ///< Objects with an AttachPoint.
  std::vector<engine::Ref<engine::Object>> _objects;     ///< In step with them.

  /// Shows the object that belongs to the first point that is hooked.
  void Detach();
};
