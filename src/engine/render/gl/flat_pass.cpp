/*
 * Draws flat batches run by run, on the screen or in the world, and replaces blending or sampling
 * with something cheaper where a run allows it. DrawOnScreen, DrawInWorld and Fill set up the
 * transform and depth state, then share Draw, which uploads a batch and picks program, clipping
 * and blending for each run. FindBackdrop may be asked first; where it found the picture is kept
 * in members, which DrawOnScreen uses to skip what the picture covers.
 */
#include "engine/render/gl/flat_pass.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

/// True for the scene's picture shown at full opacity, which is the largest thing drawn and needs no blending.
bool IsOpaquePicture(const FlatBatch& batch, const FlatBatch::Run& run) {
  const auto* picture = dynamic_cast<const RenderTexture*>(run.texture);
  return picture && IsOpaque(*picture) &&
         std::ranges::all_of(std::span(batch.Indices()).subspan(run.firstIndex, run.indexCount),
                             [&](std::uint32_t index) { return batch.Vertices()[index].colour.a == 255; });
}

/// True for a camera's opaque picture shown pixel for pixel over the whole screen, untinted and unturned, which a copy
/// puts there more cheaply than a draw that samples it.
bool IsWholeScreenPicture(const FlatBatch& batch, const FlatBatch::Run& run, Int2 screen) {
  const auto* picture = dynamic_cast<const RenderTexture*>(run.texture);
  if (!picture || picture->Size() != screen || run.clip || run.indexCount != 6 || run.vertexCount != 4) return false;
  // Starts inside out, so that the first corner sets both ends.
  Rect area{Vec2(screen), {0, 0}};
  for (const std::uint32_t index : std::span(batch.Indices()).subspan(run.firstIndex, run.indexCount)) {
    const FlatVertex& corner = batch.Vertices()[index];
    // Uv times screen size equals the position only where each texel falls on its own pixel, so a
    // flipped, shifted or scaled quad fails here.
    if (corner.colour != Pixel{255, 255, 255, 255} || corner.uv * Vec2(screen) != corner.position) return false;
    area = {glm::min(area.min, corner.position), glm::max(area.max, corner.position)};
  }
  return area.min == Vec2{0, 0} && area.max == Vec2(screen);
}

/// How many runs of the queue show that texture.
int TimesShown(const FlatQueue& queue, const Texture* texture) {
  int times = 0;
  for (const FlatBatch* batch : queue) {
    times += int(std::ranges::count(batch->Runs(), texture, &FlatBatch::Run::texture));
  }
  return times;
}

