/*
 * Turns one line of a playtest script into an action that can be run later on a session. The first
 * word picks a builder from the command table; the builder reads its arguments from the shared
 * Words in the order they are written and returns a closure holding copies of them. Bad words are
 * reported as a SyntaxError while parsing, whereas a Failure comes from running the action.
 * Gestures and travel look their targets up by name only when they run, so a target need not exist
 * when its line is parsed.
 */
#include "playtest/commands.h"

#include "content/catalogue.h"
#include "engine/input/input_feed.h"
#include "engine/platform/system_input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/missions/modes/fun_maps.h"
#include "game/missions/modes/mission_maps.h"
#include "game/world/day_night.h"
#include "playtest/crane.h"
#include "playtest/driving.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/session.h"
#include "playtest/targets.h"
#include "playtest/values.h"
#include "playtest/walking.h"

using namespace engine;

namespace playtest {
namespace {

// The type of the literal picks the kind of preference that is stored. A literal that is neither a
// whole number, a number nor a text removes the key instead.
Action Set(Words& words) {
  const std::string key = words.Text("a key");
  const Value value = ParseLiteral(words.Next("a value"));
  return [=](Session&) {
    if (const int* whole = std::get_if<int>(&value)) return Preferences::SetInt(key, *whole);
    if (const float* number = std::get_if<float>(&value)) return Preferences::SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) return Preferences::SetString(key, *text);
    Preferences::Remove(key);
  };
}

/// As the map menu's stage button does, before the fun map is loaded.
Action FunStage(Words& words) {
  return [stage = int(words.Number("a stage"))](Session&) { FunGameManager::selected_mission_index = stage; };
}

/// Longer than any scene takes to build in the background.
constexpr float kLongestLoad = 10.f;

Action LoadScene(const std::string& name) {
  return [=](Session& session) {
    Scenes::Load(name);
    session.Step();
    // A load that the game asked for before goes first.
    session.WaitUntil([&] { return Scenes::Active().Name() == name; }, kLongestLoad);
    // The result of the wait is not used. The name is compared once more instead, so that the
    // message can tell which scene is there.
    const std::string& active = Scenes::Active().Name();
    if (active != name) throw Failure(fmt::format("expected the scene \"{}\", found \"{}\"", name, active));
  };
}

Action Wait(Words& words) {
  return [seconds = words.Number("seconds")](Session& session) { session.Wait(seconds); };
}

Action Frames(Words& words) {
  return [count = RoundToInt(words.Number("a count"))](Session& session) { session.Step(count); };
}

// A finger goes by the name of its target. If it is already down nothing happens and no frame
// passes, so holding twice is harmless and a tap can finish an earlier hold.
void Hold(Session& session, const std::string& target) {
  if (session.IsDown(target)) return;
  session.Press(target, TouchPoint(target));
  session.Step();
}

void Release(Session& session, const std::string& target) {
  if (!session.IsDown(target)) throw Failure("expected a finger on " + target + ", found none");
  session.Lift(target);
  session.Step();
}

// The finger is down for one frame and up for the next. If it was already held, only the release
// and its one frame remain.
void Tap(Session& session, const std::string& target) {
  Hold(session, target);
  Release(session, target);
}

template <void (*kGesture)(Session&, const std::string&)>
Action OnTarget(Words& words) {
  return [target = words.Text("a target")](Session& session) { kGesture(session, target); };
}

// A finger already on the target goes on from where it is, and the start given by "from" then has
// no effect. Nothing here lifts the finger, so drags can be chained until a release.
Action Drag(Words& words) {
  const std::string target = words.Text("a target");
  // Braces evaluate their values from left to right, which keeps the reads in the order of the
  // script. Arguments in parentheses would not promise that.
  const Vec2 offset{words.Number("pixels to the right"), words.Number("pixels up")};
  Vec2 from{};
  if (words.Accept("from")) from = {words.Number("pixels right of the centre"), words.Number("pixels above it")};
  return [=](Session& session) {
    if (!session.IsDown(target)) {
      session.Press(target, TouchPoint(target, from));
      session.Step();
    }
    session.Slide(target, offset);
  };
}

Action Pinch(Words& words) {
  return [spread = words.Number("pixels")](Session& session) {
    constexpr int kFrames = 10, kLeft = 1000, kRight = 1001;
    const Vec2 centre = Vec2(ThisDevice().screen) * 0.5f;
    // Closing fingers start wider apart so that they still end 80 pixels apart: a spread of -200
    // goes from 280 to 80, and one of 100 goes from 80 to 180.
    const float startGap = 80.f + std::max(-spread, 0.f);
    for (int frame = 0; frame <= kFrames; ++frame) {
      const Vec2 half{(startGap + spread * float(frame) / kFrames) * 0.5f, 0.f};
      // Frame 0 puts both fingers down and the ten after it move them. They go straight to the
      // feed and not through the session's named fingers, so they must be lifted below by their
      // own numbers.
      const auto report = frame == 0 ? &InputFeed::PressFinger : &InputFeed::MoveFinger;
      (InputFeed::Get().*report)(kLeft, centre - half);
      (InputFeed::Get().*report)(kRight, centre + half);
      session.Step();
    }
    for (const int finger : {kLeft, kRight}) InputFeed::Get().LiftFinger(finger);
    session.Step();
  };
}

Action Type(Words& words) {
  std::string text = words.Text("a text");
  while (!words.AtEnd()) text += " " + words.Text("a text");
  return [=](Session& session) {
    InputFeed::Get().Type(text);
    session.Step();
  };
}

Action Keyboard(Words& words) {
  enum { kDown, kUp, kPress };
  // The index of the word found is used as the enum's value, so the list must keep the enum's
  // order.
  const int motion = words.OneOf({"down", "up", "press"});
  std::string name = words.Text("a key");
  while (!words.AtEnd()) name += " " + words.Text("a key");
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw SyntaxError(fmt::format("expected a key, found \"{}\"", name));
  return [=](Session& session) {
    // A press reports both down and up before the first of its two frames. With "down" the key
    // stays held until a later "up".
    if (motion != kUp) InputFeed::Get().SetKey(*key, true);
    if (motion != kDown) InputFeed::Get().SetKey(*key, false);
    session.Step(motion == kPress ? 2 : 1);
  };
}

Action Tilt(Words& words) {
  return [radians = words.Number("degrees") * kDegToRad](Session& session) {
    // The vector has length 1 at any angle: 0 degrees gives 0, -1, 0 and 90 degrees gives 1, 0, 0.
    InputFeed::Get().SetAcceleration({std::sin(radians), -std::cos(radians), 0.f});
    session.Step();
  };
}

/// walk-to and drive-to.
template <void (*kTravel)(Session&, const std::string&, float), int kDefaultMetres = 3>
Action TravelTo(Words& words) {
  const std::string target = words.Text("a target");
  // Without a number this is 3 for walk-to and drive-to, and 1 for back-to and back-beside, as the
  // command table sets it.
  const float metres = words.NumberOr(kDefaultMetres);
  return [=](Session& session) { kTravel(session, target, metres); };
}

Action DriveViaTarget(Words& words) {
  constexpr float kNearEnough = 5.f;
  const std::string target = words.Text("a target");
  // drive-via T [METRES] [aside METRES]
  const bool asideFirst = words.Accept("aside");
  // When "aside" follows the target directly, the next number belongs to it and the default
  // distance stands: "T aside 2" means 5 and 2, while "T 8 aside 2" means 8 and 2. The word is
  // taken only once, as the next line does not look for it again after asideFirst.
  const float metres = asideFirst ? kNearEnough : words.NumberOr(kNearEnough);
  const float aside = asideFirst || words.Accept("aside") ? words.Number("metres aside") : 0.f;
  return [=](Session& session) { DriveVia(session, target, metres, aside); };
}

Action CraneOverTarget(Words& words) {
  constexpr float kNearEnough = 0.3f;
  const std::string target = words.Text("a target");
  const float metres = words.NumberOr(kNearEnough);
  return [=](Session& session) { CraneOver(session, target, metres); };
}

/// Sets the day-night clock to an hour, and shows that hour's look at once.
Action Clock(Words& words) {
  return [hour = words.Number("an hour")](Session& session) {
    TheClock().CurrentTime = hour;
    session.Step();
  };
}

Action PlaceTarget(Words& words) {
  const std::string target = words.Text("a target");
  if (words.Accept("at")) {
    return [=, spot = words.Text("a target")](Session& session) {
      Place(Target(target), Target(spot).Position(), Target(spot).Rotation());
      session.Step();
    };
  }
  const Vec3 position{words.Number("x"), words.Number("y"), words.Number("z")};
  // Yaw and roll may be left out from the end, so a roll needs a yaw before it. A missing yaw
  // stays empty until the action runs and then takes the object's angle of that moment; a missing
  // roll is 0, and the pitch is set to 0 in either case.
  const std::optional<float> yaw = words.AtEnd() ? std::nullopt : std::optional(words.Number("a yaw"));
  const float roll = words.AtEnd() ? 0.f : words.Number("a roll");
  return [=](Session& session) {
    Object& object = Target(target);
    Place(object, position, Euler(0, yaw.value_or(object.Angles().y), roll));
    session.Step();
  };
}

Action Print(Words& words) {
  return [probe = ParseProbe(words)](Session&) { fmt::print("{}\n", ToString(probe.read())); };
}

Action RememberValue(Words& words) {
  // The name is read in a statement of its own because it comes before the probe in the line. The
  // probe is parsed now but read when the action runs.
  const std::string name = words.Text("a name");
  return [=, probe = ParseProbe(words)](Session&) { Remember(name, probe.read()); };
}

Action Expect(Words& words) {
  return [condition = Condition(words)](Session&) {
    if (!condition.Holds()) throw Failure(condition.Complaint());
  };
}

Action Until(Words& words) {
  const Condition condition(words);
  words.OneOf({"within"});
  return [=, limit = words.Number("seconds")](Session& session) {
    const auto holds = [&] {
      try {
        return condition.Holds();
      } catch (const Failure&) {
        return false;  // Its target may be yet to come.
      }
    };
    if (!session.WaitUntil(holds, limit)) throw Failure(fmt::format("{} after {} s", condition.Complaint(), limit));
  };
}

Action Shot(Words& words) {
  return [file = words.Text("a file")](Session& session) { session.SaveShot(file); };
}

/// The screen as seen from straight above a target, looking down with north up; the camera goes back afterwards.
Action ShotAbove(Words& words) {
  const std::string target = words.Text("a target");
  const float height = words.Number("metres");
  return [=, file = words.Text("a file")](Session& session) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw Failure("expected a main camera, found none");
    Object& eye = camera->Owner();
    const Vec3 position = eye.Position();
    const Quat rotation = eye.Rotation();
    // The target is looked up before the camera is moved. The pose saved above is world position
    // and rotation, which the last line puts back once the shot is taken.
    eye.SetPose(Target(target).Position() + kUp * height, Euler(90, 0, 0));
    session.SaveShot(file);
    eye.SetPose(position, rotation);
  };
}

