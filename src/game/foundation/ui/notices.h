// Panels that tell the player something for a while.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// The reward pop-up: a panel with a title row and an amount row, each shown only when a notice has one. It also tells
/// of things that pay nothing, and then shows no gift.
class KOV_NotificationManager : public engine::Component {
 public:
  engine::Ref<engine::Object> panel;
  engine::Ref<engine::Text> title, amount;  ///< Each on a row of the panel, which shows while it has a value.
  engine::Ref<engine::Object> gift;         ///< Optional: the picture beside an amount.

  /// A string is the title and an int the amount.
  using Arguments = std::vector<std::variant<std::string, int>>;

  static inline engine::Event<const Arguments&> OnCallNotification;
  /// While one of these shows, as the passed job's panel does, a notice waits for it to close rather than lie over
  /// its title. Gone ones are passed over.
  static inline std::vector<engine::Ref<engine::Object>> waitsFor;
  static void WaitFor(engine::Object& sheet);

  /// Binds a method to OnCallNotification, or unbinds it.
  template <class Listener>
  static void AddDynamic(Listener* listener, void (Listener::*handler)(const Arguments&), bool bind) {
    bind ? OnCallNotification.Bind(listener, handler) : OnCallNotification.Unbind(listener, handler);
  }

  void CallNotification(const Arguments& args);

 private:
  void OnCreate() override { AddDynamic(this, &KOV_NotificationManager::CallNotification, true); }
  void OnDestroyed() override { AddDynamic(this, &KOV_NotificationManager::CallNotification, false); }

  engine::Routine Display();
  static bool Waits();
};

/// Counts seconds (saniye sayaci) down in the Text beside it, from each enabling.
class OnlineSaniyeSayaci : public engine::Component {
 public:
  int initialTime = 0;
  engine::Event<> TimerFinishedEvent;  ///< A second after 0 is shown, and every second from then on.

 private:
  void OnEnabled() override;
  void OnDisabled() override { CancelCalls(); }
  void TimerUpdate();
  void Show();

  int currentTime = 0;
};
