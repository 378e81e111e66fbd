#include "engine/core/ref.h"

#include <deque>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

/// One counter for each living thing. When the thing goes its counter moves on, which kills every lifeline that
/// remembers the old value, and is then reused.
struct Generations {
  std::deque<std::uint32_t> counters;
  std::vector<std::uint32_t*> unused;
};

Generations& AllGenerations() {
  // Never destroyed: static Refs and events may be read at any point of the program's exit.
  static Generations& generations = *std::make_unique<Generations>().release();
  return generations;
}

}  // namespace

Tracked::Tracked() {
  Generations& all = AllGenerations();
  if (all.unused.empty()) all.unused.push_back(&all.counters.emplace_back(0));
  life_.generation_ = all.unused.back();
  life_.expected_ = *life_.generation_;
  all.unused.pop_back();
}

Tracked::~Tracked() { EndLife(); }

void Tracked::EndLife() {
  if (!life_.IsAlive()) return;
  ++*life_.generation_;
  AllGenerations().unused.push_back(life_.generation_);
}

void detail::ThrowEmptyRef(const char* signature) {
  // The signature ends in "[with T = Name]".
  std::string_view type = signature;
  type.remove_prefix(type.rfind("T = ") + 4);
  type.remove_suffix(1);
  throw Fault(fmt::format("used an empty Ref<{}>", type));
}

}  // namespace engine
