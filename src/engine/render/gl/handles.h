// OpenGL objects that free themselves.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::gl {

template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class Handle {
 public:
  Handle() { Make(1, &name_); }
  ~Handle() { Free(1, &name_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and replaces its contents.
template <class T>
void Upload(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), usage);
}

/// The vertex shaders' inputs, by location.
enum Attribute : GLuint {
  kPosition,
  kNormal,
  kColour,
  kUv,
  kLocal,
  kRow0,
  kRow1,
  kRow2,
  kTint,
  kSurface,
  kEmission,
  kSquash,
};

/// Feeds an attribute from the bound array buffer. Bytes are read as fractions.
inline void Feed(GLuint attribute, int count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace engine::gl
