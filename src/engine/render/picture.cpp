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

  void RunBlits();
  void SmoothEdges(const RenderTexture& draft, const RenderTexture& target);
  void DrawCamera(const Camera& camera, const RenderTexture& target);
  /// True when one of them drew into `screenScene`.
  bool DrawCameras();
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

void Picture::Passes::SmoothEdges(const RenderTexture& draft, const RenderTexture& target) {
  gl::BindColourOnly(target);
  gl::IsOpaque(target) = gl::IsOpaque(draft);
  gpu.shaders.Use(gl::Shader::kEdges).Set(gl::Uniform::kPixel, 1.f / Vec2(target.Size()));
  gl::BindTexture(gl::Unit::kTexture, draft);
  gpu.CoverView();
}

void Picture::Passes::DrawCamera(const Camera& camera, const RenderTexture& target) {
  const View view(camera, target.Size().y);
  // In software, multisampling doubles the cost of a frame: only the highest quality pays that, the middle ones
  // smooth the edges afterwards, which costs the lowest too much, and those go without.
  const int level = Quality::Level();
  const bool paysForSamples = !gpu.isSoftware || level == Quality::kLevelCount - 1;
  const bool filtersEdges = !paysForSamples && target.Samples() > 1 && level >= kSmoothScreenLevel;
  const RenderTexture& canvas = filtersEdges ? gl::DraftOf(target) : target;
  scene.Draw(view, canvas, paysForSamples ? canvas.Samples() : 1);
  flat.DrawInWorld(flatQueue, view);
  gl::EndScene(canvas);
  if (filtersEdges) SmoothEdges(canvas, target);
}

bool Picture::Passes::DrawCameras() {
  const Camera* onScreen = nullptr;
  for (Camera* camera : Camera::All()) {
    if (!DrawsItsTarget(*camera)) continue;
    if (camera->target) {
      if (camera->TakeDrawTurn()) DrawCamera(*camera, *camera->target);
    } else {
      onScreen = camera;
    }
  }
  if (onScreen) {
    screenScene.SetSamples(Quality::Level() >= kSmoothScreenLevel ? 4 : 1);
    DrawCamera(*onScreen, screenScene);
  } else {
    screenScene.gpu.Release();
  }
  return onScreen;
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
  const bool hasScreenScene = passes.DrawCameras();

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, passes.size.x, passes.size.y);
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (hasScreenScene) passes.flat.Fill(passes.screenScene);
  passes.flat.DrawOnScreen(passes.flatQueue, passes.size);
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
