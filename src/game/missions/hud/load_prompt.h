#pragma once

#include <functional>
#include <map>
#include <string_view>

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
  /// A word on the card for a driver who does not stop where cargo is offered: while an offer is up and the rig still
  /// rolls, to stop there; for a while after the rig has rolled out with the offer unanswered, that the place is
  /// behind, on the card without its button. Its first text is the word. May be missing.
  engine::Ref<engine::Object> _stopHint;
  float stillBelow = 1.f;        ///< m/s: a rig slower than this has stopped.
  float rolledOutSeconds = 6.f;  ///< How long the word that the place is behind stays.

  void SetResource(QuestType type, const Action& loadAction) { Show(type, *_loadButton, loadAction); }
  void SetUnloadResource(QuestType type, const Action& unloadAction) { Show(type, *_unLoadButton, unloadAction); }
  void ResetResource();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void Show(QuestType type, engine::Button& button, const Action& action);
  void Accept();
  void Say(std::string_view word);

  Action action_;
  engine::Ref<engine::Text> stopText_;
  bool unloading_ = false;    ///< What the offer up, or the last one, was.
  float rolledOutFor_ = 0.f;  ///< Seconds left of the word that the place is behind.
};
