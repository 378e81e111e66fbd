#pragma once

#include <memory>

namespace engine {

/// What the GPU holds of a mesh, a texture or the like.
struct GpuCopy {
  virtual ~GpuCopy() = default;
};

/// Holds a GPU copy that is made when its owner is first drawn, and freed with the owner or with the Picture,
/// whichever goes first. A copy of the owner starts without one.
class GpuSlot {
 public:
  GpuSlot() = default;
  GpuSlot(const GpuSlot&) {}
  GpuSlot& operator=(const GpuSlot& other) {
    if (this != &other) Release();
    return *this;
  }
  ~GpuSlot() { Release(); }

  template <class T>
  T& Get() const {
    if (!copy_) Hold(std::make_unique<T>());
    return static_cast<T&>(*copy_);
  }
  void Release() const;
  static void ReleaseAll();

 private:
  void Hold(std::unique_ptr<GpuCopy> copy) const;

  mutable std::unique_ptr<GpuCopy> copy_;
  mutable const GpuSlot* previous_ = nullptr;  ///< The filled slots form a list.
  mutable const GpuSlot* next_ = nullptr;
  static inline const GpuSlot* first_ = nullptr;
};

}  // namespace engine
