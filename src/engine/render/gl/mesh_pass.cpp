/*
 * Turns the meshes of a draw list into GL calls, in stages that depend on each other's order. Each
 * draw first becomes an entry with a comparable state, sorting brings entries that can share a
 * call next to each other, and planning cuts them into runs that are either instanced or merged
 * into one vertex buffer. Only then is everything uploaded and drawn. The entries point into the
 * list and the calls point at its meshes, so the list must stay as it is until the pass has been
 * issued.
 */
#include "engine/render/gl/mesh_pass.h"

#include "engine/render/mesh.h"

namespace engine::gl {
namespace {

/// Moving more vertices than this, over all copies of a mesh, costs more than a call of their own.
constexpr int kMostMergedVertices = 600;

/// Across a longer triangle, in metres, the haze at its corners says too little about its middle.
constexpr float kVastEdge = 50.f;

// The triple product of the rows is the determinant, which is negative when an odd number of axes
// is flipped. A scale of (-1, 1, 1) gives -1, while (-1, -1, 1) gives 1 and keeps its winding.
bool IsMirrored(const Instance& instance) {
  return glm::dot(glm::cross(Vec3(instance.rows[0]), Vec3(instance.rows[1])), Vec3(instance.rows[2])) < 0.f;
}

// Collects the bits that choose the shader variant. What changes the outline, bending and cut-out
// holes, is settled before the shadow's early return, because a shadow needs it too. A cut-out
// material without a texture counts as solid.
unsigned FeaturesOf(const MeshDraw& draw, const Instance& instance, bool isShadow) {
  const Material& material = *draw.material;
  unsigned features = 0;
  if (instance.sway != 0.f || instance.squash != Vec3{}) features |= kBends;
  if (draw.texture && material.blend == Blend::kCutOut) features |= kCutOut | kTextured;
  if (isShadow) return features | kDepthOnly;

  if (draw.texture) features |= kTextured;
  if (material.blend == Blend::kTransparent || material.blend == Blend::kAdditive) features |= kBlended;
  // These rows give the world's x and z, so a stretch in height alone does not count. An edge of
  // 10 at a scale of 6 counts as 60 and is vast.
  const float scale = std::max(glm::length(Vec3(instance.rows[0])), glm::length(Vec3(instance.rows[2])));
  if (draw.mesh->LongestEdge() * scale > kVastEdge) features |= kVast;
  if (!material.lit) return features | kUnlit;
  if (instance.gloss > 0.f || instance.metal > 0.f || instance.emission != Vec3{}) features |= kShiny;
  if (instance.mud > 0.f) features |= kShiny | kMuddy;
  return features;
}

}  // namespace

MeshPass::MeshPass(Gpu& gpu) : gpu_(gpu) {
  glBindVertexArray(mergedArray_);
  glBindBuffer(GL_ARRAY_BUFFER, mergedVertexBuffer_);
  Vertex::Feed(sizeof(MergedVertex));
  Feed(kLocal, 3, GL_FLOAT, sizeof(MergedVertex), offsetof(MergedVertex, local));
  Feed(kSurface, 4, GL_UNSIGNED_BYTE, sizeof(MergedVertex), offsetof(MergedVertex, surface));
  Feed(kEmission, 4, GL_FLOAT, sizeof(MergedVertex), offsetof(MergedVertex, emission));
}

// Texture and tiling stay null and zero unless the features use them, so draws that differ only in
// an unused texture still compare equal and can share a call.
MeshPass::State MeshPass::StateOf(const MeshDraw& draw, const Instance& instance, bool isShadow) {
  const Material& material = *draw.material;
  State state{.decal = material.decal,
              .features = FeaturesOf(draw, instance, isShadow),
              .additive = material.blend == Blend::kAdditive,
              .hazy = material.hazy || isShadow,
              .twoSided = material.twoSided};
  // Only blended materials may ignore depth. A shadow never has kBlended, so its casters are
  // always tested.
  state.depthTest = material.depthTest || !(state.features & kBlended);
  if (state.features & kTextured) {
    state.texture = draw.texture;
    state.tiling = {material.tiling.x, material.tiling.y, material.offset.x, material.offset.y};
  }
  return state;
}

void MeshPass::Collect(const DrawList& list, const std::vector<MeshDraw>& draws) {
  entries_.clear();
  for (const MeshDraw& draw : draws) {
    // The first instance speaks for the whole draw: its copies have to agree in handedness and in
    // whatever the features are chosen by.
    const Instance& first = list.instances[draw.firstInstance];
    entries_.push_back({StateOf(draw, first, list.CurrentView().isShadow), &draw, IsMirrored(first)});
  }
}

void MeshPass::DrawSolids(const DrawList& list, LightingVariant lighting) {
  Collect(list, list.solids);
  // Merged meshes stay in one call only if no instanced one comes between them, hence by size.
  std::ranges::sort(entries_, {}, [](const Entry& entry) {
    // The state leads, since only neighbours can be joined. The draw's address comes last to keep
    // the list's order among equals, which this sort would not do by itself.
    return std::tuple(entry.state, entry.draw->mesh->VertexCount(), entry.draw->mesh, entry.mirrored, entry.draw);
  });
  PlanCalls(list);
  // Near to far, so that what is hidden is not shaded.
  std::ranges::stable_sort(calls_, {}, [](const Call& call) { return std::pair(call.state.decal, call.distance); });
  Issue(lighting);
}

void MeshPass::DrawBlended(const DrawList& list, LightingVariant lighting) {
  Collect(list, list.blended);
  // Decals lie under whatever else is blended, however near their middle is.
  std::ranges::sort(entries_, {}, [](const Entry& entry) {
    // Far to near, and what ignores depth comes after all that is tested, so that it ends up on
    // top. State and mesh are left out of the key: only draws that happen to be neighbours are
    // joined, which keeps the order right.
    return std::tuple(!entry.state.decal, !entry.state.depthTest, -entry.draw->distance, entry.draw);
  });
  PlanCalls(list);
  glEnable(GL_BLEND);
  // The source is added whole and its alpha only dims what is behind: alpha 0 adds light, alpha 1
  // replaces. One function thus serves transparent and additive meshes in the same pass.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(false);
  Issue(lighting);
  // Clearing depth obeys this mask too, so the next view's clear would do nothing if it stayed
  // off.
  glDepthMask(true);
  glDisable(GL_BLEND);
}

void MeshPass::PlanCalls(const DrawList& list) {
  calls_.clear();
  instances_.clear();
  mergedVertices_.clear();
  mergedIndices_.clear();
  for (auto begin = entries_.begin(); begin != entries_.end();) {
    const auto end = std::find_if(begin, entries_.end(), [&](const Entry& entry) {
      return entry.draw->mesh != begin->draw->mesh || entry.mirrored != begin->mirrored || entry.state != begin->state;
    });
    PlanRun(list, {begin, end});
    begin = end;
  }
}

// Appends the run's copies to the instances first, then either keeps them for an instanced call or
// moves them into merged vertices and takes them off again.
void MeshPass::PlanRun(const DrawList& list, std::span<const Entry> run) {
  const Entry& first = run.front();
  const Mesh& mesh = *first.draw->mesh;
  const int firstInstance = int(instances_.size());
  float distance = first.draw->distance;
  for (const Entry& entry : run) {
    const auto copies = list.instances.begin() + entry.draw->firstInstance;
    instances_.insert(instances_.end(), copies, copies + entry.draw->instanceCount);
    distance = std::min(distance, entry.draw->distance);
  }
  const int count = int(instances_.size()) - firstInstance;
  // With 24 vertices, 25 copies make 600 and are merged, while 26 make 624 and are instanced.
  // Bending meshes are always instanced, because a merged vertex carries neither sway nor squash.
  if (count * mesh.VertexCount() > kMostMergedVertices || (first.state.features & kBends)) {
    calls_.push_back({first.state, &mesh, first.mirrored, firstInstance, count, 0, distance});
    return;
  }

  // A merged call can grow only while it is the last one, as its indices must be contiguous.
  // Handedness need not match, because Merge evens it out.
  if (calls_.empty() || calls_.back().mesh || calls_.back().state != first.state) {
    calls_.push_back({first.state, nullptr, false, int(mergedIndices_.size()), 0, 0, distance});
  }
  const size_t vertexCount = mergedVertices_.size();
  for (const Instance& instance : std::span(instances_).subspan(firstInstance)) Merge(mesh, instance, first.mirrored);
  instances_.resize(firstInstance);
  Call& call = calls_.back();
  call.count = int(mergedIndices_.size()) - call.first;
  call.mergedVertexCount += int(mergedVertices_.size() - vertexCount);
  call.distance = std::min(call.distance, distance);
}

void MeshPass::Merge(const Mesh& mesh, const Instance& instance, bool mirrored) {
  const std::uint32_t base = mergedVertices_.size();
  // Mat3 takes columns, so the rows go in as columns and are transposed.
  const Mat3 linear = glm::transpose(Mat3(Vec3(instance.rows[0]), Vec3(instance.rows[1]), Vec3(instance.rows[2])));
  // The inverse transpose keeps normals upright on their surface when the scale is uneven: at a
  // scale of (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0). A determinant of zero makes
  // the whole inverse non-finite, so checking one column is enough, and one axis scaled to 0
  // already drops the copy.
  const Mat3 turn = glm::transpose(glm::inverse(linear));
  if (!IsFinite(turn[0])) return;  // Scaled to nothing.
  const Vec3 origin = instance.Origin();
  const Pixel surface = ToPixel({instance.gloss, instance.metal, instance.mud, 0.f});
  const auto turned = [&](Vec3 normal) { return PackNormal(Normalized(turn * normal)); };

  // What the mesh leaves out is the same at every vertex, as for a shadow's caster, which has only places.
  const size_t count = mesh.positions.size();
  const bool hasNormals = mesh.normals.size() >= count, hasColours = mesh.colours.size() >= count;
  const bool hasUvs = mesh.uvs.size() >= count;
  const auto up = turned(kUp);
  const Pixel tint = ToPixel(instance.tint);
  for (size_t i = 0; i < count; ++i) {
    const Vertex vertex{origin + linear * mesh.positions[i], hasNormals ? turned(mesh.normals[i]) : up,
                        hasColours ? ToPixel(mesh.colours[i] * instance.tint) : tint, hasUvs ? mesh.uvs[i] : Vec2{}};
    mergedVertices_.push_back({vertex, mesh.positions[i], surface, instance.emission, instance.cutOff});
  }

  const size_t first = mergedIndices_.size();
  // Leaves out an incomplete last triangle: 8 indices give 6, which is as far as the loop goes.
  mergedIndices_.resize(first + mesh.indices.size() / 3 * 3);
  std::uint32_t* out = mergedIndices_.data() + first;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3, out += 3) {
    out[0] = base + mesh.indices[i];
    // A mirrored copy swaps its last two corners, 0 1 2 becoming 0 2 1, so that all merged
    // triangles wind alike and can be drawn as unmirrored.
    out[1] = base + mesh.indices[i + 1 + mirrored];
    out[2] = base + mesh.indices[i + 2 - mirrored];
  }
}

