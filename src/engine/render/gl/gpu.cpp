/*
 * Keeps GPU copies of meshes, textures and render targets with the objects themselves, and
 * refreshes them when they are bound. BindMesh goes by revision and index count, BindTexture by
 * size and edits, and CopyOf by a target's size. A target's scene is drawn between BeginScene and
 * EndScene, which leaves the picture in the target's texture for BindTexture to sample or
 * CopyToScreen to blit. DrawTriangles relies on the vertex array and program already in use, and
 * keeps the frame's counts in `stats`.
 */
#include "engine/render/gl/gpu.h"

#include <cstring>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

// The revision and index count are those of the last upload; -1 marks a copy that was never
// filled.
struct MeshCopy : GpuCopy {
  VertexArray array;
  Buffer vertices;
  Buffer indices;
  int revision = -1;
  size_t indexCount = 0;
};

// The size starts at -1, which matches no real texture, so the first use allocates.
struct TextureCopy : GpuCopy {
  TextureName name;
  Int2 size{-1, -1};
};

// `colourOnly` has the texture attached. `scene` has the depth, and for colour either
// `sampledColour` or, without multisampling, the texture itself.
struct TargetCopy : TextureCopy {
  Framebuffer colourOnly;
  Framebuffer scene;
  Renderbuffer sampledColour;
  Renderbuffer depth;
  int askedSamples = -1;
  bool multisampled = false;
  bool opaque = false;
  RenderTexture draft;
};

void Allocate(TextureCopy& copy, const Texture& texture) {
  const TextureOptions& options = texture.Options();
  copy.size = texture.Size();
  glBindTexture(GL_TEXTURE_2D, copy.name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, copy.size.x, copy.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().Data());
  const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // One mipmap level at a time, and never anisotropic: software drivers pay dearly for more.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void UploadPart(const Bitmap& pixels, const Texture::Region& part) {
  const Int2 size = part.end - part.begin;
  // The part's rows lie a whole bitmap's width apart in memory. The setting is global and goes
  // back to 0 afterwards, because Allocate sends tightly packed rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pixels.Width());
  glTexSubImage2D(GL_TEXTURE_2D, 0, part.begin.x, part.begin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  &pixels.At(part.begin.x, part.begin.y));
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Works on the framebuffer bound for drawing. With 0 samples the storage is an ordinary
// single-sampled one.
void AttachStorage(GLenum attachment, const Renderbuffer& buffer, GLenum format, Int2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// With a texture of the right size, cleared if it is new. The bound framebuffer stays.
TargetCopy& CopyOf(const RenderTexture& target) {
  auto& copy = target.gpu.Get<TargetCopy>();
  if (copy.size == target.Size()) return copy;
  glActiveTexture(GL_TEXTURE0);
  Allocate(copy, target);
  // Makes the next BeginScene rebuild the depth and sampled colour, which still have the old size.
  copy.askedSamples = -1;
  copy.opaque = false;
  UploadPart(Bitmap(copy.size), {{0, 0}, copy.size});
  // Attaching through the read binding leaves the framebuffer that is being drawn into bound.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy.colourOnly);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  return copy;
}

/// Vertices sent between flushes: more flushes cost more than they save, measured on a phone's picture.
constexpr int kSoftwareFlushVertices = 30000;

}  // namespace

void Gpu::DrawTriangles(int firstIndex, int indexCount, int vertexCount, int instances) {
  if (indexCount == 0) return;
  // GL wants an offset in bytes into the bound element buffer: index 6 starts at byte 24.
  const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
  ++stats.drawCalls;
  stats.triangles += indexCount / 3 * instances;
  stats.vertices += vertexCount * instances;
  // A software driver's threads start on the picture only once it is flushed, so it is flushed now and then instead
  // of all at the end, while the rest is still being sent. A tiled GPU would pay for that instead.
  verticesSinceFlush_ += vertexCount * instances;
  if (isSoftware && verticesSinceFlush_ > kSoftwareFlushVertices) {
    glFlush();
    verticesSinceFlush_ = 0;
  }
}

// No vertex data is sent, so the program in use has to place the three corners itself.
void Gpu::CoverView() {
  glBindVertexArray(noVertices);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
  ++stats.triangles;
  stats.vertices += 3;
}

// Goes by the driver's name for itself. A null name, as without a current context, counts as
// hardware.
bool IsSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                                     [&](const char* known) { return std::strstr(name, known) != nullptr; });
}

