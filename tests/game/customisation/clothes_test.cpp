// The clothes a character wears: one of each category, picked at random for a character that is not the player.
#include "game/customisation/clothes.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

class ClothesTest : public EngineTest {};

TEST_F(ClothesTest, ARandomCharacterWearsOneOfItsHatsNeverNone) {
  constexpr int kCharacters = 24;
  std::vector<Object*> characters;
  for (int each = 0; each < kCharacters; ++each) {
    characters.push_back(&Build(fmt::format("Walker{}", each), [](Object& root) {
      CharacterCutom& clothes = root.Add<CharacterCutom>();
      clothes.OverrideCustom = true;
      for (const char* hat : {"Cap", "Beanie"}) clothes._heads.emplace_back(root.AddChild(hat));
    }));
  }
  RunFrames(1);
  std::array<int, 2> wearing{};
  for (Object* character : characters) {
    const bool cap = character->Child("Cap").IsActiveSelf(), beanie = character->Child("Beanie").IsActiveSelf();
    EXPECT_NE(cap, beanie) << character->Name() << " wears exactly one hat";
    ++wearing[beanie ? 1 : 0];
  }
  EXPECT_GT(wearing[0], 0) << "both hats are picked among many characters";
  EXPECT_GT(wearing[1], 0);
}

}  // namespace
