#pragma once

#include <memory>

#include "engine/render/mesh.h"

/// A square on the plane z = 0, with its front towards -z.
inline std::shared_ptr<engine::Mesh> Square(float size) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (const engine::Vec2& uv : mesh->uvs) mesh->positions.emplace_back((uv - 0.5f) * size, 0.f);
  mesh->indices = {0, 1, 2, 0, 2, 3};
  mesh->RecalculateNormals();
  return mesh;
}

inline constexpr engine::Colour kRed{1, 0, 0, 1};
inline constexpr engine::Colour kGreen{0, 1, 0, 1};
inline constexpr engine::Colour kBlue{0, 0, 1, 1};

inline engine::Vec3 RgbOf(engine::Colour colour) { return colour.ToVec4(); }
