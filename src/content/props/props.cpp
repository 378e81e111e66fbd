/*
 * Turns a prop's name into the function that builds it. On its first call FindProp merges the
 * separate prop lists into one map, which later calls share; names that start with "Sign:" or
 * "Signpost:" skip the map and get a closure that holds their text.
 */
#include "content/props/props.h"

#include <algorithm>

#include "content/kit/mesh/palette.h"
#include "content/props/lettering.h"

namespace content::props {

using namespace mesh;
using namespace mesh::palette;

namespace {

/// One board for each line of the text, from the top down. The boards are solid too, so that a camera keeps out of
/// them as it does out of the post.
void Signpost(Builder& b, std::string_view text) {
  constexpr float kTop = 2.85f, kPitch = 0.56f;
  constexpr Vec2 kBoard{2.7f, 0.5f};
  b.Paint(kTimber).Box({0, 1.4f, -0.11f}, {0.16f, 3.6f, 0.16f}).Solid();
  const float lines = float(std::ranges::count(text, '|') + 1);
  const float height = (lines - 1.f) * kPitch + kBoard.y;
  b.Box({0, kTop + kBoard.y * 0.5f - height * 0.5f, 0}, {kBoard.x, height, 0.12f}).Unseen();
  for (float y = kTop; !text.empty(); y -= kPitch) {
    // Without a further '|' find gives npos, which the clamp turns into the rest of the text. The
    // clamp below then empties the text, which ends the loop.
    const size_t end = std::min(text.find('|'), text.size());
    NameBoard(b, text.substr(0, end), {0, y, 0}, kBoard, kGreen.Shaded(0.85f));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
}

void Sign(Builder& b, std::string_view text) {
  b.Paint(kTimber).Mirrored([&] { b.Box({1.75f, 1.2f, -0.12f}, {0.2f, 3.2f, 0.2f}).Solid(); });
  b.Paint(kRoofTile).TaperedBox({0, 2.78f, -0.08f}, {4.4f, 0.7f}, {4.2f, 0}, 0.25f);
  NameBoard(b, text, {0, 2.15f, 0}, {4.f, 1.f}, kBarnRed);
}

PropList AllProps() {
  PropList all;
  for (PropList list :
       {Houses(), FarmProps(), IndustrialProps(), RailwayProps(), WatersideProps(), YardProps(), StreetProps()}) {
    // A name already in the map is not replaced, so on a duplicate the earlier list wins.
    all.merge(list);
  }
  return all;
}

}  // namespace

Prop FindProp(std::string_view name) {
  static const PropList all = AllProps();
  // Copied into a string because the returned closure can outlive the view. Without a colon, npos
  // + 1 wraps to 0 and the whole name is taken, which the map lookup does not use.
  const std::string text(name.substr(name.find(':') + 1));
  if (name.starts_with("Signpost:")) return [text](Builder& b) { Signpost(b, text); };
  if (name.starts_with("Sign:")) return [text](Builder& b) { Sign(b, text); };
  const auto found = all.find(name);
  return found == all.end() ? Prop{} : found->second;
}

}  // namespace content::props
