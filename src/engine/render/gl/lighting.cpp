#include "engine/render/gl/lighting.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/stage.h"

namespace engine::gl {
namespace {

// What an intensity of 1 is worth. Together they show a sunlit surface in about its own colour.
constexpr float kSunPower = 1.08f;
constexpr float kAmbientPower = 0.78f;
constexpr float kLampPower = 1.6f;

// The warm light of a lamp or a window at night, which the exposure leaves alone so that they read in the dark.
constexpr Colour kLampGlowColour = Rgb(0xFFC77A);
constexpr float kLampGlowPower = 1.9f;
// Heights of the sun (the sine of its angle above the horizon) between which it fades out as it sets, and between
// which the lamps come on.
constexpr float kSunGone = -0.06f, kSunUp = 0.1f;
constexpr float kLampsOff = 0.2f, kLampsFull = 0.f;
// Once the sun has gone, the sky dims to a deep blue, and so does the light that it gives.
constexpr float kNightFalls = 0.15f, kNightFallen = -0.25f;
constexpr Colour kNightSky = Rgb(0x3A4C7E);
constexpr Colour kNightAmbient = Rgb(0x8A9CCB);

// The house look, on top of a scene's own grading.
constexpr float kSaturation = 1.02f;
constexpr float kContrast = 1.04f;

constexpr float kShadowRadiusShare = 0.58f;  // Of the shadow distance; the rest is how far ahead its centre lies.
constexpr float kLampsSeenWithin = 80.f;     // Metres.

Vec3 RgbOf(Colour colour) { return colour.ToVec4(); }
Vec3 Linear(Colour colour) { return RgbOf(colour) * RgbOf(colour); }

const Light* CurrentSun() {
  const auto& lights = Stage::Get().lights;
  const auto sun =
      std::find_if(lights.rbegin(), lights.rend(), [](Light* light) { return light->kind == Light::Kind::kSun; });
  return sun == lights.rend() ? nullptr : *sun;
}

}  // namespace

Lighting::Lighting(const View& view) {
  const Light* sun = CurrentSun();
  // Every view of a quality samples the shadow map as often, also one without shadows, such as a map's camera seen from
  // above: its shadow uniforms stay zero, which leaves it sunlit everywhere, and it shares the compiled programs of
  // the views that have shadows instead of needing a set of its own. A software driver keeps well over a mebibyte for
  // each program it has compiled.
  variant_.shadowTaps = Quality::Settings().shadowMapSize > 0 ? Quality::Settings().shadowTaps : 0;
  uniforms_.worldToClip = view.worldToClip;
  uniforms_.eye = {view.eye, Time::Now()};
  SetAir(Environment::Current(), sun);
  if (view.camera->orthographic) {
    uniforms_.sunGlow.w = 0.f;
    return;
  }
  if (sun && sun->shadowStrength > 0.f && view.camera->shadows && Quality::Settings().shadowMapSize > 0)
    FitShadows(view, *sun);
  ChooseLamps(view);
}

void Lighting::SetAir(const Atmosphere& air, const Light* sun) {
  const Grading& grading = air.Shown();
  const float sunHeight = sun ? -sun->Owner().Forward().y : 1.f;
  const float day = SmoothStep(kNightFallen, kNightFalls, sunHeight);
  const Vec3 skyShare = glm::mix(RgbOf(kNightSky), Vec3{1.f}, day);
  const float warmth = grading.temperature / 100.f;
  gain_ = std::exp2(grading.exposure) * Vec3{1.f + 0.35f * warmth, 1.f, 1.f - 0.4f * warmth};
  const auto graded = [&](Colour colour) {
    const Vec3 shown = RgbOf(colour) * glm::sqrt(glm::max(gain_, 0.f));
    return glm::mix(Vec3{glm::dot(shown, Vec3{0.3f, 0.59f, 0.11f})}, shown, grading.saturation) * skyShare;
  };
  const Vec3 ambientGain =
      gain_ * air.ambient.intensity * kAmbientPower * glm::mix(Linear(kNightAmbient), Vec3{1.f}, day);
  const Colour glow = sun ? Lerp(air.sky.horizon, sun->colour, sun->intensity) : air.sky.horizon;
  const float turn = air.sky.rotation * kDegToRad;

  const float daylight = SmoothStep(kSunGone, kSunUp, sunHeight);
  uniforms_.toSun = {sun ? -sun->Owner().Forward() : -kUp, 0.f};
  uniforms_.sunLight = {sun ? Linear(sun->colour) * gain_ * (sun->intensity * kSunPower * daylight) : Vec3{}, 0.f};
  uniforms_.ambientAbove = {Linear(air.ambient.above) * ambientGain, grading.saturation * kSaturation};
  uniforms_.ambientBelow = {Linear(air.ambient.below) * ambientGain, grading.contrast * kContrast};
  uniforms_.zenith = {graded(air.sky.zenith), air.sky.cloudCover};
  uniforms_.horizon = {graded(air.sky.horizon), air.haze.start};
  uniforms_.sunGlow = {graded(glow), air.haze.halfDistance > 0.f ? 1.f / air.haze.halfDistance : 0.f};
  uniforms_.cloud = {graded(air.sky.cloud), 0.f};
  uniforms_.wind = {air.wind, std::cos(turn), std::sin(turn)};
  uniforms_.glow = {Linear(kLampGlowColour) * (SmoothStep(kLampsOff, kLampsFull, sunHeight) * kLampGlowPower), 0.f};
}

void Lighting::FitShadows(const View& view, const Light& sun) {
  const QualitySettings& quality = Quality::Settings();
  const float distance = std::min({quality.shadowDistance, view.camera->shadowDistance, view.camera->farClip});
  const float radius = distance * kShadowRadiusShare;
  const float texel = 2.f * radius / float(quality.shadowMapSize);
  const Vec3 centre = view.eye + view.rotation * kForward * (distance - radius);

  // A map of constant size that moves by whole texels keeps the edges still while the camera moves.
  const Quat toSunSpace = glm::conjugate(sun.Owner().Rotation());
  const Vec3 middle = glm::floor(toSunSpace * centre / texel) * texel;
  // It is twice as deep as wide, for what casts into it from the sun's side.
  shadowView_ = view;
  shadowView_->isShadow = true;
  shadowView_->worldToClip = glm::orthoLH_NO(middle.x - radius, middle.x + radius, middle.y - radius, middle.y + radius,
                                             middle.z - 3.f * radius, middle.z + radius) *
                             glm::mat4_cast(toSunSpace);
  shadowView_->frustum = Frustum(shadowView_->worldToClip);

  uniforms_.worldToShadow = Compose(Vec3{0.5f}, {}, Vec3{0.5f}) * shadowView_->worldToClip;
  uniforms_.toSun.w = Clamp01(sun.shadowStrength);
  uniforms_.sunLight.w = texel;
  uniforms_.cloud.w = 1.f / float(quality.shadowMapSize);
}

void Lighting::ChooseLamps(const View& view) {
  std::vector<std::pair<float, const Light*>> lamps;
  for (const Light* light : Stage::Get().lights) {
    if (light->kind == Light::Kind::kSun || light->intensity <= 0.f || light->range <= 0.f) continue;
    const Vec3 place = light->Owner().Position();
    const float distance = glm::distance(place, view.eye) - light->range;
    if (distance < kLampsSeenWithin && view.frustum.Touches(place, light->range)) lamps.emplace_back(distance, light);
  }
  if (lamps.empty()) return;
  std::ranges::stable_sort(lamps, {}, [](const auto& lamp) { return lamp.first; });

  // Always the quality's full number, the spare ones dark, so that few shader variants are needed.
  variant_.lights = std::min(Quality::Settings().localLights, ViewUniforms::kMaxLights);
  for (int i = 0; i < std::min(variant_.lights, int(lamps.size())); ++i) {
    const Light& lamp = *lamps[i].second;
    const bool isSpot = lamp.kind == Light::Kind::kSpot;
    const float rim = std::cos(lamp.spotAngle * kDegToRad / 2.f);
    const float steepness = 1.5f / std::max(1.f - rim, 1e-3f);
    uniforms_.lightPlace[i] = {lamp.Owner().Position(), 1.f / (lamp.range * lamp.range)};
    uniforms_.lightColour[i] = {Linear(lamp.colour) * gain_ * lamp.intensity * kLampPower,
                                isSpot ? -rim * steepness : 1.f};
    uniforms_.lightAxis[i] = {isSpot ? lamp.Owner().Forward() * steepness : Vec3{}, 0.f};
  }
}

}  // namespace engine::gl
