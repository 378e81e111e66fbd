/*
 * Links filled slots into one global list, so that ReleaseAll can free copies without knowing
 * their owners.
 */
#include "engine/render/gpu_slot.h"

namespace engine {

void GpuSlot::Hold(std::unique_ptr<GpuCopy> copy) const {
  copy_ = std::move(copy);
  next_ = first_;
  if (next_) next_->previous_ = this;
  first_ = this;
}

void GpuSlot::Release() const {
  if (!copy_) return;
  (previous_ ? previous_->next_ : first_) = next_;
  if (next_) next_->previous_ = previous_;
  previous_ = next_ = nullptr;
  copy_.reset();
}

// Release moves first_ on, which ends the loop.
void GpuSlot::ReleaseAll() {
  while (first_) first_->Release();
}

}  // namespace engine
