// Every mesh. Plain matt ones are lit at their vertices, which is most of the world and much the cheapest. A shadow's
// caster only needs its place, and its texture's coverage for a cut-out.
#if !defined(DEPTH_ONLY) && !defined(UNLIT)
#if defined(TEXTURED) || defined(SHINY) || defined(BLENDED) || defined(VAST) || LIGHTS > 0
#define PER_PIXEL
#else
#define PER_VERTEX
#endif
#endif

uniform vec4 uTiling;    // scale and offset
uniform vec2 uCovering;  // x: 0 for additive; y: 0 for what the haze leaves alone

VARYING vec4 vColour;
VARYING vec2 vUv;
VARYING vec4 vHaze;
VARYING vec3 vShadowPlace;
VARYING vec3 vInShade;
VARYING vec3 vInSun;
VARYING vec3 vPlace;
VARYING vec3 vNormal;
VARYING vec3 vSurface;
VARYING vec3 vEmission;
VARYING vec3 vLocal;
VARYING float vGlows;
VARYING float vCutOff;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec3 aLocal;  // The position in its own mesh, also once merged.
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aSurface;  // gloss, metal, mud, sway
layout(location = 10) in vec4 aEmission;  // and the cut-off
layout(location = 11) in vec3 aSquash;

vec3 Turned(vec3 v) { return vec3(dot(aRow0.xyz, v), dot(aRow1.xyz, v), dot(aRow2.xyz, v)); }

vec3 WorldPlace() {
  vec3 origin = vec3(aRow0.w, aRow1.w, aRow2.w);
  vec3 offset = Turned(aPosition);
#ifdef BENDS
  float gust = abs(fract(uEye.w * 0.21 + origin.x * 0.037 + origin.z * 0.053) * 2.0 - 1.0);
  gust = gust * gust * (3.0 - 2.0 * gust);
  offset.xz += uWind.xy * (aSurface.w * aPosition.y * aPosition.y * (gust * 1.5 - 0.5));
  float low = clamp(-offset.y * aSquash.z * 2.5 - 1.5, 0.0, 1.0);
  offset += (vec3(aRow0.x, aRow1.x, aRow2.x) * aSquash.x + vec3(0.0, aSquash.y, 0.0)) * low;
#endif
  return origin + offset;
}

// Light of its own, for a lamp or a lit window: see kGlowsInTheDark.
float Glows() {
#if defined(BLENDED) || defined(TEXTURED)
  return 0.0;
#else
  return abs(aColour.a - 0.8) < 0.02 ? 1.0 : 0.0;
#endif
}

void main() {
  vec3 place = WorldPlace();
  gl_Position = uWorldToClip * vec4(place, 1.0);
  vColour = aColour * aTint;
  vUv = aUv * uTiling.xy + uTiling.zw;
  vCutOff = aEmission.w;
#ifndef DEPTH_ONLY
  vHaze = HazeAt(place);
  vec3 scaleSquared = aRow0.xyz * aRow0.xyz + aRow1.xyz * aRow1.xyz + aRow2.xyz * aRow2.xyz;
  vec3 normal = normalize(Turned(aNormal / (scaleSquared + 1e-12)));
  vShadowPlace = ShadowPlace(place, normal);
#ifdef PER_VERTEX
  vHaze.a *= uCovering.y;
  vec3 albedo = Linear(vColour.rgb);
  vec3 ambient = AmbientLight(normal);
  vec3 glow = uGlow.rgb * Glows();
  vInShade = mix(Shown(albedo * ambient + glow), vHaze.rgb, vHaze.a);
  vInSun = mix(Shown(albedo * (ambient + SunLight(normal)) + glow), vHaze.rgb, vHaze.a);
#else
  vPlace = place;
  vNormal = normal;
  vSurface = aSurface.xyz;
  vEmission = aEmission.xyz;
  vLocal = aLocal;
  vGlows = Glows();
#endif
#endif
}

#else
uniform sampler2D uTexture;
uniform sampler2D uNoise;