void BindTexture(Unit unit, const Texture& texture) {
  const auto* target = dynamic_cast<const RenderTexture*>(&texture);
  TextureCopy& copy = target ? CopyOf(*target) : texture.gpu.Get<TextureCopy>();
  glActiveTexture(GL_TEXTURE0 + GLenum(unit));
  glBindTexture(GL_TEXTURE_2D, copy.name);
  // Allocate sends the whole picture, so these edits matter only while the size still matches.
  const Texture::Region edits = texture.TakeEdits();
  if (copy.size != texture.Size()) {
    Allocate(copy, texture);
  } else if (!edits.IsEmpty()) {
    UploadPart(texture.Pixels(), {edits.begin, glm::min(edits.end, copy.size)});
  } else {
    // Nothing changed, so the mipmaps still hold and are not made again.
    return;
  }
  if (texture.Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Vertex::Feed(size_t stride) {
  gl::Feed(kPosition, 3, GL_FLOAT, stride, offsetof(Vertex, position));
  gl::Feed(kNormal, 4, GL_BYTE, stride, offsetof(Vertex, normal));
  gl::Feed(kColour, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, colour));
  gl::Feed(kUv, 2, GL_FLOAT, stride, offsetof(Vertex, uv));
}

void BindMesh(const Mesh& mesh) {
  auto& copy = mesh.gpu.Get<MeshCopy>();
  glBindVertexArray(copy.array);
  // A mesh of places alone, such as a shadow's caster, keeps only those on the GPU; the rest is the same for all.
  const bool placesOnly = mesh.normals.empty() && mesh.uvs.empty() && mesh.colours.empty();
  if (placesOnly) {
    // These constants belong to the context and not to the vertex array, so another mesh may have
    // changed them. They are set at every bind, ahead of the early return.
    glVertexAttrib4f(kNormal, 0.f, 1.f, 0.f, 0.f);
    glVertexAttrib4f(kColour, 1.f, 1.f, 1.f, 1.f);
    glVertexAttrib4f(kUv, 0.f, 0.f, 0.f, 1.f);
  }
  if (copy.revision == mesh.Revision() && copy.indexCount == mesh.indices.size()) return;

  // A mesh's first upload is taken to be its last; one that is uploaded again is treated as
  // changing.
  const GLenum usage = copy.revision < 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  copy.revision = mesh.Revision();
  copy.indexCount = mesh.indices.size();
  Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices, usage);
  if (placesOnly) {
    Upload(GL_ARRAY_BUFFER, copy.vertices, mesh.positions, usage);
    for (const GLuint attribute : {kPosition, kLocal}) Feed(attribute, 3, GL_FLOAT, sizeof(Vec3), 0);
    // The array may have fed these while the mesh still had normals, uvs or colours. Left enabled,
    // they would read from a buffer that now holds positions alone, and the constants above would
    // be ignored.
    for (const GLuint attribute : {kNormal, kColour, kUv}) glDisableVertexAttribArray(attribute);
    return;
  }
  std::vector<Vertex> vertices;
  vertices.reserve(mesh.positions.size());
  // Lists shorter than the positions are filled out with an upward normal, white and a zero uv.
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    vertices.push_back({mesh.positions[i], PackNormal(i < mesh.normals.size() ? mesh.normals[i] : kUp),
                        i < mesh.colours.size() ? ToPixel(mesh.colours[i]) : Pixel{255, 255, 255, 255},
                        i < mesh.uvs.size() ? mesh.uvs[i] : Vec2{}});
  }
  Upload(GL_ARRAY_BUFFER, copy.vertices, vertices, usage);
  Vertex::Feed(sizeof(Vertex));
  Feed(kLocal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
}

void BeginScene(const RenderTexture& target, int samples) {
  TargetCopy& copy = CopyOf(target);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.scene);
  glViewport(0, 0, copy.size.x, copy.size.y);
  // The storage is kept until the number of samples asked for changes, or CopyOf resets it for a
  // new size. The number asked for is compared, not the one granted, so a request above the limit
  // does not rebuild it each time.
  if (copy.askedSamples == samples) return;

  GLint allowed = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &allowed);
  copy.askedSamples = samples;
  copy.multisampled = std::min(samples, allowed) > 1;
  // Asking for 8 where 4 are allowed stores 4. Asking for 1 stores 0, and the scene is then drawn
  // straight into the texture.
  const int stored = copy.multisampled ? std::min(samples, allowed) : 0;
  AttachStorage(GL_DEPTH_ATTACHMENT, copy.depth, GL_DEPTH_COMPONENT24, copy.size, stored);
  if (copy.multisampled) {
    AttachStorage(GL_COLOR_ATTACHMENT0, copy.sampledColour, GL_RGBA8, copy.size, stored);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  }
}

void EndScene(const RenderTexture& target) {
  const TargetCopy& copy = CopyOf(target);
  // Multisampled colour has to be resolved into the texture before it can be sampled; otherwise
  // the picture is there already.
  if (copy.multisampled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copy.scene);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.colourOnly);
    glBlitFramebuffer(0, 0, copy.size.x, copy.size.y, 0, 0, copy.size.x, copy.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // Spares a phone's GPU from writing out what nobody reads.
  constexpr GLenum kSpent[] = {GL_DEPTH_ATTACHMENT, GL_COLOR_ATTACHMENT0};
  glBindFramebuffer(GL_FRAMEBUFFER, copy.scene);
  // Must follow the blit, which still reads the sampled colour. Without multisampling the colour
  // attachment is the texture holding the result, so the count of 1 drops only the depth, which is
  // first in the list.
  glInvalidateFramebuffer(GL_FRAMEBUFFER, copy.multisampled ? 2 : 1, kSpent);
}

void BindColourOnly(const RenderTexture& target) {
  const TargetCopy& copy = CopyOf(target);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.colourOnly);
  glViewport(0, 0, copy.size.x, copy.size.y);
}

void CopyToScreen(const RenderTexture& target) {
  const TargetCopy& copy = CopyOf(target);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, copy.colourOnly);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, copy.size.x, copy.size.y, 0, 0, copy.size.x, copy.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Leaves the screen bound for both reading and drawing, so the caller can go on drawing there.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

const RenderTexture& DraftOf(const RenderTexture& target) {
  RenderTexture& draft = target.gpu.Get<TargetCopy>().draft;
  draft.Resize(target.Size());
  return draft;
}

// Returns the flag itself, so a caller can set it as well as read it. CopyOf sets it back to false
// when the target's size changes.
bool& IsOpaque(const RenderTexture& target) { return target.gpu.Get<TargetCopy>().opaque; }

}  // namespace engine::gl
