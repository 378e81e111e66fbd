#include "engine/render/quality.h"

#include "engine/render/stage.h"

namespace engine {
namespace {

// Shadow map, shadow distance, shadow taps, detail range, cover density, local lights.
constexpr QualitySettings kLevels[Quality::kLevelCount] = {
    {0, 0.f, 1, 0.45f, 0.f, 0},       //
    {512, 26.f, 1, 0.45f, 0.3f, 1},   //
    {1024, 40.f, 1, 0.7f, 0.5f, 2},   //
    {1024, 50.f, 2, 0.8f, 0.75f, 2},  //
    {2048, 80.f, 4, 1.f, 1.f, 4},
};

}  // namespace

int Quality::Level() { return Stage::Get().qualityLevel; }

void Quality::SetLevel(int level) { Stage::Get().qualityLevel = Clamp(level, 0, kLevelCount - 1); }

const QualitySettings& Quality::Settings() { return kLevels[Level()]; }

}  // namespace engine
