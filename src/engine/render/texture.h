#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/gpu_slot.h"

namespace engine {

struct TextureOptions {
  bool smooth = true;    ///< Filtered between pixels.
  bool repeat = false;   ///< Tiles outside 0..1; otherwise the edges continue.
  bool mipmaps = false;  ///< For a texture that is seen much smaller than it is.
};

/// A picture that materials and widgets show, shared as `std::shared_ptr<Texture>`.
class Texture {
 public:
  explicit Texture(Bitmap pixels, TextureOptions options = {});
  virtual ~Texture() = default;

  virtual Int2 Size() const { return pixels_.Size(); }
  const TextureOptions& Options() const { return options_; }
  /// Empty for a render texture.
  const Bitmap& Pixels() const { return pixels_; }

  /// The pixels, to change in any way before the next frame is drawn; they may be replaced by some of another size.
  Bitmap& Edit();
  /// The same, with a promise to change only this part, which is all that is then sent to the GPU.
  Bitmap& Edit(Int2 corner, Int2 size);
  /// Copies `patch` in with its bottom left at `corner`.
  void Update(Int2 corner, const Bitmap& patch) { Edit(corner, patch.Size()).Blit(patch, corner); }

  /// The part edited since the last call; `end` is exclusive. For the Picture.
  struct Region {
    Int2 begin{0, 0};
    Int2 end{0, 0};

    bool IsEmpty() const { return end.x <= begin.x || end.y <= begin.y; }
  };
  Region TakeEdits() const;

  GpuSlot gpu;

 private:
  Bitmap pixels_;
  TextureOptions options_;
  mutable Region edits_;
};

/// A texture that a camera draws into. It is opaque unless that camera clears to a colour that is not.
class RenderTexture : public Texture {
 public:
  /// A size that follows the screen's.
  static inline const Int2 kScreenSize{0, 0};

  explicit RenderTexture(Int2 size = kScreenSize, int samples = 1);

  Int2 Size() const override;
  /// The contents are lost.
  void Resize(Int2 size) { size_ = size; }
  /// Samples a pixel, against jagged edges; the GPU may allow fewer. Software GL gets an edge filter instead,
  /// except at the highest quality.
  int Samples() const { return samples_; }
  void SetSamples(int samples) { samples_ = samples; }

 private:
  Int2 size_;
  int samples_;
};

/// Replaces the contents of `target` by `source`, stretched and tinted, when the next frame is drawn and before its
/// cameras. Only the last blit to a target is kept until then.
void Blit(std::shared_ptr<const Texture> source, const std::shared_ptr<RenderTexture>& target, Colour tint = kWhite);

}  // namespace engine
