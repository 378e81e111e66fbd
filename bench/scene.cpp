// What the scene graph itself costs: 10,000 objects, 2,000 of them moved by a component every frame.
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

using namespace engine;

namespace {

long allocations = 0;

// Turning the parent and then reading a child's position makes each tick pay for a pose that has
// just changed, not for one already worked out.
class Spinner : public Component {
 public:
  Vec3 tip;

 private:
  void OnFrame() override {
    Owner().Turn({0, 90 * Time::Delta(), 0});
    tip = Owner().Child(0).Position();
  }
};

}  // namespace

// Replaces the global operator, so allocations made inside the engine through plain `new` are
// counted as well as those of this file.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
// The sized form must also end in free, because the memory came from malloc.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main() {
  constexpr int kSpinners = 2000, kChildren = 4, kFrames = 2000;
  Runtime runtime;
  Time::SetFrameRateTarget(60);
  for (int i = 0; i < kSpinners; ++i) {
    Object& object = NewObject("Spinner");
    for (int child = 0; child < kChildren; ++child) object.AddChild("Arm", {1, 0, 0});
    object.Add<Spinner>();
  }
  // Ten frames run first, so that what is allocated only at the start stays out of the count that
  // is reset below.
  for (int frame = 0; frame < 10; ++frame) runtime.RunFrame();

  allocations = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) runtime.RunFrame();
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  fmt::print("scene: {} objects, {} ticking: {:.3f} ms a frame (target 0.3), {} allocations\n",
             kSpinners * (kChildren + 1), kSpinners, taken.count() / kFrames, allocations);
}
