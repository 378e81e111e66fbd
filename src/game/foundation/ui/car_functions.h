// The driving HUD's buttons for what a vehicle can do beyond driving, and the pings that point at them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/ui/named_table.h"

namespace engine {
class ClipPlayer;
}

/// Things that are switched on and off by name. A name that is not registered is ignored.
template <class T>
class CarFunctionSet : public engine::Component {
 public:
  void AddFunction(std::string_view name) { SwitchNamed(name, true); }
  void RemoveFunction(std::string_view name) { SwitchNamed(name, false); }
  void AddFunctionsRange(const std::vector<std::string>& names) {
    for (const std::string& name : names) AddFunction(name);
  }
  void RemoveFunctionsRange(const std::vector<std::string>& names) {
    for (const std::string& name : names) RemoveFunction(name);
  }
  engine::Ref<T> GetFunction(std::string_view name) const { return _functionsDict.Find(name); }

 protected:
  NamedTable<T> _functionsDict;

 private:
  virtual void Switch(T& function, bool on) = 0;
  void SwitchNamed(std::string_view name, bool on) {
    if (const engine::Ref<T> function = GetFunction(name)) Switch(*function, on);
  }
};

/// Shows and hides the buttons. One under a hidden parent counts as hidden.
class CarFunctionsActiver : public CarFunctionSet<engine::Object> {
 public:
  struct CarFunction {
    std::string Name;
    engine::Ref<engine::Object> Obje;
  };

  std::vector<CarFunction> _functions;

  void RemoveAllFunctions();

 private:
  void OnCreate() override;
  void Switch(engine::Object& button, bool on) override;
};

/// Starts and stops pings: each is a ClipPlayer with a highlight Image beside it.
class CarFunctionsPing : public CarFunctionSet<engine::ClipPlayer> {
 public:
  struct CarFunction {
    std::string Name;
    engine::Ref<engine::ClipPlayer> Animation;
  };

  static inline engine::Ref<CarFunctionsPing> Instance;

  std::vector<CarFunction> _pings;

  /// Deactivates the pings' objects, which AddFunction does not undo.
  void RemoveAllFunctions();

 private:
  void OnCreate() override;
  void Switch(engine::ClipPlayer& animation, bool on) override;
};

/// The ping on its own object, off until it is started.
class CornerFunctionsPing : public engine::Component {
 public:
  void StartPing() { Switch(true); }
  void StopPing() { Switch(false); }

 private:
  void OnCreate() override { StopPing(); }
  void Switch(bool on);
};
