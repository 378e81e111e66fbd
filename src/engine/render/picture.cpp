#include "engine/render/picture.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/scene_pass.h"
#include "engine/render/quality.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

/// From this quality level up, a camera without a target is multisampled, and in software the edges of a
/// multisampled target are smoothed.
constexpr int kSmoothScreenLevel = 2;

/// Whether no other camera takes this one's target from it.
bool DrawsItsTarget(const Camera& camera) {
  const Camera* winner = nullptr;
  for (const Camera* rival : Camera::All()) {
    if (rival->target == camera.target && (!winner || rival->order >= winner->order)) winner = rival;
  }
  return winner == &camera;
}

}  // namespace

struct Picture::Passes {
  gl::Gpu gpu;
  gl::ScenePass scene{gpu};
  gl::FlatPass flat{gpu};
  FlatQueue flatQueue;
  RenderTexture screenScene;  ///< For the camera without a target.
  Int2 size{0, 0};
  /// The picture that the interface shows over the whole screen, as FlatPass::FindBackdrop found it.
  const RenderTexture* backdrop = nullptr;
  /// Whether a camera has put its picture on the screen itself this frame.
  bool finishedOnScreen = false;

  void RunBlits();
  void SmoothEdges(const RenderTexture& draft, const RenderTexture& target, bool ontoScreen);
  /// Smooths the picture's edges straight onto the screen instead of into its target where it may, which spares a
  /// copy: the filter writes every pixel anyway. (A multisampled picture cannot be resolved there: the screen's format
  /// may differ from it.)
  void DrawCamera(const Camera& camera, const RenderTexture& target, bool mayFinishOnScreen);
  void DrawCameras();
  void ShowScreenScene();
};

void Picture::Passes::RunBlits() {
  for (const Stage::PendingBlit& blit : Stage::Get().blits) {
    const auto target = blit.target.lock();
    if (!target) continue;
    gl::BindColourOnly(*target);
    gl::IsOpaque(*target) = false;
    flat.Fill(*blit.source, blit.tint);
  }
  Stage::Get().blits.clear();
}

void Picture::Passes::SmoothEdges(const RenderTexture& draft, const RenderTexture& target, bool ontoScreen) {
  if (ontoScreen) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
  } else {
    gl::BindColourOnly(target);
  }
  gl::IsOpaque(target) = gl::IsOpaque(draft);
  gpu.shaders.Use(gl::Shader::kEdges).Set(gl::Uniform::kPixel, 1.f / Vec2(target.Size()));
  gl::BindTexture(gl::Unit::kTexture, draft);
  gpu.CoverView();
}

void Picture::Passes::DrawCamera(const Camera& camera, const RenderTexture& target, bool mayFinishOnScreen) {
  const View view(camera, target.Size().y);
  // In software, multisampling doubles the cost of a frame: only the highest quality pays that, the middle ones
  // smooth the edges afterwards, which costs the lowest too much, and those go without.
  const int level = Quality::Level();
  const bool paysForSamples = !gpu.isSoftware || level == Quality::kLevelCount - 1;
  const bool filtersEdges = !paysForSamples && target.Samples() > 1 && level >= kSmoothScreenLevel;
  const RenderTexture& canvas = filtersEdges ? gl::DraftOf(target) : target;
  scene.Draw(view, canvas, paysForSamples ? canvas.Samples() : 1);
  flat.DrawInWorld(flatQueue, view);
  // The interface blends nothing under a backdrop, so a picture that is not opaque must go there the usual way.
  const bool ontoScreen =
      mayFinishOnScreen && filtersEdges && target.Size() == size && (&target == &screenScene || gl::IsOpaque(canvas));
  gl::EndScene(canvas);
  if (filtersEdges) SmoothEdges(canvas, target, ontoScreen);
  finishedOnScreen = finishedOnScreen || ontoScreen;
}

void Picture::Passes::DrawCameras() {
  const Camera* onScreen = nullptr;
  for (Camera* camera : Camera::All()) {
    if (!DrawsItsTarget(*camera)) continue;
    if (camera->target) {
      // A backdrop finished on the screen is not kept in its texture, so a camera that may do that draws whenever
      // the screen is, such as twice in a frame; a slower one keeps its pace and its texture.
      const bool mayFinishOnScreen = camera->target.get() == backdrop && camera->drawInterval <= 1;
      if (camera->TakeDrawTurn() || mayFinishOnScreen) DrawCamera(*camera, *camera->target, mayFinishOnScreen);
    } else {
      onScreen = camera;
    }
  }
  if (onScreen) {
    screenScene.SetSamples(Quality::Level() >= kSmoothScreenLevel ? 4 : 1);
    DrawCamera(*onScreen, screenScene, true);
  } else {
    screenScene.gpu.Release();
  }
}

void Picture::Passes::ShowScreenScene() {
  if (finishedOnScreen) return;
  glDisable(GL_SCISSOR_TEST);
  gl::CopyToScreen(screenScene);
  ++gpu.stats.screenCopies;
}

Picture::Picture() : passes_(std::make_unique<Passes>()) {}

Picture::~Picture() { GpuSlot::ReleaseAll(); }

void Picture::Draw() {
  Passes& passes = *passes_;
  passes.gpu.stats = {};
  passes.size = glm::max(ThisDevice().screen, 1);
  passes.flatQueue.clear();
  FlatBatch::Wanted().Raise(passes.flatQueue);
  passes.RunBlits();
  const bool hasScreenScene = std::ranges::any_of(Camera::All(), [](const Camera* camera) { return !camera->target; });
  // The picture of a camera without a target would go over a backdrop finished on the screen.
  passes.backdrop = hasScreenScene ? nullptr : passes.flat.FindBackdrop(passes.flatQueue, passes.size);
  passes.finishedOnScreen = false;
  passes.DrawCameras();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, passes.size.x, passes.size.y);
  if (hasScreenScene) {
    passes.ShowScreenScene();
  } else if (!passes.finishedOnScreen) {
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  passes.flat.DrawOnScreen(passes.flatQueue, passes.size, passes.finishedOnScreen && passes.backdrop);
  passes.gpu.stats.programs = passes.gpu.shaders.Count();
}

void Picture::Finish() { glFinish(); }

Bitmap Picture::Capture() {
  Bitmap frame(passes_->size);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, frame.Width(), frame.Height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.Data());
  for (Pixel& pixel : std::span(frame.Data(), frame.Width() * frame.Height())) pixel.a = 255;
  return frame;
}

const DrawStats& Picture::LastFrame() const { return passes_->gpu.stats; }

}  // namespace engine
