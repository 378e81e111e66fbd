/*
 * Turns shader files into GL programs, one for each combination of shader, feature bits and
 * lighting counts. ShaderLibrary reads the sources once; Use then puts #define lines in front of
 * one and hands it to Program, which compiles it as both vertex and fragment stage. Finished
 * programs stay in a map, so a repeated request only binds one. GL must be ready before the
 * library is constructed.
 */
#include "engine/render/gl/shaders.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#include "engine/platform/device.h"

namespace engine::gl {
namespace {

// In the order of their enumerations.
constexpr const char* kShaderNames[] = {"mesh", "terrain", "water", "sky", "flat", "edges"};
// A name's index is its bit's number in Feature: kShiny is 1 << 4 and SHINY stands at index 4.
constexpr const char* kFeatureNames[] = {"TEXTURED", "CUT_OUT", "BLENDED",    "UNLIT", "SHINY", "MUDDY",
                                         "BENDS",    "TRACKS",  "DEPTH_ONLY", "VAST",  "WAVES"};
constexpr const char* kSamplerNames[] = {"uTexture",  "uShadowMap", "uNoise", "uPatternMap",
                                         "uPatterns", "uTracks",    "uWaves"};
constexpr const char* kUniformNames[] = {"uTiling",   "uCovering", "uArea",  "uShallow",  "uDeep",       "uRipple",
                                         "uViewRays", "uToClip",   "uPixel", "uWaveArea", "uWaveHeight", "uDrift"};

std::string ReadSource(std::string_view name) {
  const std::filesystem::path path = ShippedFile(fmt::format("assets/shaders/{}.glsl", name));
  std::ifstream file(path);
  if (!file) throw std::runtime_error(fmt::format("cannot read the shader {}", path.string()));
  return {std::istreambuf_iterator<char>(file), {}};
}

/// Adds what the compiler has to say to `log`.
void AttachStage(GLuint program, GLenum stage, const std::string& source, std::string& log) {
  // GLSL wants the version ahead of all else, so it can't be part of `source`, which begins with
  // macros.
  const char* pieces[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, std::size(pieces), pieces, nullptr);
  glCompileShader(shader);
  char message[512] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  log += message;
  glAttachShader(program, shader);
  // GL only marks an attached shader for deletion; it goes when the program does.
  glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view name, const std::string& source) : name_(glCreateProgram()) {
  std::string log;
  AttachStage(name_, GL_VERTEX_SHADER, source, log);
  AttachStage(name_, GL_FRAGMENT_SHADER, source, log);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[512] = "";
    glGetProgramInfoLog(name_, sizeof message, nullptr, message);
    // No destructor runs for a constructor that throws, so the name is freed here.
    glDeleteProgram(name_);
    log += message;
    std::ranges::replace(log, '\n', ' ');
    throw std::runtime_error(fmt::format("the {} shader does not compile: {}", name, log));
  }

  // glUniform1i writes to the program in use, and the program keeps the values, so once is enough.
  // A sampler that this variant lacks has location -1, which GL ignores.
  Use();
  for (int unit = 0; unit < int(Unit::kCount); ++unit)
    glUniform1i(glGetUniformLocation(name_, kSamplerNames[unit]), unit);
  for (size_t i = 0; i < locations_.size(); ++i) locations_[i] = glGetUniformLocation(name_, kUniformNames[i]);
}

ShaderLibrary::ShaderLibrary() {
  const std::string common = ReadSource("common");
  for (size_t i = 0; i < sources_.size(); ++i) {
    // Restarts the numbering, so that compile errors count lines from the shader's own file.
    sources_[i] = common + "#line 1\n" + ReadSource(kShaderNames[i]);
    Use(Shader(i));
  }
}

const Program& ShaderLibrary::Use(Shader shader, unsigned features, LightingVariant lighting) {
  const std::tuple key{shader, features, lighting.shadowTaps, lighting.lights};
  auto found = programs_.find(key);
  if (found == programs_.end()) {
    std::string macros =
        fmt::format("#define SHADOW_TAPS {}\n#define LIGHTS {}\n", lighting.shadowTaps, lighting.lights);
    for (size_t bit = 0; bit < std::size(kFeatureNames); ++bit) {
      if (features >> bit & 1) macros += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    // If the constructor throws, no entry is left behind. Map nodes don't move, so references
    // returned earlier stay valid.
    found = programs_.try_emplace(key, kShaderNames[size_t(shader)], macros + sources_[size_t(shader)]).first;
  }
  found->second.Use();
  return found->second;
}

}  // namespace engine::gl
