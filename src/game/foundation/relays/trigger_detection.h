// Watching triggers that belong to other objects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace KOV_TriggerDetection {

using Tags = std::vector<std::string>;
using Callback = std::function<void(engine::Collider&)>;
using ColliderEvent = engine::Event<engine::Collider&>;

/// Reports a collider with one of its tags to a callback and then to an event.
class TriggerDetectionBase : public engine::Component {
 public:
  Callback TriggerAction;
  ColliderEvent TriggerEvent;
  Tags _tags;

  void AddDynamic(Tags tags, Callback callback);
  void AddDynamic(Tags tags, const ColliderEvent& event);

 protected:
  void Detect(engine::Collider& other) const;
};

class TriggerEnter : public TriggerDetectionBase {
 private:
  void OnTriggerBegin(engine::Collider& other) override { Detect(other); }
};

class TriggerExit : public TriggerDetectionBase {
 private:
  void OnTriggerEnd(engine::Collider& other) override { Detect(other); }
};

/// Puts a watcher beside each listed collider when it is created, and then removes itself.
class TriggerDetection : public engine::Component {
 public:
  enum class TriggerType { TriggerEnter, TriggerExit };

  struct TriggerConfigure {
    Tags _tags;
    engine::Ref<engine::Collider> _collider;
    TriggerType _triggerType = TriggerType::TriggerEnter;
    ColliderEvent TriggerAction;
  };

  std::vector<TriggerConfigure> _triggers;

  static void AddDynamicTriggerEnter(engine::Collider& collider, Tags tags, Callback callback);
  static void AddDynamicTriggerExit(engine::Collider& collider, Tags tags, Callback callback);

 private:
  void OnCreate() override;
};

}  // namespace KOV_TriggerDetection
