#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime.h"

namespace playtest {

/// The game as a script plays it: a fixed clock, fingers, and a picture when one is asked for.
/// In a window, every frame is drawn and shown, as the game does, and none comes sooner than the game would show it.
class Session {
 public:
  explicit Session(const engine::RuntimeOptions& options, bool inWindow = false);
  ~Session();

  /// Each of these fails when the engine reports a fault.
  void Step(int frames = 1);
  void Wait(float seconds);
  /// False when `limit` seconds pass before `done()` holds.
  bool WaitUntil(const std::function<bool()>& done, float limit);
  void Quit();

  /// Fingers go by a name, usually that of the target they hold. The next frame sees what they did.
  void Press(const std::string& finger, engine::Vec2 position);
  void Move(const std::string& finger, engine::Vec2 position);
  void Lift(const std::string& finger);
  bool IsDown(const std::string& finger) const { return fingers_.contains(finger); }
  engine::Vec2 PositionOf(const std::string& finger) const { return fingers_.at(finger).position; }
  /// Moves a finger that is down over a few frames, as a hand would.
  void Slide(const std::string& finger, engine::Vec2 offset);

  void SetDrawing(bool everyFrame) { drawsEveryFrame_ = everyFrame; }
  /// Frames last as long as the fixed clock says, for talking to other processes.
  void SetRealPace(bool real) { realPace_ = real; }
  void SaveShot(const std::string& file);
  /// Prints the figures of the frames since the last call.
  void PrintStats();

  /// For the script's own choices, so that they don't disturb the game's dice.
  engine::Random random;

 private:
  struct Screen;

  struct Finger {
    int id;  ///< kMouse for the mouse of a desktop.
    engine::Vec2 position;
  };

  /// Processor time that the whole process has taken, all its threads (the driver's too).
  static double ProcessorSeconds();

  struct Figures {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double startCpuSeconds = ProcessorSeconds();
    std::vector<double> simMs;
    /// The same frames' work in the processor time of the thread that runs them, which a busy machine inflates less.
    std::vector<double> simCpuMs;
    int drawnFrames = 0;
    double drawMs = 0, drawCalls = 0, triangles = 0, vertices = 0;
    double shadowDrawCalls = 0, shadowTriangles = 0, shadowVertices = 0;
  };

  void Draw();
  /// Adds the last drawn frame's figures.
  void CountDrawn();
  /// One frame in the window, at the game's pace.
  void PlayWindowFrame();
  void FailOnFault() const;
  /// Fails when an object has lost its place in the world: a pose that is not a number spreads to all it touches.
  void FailOnLostPose();

  std::string firstFault_;
  engine::LogCapture log_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<Screen> screen_;
  bool inWindow_ = false;
  bool drawsEveryFrame_ = false;
  bool realPace_ = false;
  std::map<std::string, Finger> fingers_;
  int nextFingerId_ = 0;
  int framesSincePoseCheck_ = 0;
  Figures figures_;
};

}  // namespace playtest
