#include "engine/render/quality.h"

#include "engine/render/stage.h"

namespace engine {
namespace {

// Shadow map, shadow distance, soft shadows, detail range, cover density, local lights.
constexpr QualitySettings kLevels[Quality::kLevelCount] = {
    {0, 0.f, false, 0.45f, 0.f, 0},      //
    {512, 26.f, false, 0.55f, 0.3f, 1},  //
    {1024, 40.f, false, 0.7f, 0.5f, 2},  //
    {1024, 50.f, true, 0.8f, 0.75f, 2},  //
    {2048, 80.f, true, 1.f, 1.f, 4},
};

}  // namespace

int Quality::Level() { return Stage::Get().qualityLevel; }

void Quality::SetLevel(int level) { Stage::Get().qualityLevel = Clamp(level, 0, kLevelCount - 1); }

const QualitySettings& Quality::Settings() { return kLevels[Level()]; }

}  // namespace engine
