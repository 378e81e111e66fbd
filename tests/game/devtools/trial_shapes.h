// Small meshes and a floor for the developer tools' tests.
#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/template.h"

/// A box of that size with its bottom at y = 0, eight corners.
inline std::shared_ptr<engine::Mesh> Crate(engine::Vec3 size) {
  auto mesh = std::make_shared<engine::Mesh>();
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vec3 at{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 1.f : 0.f, corner & 4 ? 0.5f : -0.5f};
    mesh->positions.push_back(at * size);
  }
  mesh->indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                   2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
  return mesh;
}

/// A flat square on y = 0, `size` metres across, its texture's (0, 0) at its -x, -z corner; with a collider of it.
inline engine::Object& Floor(float size) {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (const engine::Vec2& uv : mesh->uvs)
    mesh->positions.push_back(engine::Vec3{uv.x - 0.5f, 0.f, uv.y - 0.5f} * size);
  mesh->indices = {0, 1, 2, 0, 2, 3};
  engine::Object& floor = engine::NewObject("Floor");
  floor.Add<engine::MeshCollider>(mesh);
  return floor;
}