// 1 where mud sticks: in splashes, low down and underneath first.
float MudCover(vec3 normal, out float grain) {
  // Laid on from the side that the face looks to, so that the splashes are not drawn out into streaks.
  vec3 facing = abs(cross(dFdx(vLocal), dFdy(vLocal)));
  vec2 at = facing.y > max(facing.x, facing.z) ? vLocal.zx : (facing.x > facing.z ? vLocal.zy : vLocal.xy) * vec2(1.0, 1.4);
  grain = 0.55 * texture(uNoise, at * 0.33).r + 0.45 * texture(uNoise, at * 1.7).r;
  float height = clamp(vLocal.y * 0.5, 0.0, 1.0) + 0.15 * normal.y;
  return clamp((vSurface.z * 1.15 - 0.6 * height - grain * 1.3 + 0.3) * 12.0, 0.0, 1.0) * min(vSurface.z * 12.0, 0.95);
}

// Premultiplied.
vec4 LitColour(vec4 colour) {
  vec3 normal = normalize(vNormal);
  float sunlit = Sunlit(vShadowPlace, 1.0);
  vec3 light = AmbientLight(normal) + SunLight(normal) * sunlit + LampLight(vPlace, normal);
  vec3 glow = uGlow.rgb * vGlows;
#ifndef SHINY
  return vec4(Shown(Linear(colour.rgb) * light + glow), 1.0) * colour.a;
#else
  vec2 finish = vSurface.xy;
#ifdef MUDDY
  float grain;
  float mud = MudCover(normal, grain);
  colour = mix(colour, vec4(mix(vec3(0.3, 0.22, 0.15), vec3(0.62, 0.49, 0.35), grain), 1.0), mud);
  finish *= 1.0 - mud;
#endif
  vec3 albedo = Linear(colour.rgb);
  vec3 look = normalize(vPlace - uEye.xyz);
  vec3 mirrored = reflect(look, normal);
  float grazing = 1.0 - abs(dot(look, normal));
  grazing *= grazing;
  float gloss = finish.x * finish.x;
  float mirroring = gloss * (0.04 + 0.08 * gloss * gloss + 0.45 * grazing * grazing);
  vec3 around = mix(uAmbientBelow.rgb, Linear(SkyColour(mirrored)), smoothstep(-0.2, 0.05, mirrored.y));
  float toSun = max(dot(mirrored, uToSun.xyz), 0.0);
  float sharpness = 10.0 + 150.0 * gloss;
  float glint = toSun / (sharpness - sharpness * toSun + toSun);

  vec3 sum = albedo * mix(light, around + 0.3 * light, 0.8 * finish.y) * colour.a * (1.0 - mirroring);
  sum += around * mirroring + uSunLight.rgb * (glint * sunlit * gloss * 0.9) + Linear(vEmission) + glow;
  float alpha = mix(colour.a, 1.0, mirroring);
  return vec4(Shown(sum / max(alpha, 0.02)), 1.0) * alpha;
#endif
}

void main() {
#if defined(PER_VERTEX)
  fragColour = vec4(mix(vInShade, vInSun, Sunlit(vShadowPlace, 1.0)), 1.0);
#else
  vec4 colour = vColour;
#ifdef TEXTURED
  colour *= texture(uTexture, vUv);
#endif
#ifdef CUT_OUT
  if (colour.a < vCutOff) discard;
#endif
#ifndef BLENDED
  colour.a = 1.0;
#endif

#if defined(DEPTH_ONLY)
  fragColour = vec4(1.0);
#else
#if defined(UNLIT)
  colour.rgb = (colour.rgb + vEmission) * colour.a;
#else
  colour = LitColour(colour);
#endif
  colour.a *= uCovering.x;
#ifdef VAST
  vec4 haze = HazeAt(vPlace);
#else
  vec4 haze = vHaze;
#endif
  fragColour = vec4(mix(colour.rgb, haze.rgb * colour.a, haze.a * uCovering.y), colour.a);
#endif
#endif
}
#endif
