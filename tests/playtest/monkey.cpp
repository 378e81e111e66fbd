#include "playtest/monkey.h"

#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/inspection.h"
#include "playtest/script.h"
#include "playtest/session.h"

using namespace engine;

namespace playtest {
namespace {

/// The intro, the longest screen that only has to be watched, lasts 12 seconds.
constexpr float kLongestWithoutControls = 20.f;
constexpr Key kDrivingKeys[] = {Key::kW, Key::kW, Key::kA, Key::kS, Key::kD, Key::kSpace};

class Monkey {
 public:
  explicit Monkey(Session& session) : session_(session), random_(session.random) {}

  void Act() {
    const float choice = random_.Value();
    if (choice < 0.5f) {
      Touch(ControlOrAnywhere(), 0.f);
    } else if (choice < 0.7f) {
      Touch(ControlOrAnywhere(), random_.Range(0.3f, 4.f));
    } else if (choice < 0.8f) {
      Drag(random_.Chance(0.5f) ? ControlOrAnywhere() : Anywhere());
    } else if (choice < 0.85f) {
      Touch(Anywhere(), 0.f);
    } else if (choice < 0.87f) {
      InputFeed::Get().Type("Zö<b>\"");
    } else {
      PressKey();
    }
    session_.Wait(random_.Range(0.05f, 0.5f));
    LetGo(Clock::RealNow());
  }

  /// Of everything that is due by that time.
  void LetGo(double time) {
    std::erase_if(held_, [&](const Held& held) {
      if (held.until <= time) held.release();
      return held.until <= time;
    });
  }

 private:
  struct Held {
    double until;
    std::function<void()> release;
  };

  Vec2 Anywhere() { return Vec2{random_.Value(), random_.Value()} * Vec2(ThisDevice().screen); }

  Vec2 ControlOrAnywhere() {
    const std::vector<Ref<Object>> controls = VisibleControls();
    if (controls.empty()) {
      if (Time::RealNow() - lastControlSeen_ < kLongestWithoutControls) return Anywhere();
      throw Failure("expected a way out of this screen of " + Scenes::Active().Name() + ", found no control");
    }
    lastControlSeen_ = Time::RealNow();
    return WidgetCentre(*controls[size_t(random_.Range(0, int(controls.size())))]).value();
  }

  std::string Touch(Vec2 position, float seconds) {
    std::string finger = fmt::format("monkey {}", touches_++);
    session_.Press(finger, position);
    session_.Step();
    held_.push_back({Clock::RealNow() + seconds, [this, finger] { session_.Lift(finger); }});
    return finger;
  }

  void Drag(Vec2 from) { session_.Slide(Touch(from, random_.Range(0.3f, 3.f)), random_.InCircle() * 250.f); }

  void PressKey() {
    const Key key = random_.Chance(0.5f) ? kDrivingKeys[random_.Range(0, int(std::size(kDrivingKeys)))]
                                         : Key(random_.Range(int(Key::kA), int(Key::kMouseLeft)));
    InputFeed::Get().SetKey(key, true);
    held_.push_back({Clock::RealNow() + random_.Range(0.f, 3.f), [key] { InputFeed::Get().SetKey(key, false); }});
  }

  Session& session_;
  Random& random_;
  std::vector<Held> held_;
  int touches_ = 0;
  float lastControlSeen_ = Time::RealNow();
};

}  // namespace

void PlayMonkey(Session& session, float seconds) {
  Monkey monkey(session);
  for (const double end = Clock::RealNow() + seconds; Clock::RealNow() < end;) monkey.Act();
  monkey.LetGo(INFINITY);
  session.Step(2);
}

}  // namespace playtest
