/*
 * Steps a mission built in code once a frame: the manager adds the mission, whose unfinished
 * stages are all processed in each step, not one after another.
 */
#include "game/missions/modes/story_mode.h"

#include "engine/core/log.h"
#include "game/foundation/common.h"

using namespace engine;

namespace StoryMode {

bool GorevStage::TryComplete() {
  if (_isCompleted) return true;
  _isCompleted = Process();
  return _isCompleted;
}

void Stage1::Initialize() { Common::OnArabaEnterExit.Bind(this, &Stage1::CarEnteredOrLeft); }

void Stage1::CarEnteredOrLeft(Qz::CarController* car) {
  // A null car means the player got out. The handler only notes it; the stage counts as complete
  // at the next Process.
  if (car) return;
  LogInfo("Stage1 Completed");
  _completed = true;
}

bool Stage1::Process() {
  if (_completed) return true;
  LogInfo("Stage1 Process");
  return false;
}

bool Stage2::Process() {
  LogInfo("Stage2 Process");
  return false;
}

void Gorev1::UpdateProcess() {
  for (const std::unique_ptr<GorevStage>& stage : _stages) {
    if (!stage->_isCompleted) stage->_isCompleted = stage->Process();
  }
}

void StoryManager::OnCreate() { _currentGorev = &Owner().Add<Gorev1>(); }

void StoryManager::OnFrame() { _currentGorev->UpdateProcess(); }

}  // namespace StoryMode
