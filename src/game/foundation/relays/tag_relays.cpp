/*
 * Filters the colliders that touch a trigger by tag, and in some relays also by layer or network
 * owner, then raises events. A relay first matches, then untags or tells the sender where it does
 * so, and raises its events last. Handlers therefore already find the current object in the sender
 * and the new tag on the collider.
 */
#include "game/foundation/relays/tag_relays.h"

#include "engine/net/net_view.h"
#include "engine/physics/collider.h"

using namespace engine;

bool HasAnyTag(const Collider& collider, const std::vector<std::string>& tags) {
  return std::ranges::find(tags, collider.Owner().Tag()) != tags.end();
}

void TagRelay::Accept(Collider& other) const {
  if (ChangeTag) other.Owner().SetTag(kUntagged);
  Send(other);
}

void TagRelay::Send(Collider& other) const {
  if (objectSender) objectSender->other = other.Owner();
}

bool TagListRelay::Matches(const Collider& other) const { return other.HasTag(Tag) || HasAnyTag(other, Tags); }

void TagListRelay::RaiseEvents(Collider& other) const {
  OnTriggetEnterEvent.Raise();
  OnTriggetEnterColliderEvent.Raise(other);
}

void OnTriggerEnterWithTag::OnTriggerBegin(Collider& other) {
  if (!Matches(other)) return;
  Accept(other);
  // The flag is set only while triggerOnce is on. The first match finds it false and goes on;
  // later ones stop here until TriggerOnceReset.
  if (triggerOnce && std::exchange(isTriggered, true)) return;
  RaiseEvents(other);
}

void OnTriggerExitWithTag::OnTriggerEnd(Collider& other) {
  if (!Matches(other)) return;
  Accept(other);
  RaiseEvents(other);
}

void OnTriggerEnterWithTagWithMine::OnTriggerBegin(Collider& other) {
  if (!Matches(other)) return;
  // The view may sit on a parent of the collider's object. A collider without one is refused.
  const Ref<NetView> view = other.Owner().GetAbove<NetView>();
  if (!view || !view->IsMine()) return;
  // Send and not Accept, so ChangeTag has no effect in this relay.
  Send(other);
  RaiseEvents(other);
}

void OnTriggerStayWithTag::OnTriggerStay(Collider& other) {
  // The character is refused even when Tag itself is "Character". With ChangeTag set, a collider
  // loses the tag that let it in.
  if (!m_EnableCollide || !other.HasTag(Tag) || (m_DetectCharacter && other.HasTag("Character"))) return;
  Accept(other);
  OnTriggetEnterEvent.Raise();
}

void OnTriggerEnterWithTagAndLayer::OnTriggerBegin(Collider& other) {
  // The mask starts at 0, which lets no layer through, so content has to set it.
  if (!HasLayer(layerMask, other.Layer()) || !other.HasTag(Tag)) return;
  Accept(other);
  OnTriggetEnterEvent.Raise();
}

void OnTriggerEnterWithTagAndDestroy::OnTriggerBegin(Collider& other) {
  // Tags counts only while Tag is empty: with Tag "A" and Tags {"B"}, a collider tagged "B" is
  // refused.
  const bool tagFits = Tag.empty() ? Tags.empty() || HasAnyTag(other, Tags) : other.HasTag(Tag);
  if (!tagFits || !HasLayer(layerMask, other.Layer())) return;
  if (ChangeTag) other.Owner().SetTag(ChangedTag.empty() ? kUntagged : ChangedTag);
  if (isDestroy) (selfDestroy ? Owner() : other.Owner()).Destroy(DestroyDuration);
  OnTriggetEnterEvent.Raise();
}