Action Draw(Words& words) {
  return [on = words.OneOf({"off", "on"}) == 1](Session& session) { session.SetDrawing(on); };
}

Action Pace(Words& words) {
  return [real = words.OneOf({"fast", "real"}) == 1](Session& session) { session.SetRealPace(real); };
}

Action Monkey(Words& words) {
  const float seconds = words.Number("seconds");
  const bool staying = words.Accept("staying");
  // "sparing" needs at least one target and takes all the words that are left, so "staying" has to
  // come before it.
  std::vector<std::string> spared;
  if (words.Accept("sparing")) {
    do spared.push_back(words.Text("a target"));
    while (!words.AtEnd());
  }
  return [=](Session& session) { PlayMonkey(session, seconds, spared, staying); };
}

/// What the map menu chooses before it opens the mission maps: a map, and one of its missions or free driving.
Action ChooseMission(Words& words) {
  const int map = RoundToInt(words.Number("a map"));
  // Free driving takes the place of the mission's number, so the mission is set to kUnset and no
  // further word is read.
  const bool free = words.Accept("free");
  const int mission = free ? MissonLevelSelector::kUnset : RoundToInt(words.Number("a mission or free"));
  return [=](Session&) {
    MissonLevelSelector::MapIndex = map;
    MissonLevelSelector::MissionIndex = mission;
    MissonLevelSelector::isFreeMode = free;
  };
}

