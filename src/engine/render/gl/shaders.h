#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/render/gl/handles.h"

namespace engine::gl {

/// The files in assets/shaders.
enum class Shader { kMesh, kTerrain, kWater, kSky, kFlat, kEdges, kCount };

/// What a shader is compiled to do. Each is a macro in its source.
enum Feature : unsigned {
  kTextured = 1 << 0,
  kCutOut = 1 << 1,
  kBlended = 1 << 2,
  kUnlit = 1 << 3,
  kShiny = 1 << 4,
  kMuddy = 1 << 5,
  kBends = 1 << 6,
  kTracks = 1 << 7,
  kDepthOnly = 1 << 8,
  kVast = 1 << 9,
  kWaves = 1 << 10,
};

/// The part of a shader's variant that a whole view shares.
struct LightingVariant {
  int shadowTaps = 0;
  int lights = 0;
};

/// Texture units, each tied to one sampler's name.
enum class Unit { kTexture, kShadowMap, kNoise, kPatternMap, kPatterns, kTracks, kWaves, kCount };

enum class Uniform {
  kTiling,
  kCovering,
  kArea,
  kShallow,
  kDeep,
  kRipple,
  kViewRays,
  kToClip,
  kPixel,
  kWaveArea,
  kWaveHeight,
  kDrift,
  kCount
};

class Program {
 public:
  /// `source` holds both stages. Throws std::runtime_error when it does not compile.
  Program(std::string_view name, const std::string& source);
  ~Program() { glDeleteProgram(name_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(name_); }
  // While it is in use.
  void Set(Uniform uniform, Vec2 value) const { glUniform2fv(Location(uniform), 1, &value.x); }
  void Set(Uniform uniform, Vec4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }
  void Set(Uniform uniform, const Mat3& value) const { glUniformMatrix3fv(Location(uniform), 1, false, &value[0].x); }
  void Set(Uniform uniform, const Mat4& value) const { glUniformMatrix4fv(Location(uniform), 1, false, &value[0].x); }

 private:
  GLint Location(Uniform uniform) const { return locations_[size_t(uniform)]; }

  GLuint name_;
  std::array<GLint, size_t(Uniform::kCount)> locations_;
};

/// Compiles each variant when it is first used.
class ShaderLibrary {
 public:
  /// Throws std::runtime_error when a file is missing or its plainest variant does not compile.
  ShaderLibrary();

  const Program& Use(Shader shader, unsigned features = 0, LightingVariant lighting = {});
  /// The variants compiled so far.
  int Count() const { return int(programs_.size()); }

 private:
  std::array<std::string, size_t(Shader::kCount)> sources_;
  std::map<std::tuple<Shader, unsigned, int, int>, Program> programs_;
};

}  // namespace engine::gl
