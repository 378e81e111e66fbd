// One triangle over the whole view, behind everything.
uniform mat3 uViewRays;  // From a point of the view, -1..1, to a direction in the world.

VARYING vec3 vRay;

#ifdef VERTEX
void main() {
  vec2 corner = CoveringCorner();
  vRay = uViewRays * vec3(corner, 1.0);
  gl_Position = vec4(corner, 1.0, 1.0);
}

#else
uniform sampler2D uNoise;

void main() {
  vec3 direction = normalize(vRay);
  vec3 colour = SkyColour(direction);

  float fromSun = 1.0 - dot(direction, uToSun.xyz);
  float halo = 0.012 / (0.012 + fromSun);
  colour = mix(colour, uSunGlow.rgb, halo * 0.9) + uSunGlow.rgb * smoothstep(0.0009, 0.0004, fromSun);

  vec2 overhead = direction.xz / (max(direction.y, 0.0) + 0.16);
  overhead = mat2(uWind.z, uWind.w, -uWind.w, uWind.z) * overhead * 0.16 + uEye.w * 0.0007;
  vec2 cloud = texture(uNoise, overhead).rg;
  float thickness = cloud.r - mix(0.85, 0.15, uZenith.w);
  float cover = smoothstep(0.0, 0.08, thickness) * smoothstep(0.01, 0.2, direction.y);
  float shaded = clamp(thickness * 1.5 + (cloud.g - cloud.r) * 2.5, 0.0, 0.6);
  vec3 cloudColour = mix(uCloud.rgb, mix(uHorizon.rgb, uZenith.rgb, 0.3) * 0.95, shaded);
  fragColour = vec4(mix(colour, cloudColour + halo * 0.2, cover * 0.94), 1.0);
}
#endif
