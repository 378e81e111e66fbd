// The ground: a baked colour map, roughened and patterned by one small texture at two unrelated scales.
uniform vec4 uArea;  // x and z of the maps' corner; one over their size

VARYING vec3 vPlace;
VARYING vec3 vNormal;
VARYING vec4 vHaze;
VARYING vec3 vShadowPlace;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;

void main() {
  gl_Position = uWorldToClip * vec4(aPosition, 1.0);
  vPlace = aPosition;
  vNormal = aNormal;
  vHaze = HazeAt(aPosition);
  vShadowPlace = ShadowPlace(aPosition, aNormal);
}

#else
uniform sampler2D uTexture;     // colour; sunlight beyond the shadow map
uniform sampler2D uPatternMap;  // the weights of grass, grit, rock; wetness
uniform sampler2D uPatterns;    // grass, grit, rock; smooth noise
uniform sampler2D uTracks;

const float kTrackWindow = 76.8;  // TrackMap::kWindowSize

void main() {
  // Cliffs take their patterns from the side, or they would be streaked.
  vec3 facing = abs(vNormal);
  vec2 at = facing.y > 0.74 ? vPlace.xz : vec2(facing.x > facing.z ? vPlace.z : vPlace.x, vPlace.y * 1.4);
  vec4 broad = texture(uPatterns, mat2(0.0191, 0.0117, -0.0117, 0.0191) * at) - 0.5;
  vec4 fine = texture(uPatterns, at * 0.19 + broad.a * 0.12) - 0.5;
  vec2 onMap = (vPlace.xz + vec2(fine.a + broad.r, broad.a - fine.a) * 1.1 - uArea.xy) * uArea.zw;
  vec4 base = texture(uTexture, onMap);
  vec4 weights = texture(uPatternMap, onMap);

  vec3 pattern = fine.rgb * vec3(0.34, 0.42, 0.22) + broad.rgb * vec3(0.2, 0.1, 0.5);
  float shade = 1.0 + dot(pattern, weights.rgb) + 0.03 * fine.g + 0.12 * broad.a;
  vec3 colour = base.rgb * (shade + weights.r * (broad.a + 0.4 * fine.r) * vec3(0.22, 0.04, -0.1));

  vec3 ray = vPlace - uEye.xyz;
  float awaySquared = dot(ray, ray);
  float pooling = weights.a * 0.38 - broad.r - 0.35 * fine.a;
  float puddle = clamp((pooling - 0.5) * 14.0, 0.0, 1.0) * weights.a;
  // Soaked, darker ground around each puddle, so that it lies in the mud rather than on it.
  colour *= 1.0 - 0.28 * clamp((pooling - 0.2) * 4.0, 0.0, 1.0) * weights.a;
#ifdef TRACKS
  float rut = texture(uTracks, vPlace.xz / kTrackWindow).r * clamp(3.0 - awaySquared / 400.0, 0.0, 1.0);
  // Dark in the groove, with a light lip of thrown soil.
  colour *= 1.0 + rut * (0.3 - 0.56 * rut + 0.4 * fine.g);
  colour.g *= 1.0 - 0.14 * rut * weights.r;
#endif

  vec3 normal = normalize(vNormal);
  float sunlit = Sunlit(vShadowPlace, base.a);
  vec3 light = AmbientLight(normal) + SunLight(normal) * sunlit + LampLight(vPlace, normal);
  float grazing = 1.0 - abs(dot(ray, normal)) * inversesqrt(awaySquared);
  float mirroring = (puddle * 0.4 + weights.a * (0.02 + 0.08 * fine.g)) * (0.08 + grazing * grazing * grazing * grazing);
  vec3 mirrored = Linear(mix(uZenith.rgb, uHorizon.rgb, 0.6 + 0.5 * fine.b)) * (0.45 + 0.55 * sunlit);
  vec3 sum = mix(Linear(colour) * light * (1.0 - 0.3 * puddle), mirrored, mirroring);
  fragColour = vec4(mix(Shown(sum), vHaze.rgb, vHaze.a), 1.0);
}
#endif
