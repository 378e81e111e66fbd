// The trailer market shows each trailer as it is: its picture is drawn from that trailer's own model, which is built
// for the picture alone and never wakes in the menu.
#include <algorithm>

#include "content/catalogue.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/vehicles/framework/trailer_controller.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr Int2 kPixels{64, 64};
constexpr int kTrailers = 3;

class TrailerMarketPictures : public EngineTest {
 protected:
  void SetUp() override {
    for (const char* key : {"HikayeGoruldu", "NameYazildimi", "SaveOlusturma", "SaveFix1", "StartMoneyEarned"}) {
      Preferences::SetInt(key, 1);
    }
    content::RegisterAll();
    Scenes::Load("KOV Main Menu");
    RunSeconds(0.5f);
  }

  static Bitmap Painted(int trailer) {
    const Ref<Object> slide = FindNamed(fmt::format("Trailer_{}", trailer), Include::kInactiveToo);
    if (!slide) return {};
    const Ref<Image> picture = slide->FindChild("Picture")->Get<Image>();
    return picture && picture->sprite ? picture->sprite->paint(kPixels) : Bitmap{};
  }

  static int Covered(const Bitmap& bitmap) {
    int covered = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x) covered += bitmap.At(x, y).a > 0;
    return covered;
  }

  static bool Same(const Bitmap& a, const Bitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (!(a.At(x, y) == b.At(x, y))) return false;
    return true;
  }
};

TEST_F(TrailerMarketPictures, EachTrailerShowsItsOwnModel) {
  Bitmap pictures[kTrailers];
  for (int trailer = 0; trailer < kTrailers; ++trailer) {
    pictures[trailer] = Painted(trailer);
    ASSERT_EQ(pictures[trailer].Size(), kPixels) << trailer;
    // A model fitted into the square covers a good part of it; a glyph's outline would cover little.
    EXPECT_GT(Covered(pictures[trailer]), kPixels.x * kPixels.y / 8) << trailer;
  }
  for (int a = 0; a < kTrailers; ++a)
    for (int b = a + 1; b < kTrailers; ++b) EXPECT_FALSE(Same(pictures[a], pictures[b])) << a << " and " << b;
  // The models that the pictures were drawn from are gone, and none of them ever ran.
  EXPECT_TRUE(FindAll<Qz::TrailerController>(Include::kInactiveToo).empty());
}

}  // namespace