void MeshPass::Apply(const State& state, LightingVariant lighting) {
  // Unlit meshes ask for the default lighting, so they share one program whatever lights the view
  // has.
  const Program& program =
      gpu_.shaders.Use(Shader::kMesh, state.features, state.features & kUnlit ? LightingVariant{} : lighting);
  program.Set(Uniform::kCovering, Vec2(!state.additive, state.hazy));
  if (state.texture) {
    BindTexture(Unit::kTexture, *state.texture);
    program.Set(Uniform::kTiling, Vec4{state.tiling[0], state.tiling[1], state.tiling[2], state.tiling[3]});
  }
  Switch(GL_CULL_FACE, !state.twoSided);
  Switch(GL_DEPTH_TEST, state.depthTest);
  Switch(GL_POLYGON_OFFSET_FILL, state.decal);
}

// The mesh's vertex array must be bound, as it records these pointers. OpenGL ES 3.0 has no first
// instance in its draw calls, so the offsets start at that instance instead.
void MeshPass::FeedInstances(int first) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto feed = [&](GLuint attribute, int floats, size_t offset) {
    Feed(attribute, floats, GL_FLOAT, sizeof(Instance), first * sizeof(Instance) + offset);
    glVertexAttribDivisor(attribute, 1);
  };
  for (GLuint row = 0; row < 3; ++row) feed(kRow0 + row, 4, row * sizeof(Vec4));
  feed(kTint, 4, offsetof(Instance, tint));
  feed(kSurface, 4, offsetof(Instance, gloss));
  static_assert(offsetof(Instance, cutOff) == offsetof(Instance, emission) + sizeof(Vec3));
  feed(kEmission, 4, offsetof(Instance, emission));
  feed(kSquash, 3, offsetof(Instance, squash));
}

