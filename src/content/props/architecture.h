// The parts that buildings are made of. A building stands on its origin and faces +z.
#pragma once

#include "content/kit/mesh/builder.h"
#include "content/kit/mesh/palette.h"

namespace content::props {

enum class Cladding { kPlaster, kBoards, kUpright, kLogs, kHalfTimber, kBrick };
enum class Roofing { kTiles, kSheets };

struct Roof {
  engine::Colour colour = mesh::palette::kRoofTile;
  Roofing roofing = Roofing::kTiles;
  float rise = 2.4f;  ///< From the eaves to the ridge.
  float overhang = 0.55f;
};

/// Four solid walls on a footing, under a gabled roof whose ridge runs along z.
struct Hall {
  engine::Vec2 size;  ///< Along x and z.
  float eaves = 3.f;
  engine::Colour wall = mesh::palette::kCream;
  Cladding cladding = Cladding::kPlaster;
  engine::Colour trim = mesh::palette::kChalk;
  Roof roof;
};

enum class Wall { kFront, kRight, kBack, kLeft };

void Raise(mesh::Builder& b, const Hall& hall);
/// Over walls of that size, with the ridge along z.
void GabledRoof(mesh::Builder& b, engine::Vec2 size, float eaves, const Roof& roof, engine::Colour trim);
/// A roof on posts, open all round, with the ridge along z.
void Shelter(mesh::Builder& b, engine::Vec2 size, float eaves, const Roof& roof, engine::Colour posts);

/// What follows is drawn on that wall: the origin is at the middle of its foot, with z pointing out.
mesh::Builder::Scope OnWall(mesh::Builder& b, engine::Vec2 size, Wall wall);

// Drawn on a wall

struct WindowStyle {
  engine::Vec2 size{1.f, 1.25f};
  engine::Colour frame = mesh::palette::kChalk;
  engine::Colour shutters = engine::kClear;
  bool flowers = false;
  int panesAcross = 2;
};
void Window(mesh::Builder& b, engine::Vec2 centre, const WindowStyle& style = {});
/// Spread evenly over a wall of that width.
void Windows(mesh::Builder& b, int count, float wallWidth, float height, const WindowStyle& style = {});
void Door(mesh::Builder& b, float x, engine::Colour colour, engine::Colour frame = mesh::palette::kChalk);
/// A pair of braced leaves.
void BarnDoor(mesh::Builder& b, engine::Vec2 foot, engine::Vec2 size, engine::Colour colour, engine::Colour braces);
void RollerDoor(mesh::Builder& b, float x, engine::Vec2 size, engine::Colour colour);
void Porch(mesh::Builder& b, float x, engine::Vec2 size, engine::Colour roof, engine::Colour posts);
void Awning(mesh::Builder& b, engine::Vec3 top, engine::Vec2 size, engine::Colour stripes);

// Free-standing

void Chimney(mesh::Builder& b, engine::Vec3 top, float height);
/// Posts and two rails along a path.
void Railing(mesh::Builder& b, const mesh::Path& path, float height, float thickness, float postSpacing = 2.f);
/// Four cross-braced legs that lean in from a square of `foot` to one of `head` metres across.
void Trestle(mesh::Builder& b, float foot, float head, float height, float thickness, int storeys);
void Ladder(mesh::Builder& b, engine::Vec3 foot, engine::Vec3 top);

}  // namespace content::props
