#include "playtest/monkey.h"

#include <fmt/ranges.h>

#include <deque>

#include "engine/core/log.h"
#include "engine/input/input_feed.h"
#include "engine/platform/system_input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/targets.h"

using namespace engine;

namespace playtest {
namespace {

/// The intro, the longest screen that only has to be watched, lasts 12 seconds.
constexpr float kLongestWithoutControls = 20.f;
/// A screen whose controls stay the same however they are tapped, such as a panel with no button to close it.
constexpr float kLongestWithTheSameControls = 120.f;
constexpr int kTriesToMissTheSpared = 100;
constexpr size_t kActsRemembered = 4;
constexpr std::string_view kKeyPrefix = "key:";
constexpr Key kDrivingKeys[] = {Key::kW, Key::kW, Key::kA, Key::kS, Key::kD, Key::kSpace};

class Monkey {
 public:
  /// A spared `key:NAME` is a key never pressed, such as `key:Escape` in a menu that it leaves.
  Monkey(Session& session, const std::vector<std::string>& spared) : session_(session), random_(session.random) {
    for (const std::string& target : spared) {
      if (!target.starts_with(kKeyPrefix)) {
        spared_.push_back(target);
      } else if (const std::optional<Key> key = KeyNamed(target.substr(kKeyPrefix.size()))) {
        sparedKeys_.push_back(*key);
      } else {
        throw Failure(fmt::format("expected a key after \"{}\", found \"{}\"", kKeyPrefix, target));
      }
    }
  }

  /// The last few touches and keys, the latest last, for a failure to name: a finger lifted now may have been put down
  /// some acts ago.
  std::string LastDone() const { return fmt::format("{}", fmt::join(lastDone_, "; ")); }

  /// True once the screen has offered for a long time only spared controls, such as a stage's end with its one way
  /// back to the menu: a way on that the script chose not to take, where the monkey can do no more.
  bool Cornered() const { return cornered_; }

  void Act() {
    FindSpared();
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
      TypeIntoAField();
    } else {
      PressKey();
    }
    session_.Wait(random_.Range(0.05f, 0.5f));
    // What a lifted finger opens, such as a panel, is there before the next touch is chosen.
    if (LetGo(Clock::RealNow())) session_.Step();
  }

  /// Of everything that is due by that time. False when nothing was.
  bool LetGo(double time) {
    return std::erase_if(held_, [&](const Held& held) {
             if (held.until <= time) held.release();
             return held.until <= time;
           }) > 0;
  }

 private:
  struct Held {
    double until;
    std::function<void()> release;
  };

  /// A target that ends in `*` spares every visible control whose name begins so (`PlayMap*`).
  void FindSpared() {
    spareds_.clear();
    std::vector<Ref<Object>> controls;
    for (const std::string& target : spared_) {
      if (!target.ends_with('*')) {
        if (const Ref<Object> found = FindTarget(target)) spareds_.push_back(found);
        continue;
      }
      if (controls.empty()) controls = VisibleControls();
      const std::string_view prefix = std::string_view(target).substr(0, target.size() - 1);
      for (const Ref<Object>& control : controls) {
        if (control->Name().starts_with(prefix)) spareds_.push_back(control);
      }
    }
  }

  bool IsSpared(Vec2 point) const {
    return std::ranges::any_of(spareds_,
                               [&](const Ref<Object>& spared) { return spared && WouldReach(point, *spared); });
  }

  Vec2 Anywhere() {
    for (int tries = 0; tries < kTriesToMissTheSpared; ++tries) {
      const Vec2 point = Vec2{random_.Value(), random_.Value()} * Vec2(ThisDevice().screen);
      aimed_ = fmt::format("the spot {:.0f}, {:.0f}", point.x, point.y);
      if (!IsSpared(point)) return point;
    }
    throw Failure(fmt::format("expected a spot that spares {}, found none", fmt::join(spared_, ", ")));
  }

  Vec2 ControlOrAnywhere() {
    std::vector<Ref<Object>> controls = VisibleControls();
    const size_t all = controls.size();
    std::erase_if(controls, [&](const Ref<Object>& control) { return IsSpared(*WidgetCentre(*control)); });
    if (controls.empty()) {
      if (Time::RealNow() - lastControlSeen_ < kLongestWithoutControls) return Anywhere();
      cornered_ = all > 0;
      if (cornered_) return Anywhere();
      std::vector<std::string> shown;
      for (const Text* text : VisibleTexts()) shown.push_back(text->PlainValue());
      throw Failure(fmt::format("expected a way out of this screen of {}, found no control but the spared among: {}",
                                Scenes::Active().Name(), fmt::join(shown, " | ")));
    }
    lastControlSeen_ = Time::RealNow();
    WatchForAWayOn(controls);
    const Ref<Object>& control = controls[size_t(random_.Range(0, int(controls.size())))];
    aimed_ = control->Name();
    return WidgetCentre(*control).value();
  }

