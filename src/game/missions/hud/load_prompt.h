#pragma once

#include <functional>
#include <map>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/missions/quest_type.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// The card that offers to load or unload. It holds one offer at a time, and sits on an object that stays active.
class ResourceManager : public engine::Component {
 public:
  using Action = std::function<void()>;

  static inline engine::Event<QuestType, const Action&> OnSetResource, OnSetUnloadResource;
  static inline engine::Event<> OnResetResource;

  std::map<QuestType, engine::SpritePtr> _resourceSprites;  ///< Of every type that is offered.
  engine::Ref<engine::Object> _resourceUI;
  engine::Ref<engine::Image> _resourceImage;
  engine::Ref<engine::Text> _resourceText;
  engine::Ref<engine::Button> _loadButton, _unLoadButton;

  void SetResource(QuestType type, const Action& loadAction) { Show(type, *_loadButton, loadAction); }
  void SetUnloadResource(QuestType type, const Action& unloadAction) { Show(type, *_unLoadButton, unloadAction); }
  void ResetResource();

 private:
  void OnCreate() override;
  void Show(QuestType type, engine::Button& button, const Action& action);
  void Accept();

  Action action_;
};
