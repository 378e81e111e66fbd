/*
 * Checks the small value types against awkward input: JSON, numbers as text, curves, gradients and
 * random ranges. Bad or missing input gives an empty result instead of a fault, and curves and
 * gradients stay within their keys.
 */
#include <gtest/gtest.h>

#include "engine/core/colour.h"
#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

using namespace engine;

TEST(Json, KeepsOrderAndExactFloats) {
  // The float right after 0.1 needs more digits than "0.1" to come back unchanged, while a plain
  // 0.1 must still be written short.
  const float awkward = std::nextafter(0.1f, 1.f);
  const std::string text =
      Json::Record({{"z", 1}, {"a", Json::Array({"\"ü", 0.1f})}, {"at", Vec3{awkward, 2, 3}}}).Write();
  EXPECT_TRUE(text.starts_with(R"({"z":1,"a":["\"ü",0.1],"at":{"x":)")) << text;
  EXPECT_EQ(Json::Parse(text).value()["at"].AsVec3(), Vec3(awkward, 2, 3));
}

TEST(Json, BadInputReadsAsNone) {
  // In turn: nothing, a record cut short, a number too large for its type, and nesting deep enough
  // to exhaust the stack of a parser that recurses without a limit.
  for (const std::string& text :
       {std::string(), std::string("{\"a\":"), std::string("1e999"), std::string(100000, '[')}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
  }
  // The number does not fit an int, a text is not converted to a number, and looking inside a
  // missing value gives another missing one.
  const Json record = Json::Parse(R"({"big":99999999999,"text":"1"})").value();
  EXPECT_FALSE(record["big"].AsInt());
  EXPECT_FALSE(record["text"].AsFloat());
  EXPECT_FALSE(record["missing"]["deeper"].AsVec3());
}

TEST(Text, NumbersGoBothWays) {
  EXPECT_EQ(ToText(0.1f + 0.2f), "0.3");
  EXPECT_EQ(ToText(-0.f), "0");
  EXPECT_EQ(ParseInt(" -12 "), -12);
  for (const char* text : {"", "1x", "99999999999", "1.5"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Curve, PassesThroughItsKeysWithoutOvershoot) {
  EXPECT_FLOAT_EQ(Curve({{0, 0}, {2, 4}}).At(0.5f), 1.f);
  // The slopes go from gentle to steep to flat, where a smooth curve would easily swing past its
  // keys. The loop checks that the curve never falls and never exceeds 1.
  const Curve step{{0, 0}, {1, 0.1f}, {1.1f, 1}, {5, 1}};
  EXPECT_FLOAT_EQ(step.At(1), 0.1f);
  for (float time = -1; time < 6; time += 0.01f) {
    ASSERT_LE(step.At(time), step.At(time + 0.01f) + 1e-6f) << time;
    ASSERT_LE(step.At(time), 1.f);
  }
}

TEST(Gradient, BlendsBetweenItsKeysAndHoldsBeyondThem) {
  const Colour red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  // Even puts the three colours at 0, 0.5 and 1, so 0.25 is half red and half green.
  const Gradient even = Gradient::Even({red, green, blue});
  const Gradient uneven{{{0.2f, red}, {0.4f, blue}}};
  const struct {
    const Gradient& gradient;
    float t;
    Colour expected;
  } cases[] = {{even, -1.f, red},
               {even, 0.f, red},
               {even, 0.25f, {0.5f, 0.5f, 0, 1}},
               {even, 0.5f, green},
               {even, 0.75f, {0, 0.5f, 0.5f, 1}},
               {even, 2.f, blue},
               {uneven, 0.f, red},
               {uneven, 0.3f, {0.5f, 0, 0.5f, 1}},
               {uneven, 1.f, blue},
               {Gradient{}, 0.5f, kWhite}};
  for (const auto& [gradient, t, expected] : cases) {
    const Colour got = gradient.At(t);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(got.ToVec4(), expected.ToVec4(), 1e-4f))) << t;
  }
}

TEST(Random, WholeRangesExcludeTheirEnd) {
  Random random(1);
  std::map<int, int> counts;
  // The range yields -1, 0 and 1 but not 2, so 3000 draws give about 1000 of each.
  for (int i = 0; i < 3000; ++i) ++counts[random.Range(-1, 2)];
  ASSERT_EQ(counts.size(), 3u);
  for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
}