  /// As a person types: into a field that they tapped first, when there is one.
  void TypeIntoAField() {
    std::vector<Ref<Object>> fields = VisibleControls();
    std::erase_if(
        fields, [&](const Ref<Object>& field) { return !field->Get<InputField>() || IsSpared(*WidgetCentre(*field)); });
    if (!fields.empty()) {
      Touch(*WidgetCentre(*fields[size_t(random_.Range(0, int(fields.size())))]), 0.f);
      LetGo(Clock::RealNow());
      session_.Step();
    }
    Did("typing");
    InputFeed::Get().Type("Zö<b>\"");
  }

  void WatchForAWayOn(const std::vector<Ref<Object>>& controls) {
    if (controls != sameControls_) {
      sameControls_ = controls;
      sameSince_ = Time::RealNow();
    }
    if (Time::RealNow() - sameSince_ < kLongestWithTheSameControls) return;
    std::vector<std::string> names;
    for (const Ref<Object>& control : controls) names.push_back(control->Name());
    throw Failure(fmt::format("expected a way on from this screen of {}, found only {} for {} s",
                              Scenes::Active().Name(), fmt::join(names, ", "), kLongestWithTheSameControls));
  }

  std::string Touch(Vec2 position, float seconds) {
    Did(fmt::format("a touch of {} for {:.1f} s", aimed_, seconds));
    std::string finger = fmt::format("monkey {}", touches_++);
    session_.Press(finger, position);
    session_.Step();
    held_.push_back({Clock::RealNow() + seconds, [this, finger] { session_.Lift(finger); }});
    return finger;
  }

  void Did(std::string what) {
    lastDone_.push_back(std::move(what));
    if (lastDone_.size() > kActsRemembered) lastDone_.pop_front();
  }

  void Drag(Vec2 from) { session_.Slide(Touch(from, random_.Range(0.3f, 3.f)), random_.InCircle() * 250.f); }

  void PressKey() {
    const Key key = random_.Chance(0.5f) ? kDrivingKeys[random_.Range(0, int(std::size(kDrivingKeys)))]
                                         : Key(random_.Range(int(Key::kA), int(Key::kMouseLeft)));
    if (std::ranges::find(sparedKeys_, key) != sparedKeys_.end()) return;
    Did(fmt::format("the key {}", NameOf(key)));
    InputFeed::Get().SetKey(key, true);
    held_.push_back({Clock::RealNow() + random_.Range(0.f, 3.f), [key] { InputFeed::Get().SetKey(key, false); }});
  }

  Session& session_;
  Random& random_;
  std::vector<std::string> spared_;
  std::vector<Key> sparedKeys_;
  std::vector<Ref<Object>> spareds_;  ///< Those of `spared_` that are there.
  std::vector<Held> held_;
  int touches_ = 0;
  std::string aimed_;  ///< What the next touch is aimed at.
  std::deque<std::string> lastDone_;
  bool cornered_ = false;
  float lastControlSeen_ = Time::RealNow();
  std::vector<Ref<Object>> sameControls_;
  float sameSince_ = Time::RealNow();
};

}  // namespace

void PlayMonkey(Session& session, float seconds, const std::vector<std::string>& spared, bool staying) {
  Monkey monkey(session, spared);
  const std::string scene = Scenes::Active().Name();
  const double start = Clock::RealNow();
  for (const double end = start + seconds; Clock::RealNow() < end;) {
    monkey.Act();
    if (monkey.Cornered()) {
      LogInfo("the monkey stops after {:.0f} s: this screen of {} offers only spared controls",
              Clock::RealNow() - start, Scenes::Active().Name());
      break;
    }
    if (staying && Scenes::Active().Name() != scene) {
      throw Failure(fmt::format("expected the monkey to stay in {}, found {} after {}", scene, Scenes::Active().Name(),
                                monkey.LastDone()));
    }
  }
  monkey.LetGo(INFINITY);
  session.Step(2);
}

}  // namespace playtest
