// What a player may set out in a tune yard: ramps to jump, markers to weave between, stacks to park beside and
// buildings to stand the car before. Each stands on its origin and faces +z.
#pragma once

#include <array>
#include <span>

#include "content/kit/mesh/library.h"

namespace content::props {

struct DecorProp {
  const char* name;     ///< Its template's name.
  const char* caption;  ///< In the tray, in capitals.
  void (*model)(mesh::Builder&);
  engine::Vec3 size;  ///< The box it fills, metres, for what it touches.
};

struct DecorCategory {
  const char* caption;
  std::span<const DecorProp> props;
};

/// The four categories of the tray, in the order of the save's keys.
std::span<const DecorCategory> YardDecor();

}  // namespace content::props