void Scissor(const Rect& clip) {
  constexpr float kBeyondAnyScreen = 32768.f;
  const Int2 min = glm::round(glm::clamp(clip.min, 0.f, kBeyondAnyScreen));
  const Int2 size = glm::max(Int2(glm::round(glm::clamp(clip.max, 0.f, kBeyondAnyScreen))) - min, 0);
  glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

FlatPass::FlatPass(Gpu& gpu) : gpu_(gpu) {
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  Feed(kPosition, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
  Feed(kUv, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
  Feed(kColour, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, colour));
}

// The place found is only good for the same, unchanged queue. When nothing is found the old place
// stays, so DrawOnScreen must not be told that a backdrop is shown.
const RenderTexture* FlatPass::FindBackdrop(const FlatQueue& queue, Int2 screen) {
  for (size_t b = 0; b < queue.size(); ++b) {
    const FlatBatch& batch = *queue[b];
    if (batch.placement) continue;
    for (size_t r = 0; r < batch.Runs().size(); ++r) {
      const FlatBatch::Run& run = batch.Runs()[r];
      if (!IsWholeScreenPicture(batch, run, screen) || TimesShown(queue, run.texture) != 1) continue;
      backdropBatch_ = b;
      backdropRun_ = r;
      return static_cast<const RenderTexture*>(run.texture);
    }
  }
  return nullptr;
}

void FlatPass::Draw(const FlatBatch& batch, const Mat4& toClip, Clipping clipping, bool blended, size_t firstRun) {
  if (batch.Runs().size() <= firstRun) return;
  // The element buffer's binding belongs to the bound vertex array, so the array is bound before
  // the upload.
  glBindVertexArray(array_);
  Upload(GL_ARRAY_BUFFER, vertices_, batch.Vertices());
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices_, batch.Indices());
  glDisable(GL_CULL_FACE);
  // Alpha has its own factors so that coverage adds up: half over half gives 0.5 + 0.5 * 0.5 =
  // 0.75, where the colour's factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  for (const FlatBatch::Run& run : std::span(batch.Runs()).subspan(firstRun)) {
    // The copy goes to the default framebuffer, and `screen_` is set only during DrawOnScreen,
    // which keeps world batches and Fill from taking this path.
    if (screen_ && IsOpaquePicture(batch, run) && IsWholeScreenPicture(batch, run, *screen_)) {
      // A blit obeys the scissor test, so a clip left on by the run before would cut the copy.
      glDisable(GL_SCISSOR_TEST);
      CopyToScreen(static_cast<const RenderTexture&>(*run.texture));
      ++gpu_.stats.screenCopies;
      glBindVertexArray(array_);
      continue;
    }
    // A scissor is an upright rectangle in pixels, while a world batch's clip lies in its own
    // plane and may be seen at a slant.
    const bool cutOut = run.clip && clipping == Clipping::kByShader;
    const Program& program = gpu_.shaders.Use(Shader::kFlat, (run.texture ? kTextured : 0u) | (cutOut ? kCutOut : 0u));
    program.Set(Uniform::kToClip, toClip);
    if (run.texture) BindTexture(Unit::kTexture, *run.texture);
    if (cutOut) program.Set(Uniform::kArea, Vec4{run.clip->min, run.clip->max});
    if (run.clip && !cutOut) Scissor(*run.clip);
    Switch(GL_SCISSOR_TEST, run.clip && !cutOut);
    Switch(GL_BLEND, blended && !IsOpaquePicture(batch, run));
    gpu_.DrawTriangles(run.firstIndex, run.indexCount, run.vertexCount);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

void FlatPass::DrawOnScreen(const FlatQueue& queue, Int2 size, bool backdropShown) {
  // Takes pixels to clip space: on a screen 800 wide, x = 400 goes to 400 * 2 / 800 - 1 = 0, the
  // middle.
  const Mat4 toClip = Compose({-1, -1, 0}, {}, {2.f / Vec2(size), 1.f});
  glDisable(GL_DEPTH_TEST);
  screen_ = size;
  for (size_t b = backdropShown ? backdropBatch_ : 0; b < queue.size(); ++b) {
    // Runs after the backdrop in its own batch are still drawn; if it was the last one, Draw
    // returns at once.
    const size_t firstRun = backdropShown && b == backdropBatch_ ? backdropRun_ + 1 : 0;
    if (!queue[b]->placement) Draw(*queue[b], toClip, Clipping::kByScissor, true, firstRun);
  }
  screen_.reset();
}

void FlatPass::DrawInWorld(const FlatQueue& queue, const View& view) {
  const auto distanceOf = [&](const FlatBatch* batch) {
    return glm::distance(Vec3(batch->placement->localToWorld[3]), view.eye);
  };
  inWorld_.clear();
  for (const FlatBatch* batch : queue) {
    if (!batch->placement || !HasLayer(view.camera->layers, batch->placement->layer)) continue;
    const float reach = view.camera->cullDistances[batch->placement->layer];
    if (reach <= 0.f || distanceOf(batch) <= reach) inWorld_.push_back(batch);
  }
  // Farthest first, as blending needs; batches at equal distance keep their order in the queue.
  std::ranges::stable_sort(inWorld_, std::greater{}, distanceOf);

  // Blended batches are tested against the scene's depth but leave none, so they cannot hide one
  // another. Writing must be turned on again afterwards, since the mask also stops depth from
  // being cleared.
  glDepthMask(false);
  for (const FlatBatch* batch : inWorld_) {
    Switch(GL_DEPTH_TEST, batch->placement->depthTest);
    Draw(*batch, view.worldToClip * batch->placement->localToWorld, Clipping::kByShader, true);
  }
  glDepthMask(true);
}

void FlatPass::Fill(const Texture& texture, Colour tint) {
  filling_.Clear();
  filling_.Use(&texture);
  // The corners are in clip space already, hence the identity transform below.
  filling_.AddQuad({{-1, -1}, {1, 1}}, {{0, 0}, {1, 1}}, tint);
  glDisable(GL_DEPTH_TEST);
  Draw(filling_, Mat4{1}, Clipping::kByScissor, false);
}

}  // namespace engine::gl
