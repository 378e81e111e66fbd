/*
 * Draws all that one camera sees into a target. The shadow map comes first, then solid meshes,
 * terrain, sky, water and blended meshes, each relying on the depth or colour left by those
 * before. The shadow and the main view share one draw list and one uniform buffer, so both are
 * filled again between the two.
 */
#include "engine/render/gl/scene_pass.h"

#include "engine/render/camera.h"
#include "engine/render/gl/patterns.h"
#include "engine/render/mesh.h"
#include "engine/render/quality.h"
#include "engine/render/water.h"

namespace engine::gl {
namespace {

constexpr TextureOptions kTiling{.repeat = true, .mipmaps = true};

// Lets a shader map a place to 0..1 with a subtraction and a multiplication: in an area from 100
// to 300 the scale is 1/200, and 150 lands at 0.25. The area must have a size.
Vec4 CornerAndScale(const Rect& area) { return {area.min, 1.f / area.Size()}; }
Rect AreaOf(const Bounds& bounds) { return {{bounds.min.x, bounds.min.z}, {bounds.max.x, bounds.max.z}}; }

}  // namespace

ScenePass::ScenePass(Gpu& gpu) : gpu_(gpu), meshes_(gpu), noise_(MakeNoise(), kTiling) {
  glActiveTexture(GL_TEXTURE0 + GLenum(Unit::kShadowMap));
  glBindTexture(GL_TEXTURE_2D, shadowMap_);
  // Sampling then returns the outcome of a depth comparison instead of the depth, as a shadow
  // sampler needs.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

void ScenePass::Draw(const View& view, const RenderTexture& target, int samples) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  const Lighting lighting(view);
  list_.Measure();
  // Has to precede BeginScene, since it binds a framebuffer and a viewport of its own.
  if (lighting.ShadowView()) DrawShadowMap(lighting);

  const bool hasSky = view.camera->background == Camera::Background::kSky;
  const Colour background = hasSky ? kBlack : view.camera->backgroundColour;
  BeginScene(target, samples);
  IsOpaque(target) = background.a >= 1.f;
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SendUniforms(lighting.Uniforms());
  BindTexture(Unit::kNoise, noise_);

  // After a shadow map the list still holds what the sun sees, so it is gathered anew for the
  // camera.
  list_.Gather(view);
  // The ground goes after what stands on it, so that the ground hidden by cars, houses and trees is never shaded. A
  // software driver once had it first, for its threads to shade the largest thing while the rest was being sent; on
  // a busy machine that cost a fifth more of a frame's processor time than it won back (measured walking in the map).
  meshes_.DrawSolids(list_, lighting.Variant());
  for (const TerrainDraw& terrain : list_.terrains) DrawTerrain(terrain, lighting.Variant());
  // Water and blended meshes mix with what is behind them, so the sky must be there before they
  // are drawn.
  if (hasSky) DrawSky(view);
  for (const WaterDraw& water : list_.waters) DrawWater(water);
  meshes_.DrawBlended(list_, lighting.Variant());
}

void ScenePass::SendUniforms(const ViewUniforms& uniforms) {
  glBindBuffer(GL_UNIFORM_BUFFER, uniforms_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms_);
}

void ScenePass::DrawShadowMap(const Lighting& lighting) {
  const int size = Quality::Settings().shadowMapSize;
  glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget_);
  // Storage is made anew only when the quality's size changes; otherwise the texture and its
  // attachment are kept.
  if (size != shadowMapSize_) {
    shadowMapSize_ = size;
    glActiveTexture(GL_TEXTURE0 + GLenum(Unit::kShadowMap));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
  }
  glViewport(0, 0, size, size);
  glClear(GL_DEPTH_BUFFER_BIT);

  // A copy in which only the projection differs, so that the mesh shaders draw from the sun
  // without knowing it.
  ViewUniforms uniforms = lighting.Uniforms();
  uniforms.worldToClip = lighting.ShadowView()->worldToClip;
  SendUniforms(uniforms);
  // Shadow draws also count in the general totals; the difference is added to the shadow's own
  // share.
  const DrawStats before = gpu_.stats;
  list_.Gather(*lighting.ShadowView());
  meshes_.DrawSolids(list_, {});
  gpu_.stats.shadowDrawCalls += gpu_.stats.drawCalls - before.drawCalls;
  gpu_.stats.shadowTriangles += gpu_.stats.triangles - before.triangles;
  gpu_.stats.shadowVertices += gpu_.stats.vertices - before.vertices;
}

