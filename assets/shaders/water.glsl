uniform vec4 uArea;     // x and z of the depth map's corner; one over its size
uniform vec4 uShallow;  // a: foam
uniform vec4 uDeep;     // a: one over the depth at which it is deep
uniform vec4 uRipple;   // x, z, one over the radius; w: the water's height
uniform vec4 uWaveArea;   // x and z of the wave field's corner; one over its size
uniform vec2 uWaveHeight; // x: how tall a wave of height 1 is shown
uniform vec4 uDrift;      // how far the swell (xy) and the chop (zw) have been moved on

VARYING vec3 vPlace;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;

void main() {
  vPlace = vec3(aPosition.x, uRipple.w, aPosition.z);
  gl_Position = uWorldToClip * vec4(vPlace, 1.0);
}

#else
uniform sampler2D uTexture;  // depth
uniform sampler2D uNoise;
uniform sampler2D uWaves;  // height in r, slopes in g and b, 0.5 level

// As in WaterDraw.
const float kLeastDepth = -0.5;
const float kGreatestDepth = 12.0;

// 0 to 1 and back, once for each unit.
float Wave(float x) { return abs(fract(x) * 2.0 - 1.0); }

void main() {
  float time = uEye.w;
  float coded = texture(uTexture, (vPlace.xz - uArea.xy) * uArea.zw).r;
  float depth = mix(kLeastDepth, kGreatestDepth, coded * coded);
  vec4 swell = texture(uNoise, vPlace.xz * vec2(0.011, 0.017) + time * vec2(0.004, 0.007) + uDrift.xy) - 0.5;
  vec4 chop = texture(uNoise, mat2(0.08, 0.045, -0.06, 0.11) * vPlace.xz - time * vec2(0.021, 0.012) + uDrift.zw) - 0.5;

  float fromMaker = length(vPlace.xz - uRipple.xy) * uRipple.z + chop.r * 0.25;
  float rings = smoothstep(0.55, 0.9, Wave(fromMaker * 3.0 - time * 0.9)) * clamp(1.4 - fromMaker, 0.0, 1.0) * sign(uRipple.z);

  vec3 look = normalize(vPlace - uEye.xyz);
  vec2 slope = swell.ba * 0.14 + chop.ba * 0.2 + (chop.g - chop.r) * vec2(0.5, -0.3);
#ifdef WAVES
  vec3 wave = texture(uWaves, (vPlace.xz - uWaveArea.xy) * uWaveArea.zw).rgb * 2.0 - 1.0;
  slope -= wave.gb * uWaveHeight.x;
  float crest = wave.r * uWaveHeight.x;
#endif
  vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));
  vec3 mirrored = reflect(look, normal);
  float grazing = 1.0 - abs(dot(look, normal));
  grazing *= grazing;
  float mirroring = 0.03 + 0.5 * grazing * grazing * grazing;
  float toSun = dot(mirrored, uToSun.xyz);
  float glint = 0.07 * smoothstep(0.85, 1.0, toSun) + smoothstep(0.9975, 0.9995, toSun);

  float deepness = clamp(depth * uDeep.a, 0.0, 1.0);
  deepness *= 2.0 - deepness;
  vec3 light = uAmbientAbove.rgb + SunLight(normal);
  vec3 sum = Linear(mix(uShallow.rgb, uDeep.rgb, deepness)) * light;
  sum = mix(sum, Linear(SkyColour(mirrored)), mirroring) + uSunLight.rgb * glint;

  // A rim at the shore, and lines of surf that run in towards it.
  float shore = depth + chop.r * 0.3;
  float surf = Wave(shore * 1.3 + time * 0.16 + swell.r * 2.0) * clamp(1.15 - shore * 0.4, 0.0, 1.0);
  float foam = max(smoothstep(0.16, 0.08, shore), 0.75 * smoothstep(0.74, 0.84, surf + chop.g * 0.35)) * uShallow.a;
  foam = max(foam, rings * 0.45);
#ifdef WAVES
  // The crests catch the light, and the troughs show the water darker.
  sum *= 1.0 + clamp(crest, -0.5, 0.8) * 0.6;
  foam = max(foam, smoothstep(0.35, 0.8, abs(crest)) * 0.35);
#endif
  sum = mix(sum, light * 0.9, foam);

  float alpha = max(mix(0.35 + mirroring, 1.0, clamp(deepness * 1.3, 0.0, 1.0)), foam) * smoothstep(-0.03, 0.06, depth);
  vec4 haze = HazeAt(vPlace);
  fragColour = vec4(mix(Shown(sum), haze.rgb, haze.a), 1.0) * min(alpha, 1.0);
}
#endif