void MeshPass::Issue(LightingVariant lighting) {
  if (calls_.empty()) return;
  // The index buffer's binding belongs to the vertex array, so this one has to be bound before the
  // upload, or another array would lose its own indices.
  glBindVertexArray(mergedArray_);
  Upload(GL_ARRAY_BUFFER, mergedVertexBuffer_, mergedVertices_);
  Upload(GL_ELEMENT_ARRAY_BUFFER, mergedIndexBuffer_, mergedIndices_);
  Upload(GL_ARRAY_BUFFER, instanceBuffer_, instances_);
  // Pulls decals towards the eye, off the surface that they lie on. It acts only where Apply
  // switches it on.
  glPolygonOffset(-1.f, -4.f);

  const State* applied = nullptr;
  for (const Call& call : calls_) {
    if (!applied || *applied != call.state) Apply(call.state, lighting);
    applied = &call.state;
    glFrontFace(call.mirrored ? GL_CCW : GL_CW);
    if (call.mesh) {
      BindMesh(*call.mesh);
      FeedInstances(call.first);
      gpu_.DrawTriangles(0, int(call.mesh->indices.size()), call.mesh->VertexCount(), call.count);
    } else {
      // Merged vertices are already placed and tinted.
      glBindVertexArray(mergedArray_);
      // Attributes without an array take these constants: identity rows, the first being (1, 0, 0,
      // 0), and a white tint.
      for (GLuint row = 0; row < 3; ++row) glVertexAttrib4f(kRow0 + row, row == 0, row == 1, row == 2, 0.f);
      glVertexAttrib4f(kTint, 1.f, 1.f, 1.f, 1.f);
      gpu_.DrawTriangles(call.first, call.count, call.mergedVertexCount);
    }
  }
  // The terrain and whatever else follows rely on these settings and do not set them all again.
  glFrontFace(GL_CW);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace engine::gl