// Maps the first word of a line to its builder. Entries are plain function pointers, which is why
// the shared builders take their gesture or travel function as a template argument and the lambdas
// here capture nothing.
const std::map<std::string, Action (*)(Words&)> kCommands = {
    {"set", Set},
    {"choose-mission", ChooseMission},
    {"boot", [](Words&) { return LoadScene(content::kFirstScene); }},
    {"scene", [](Words& words) { return LoadScene(words.Text("a scene")); }},
    {"fun-stage", FunStage},
    {"wait", Wait},
    {"frames", Frames},
    {"tap", OnTarget<Tap>},
    {"hold", OnTarget<Hold>},
    {"release", OnTarget<Release>},
    {"drag", Drag},
    {"pinch", Pinch},
    {"type", Type},
    {"key", Keyboard},
    {"tilt", Tilt},
    {"walk-to", TravelTo<WalkTo>},
    {"drive-to", TravelTo<DriveTo>},
    {"drive-via", DriveViaTarget},
    {"back-to", TravelTo<BackTo, 1>},
    {"back-beside", TravelTo<BackBeside, 1>},
    {"crane-over", CraneOverTarget},
    {"place", PlaceTarget},
    {"clock", Clock},
    {"print", Print},
    {"remember", RememberValue},
    {"expect", Expect},
    {"until", Until},
    {"shot", Shot},
    {"shot-above", ShotAbove},
    {"draw", Draw},
    {"pace", Pace},
    {"monkey", Monkey},
    {"stats", [](Words&) -> Action { return &Session::PrintStats; }},
};

}  // namespace

Action ParseCommand(std::string_view line) {
  Words words(line);
  // An empty line is no error but gives an empty action, so the caller must check for one before
  // running it.
  if (words.AtEnd()) return {};
  const std::string name = words.Text("a command");
  if (!kCommands.contains(name)) throw SyntaxError(fmt::format("expected a command, found \"{}\"", name));
  Action action = kCommands.at(name)(words);
  // Builders stop once they have what they need, so this one check catches surplus words for all
  // of them. Words ends with this function, which is why the actions keep copies.
  if (!words.AtEnd()) throw SyntaxError(fmt::format("expected the end of the line, found \"{}\"", words.Text("")));
  return action;
}

}  // namespace playtest
