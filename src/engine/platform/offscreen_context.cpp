/*
 * Makes an OpenGL ES 3 context current without a window, drawing into a pbuffer of the given size.
 * Display, config, surface and context are made in that order, as each needs those before it, and
 * the first that fails throws.
 */
#include "engine/platform/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr EGLint kConfig[] = {EGL_SURFACE_TYPE,
                              EGL_PBUFFER_BIT,
                              EGL_RENDERABLE_TYPE,
                              EGL_OPENGL_ES3_BIT,  //
                              EGL_RED_SIZE,
                              8,
                              EGL_GREEN_SIZE,
                              8,
                              EGL_BLUE_SIZE,
                              8,
                              EGL_NONE};
constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

EGLDisplay OpenDisplay() {
  // Mesa's surfaceless platform needs no display server, so it is tried first. Where it is not
  // supported, initialising fails and the default display gets its turn.
  const EGLDisplay surfaceless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (eglInitialize(surfaceless, nullptr, nullptr)) return surfaceless;
  const EGLDisplay standard = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  return eglInitialize(standard, nullptr, nullptr) ? standard : EGL_NO_DISPLAY;
}

}  // namespace

OffscreenContext::OffscreenContext(Int2 size) : display_(OpenDisplay()) {
  const auto require = [&](bool succeeded, const char* what) {
    if (succeeded) return;
    // EGL keeps only the error of the latest call, so each check must directly follow the call it
    // judges.
    const EGLint error = eglGetError();
    throw std::runtime_error(fmt::format("cannot draw without a window: no {} (EGL error {:#x})", what, error));
  };
  require(display_, "EGL driver");
  EGLConfig config = nullptr;
  EGLint configs = 0;
  // eglChooseConfig also succeeds when no config matches, hence the look at the count.
  require(eglChooseConfig(display_, kConfig, &config, 1, &configs) && configs > 0, "OpenGL ES 3.0");
  const EGLint extent[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
  surface_ = eglCreatePbufferSurface(display_, config, extent);
  require(surface_, "surface of that size");
  context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, kVersion);
  require(context_ && eglMakeCurrent(display_, surface_, surface_, context_), "OpenGL ES 3.0 context");
}

// The display is left initialised: it is the same for every context of the process, so terminating it would pull it
// from under another picture, and the driver that it loaded stays until exit.
OffscreenContext::~OffscreenContext() {
  // Released first, because EGL puts off destroying a context or surface while it is current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  eglDestroySurface(display_, surface_);
}

}  // namespace engine
