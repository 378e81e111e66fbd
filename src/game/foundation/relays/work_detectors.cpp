/*
 * Turns game-wide events into events that a scene can wire up. The listening components bind a
 * handler to their source, filter what it hears, and unbind under their own pointer when disabled,
 * so that the source stops calling them. RopeDetacherDetec listens to nothing and acts only when
 * Detach is called.
 */
#include "game/foundation/relays/work_detectors.h"

#include "game/foundation/common.h"
#include "game/machines/ropes/attach_point.h"
#include "game/machines/ropes/rigid_attach_manager.h"

using namespace engine;

void KargoYuklemeDetect::OnEnabled() {
  // The lock may still be set from before the component was disabled, so each enabling starts
  // without it.
  ResetTrigger();
  Common::OnKargoYuklendi.Bind(this, &KargoYuklemeDetect::KargoYuklendi);
}

void KargoYuklemeDetect::OnDisabled() { Common::OnKargoYuklendi.UnbindAll(this); }

void KargoYuklemeDetect::KargoYuklendi(QuestType type, bool loaded) {
  constexpr float kLockSeconds = 5.f;
  if (!loaded || type != _questType || _triggerable) return;
  YuklenmeEvent.Raise();
  _triggerable = true;
  CallAfter("ResetTrigger", kLockSeconds, &KargoYuklemeDetect::ResetTrigger);
}

void RomorkAttachDetachDetect::OnEnabled() {
  Common::OnRomorkAttachDetach.Bind(this, &RomorkAttachDetachDetect::React);
}

void RomorkAttachDetachDetect::OnDisabled() { Common::OnRomorkAttachDetach.UnbindAll(this); }

void RomorkAttachDetachDetect::React(Object* trailer) {
  // A null trailer announces a detach without saying which one, so the name filter can apply to
  // attaching alone.
  if (!trailer) return DetachedEvent.Raise();
  if (trailer->Name().find(_trailerNameContains) != std::string::npos) AttachedEvent.Raise();
}

void BicilmeDetect::OnEnabled() {
  // With a target of 10, a count of 9 raises the update, and 10 or more raises the finish.
  Common::OnBicilenler.Bind(
      this, [this](int count) { (count < _targetCount ? _bicilenUpdate : _bicilenFinish).Raise(count); });
}

void BicilmeDetect::OnDisabled() { Common::OnBicilenler.UnbindAll(this); }

void AttachToObjectDetect::OnCreate() { RigidAttachManager::OnAttachToPoint.Bind(this, &AttachToObjectDetect::React); }

void AttachToObjectDetect::OnDisabled() { RigidAttachManager::OnAttachToPoint.UnbindAll(this); }

void AttachToObjectDetect::React(Object* point) {
  const bool watched = std::find(_transforms.begin(), _transforms.end(), point) != _transforms.end();
  // A null point means letting go, which counts whatever _detectAttach says.
  if (!point || (watched && _detectAttach)) _targetAction.Raise();
}

void RopeDetacherDetec::Detach() {
  for (size_t i = 0; i < _transforms.size(); ++i) {
    // Returning here shows one object at most. _objects needs an entry at the same index, or at()
    // throws.
    if (_transforms[i]->Get<AttachPoint>()->_isAttached) return _objects.at(i)->SetActive(true);
  }
}