void ScenePass::DrawTerrain(const TerrainDraw& terrain, LightingVariant lighting) {
  // Baked when the first terrain is drawn and then kept, so scenes without terrain never pay for
  // it.
  if (!groundPatterns_) groundPatterns_.emplace(MakeGroundPatterns(), kTiling);
  gpu_.shaders.Use(Shader::kTerrain, terrain.tracks ? kTracks : 0u, lighting)
      .Set(Uniform::kArea, CornerAndScale(terrain.area));
  BindTexture(Unit::kTexture, *terrain.colourMap);
  BindTexture(Unit::kPatternMap, *terrain.patternMap);
  BindTexture(Unit::kPatterns, *groundPatterns_);
  if (terrain.tracks) BindTexture(Unit::kTracks, *terrain.tracks);
  BindMesh(*terrain.mesh);
  gpu_.DrawTriangles(0, int(terrain.mesh->indices.size()), terrain.mesh->VertexCount());
}

void ScenePass::DrawSky(const View& view) {
  // From a corner of the view, -1 to 1, to the screen's edge in tangents, turned with the camera.
  Rect lens = view.camera->Lens();
  if (view.camera->orthographic) {
    // Its lens is in metres: the sky is seen as through the field of view.
    const float height = std::tan(view.camera->fieldOfView * kDegToRad / 2.f);
    // At a field of view of 90 degrees the height is 1, and an aspect of 2 gives the corner (2,
    // 1).
    const Vec2 corner{height * view.camera->Aspect(), height};
    lens = {-corner, corner};
  }
  const Vec2 half = lens.Size() / 2.f;
  // The third column adds the lens's centre, so an off-centre lens works too: the view's corner
  // (1, 1) becomes the lens's upper corner before it is turned.
  const Mat3 rays =
      glm::mat3_cast(view.rotation) * Mat3(Vec3{half.x, 0, 0}, Vec3{0, half.y, 0}, Vec3{lens.Centre(), 1});
  gpu_.shaders.Use(Shader::kSky).Set(Uniform::kViewRays, rays);
  // The sky fills the background without leaving any depth, so water and blended meshes are tested
  // against real surfaces only.
  glDepthMask(false);
  gpu_.CoverView();
  glDepthMask(true);
}

void ScenePass::DrawWater(const WaterDraw& draw) {
  const Water& water = *draw.water;
  const Program& program = gpu_.shaders.Use(Shader::kWater, draw.waves ? kWaves : 0u);
  program.Set(Uniform::kArea, CornerAndScale(draw.area));
  program.Set(Uniform::kShallow, water.shallow.WithAlpha(water.foam).ToVec4());
  // Alpha carries the reciprocal of the depth, at most 100, since the depth is kept from reaching
  // 0.
  program.Set(Uniform::kDeep, water.deep.WithAlpha(1.f / std::max(water.deepAt, 0.01f)).ToVec4());
  program.Set(Uniform::kRipple,
              Vec4{Vec2(draw.ripple), draw.ripple.z > 0.f ? 1.f / draw.ripple.z : 0.f, water.Owner().Position().y});
  program.Set(Uniform::kDrift, Vec4{water.swellDrift, water.chopDrift});
  BindTexture(Unit::kTexture, *draw.depthMap);
  if (draw.waves) {
    // The wave map spans the bounds of the whole water, which is why it has an area apart from the
    // draw's.
    program.Set(Uniform::kWaveArea, CornerAndScale(AreaOf(water.WorldBounds())));
    program.Set(Uniform::kWaveHeight, Vec2{draw.waveHeight, 0.f});
    BindTexture(Unit::kWaves, *draw.waves);
  }
  BindMesh(*draw.mesh);
  // The surface is to be seen from below as well.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gpu_.DrawTriangles(0, int(draw.mesh->indices.size()), draw.mesh->VertexCount());
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

}  // namespace engine::gl
