#pragma once

#include <array>
#include <vector>

#include "engine/physics/contact.h"

class btPersistentManifold;

namespace engine {

class ColliderState;
class CollisionSpace;

/// Turns what touched during a step into begin, stay and end callbacks. It holds colliders only by Ref, so a callback
/// may change anything.
class ContactDelivery {
 public:
  /// After each solver run, before the bodies take over its result.
  void Record(const btPersistentManifold& manifold);
  /// Tests only the trigger pairs with a collider that moved during the step: the others touch as they did.
  void RecordTriggers(CollisionSpace& space, std::uint64_t stepNumber);
  /// Compares the step's records with the last step's. Deliver then makes the calls: the ends, then the begins and
  /// stays, each in the order of the colliders' serials. `freeMoved`: the serials of the colliders that no body carries
  /// and that moved or left; it is sorted here, each serial once.
  void Compare(std::uint64_t stepNumber, std::vector<std::uint64_t>& freeMoved);
  void Deliver();
  /// How many lasting touches were told that they go on, by the last Deliver.
  int StaysTold() const { return staysTold_; }

 private:
  enum class Phase { kBegin, kStay, kEnd };
  /// The serials of the two colliders, the lower first.
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  /// As the first collider sees it.
  struct Touch {
    Touch(const ColliderState& a, const ColliderState& b);
    /// False once either collider has been switched off, even if it is on again.
    bool IsCurrent() const;
    void Flip();

    Key key;
    Ref<Collider> first, second;
    bool trigger;
    /// To be told after this step, rather than kept quiet while its bodies sleep.
    bool due = false;
    Phase phase = Phase::kBegin;
    Vec3 relativeVelocity;
    Vec3 impulse;
    std::array<ContactPoint, 4> points;
    size_t pointCount = 0;
  };

  static bool Contains(const std::vector<Touch>& touches, Key key);
  static bool Involves(const Touch& touch, const std::vector<std::uint64_t>& serials);
  void MergeSubSteps();
  /// Whether a lasting touch goes on; one that ends is added to the ended.
  bool GoesOn(Touch& touch, std::uint64_t stepNumber);
  static bool IsQuiet(const Touch& touch);
  /// Tells both colliders, and leaves the touch as it was.
  static void TellBoth(Touch& touch);
  static void Tell(const Touch& touch);
  static bool Heeds(const Component& receiver, const Touch& touch);
  static void Call(Component& receiver, const Touch& touch);

  /// This step's solid touches, and those of the trigger pairs that moved.
  std::vector<Touch> recorded_;
  std::vector<Touch> lasting_;  ///< In the order of their keys.
  /// Lasting touches of free triggers whose stays nobody hears, as the crops of a field. Each is left alone until one
  /// of its colliders moves or leaves, or a component is created anywhere. In the order of their keys.
  std::vector<Touch> quiet_;
  std::uint64_t creationsSeen_ = 0;
  std::vector<Touch> ended_;  ///< In the order of their keys.
  std::vector<Touch> calmed_, woken_;
  int staysTold_ = 0;
};

}  // namespace engine
