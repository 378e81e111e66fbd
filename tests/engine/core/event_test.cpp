/*
 * Binds handlers to events and raises them, recording the calls in a string, to check their order,
 * their removal and what becomes of them when the event or the owner of a handler dies.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Listener : Tracked {
  explicit Listener(std::string& heard) : heard(heard) {}
  void Number(int number) { heard += std::to_string(number); }
  void Anything() { heard += "*"; }
  std::string& heard;
};

TEST(Event, RunsInOrderAndRemovesTheLastMatch) {
  std::string heard;
  Listener listener(heard);
  Event<int> event;
  event.Bind(listener, &Listener::Number);
  event.Bind(listener, &Listener::Anything);
  event.Bind(listener, &Listener::Number);
  event.Bind(listener, &Listener::Number, 9);
  // The last binding carries its own argument 9, which is passed in place of the raised 1.
  event.Raise(1);
  EXPECT_EQ(std::exchange(heard, ""), "1*19");

  // Matching goes by owner and method, so the binding with the fixed 9 goes first, then the third
  // one; the first stays.
  event.Unbind(listener, &Listener::Number);
  event.Unbind(listener, &Listener::Number);
  event.Raise(2);
  EXPECT_EQ(heard, "2*");
}

TEST(Event, ARaiseKeepsItsSnapshotEvenIfTheEventIsDestroyed) {
  std::string heard;
  auto event = std::make_unique<Event<>>();
  event->Bind([&] {
    event->Bind([&] { heard += "late"; });
    // The event dies inside its own raise, yet the second handler must still run, and the one
    // bound a moment ago must not.
    event.reset();
  });
  event->Bind([&] { heard += "second"; });
  event->Raise();
  EXPECT_EQ(heard, "second");
}

TEST(Event, SkipsADestroyedOwnerEvenWhenItsCounterIsReused) {
  std::string heard;
  auto listener = std::make_unique<Listener>(heard);
  const Ref<Listener> ref = *listener;
  Event<int> event;
  event.Bind(ref, &Listener::Number);
  EXPECT_TRUE(event.HasHandler());

  // The new listener may get the place the old one had, but the old reference must stay empty and
  // the binding dead.
  listener.reset();
  listener = std::make_unique<Listener>(heard);
  event.Raise(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(event.HasHandler());
  EXPECT_EQ(heard, "");
}

}  // namespace
