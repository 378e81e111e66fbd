// Put before every shader. Light is added up in linear space, for which squaring a colour is near enough.
precision highp float;
precision highp sampler2DShadow;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 fragColour;
#endif

const int kMaxLights = 4;

// Mirrored by ViewUniforms.
layout(std140) uniform View {
  mat4 uWorldToClip;
  mat4 uWorldToShadow;
  vec4 uEye;           // w: seconds
  vec4 uToSun;         // w: shadow strength
  vec4 uSunLight;      // w: the size of a shadow texel, in metres
  vec4 uAmbientAbove;  // w: saturation
  vec4 uAmbientBelow;  // w: contrast
  vec4 uZenith;        // w: cloud cover. The sky's colours are as shown, not linear.
  vec4 uHorizon;       // w: metres before the haze starts
  vec4 uSunGlow;       // w: haze per metre
  vec4 uCloud;         // w: the size of a shadow texel, as a share of the map
  vec4 uWind;          // xy: wind; zw: cosine and sine of the clouds' turn
  vec4 uGlow;          // rgb: the light of what glows in the dark, 0 by day
  vec4 uLightPlace[kMaxLights];   // w: one over the range squared
  vec4 uLightColour[kMaxLights];  // w: with the axis, the cone's falloff
  vec4 uLightAxis[kMaxLights];
};

#ifdef VERTEX
// For three vertices without attributes: a triangle that covers the view.
vec2 CoveringCorner() { return vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0); }
#endif

vec3 Linear(vec3 shown) { return shown * shown; }
float Brightness(vec3 colour) { return dot(colour, vec3(0.3, 0.59, 0.11)); }

// Rolls the highlights off and grades. Done where each surface is drawn, it spares a pass over the whole picture.
vec3 Shown(vec3 light) {
  vec3 shown = sqrt(light * inversesqrt(1.0 + 0.55 * light * light));
  shown = mix(vec3(Brightness(shown)), shown, uAmbientAbove.w);
  return (shown - 0.5) * uAmbientBelow.w + 0.5;
}

// The sky is a little brighter on the sun's side, which keeps shapes readable in the shade.
vec3 AmbientLight(vec3 normal) {
  return mix(uAmbientBelow.rgb, uAmbientAbove.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.18 * dot(normal.xz, uToSun.xz));
}

// Eased, so that level ground is bright under a low sun.
vec3 SunLight(vec3 normal) {
  float facing = max(dot(normal, uToSun.xyz), 0.0);
  return uSunLight.rgb * facing * (1.6 - 0.6 * facing);
}

vec3 LampLight(vec3 place, vec3 normal) {
  vec3 sum = vec3(0.0);
#if LIGHTS > 0
  for (int i = 0; i < LIGHTS; ++i) {
    vec3 toLamp = uLightPlace[i].xyz - place;
    float squared = dot(toLamp, toLamp) + 1e-4;
    toLamp *= inversesqrt(squared);
    float reach = max(1.0 - squared * uLightPlace[i].w, 0.0);
    float cone = clamp(uLightColour[i].w - dot(toLamp, uLightAxis[i].xyz), 0.0, 1.0);
    sum += uLightColour[i].rgb * (reach * reach * cone * cone * clamp(dot(normal, toLamp) * 0.7 + 0.3, 0.0, 1.0));
  }
#endif
  return sum;
}

vec3 HorizonColour(vec3 direction) {
  float sunward = max(dot(direction, uToSun.xyz), 0.0);
  return mix(uHorizon.rgb, uSunGlow.rgb, 0.6 * sunward * sunward * sunward);
}

vec3 SkyColour(vec3 direction) {
  float low = 1.0 - max(direction.y, 0.0);
  low *= low;
  return mix(uZenith.rgb, HorizonColour(direction), low * low);
}

// The haze's colour, and how much of it lies before a place.
vec4 HazeAt(vec3 place) {
  vec3 ray = place - uEye.xyz;
  float away = length(ray) + 1e-4;
  float amount = 1.0 - exp2(-max(away - uHorizon.w, 0.0) * uSunGlow.w);
  // Thin haze is the blue of the sky; thick haze is the horizon itself.
  return vec4(mix(HorizonColour(ray / away), uZenith.rgb, 0.45 * (1.0 - amount)), amount);
}

// Where a place lies in the shadow map.
vec3 ShadowPlace(vec3 place, vec3 normal) {
  vec3 lifted = place + (normal * 1.6 + uToSun.xyz) * uSunLight.w;
  return (uWorldToShadow * vec4(lifted, 1.0)).xyz;
}

#ifndef VERTEX
uniform sampler2DShadow uShadowMap;

// How much of the sun reaches a place; `beyond` where the shadow map does not.
float Sunlit(vec3 shadowPlace, float beyond) {
#if SHADOW_TAPS == 0
  return beyond;
#else
#if SHADOW_TAPS == 1
  float lit = texture(uShadowMap, shadowPlace);
#elif SHADOW_TAPS == 2
  vec3 a = vec3(0.5, 0.4, 0.0) * uCloud.w;
  float lit = 0.5 * (texture(uShadowMap, shadowPlace + a) + texture(uShadowMap, shadowPlace - a));
#else
  vec3 a = vec3(0.75, 0.3, 0.0) * uCloud.w;
  vec3 b = vec3(-a.y, a.x, 0.0);
  float lit = 0.25 * (texture(uShadowMap, shadowPlace + a) + texture(uShadowMap, shadowPlace - a) +
                      texture(uShadowMap, shadowPlace + b) + texture(uShadowMap, shadowPlace - b));
#endif
  // Shadows fade out towards the rim of a sphere that fills the far half of the map's depth.
  vec3 fromCentre = (shadowPlace - vec3(0.5, 0.5, 0.75)) * vec3(2.0, 2.0, 4.0);
  return mix(beyond, mix(1.0, lit, uToSun.w), clamp(4.0 - 4.0 * dot(fromCentre, fromCentre), 0.0, 1.0));
#endif
}
#endif
