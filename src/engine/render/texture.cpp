/*
 * Holds pixels together with one rectangle of pending edits, and queues copies into render
 * textures. Edits grow that rectangle until TakeEdits hands it over and empties it: (0, 0)-(4, 4)
 * and (10, 10)-(12, 12) become (0, 0)-(12, 12).
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/platform/device.h"
#include "engine/render/stage.h"

namespace engine {

Texture::Texture(Bitmap pixels, TextureOptions options) : pixels_(std::move(pixels)), options_(options) {}

Bitmap& Texture::Edit() { return Edit({0, 0}, pixels_.Size()); }

Bitmap& Texture::Edit(Int2 corner, Int2 size) {
  const Region edited{glm::max(corner, 0), glm::min(corner + size, pixels_.Size())};
  if (edits_.IsEmpty()) {
    edits_ = edited;
  } else if (!edited.IsEmpty()) {
    edits_ = {glm::min(edits_.begin, edited.begin), glm::max(edits_.end, edited.end)};
  }
  return pixels_;
}

Texture::Region Texture::TakeEdits() const { return std::exchange(edits_, {}); }

RenderTexture::RenderTexture(Int2 size, int samples) : Texture(Bitmap{}), size_(size), samples_(samples) {}

// At least one pixel each way, even while the screen has no size.
Int2 RenderTexture::Size() const { return glm::max(size_ == kScreenSize ? ThisDevice().screen : size_, 1); }

void Blit(std::shared_ptr<const Texture> source, const std::shared_ptr<RenderTexture>& target, Colour tint) {
  if (!source || !target || source == target) return;
  auto& blits = Stage::Get().blits;
  // Besides an earlier blit to this target, this drops those whose target is gone; the queue holds
  // targets weakly.
  std::erase_if(blits,
                [&](const Stage::PendingBlit& blit) { return blit.target.expired() || blit.target.lock() == target; });
  blits.push_back({std::move(source), target, tint});
}

}  // namespace engine
